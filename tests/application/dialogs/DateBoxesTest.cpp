// The date boxes of the application editor and of the member editor: each takes a date typed
// the usual ways, refuses an impossible one with its message and keeps its earlier date, opens
// its calendar at its date or at today, and OK pressed while the cursor is still in the box saves
// the typed date or, for a text that is no date, nothing.
#include "DialogFixture.h"

#include "application/ScriereCerere.h"
#include "application/frmAddCerere.h"
#include "application/member/GridActe.h"
#include "application/member/frmAddMembru.h"
#include "support/AddCerereCallerFake.h"
#include "support/DateTyping.h"

#include <QPushButton>
#include <functional>
#include <optional>

namespace {

using ApelantCerere = testing_support::AddCerereCallerFake;

class DateBoxesTest : public dialogs_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A member being modified: leaving its code (valid) for a date box says nothing.
        membri = {dialogs_test::titularCuCnpValid()};
    }

    // A stored application that passes the save's checks, opened for a change.
    void cerereSalvata()
    {
        application::DateFormular f;
        f.NrDosar = QStringLiteral("17");
        f.NrCerere = QStringLiteral("105");
        f.DataCerere = f.DataStare = QDate(2008, 3, 1);
        f.Localitate = f.Judet = QStringLiteral("Vadu");
        f.ReprLegal = 1;
        f.ModPlata = 3;
        f.Stare = 1;
        application::CerereEditata c;
        c.MatMembrii = {dialogs_test::titularCuCnpValid()};
        cerereId = application::ScrieCerere(baza(), 1, {}, f, c, {}).CerereID;
        apelant.adaug = 2;
        apelant.recCereri.emplace(baza(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                                  QVariantList{cerereId});
    }

    QDate dataCerere(const char* coloana)
    {
        db::Query q(baza(), QStringLiteral("SELECT %1 FROM Cereri WHERE CerereID = ?").arg(QLatin1String(coloana)));
        q.exec({cerereId});
        return q.next() ? q.date(0) : QDate();
    }

    ApelantCerere apelant;
    int cerereId = 0;
    uint8_t adaug = 2;
    uint8_t elemMat = 0;
    bool ok = false;
    core::ListaMembri membri;
};

TEST_F(DateBoxesTest, EveryDateBoxTakesTypedDatesAndOpensItsCalendarAndOkSavesTheTypedDate)
{
    cerereSalvata();
    struct Case {
        const char* box;
        std::function<std::unique_ptr<QDialog>()> open;
        QKeySequence okShortcut;
        std::function<QDate()> saved;
    };
    const auto cerere = [this] { return std::make_unique<application::frmAddCerere>(apelant); };
    const auto membru = [this] {
        return std::make_unique<application::frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri});
    };
    const QKeySequence altO(Qt::ALT | Qt::Key_O);
    const Case cases[] = {
        {"dtpData_0", cerere, altO, [this] { return dataCerere("DataCerere"); }},
        {"dtpData_1", cerere, altO, [this] { return dataCerere("DataStare"); }},
        {"dtpData_0", membru, altO, [this] { return membri[0].DataElib; }},
        {"dtpData_1", membru, altO, [this] { return membri[0].DataStare; }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box);
        window->show();
        testing_support::expectTypableDateBox(ctl<ui::NullableDateEdit>(*window, QLatin1String(c.box)),
                                              testing_support::EmptyDate::Allowed,
                                              {ctl<QPushButton>(*window, QStringLiteral("cmdOK")), c.okShortcut, c.saved});
    }
}

// A hand click on "Renunt <ESC>" right after a date that does not exist was typed into a date box
// or a document's date cell, or an amount past the range into "Nr ore lucrate" or "De plata" of
// the application editor ("Total venituri" takes too few digits for one): the window closes with
// no message and nothing is written, as with Escape. A click on any other button keeps the
// refusal (the test above, and the editor's own tests for amounts).
TEST_F(DateBoxesTest, ACancelClickAfterAWrongDateOrAmountClosesTheWindowWithNoMessage)
{
    cerereSalvata();
    core::AdevMembru act;
    act.TipAdeverinta = 1;
    act.DataAdeverinta = QDate(2008, 1, 2);
    act.DataDepunerii = QDate(2008, 1, 3);
    act.DataExpAdev = QDate(2009, 1, 2);
    membri[0].MatAdev = {act};
    const auto cerere = [this] { return std::make_unique<application::frmAddCerere>(apelant); };
    const auto membru = [this] {
        return std::make_unique<application::frmAddMembru>(application::GazdaMembru{adaug, elemMat, ok, membri});
    };
    const auto document = [this](QDate core::AdevMembru::*data) {
        return [this, data] { return QVariant(membri[0].MatAdev.empty() ? QDate() : membri[0].MatAdev[0].*data); };
    };
    const auto data = [this](const char* coloana) { return [this, coloana] { return QVariant(dataCerere(coloana)); }; };
    const auto stocat = [this](const char* coloana) {
        return [this, coloana] {
            return baza().scalar(QStringLiteral("SELECT %1 FROM Cereri WHERE CerereID = ?").arg(QLatin1String(coloana)),
                                 {cerereId});
        };
    };
    // Past the range of an amount, which the box takes as typed and tells of when left.
    const char* const pesteDomeniu = "99999999999999999999";
    struct Case {
        const char* box;
        int cell;  // a date column of the documents grid, in place of a box
        std::function<std::unique_ptr<QDialog>()> open;
        std::function<QVariant()> written;
        const char* typed = nullptr;  // a date that does not exist unless given
    };
    using namespace application::ColoanaAct;
    const Case cases[] = {
        {"dtpData_0", 0, cerere, data("DataCerere")},
        {"dtpData_1", 0, cerere, data("DataStare")},
        {"dtpData_0", 0, membru, [this] { return QVariant(membri[0].DataElib); }},
        {"dtpData_1", 0, membru, [this] { return QVariant(membri[0].DataStare); }},
        {"Grid", DataAdev, membru, document(&core::AdevMembru::DataAdeverinta)},
        {"Grid", DataDep, membru, document(&core::AdevMembru::DataDepunerii)},
        {"Grid", DataExp, membru, document(&core::AdevMembru::DataExpAdev)},
        {"txtCerere_18", 0, cerere, stocat("NrOreLucrate"), pesteDomeniu},  // "Nr ore lucrate"
        {"txtCerere_17", 0, cerere, stocat("DePlata"), pesteDomeniu},       // "De plata"
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> window = c.open();
        SCOPED_TRACE(window->metaObject()->className() + std::string(".") + c.box + " " + std::to_string(c.cell));
        window->show();
        std::function<void(const QString&)> typeInto;
        if (c.cell) {
            auto* g = ctl<grid::EntryGrid>(*window, QLatin1String(c.box));
            typeInto = [g, col = c.cell](const QString& text) { testing_support::typeIntoCellWithoutLeaving(*g, 1, col, text); };
        } else {
            auto* box = ctl<QLineEdit>(*window, QLatin1String(c.box));
            typeInto = [box](const QString& text) { testing_support::typeWithoutLeaving(box, text); };
        }
        const char* typed = c.typed ? c.typed : testing_support::ImpossibleDateText;
        testing_support::expectCancelClickDiscardsTypedText(window.get(), typeInto, c.written, QString::fromLatin1(typed));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(apelant.esteOk.value_or(false));
    }
}

}  // namespace
