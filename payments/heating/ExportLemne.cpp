/*
 * Runs the wood-heating workbook export. After the clerk agrees, it checks the type and the months
 * text and asks before replacing the fixed-name workbook. It then builds the situation from the
 * database, writes it and opens it in the spreadsheet program. Every failure shows its message and
 * returns an empty path.
 */
#include "payments/heating/ExportLemne.h"

#include "payments/GridReport.h"
#include "payments/heating/FoaieCalcul.h"
#include "payments/heating/LemneLayout.h"
#include "payments/heating/RegistruLemne.h"
#include "payments/heating/SituatieLemne.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QDir>

namespace payments::heating {

QString caleRegistruLemne(const QString& folder, int tip)
{
    // Any type other than TipStatPlata, including an invalid one, gets the situation's name.
    return QDir(folder).filePath(tip == TipStatPlata ? QStringLiteral("StatPlataLemne.xlsx")
                                                     : QStringLiteral("SituatieLemne.xlsx"));
}

QString comandaExportLemne(db::Database& baza, const CampuriLemne& campuri, const QString& folder, QObject* parinte,
                           const std::function<void(bool)>& ocupat)
{
    const auto spune = [parinte](const QString& text, ui::Icon icon = ui::Icon::None) {
        ui::message(text, ui::Buttons::Ok, {}, icon, parinte);
    };
    if (ui::message(IntrebareExport, ui::Buttons::YesNo, {}, ui::Icon::None, parinte) != ui::Answer::Yes)
        return {};
    // The guard reports busy true when made and false when it goes out of scope, so every return
    // and any escaping exception clear the hourglass; a No answer above never sets it.
    struct Ocupat {
        const std::function<void(bool)>& f;
        explicit Ocupat(const std::function<void(bool)>& f) : f(f) { if (f) f(true); }
        ~Ocupat() { if (f) f(false); }
    } ocupatPanaLaSfarsit(ocupat);
    const std::optional<ModLemne> mod = modLemne(campuri.tip);
    if (!mod) {
        spune(QStringLiteral("Tipul ") + QString::number(campuri.tip) + QStringLiteral(", transmis incorect"));
        return {};
    }
    const std::optional<int> luni = citesteNrLuni(campuri.nrLuni);
    if (!luni) {
        spune(MesajNrLuni);
        return {};
    }
    const QString cale = caleRegistruLemne(folder, campuri.tip);
    // The fixed name would replace a workbook the clerk may have signed or annotated since.
    if (!InlocuireAcceptata(cale, parinte))
        return {};
    try {
        const SituatieLemne s = construiesteSituatie(baza, *luni, campuri.nrDispozitie, campuri.dataDispozitie,
                                                     campuri.ordonare1, campuri.ordonare2);
        // Missing town hall data is only announced; the workbook is still written.
        if (!s.primarie.exista)
            spune(MesajFaraPrimarie);
        scrieRegistruLemne(cale, mod->raport, s);
    } catch (const db::DbException& e) {
        ui::reportError(e, parinte);
        return {};
    } catch (const RegistruError& e) {
        spune(e.description(), ui::Icon::Critical);
        return {};
    }
    // The workbook is already saved by this point, so the message gives its path, yet the command
    // still returns empty.
    if (!deschideInCalcul(cale)) {
        spune(QStringLiteral("Programul de calcul tabelar (") + ProgramCalcul
                  + QStringLiteral(") nu a putut fi pornit. Registrul a fost salvat in ") + QDir::toNativeSeparators(cale),
              ui::Icon::Critical);
        return {};
    }
    return cale;
}

}  // namespace payments::heating
