/*
 * Archives a wood-heating situation. The command checks, asks and takes the name;
 * arhiveazaSituatie then writes the Centralizatoare row and marks the applications in one
 * transaction, committed only when at least one was marked.
 */
#include "payments/heating/ArhivareLemne.h"

#include "core/routines/Azi.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

namespace payments::heating {

int arhiveazaSituatie(db::Database& baza, const QString& denumire, const QDate& data, const std::vector<int>& cereri)
{
    db::Transaction tranzactie(baza);
    const int id = baza.nextId(QStringLiteral("Centralizatoare"), QStringLiteral("CentralizatorID"));
    baza.execute(QStringLiteral("INSERT INTO Centralizatoare (CentralizatorID, Denumire, Data, Tip) VALUES (?, ?, ?, ?)"),
                 {id, denumire, data, TipCentralizatorLemne});
    // Only applications with no archive yet (NULL or 0) are marked, so a repeated identifier
    // counts once: for cereri 4, 7, 7, 9 with 9 already archived, marcate ends at 2.
    int marcate = 0;
    const QString marcare = QStringLiteral(
        "UPDATE Cereri SET CentralizatorID = ? WHERE CerereID = ? AND (CentralizatorID IS NULL OR CentralizatorID = 0)");
    for (int cerereId : cereri)
        marcate += baza.execute(marcare, {id, cerereId});
    if (marcate == 0)
        return 0;  // rolled back: another workstation archived them meanwhile
    tranzactie.commit();
    return id;
}

bool comandaArhivare(db::Database& baza, const std::vector<int>& cereri, QObject* parinte)
{
    if (cereri.empty()) {
        ui::message(MesajNimicDeArhivat, ui::Buttons::Ok, {}, ui::Icon::None, parinte);
        return false;
    }
    if (ui::message(IntrebareArhivare, ui::Buttons::YesNo, {}, ui::Icon::None, parinte) != ui::Answer::Yes)
        return false;
    // A cancelled prompt gives no value and so falls into the empty-name refusal.
    const QString denumire = ui::input(PromptDenumire, TitluArhiva, {}, parinte).value_or(QString());
    if (denumire.isEmpty()) {
        ui::message(MesajDenumireGoala, ui::Buttons::Ok, {}, ui::Icon::None, parinte);
        return false;
    }
    // Up to 30 characters are accepted; 31 are refused.
    if (denumire.size() > MaxDenumireCentralizator) {
        ui::message(MesajDenumireLunga, ui::Buttons::Ok, {}, ui::Icon::None, parinte);
        return false;
    }
    try {
        // When nothing is marked, the situation was already archived, so the clerk sees the same
        // message as for an empty list.
        if (arhiveazaSituatie(baza, denumire, core::azi(), cereri) == 0) {
            ui::message(MesajNimicDeArhivat, ui::Buttons::Ok, {}, ui::Icon::None, parinte);
            return false;
        }
    } catch (const db::DbException& e) {
        ui::reportError(e, parinte);
        return false;
    }
    ui::message(MesajArhivareReusita, ui::Buttons::Ok, {}, ui::Icon::None, parinte);
    return true;
}

}  // namespace payments::heating
