/*
 * Builds the maintenance window and wires each of its buttons to one command of core::maintenance.
 * A click first asks for confirmation, then runs the command inside ui::guarded so that a database
 * error is reported instead of escaping the click handler. It then tells the user the counts the
 * command returned. The dialog keeps only a reference to the database it was given, so that
 * database must outlive the window; ShowMentenanta builds the window on its own stack while
 * borrowing the caller's database.
 */
#include "frmMentenanta.h"

#include "Maintenance.h"
#include "core/settings/Setari.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core::maintenance;

frmMentenanta::frmMentenanta(db::Database& database, QWidget* parent) : QDialog(parent), database_(database)
{
    setObjectName(QStringLiteral("frmMentenanta"));
    setWindowTitle(QStringLiteral("Mentenanta"));

    // optRecalculari stays checked as the only page, and optDispozitii is built but hidden.
    // Neither is connected, so the command page is always the one shown.
    cmdIesire = ui::makeButton(this, "cmdIesire", QStringLiteral("I&esire"));
    optRecalculari = ui::makeButton(this, "optRecalculari", QStringLiteral("Recalculari"));
    optRecalculari->setCheckable(true);
    optRecalculari->setChecked(true);
    optDispozitii = ui::makeButton(this, "optDispozitii", QStringLiteral("Dispozitii"));
    optDispozitii->setVisible(false);

    picRecalculari = new QWidget(this);
    picRecalculari->setObjectName(QStringLiteral("picRecalculari"));
    cmdSterge = ui::makeButton(picRecalculari, "cmdSterge", QStringLiteral("Sterge adeverintele si locuintele fara cerere"));
    cmdDataStare = ui::makeButton(picRecalculari, "cmdDataStare",
                          QStringLiteral("DataStare=DataCerere pt cele din luna curenta, aprobate (noi)"));
    chkSuprascrie = new QCheckBox(QStringLiteral("Suprascrie DataStare <> 0"), picRecalculari);
    chkSuprascrie->setObjectName(QStringLiteral("chkSuprascrie"));
    cmdRudenie = ui::makeButton(picRecalculari, "cmdRudenie", QStringLiteral("Modifica Rudenie=4 (elev vechi) la Rudenie=3 (in rpg nou)"));
    cmdFaraDisp = ui::makeButton(picRecalculari, "cmdFaraDisp", QStringLiteral("Modifica Fara disp la Aprobate"));
    cmdCopiereCuantum = ui::makeButton(picRecalculari, "cmdCopiereCuantum", QStringLiteral("Copiere Cuantum peste Plata"));
    // The copy button is built and connected below but kept hidden; nothing in this file shows it.
    cmdCopiereCuantum->setVisible(false);
    lblAtentie = new QLabel(QStringLiteral("Atentie! In aceata fereastra lucreaza doar personalul Calderix"), picRecalculari);
    lblAtentie->setObjectName(QStringLiteral("lblAtentie"));
    lblAtentie->setWordWrap(true);
    QFont warning = lblAtentie->font();
    warning.setPointSize(16);
    warning.setBold(true);
    lblAtentie->setFont(warning);
    lblAtentie->setStyleSheet(QStringLiteral("color: red;"));

    auto* page = new QVBoxLayout(picRecalculari);
    page->addWidget(cmdSterge);
    auto* dataStare = new QHBoxLayout;
    dataStare->addWidget(cmdDataStare);
    dataStare->addWidget(chkSuprascrie);
    page->addLayout(dataStare);
    page->addWidget(cmdRudenie);
    page->addWidget(cmdFaraDisp);
    page->addWidget(cmdCopiereCuantum);
    page->addWidget(lblAtentie);

    auto* top = new QHBoxLayout;
    top->addWidget(optRecalculari);
    top->addWidget(optDispozitii);
    top->addStretch();
    top->addWidget(cmdIesire);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picRecalculari);

    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSterge, &QPushButton::clicked, this, &frmMentenanta::cmdSterge_Click);
    connect(cmdDataStare, &QPushButton::clicked, this, &frmMentenanta::cmdDataStare_Click);
    connect(cmdRudenie, &QPushButton::clicked, this, &frmMentenanta::cmdRudenie_Click);
    connect(cmdFaraDisp, &QPushButton::clicked, this, &frmMentenanta::cmdFaraDisp_Click);
    connect(cmdCopiereCuantum, &QPushButton::clicked, this, &frmMentenanta::cmdCopiereCuantum_Click);
}

