#include "ActeMembru.h"

#include "application/BoxValue.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/ListaMembri.h"
#include "platform/db/RecordSet.h"

namespace application {

QList<std::pair<int, QString>> TipuriActe(db::Database& baza)
{
    QList<std::pair<int, QString>> tipuri;
    for (const core::codes::CodDateGen& c : core::codes::ListaDateGen(baza, core::codes::Tip::TipAdeverinta))
        tipuri.append({c.cod, c.text});
    return tipuri;
}

QString TextTipAct(db::Database& baza, int cod)
{
    return core::codes::TextDateGen(baza, core::codes::Tip::TipAdeverinta, cod);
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
        // A row without a type is no document: it is left out rather than stored as type 0.
        if (tip <= 0 || tip > 255)
            continue;
        a.TipAdeverinta = static_cast<uint8_t>(tip);
        a.NrAdev = r.NrAdev;
        a.DataAdeverinta = r.DataAdev;
        a.DataDepunerii = r.DataDep;
        a.DataExpAdev = r.DataExp;
        membru.MatAdev.push_back(a);
    }
}

}  // namespace application
