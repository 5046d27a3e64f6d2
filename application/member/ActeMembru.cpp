#include "ActeMembru.h"

#include "application/BoxValue.h"
#include "core/routines/ListaMembri.h"
#include "platform/db/RecordSet.h"

namespace application {

QList<std::pair<int, QString>> TipuriActe(db::Database& baza)
{
    QList<std::pair<int, QString>> tipuri;
    db::RecordSet rs(baza, QStringLiteral("SELECT * FROM DateGen WHERE Tip = 30 ORDER BY Ordine"));
    for (; !rs.EOF(); rs.MoveNext())
        tipuri.append({rs.value(QStringLiteral("DataID")).toInt(), rs.value(QStringLiteral("Continut")).toString()});
    return tipuri;
}

QString TextTipAct(db::Database& baza, int cod)
{
    const QVariant v =
        baza.scalar(QStringLiteral("SELECT Continut FROM DateGen WHERE Tip = 30 AND DataID = ?"), {cod});
    return v.isNull() ? QString() : v.toString();
}

std::vector<RandAct> LoadActe(const core::ListaAdeverinte& acte, const std::function<QString(int)>& textTip)
{
    std::vector<RandAct> randuri;
    if (!core::ExistaAdeverinte(acte))
        return randuri;
    for (const core::AdevMembru& a : acte) {
        RandAct r;
        r.AdevID = QString::number(a.AdevID);
        r.TipText = textTip(a.TipAdeverinta);
        r.TipCod = QString::number(a.TipAdeverinta);
        r.NrAdev = a.NrAdev;
        r.DataAdev = a.DataAdeverinta;
        r.DataDep = a.DataDepunerii;
        r.DataExp = a.DataExpAdev;
        randuri.push_back(r);
    }
    return randuri;
}

void SaveActe(core::Membru& membru, const std::vector<RandAct>& randuri)
{
    membru.MatAdev.clear();
    for (const RandAct& r : randuri) {
        core::AdevMembru a;
        const int64_t tip = valoareIntreaga(r.TipCod);
        a.TipAdeverinta = (tip >= 0 && tip <= 255) ? static_cast<uint8_t>(tip) : 0;
        a.NrAdev = r.NrAdev;
        a.DataAdeverinta = r.DataAdev;
        a.DataDepunerii = r.DataDep;
        a.DataExpAdev = r.DataExp;
        membru.MatAdev.push_back(a);
    }
}

}  // namespace application
