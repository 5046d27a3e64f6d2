// Renders each dialog offscreen to a PNG for a look by eye (run with
// --gtest_also_run_disabled_tests; the images go to $TMPDIR/tarvolin-dialogs or /tmp).
#include "DialogFixture.h"

#include "application/dwelling/frmAddLocuinta.h"
#include "application/goods/frmBife.h"
#include "application/incomes/frmAddVenituri.h"
#include "application/member/frmAddMembru.h"
#include "platform/grid/EntryGrid.h"
#include "support/DateTyping.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPixmap>

namespace {

// Adds to the dialog fixture a way to save a widget's image and a builder for a one-member list.
// The tests here check only that each image is saved.
class Screenshots : public dialogs_test::DialogTest {
protected:
    static void save(QWidget& w, const char* name)
    {
        // The widget is sized to its hint and shown, then one pass of events runs the pending
        // layout and paint before grab reads the widget.
        w.adjustSize();
        w.show();
        QCoreApplication::processEvents();
        const QString dir = QDir::temp().filePath(QStringLiteral("tarvolin-dialogs"));
        // mkpath also creates missing parents and leaves an existing directory alone, so later
        // runs overwrite the same file names.
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        // A failed save fails the expectation and prints the path it tried.
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    }

    // The titular with one document of the given date.
    static core::ListaMembri titularCuUnAct(const QDate& dataAct)
    {
        core::Membru m = dialogs_test::titularCuCnpValid(QStringLiteral("Popescu"));
        core::AdevMembru a;
        a.TipAdeverinta = 2;
        a.NrAdev = QStringLiteral("F-12");
        a.DataAdeverinta = dataAct;
        // The list holds only this member, and the member has exactly one document.
        m.MatAdev = {a};
        return {m};
    }
};

TEST_F(Screenshots, DISABLED_EachDialog)
{
    // Mode 2 with index 0 opens the editor on the first member of the list.
    uint8_t adaug = 2, elem = 0;
    bool ok = false;
    core::ListaMembri membri = titularCuUnAct(QDate(2008, 3, 1));
    // Set directly so the birth-date label has text in the image without a code being typed.
    membri[0].DataNast = QStringLiteral("1 Ianuarie 1980");
    application::frmAddMembru membru({adaug, elem, ok, membri});
    save(membru, "frmAddMembru");

    application::CerereEditata cerere;
    cerere.MatVenituri[0] = db::Currency::fromUnits(500);
    // Kind 2 is ticked, so the dwelling dialog shows that kind's rooms and area.
    cerere.MatLocuinte[2].Bifat = true;
    cerere.MatLocuinte[2].NrCamere = 2;
    cerere.MatLocuinte[2].Suprafata = 45.5f;
    cerere.SirBife = QStringLiteral("0101");
    application::frmAddVenituri venituri(1, cerere);
    save(venituri, "frmAddVenituri");
    application::frmAddLocuinta locuinta(cerere);
    save(locuinta, "frmAddLocuinta");
    application::frmBife bife(cerere.SirBife);
    save(bife, "frmBife");
}

// The member editor with a document date typed into the grid the short way, and the calendar of
// the next date cell.
TEST_F(Screenshots, DISABLED_TypedDocumentDate)
{
    uint8_t adaug = 2, elem = 0;
    bool ok = false;
    // An invalid date leaves the document row's date empty, so the typing below fills it.
    core::ListaMembri membri = titularCuUnAct(QDate());
    application::frmAddMembru membru({adaug, elem, ok, membri});
    membru.adjustSize();
    // Shown before typing so the grid's cell editors can open and take keys.
    membru.show();
    auto* grila = membru.findChild<grid::EntryGrid*>(QStringLiteral("Grid"));
    testing_support::typeIntoCell(*grila, 1, 4, QStringLiteral("1.12.2026"));
    testing_support::typeIntoCell(*grila, 1, 5, QStringLiteral("03122026"));
    EXPECT_EQ(grila->text(1, 4), QStringLiteral("01.12.2026"));
    save(membru, "frmAddMembru-data-act");

    // F2 opens the next cell's editor. The cast gives null when that editor is not a
    // NullableDateEdit, and the assert stops there.
    grila->selectCell(1, 6);
    QTest::keyClick(grila, Qt::Key_F2);
    auto* editor = qobject_cast<ui::NullableDateEdit*>(testing_support::openCellEditor(*grila));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("1.6.2027"));
    save(membru, "frmAddMembru-data-act-tastata");
    // Alt+Down opens the calendar. The event pass lets it appear before it is grabbed.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    QCoreApplication::processEvents();
    // The directory already exists, because the save calls above created it.
    const QString dir = QDir::temp().filePath(QStringLiteral("tarvolin-dialogs"));
    EXPECT_TRUE(editor->calendarWidget()->grab().save(QDir(dir).filePath(QStringLiteral("calendar-data-exp.png"))));
}

}  // namespace