// Asks the shared question from the header and returns true only for a Yes answer, so any other
// answer stops the command before it touches the database.
bool frmMentenanta::confirm()
{
    return ui::message(QString::fromLatin1(kConfirmMaintenance), ui::Buttons::YesNo, {}, ui::Icon::Question, this)
        == ui::Answer::Yes;
}

template <class F>
void frmMentenanta::run(F&& command)
{
    ui::guarded(std::forward<F>(command), this);
}

void frmMentenanta::cmdSterge_Click()
{
    // Confirmation comes before run, so a No never opens a transaction. The two counts are then
    // shown as two separate messages, documents first.
    if (!confirm())
        return;
    run([this] {
        const PurgeCounts n = purgeOrphans(database_);
        ui::tell(this, QString::number(n.adeverinte) + QStringLiteral(" adeverinte sterse"));
        ui::tell(this, QString::number(n.locuinte) + QStringLiteral(" locuinte sterse"));
    });
}

void frmMentenanta::cmdDataStare_Click()
{
    if (!confirm())
        return;
    run([this] {
        // The working month and year are read from the settings at click time, so a change of
        // working month applies without reopening the window. The check box chooses whether dates
        // already set are overwritten.
        const auto& s = core::setari();
        const int n = dateApprovedStates(database_, s.LunaSetata, s.AnSetat, chkSuprascrie->isChecked());
        ui::tell(this, QStringLiteral("A fost modificata Data Stare la ") + QString::number(n) + QStringLiteral(" cereri"));
    });
}

void frmMentenanta::cmdRudenie_Click()
{
    // The whole flow sits inside run, so an error from the already-converted check is reported the
    // same way as one from the conversion itself.
    run([this] {
        // Refused before the question: there is nothing to confirm.
        if (relationCodesConverted(database_)) {
            ui::tell(this, QString::fromLatin1(kRelationsAlreadyConverted));
            return;
        }
        if (!confirm())
            return;
        std::array<int, 4> n{};
        // convertRelationCodes checks the record again inside its own transaction. A conversion
        // recorded elsewhere between the first check and the user's answer is therefore still
        // refused here, with the same message.
        try {
            n = convertRelationCodes(database_);
        } catch (const AlreadyConverted&) {
            ui::tell(this, QString::fromLatin1(kRelationsAlreadyConverted));
            return;
        }
        // texts[i] describes pass i, which moves code i + 3 to i + 2; for example pass 1 turns 4
        // into 3, and its count is n[1].
        static const char* const texts[4] = {
            "A fost modificat rudenie de la 3(concubin) la 2(sot/sotie) la ",
            "A fost modificat rudenie de la 4(elev-prg vechi) la 3(elev-prg nou) la ",
            "A fost modificat rudenie de la 5(alte pers-prg vechi) la 4(alte pers-prg nou) la ",
            "A fost modificat rudenie de la 6(parinte-prg vechi) la 5(parinte-prg nou) la ",
        };
        for (int pass = 0; pass < 4; ++pass)
            ui::tell(this, QString::fromLatin1(texts[pass]) + QString::number(n[pass]) + QStringLiteral(" cereri"));
    });
}

void frmMentenanta::cmdFaraDisp_Click()
{
    if (!confirm())
        return;
    run([this] {
        const int n = approveWithoutDecision(database_);
        ui::tell(this, QStringLiteral("A fost modificata Stare la ") + QString::number(n) + QStringLiteral(" cereri"));
    });
}

void frmMentenanta::cmdCopiereCuantum_Click()
{
    // This command uses its own, stronger warning instead of confirm, because it overwrites Plata
    // on every application. The row count it returns is not shown.
    const ui::Answer answer = ui::message(
        QStringLiteral("ATENTIE!!! DATELE VECHI DIN PLATA SI DISPOZITII SE VOR PIERDE.\nSigur doriti sa suprascrieti?"),
        ui::Buttons::YesNo, {}, ui::Icon::None, this);
    if (answer != ui::Answer::Yes)
        return;
    run([this] {
        copyCuantumToPlata(database_);
        ui::tell(this, QStringLiteral("Copiere efectuata cu succes!"));
    });
}

void ShowMentenanta(QWidget* parent, db::Database& database)
{
    frmMentenanta dialog(database, parent);
    ui::execDialog(dialog);
}
