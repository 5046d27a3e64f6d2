/*
 * Builds one document of grant decisions for a chosen set of applications. The menu handler asks
 * for the choice and collects the applications by NrCerere range. It then fills the batch
 * template's body for each application that has a decision row, and writes the joined bodies under
 * the template's header to Disp.rtf before opening it. The menu item's caption is state shared
 * across clicks: CaptionRulare shows the stop caption for the length of a run and puts the
 * after-run caption back on every exit.
 */
#include "DispozitiiLot.h"

#include "core/startup/Globals.h"
#include "documents/AlegereTiparire.h"
#include "documents/Dispozitie.h"
#include "documents/Document.h"
#include "documents/Sablon.h"
#include "platform/db/Query.h"
#include "platform/ui/Prompts.h"

namespace documents {

namespace {

QString mesajNumar(int numar)
{
    // For example 3 gives "Au fost generate 3 dispozitii!"; the stop choice reports 0.
    return QStringLiteral("Au fost generate ") + QString::number(numar) + QStringLiteral(" dispozitii!");
}

// Puts the after-run caption back whichever way the run ends, an unexpected error included.
class CaptionRulare {
public:
    // Setting the stop caption on construction and the after-run caption in the destructor ties
    // the caption to the object's scope, so the early returns in mnuToateDisp_Click still restore
    // it.
    explicit CaptionRulare(IAnexa2Caller& f) : f_(f) { f_.setCaptionToateDisp(QLatin1String(CaptionOpresteTiparirea)); }
    ~CaptionRulare() { incheie(); }
    // Called directly once the bodies are built, so the caption is back before the count message
    // shows; the destructor then sets the same text again, which changes nothing visible.
    void incheie() { f_.setCaptionToateDisp(QLatin1String(CaptionDupaTiparire)); }
    CaptionRulare(const CaptionRulare&) = delete;
    CaptionRulare& operator=(const CaptionRulare&) = delete;

private:
    IAnexa2Caller& f_;
};

}  // namespace

std::vector<CerereLot> cereriInterval(db::Database& baza, int min, int max)
{
    std::vector<CerereLot> cereri;
    // Ties on NrCerere are ordered by CerereID, so the batch order is stable; a min greater than
    // max gives an empty list.
    db::Query::forEach(baza,
                       QStringLiteral("SELECT CerereID, NrCerere FROM Cereri WHERE NrCerere >= ? AND NrCerere <= ? "
                                      "ORDER BY NrCerere, CerereID"),
                       {min, max}, [&](db::Query& q) { cereri.push_back({int32_t(q.integer(0)), q.integer(1)}); });
    return cereri;
}

std::vector<QByteArray> corpuriLot(db::Database& baza, const std::vector<CerereLot>& cereri, const QByteArray& corp)
{
    std::vector<QByteArray> corpuri;
    // One filler serves the whole batch, so its once-only reads are not repeated for each
    // application.
    UmplereDispozitie umplere(baza);
    for (const CerereLot& cerere : cereri) {
        const std::optional<TabelInlocuiri> valori = umplere.valoriCuDispozitie(cerere.CerereID);
        if (!valori) {
            ui::message(QStringLiteral("Cererea nr ") + QString::number(cerere.NrCerere) +
                        QStringLiteral(" nu are dispozitie!"));
            // The message waits for the user for each application without a decision, then the run
            // goes on with the next one.
            continue;
        }
        corpuri.push_back(inlocuieste(corp, *valori));
    }
    return corpuri;
}

void mnuToateDisp_Click(IAnexa2Caller& f, const std::function<void()>& arataAlegerea)
{
    // A run goes from the click to the word processor without yielding, so the item can only
    // read "Opreste tiparirea" here after a run that ended abnormally: the stop choice.
    if (f.captionToateDisp() == QLatin1String(CaptionOpresteTiparirea)) {
        f.setCaptionToateDisp(QLatin1String(CaptionDupaTiparire));
        ui::message(mesajNumar(0));
        return;
    }
    arataAlegerea();
    if (!f.ESTE_OK())
        return;

    std::vector<CerereLot> cereri;
    // The stored print mode is shifted down by one to line up with OptiuneTiparire's values.
    switch (OptiuneTiparire(f.modTiparAnexa2() - 1)) {
    case OptiuneTiparire::LunaCererilor:
    case OptiuneTiparire::NrDispozitie:
        ui::message(QStringLiteral("Aceasta facilitate nu e realizata inca!"));
        return;
    case OptiuneTiparire::NrCerere:
        cereri = cereriInterval(core::BazaDate(), f.nrActMin(), f.nrActMax());
        break;
    case OptiuneTiparire::ListaAfisata:
        break;  // takes no application
    default:
        return;
    }

    CaptionRulare caption(f);
    Sablon sablon;
    // A template that cannot be loaded ends the run, and the guard above restores the caption.
    if (!LoadSablon(caleSablon(QLatin1String(SablonLot)), sablon))
        return;
    // Checked after the template loads, so a missing template is reported first even when the
    // range is empty.
    if (OptiuneTiparire(f.modTiparAnexa2() - 1) == OptiuneTiparire::NrCerere && cereri.empty()) {
        ui::message(QStringLiteral("Nu exista nici o dispozitie de tiparit. Faceti o alta selectie!"));
        return;
    }
    const std::vector<QByteArray> corpuri = corpuriLot(core::BazaDate(), cereri, sablon.corp);
    caption.incheie();
    ui::message(mesajNumar(int(corpuri.size())));
    // Without a decision there is nothing to print: the previous document stays as it was.
    if (corpuri.empty())
        return;
    // A failed write has already been shown by ScrieDocument, so nothing is opened.
    if (!ScrieDocument(QLatin1String(FisierDispozitie), asambleaza(sablon.antet, corpuri)))
        return;
    // Opened with the program that the AppWord setting names, as the single decision is.
    DeschideDocument(QLatin1String(FisierDispozitie), ModDeschidere::AppWord);
}

}  // namespace documents
