/*
 * Runs the main window's document commands. Each command first checks the list state and the
 * database, then, where it needs an application, looks up the selected one. It then passes a
 * template name, an output file and a filling step to genereaza. genereaza loads, fills, writes
 * and opens the document, and stops at the first step that fails. The blank forms skip all of this
 * and only open their files.
 */
#include "ComenziDocumente.h"

#include "core/codes/CodeSets.h"
#include "core/routines/VerificaBD.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "documents/Dispozitie.h"
#include "documents/Document.h"
#include "documents/FisaCalcul.h"
#include "documents/RaportStatistic.h"
#include "documents/Sablon.h"
#include "documents/TextDocument.h"
#include "documents/UltimaDispozitie.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

namespace documents {

namespace {

const QString SelectatiMesaj = QStringLiteral("Selecati mai intai o cerere!");
const QString NegasitMesaj = QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!");

// The selected application's NrCerere, or nothing after the selection and not-found messages.
std::optional<QVariant> cerereSelectata(const SelectieLista& selectie)
{
    if (!selectie.cerereSelectata) {
        ui::message(SelectatiMesaj);
        return std::nullopt;
    }
    db::Query q(core::BazaDate(), QStringLiteral("SELECT NrCerere FROM Cereri WHERE CerereID = ?"));
    q.exec({*selectie.cerereSelectata});
    if (!q.next()) {
        ui::message(NegasitMesaj);
        return std::nullopt;
    }
    // The optional holds the row's NrCerere even when that value is null, so a caller testing it
    // only learns whether the row exists.
    return q.value(0);
}

// Loads the template, lets `umple` fill its body, writes and opens the document.
template <typename Umple>
void genereaza(const QString& sablonNume, const QString& document, ModDeschidere mod, Umple umple)
{
    Sablon sablon;
    if (!LoadSablon(caleSablon(sablonNume), sablon))
        return;
    QByteArray corp = sablon.corp;
    // A false from the filling step leaves the document unwritten. umple edits this copy of the
    // body, not sablon.corp.
    if (!umple(corp))
        return;
    // Only the header and the one filled body are joined into the document.
    if (!ScrieDocument(document, asambleaza(sablon.antet, {corp})))
        return;
    DeschideDocument(document, mod);
}

}  // namespace

void cmdFisa_Click(const SelectieLista& selectie)
{
    // An empty list ends the command without a message.
    if (selectie.randuri == 0 || !core::VerificaBD())
        return;
    if (!cerereSelectata(selectie))
        return;
    // cerereSelectata returned a value, so the selection is set here.
    const int32_t cerereId = *selectie.cerereSelectata;
    genereaza(QLatin1String(SablonFisa), QLatin1String(FisierFisa), ModDeschidere::Word,
              [&](QByteArray& corp) { return FillFisaCalcul(cerereId, corp, selectie.dataFisa); });
}

void cmdPrintDisp_Click(const SelectieLista& selectie)
{
    if (!core::VerificaBD() || selectie.randuri == 0)
        return;
    const std::optional<QVariant> nrCerere = cerereSelectata(selectie);
    if (!nrCerere)
        return;
    const int32_t cerereId = *selectie.cerereSelectata;
    QVariant actiune;
    if (!UltimaDispozitie(core::BazaDate(), cerereId, &actiune)) {
        ui::message(QStringLiteral("Cererea ") + textNumarColoana(*nrCerere) + QStringLiteral(" nu are dispozitie!"));
        return;
    }
    // A null action and an action with no template both give an empty name.
    const QString sablon = actiune.isNull() ? QString() : core::codes::sablonDispozitie(actiune.toInt());
    if (sablon.isEmpty())
        return;  // an action without a document: nothing is written and nothing is said
    genereaza(sablon, QLatin1String(FisierDispozitie), ModDeschidere::AppWord,
              [&](QByteArray& corp) { return FillDispozitie(cerereId, corp); });
}

void mnuRapStatistic_Click(const SelectieLista& selectie)
{
    if (selectie.randuri == 0 || !core::VerificaBD())
        return;
    // The report covers the whole month; it only asks that an application be selected.
    if (!selectie.cerereSelectata) {
        ui::message(SelectatiMesaj);
        return;
    }
    // This is the working month as held in memory, which the month option of aplicaAlegere may
    // have changed without touching the settings file.
    const core::Setari& setari = core::setari();
    genereaza(QLatin1String(SablonRaport), QLatin1String(FisierRaport), ModDeschidere::Word,
              [&](QByteArray& corp) { return InlocuireRaportStatistic(corp, setari.LunaSetata, setari.AnSetat); });
}

void mnuCerereGoala_Click()
{
    DeschideDocument(QLatin1String(FisierCerereGoala), ModDeschidere::Word);
}

void mnuAnchetaGoala_Click()
{
    DeschideDocument(QLatin1String(FisierAnchetaGoala), ModDeschidere::Word);
}

}  // namespace documents
