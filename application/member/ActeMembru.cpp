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

namespace {

// The type's code of a row; 0 when none was chosen.
uint8_t codTip(const RandAct& r)
{
    const int64_t tip = valoareIntreaga(r.TipCod);
    return (tip >= 0 && tip <= 255) ? static_cast<uint8_t>(tip) : 0;
}

// A row with nothing in it: no type, no number, no date. Such a row is one added and never
// filled, so it carries nothing to keep.
bool randGol(const RandAct& r)
{
    return codTip(r) == 0 && r.NrAdev.trimmed().isEmpty() && r.DataAdev.isNull() && r.DataDep.isNull()
        && r.DataExp.isNull();
}

}  // namespace

void SaveActe(core::Membru& membru, const std::vector<RandAct>& randuri)
{
    membru.MatAdev.clear();
    for (const RandAct& r : randuri) {
        // A row with a number or any date typed into it is a document, of type 0 when no type
        // was chosen, so nothing the clerk wrote is lost; only a wholly empty row is left out.
        if (randGol(r))
            continue;
        core::AdevMembru a;
        a.TipAdeverinta = codTip(r);
        a.NrAdev = r.NrAdev;
        a.DataAdeverinta = r.DataAdev;
        a.DataDepunerii = r.DataDep;
        a.DataExpAdev = r.DataExp;
        membru.MatAdev.push_back(a);
    }
}

}  // namespace application
