// The program on a desktop whose language is the usual default (C.UTF-8, no LC_ALL: CTest runs
// this program so, whatever the locale of the run): a calendar names its month and days in
// Romanian, a report writes its dates as a Romanian desktop does, and Qt's file dialog, font
// dialog and right-click menus read Romanian through the program's translation table.
#include "core/options/frmOptiuni.h"
#include "core/settings/Setari.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RomanianTexts.h"
#include "reports/ActeExpira.h"
#include "reports/ReportsFixture.h"
#include "support/LayoutChecks.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// What the rest of this program relies on: the desktop really speaks the default language.
class RomanianDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
        ASSERT_FALSE(qEnvironmentVariableIsSet("LC_ALL"));
        ASSERT_EQ(QLocale::system().monthName(12), QStringLiteral("December"));
    }
};

TEST_F(RomanianDesktop, ACalendarNamesItsMonthAndDaysInRomanianFromMonday)
{
    ui::NullableDateEdit box;
    box.setDate(QDate(2026, 12, 1));
    box.show();
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = box.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("decembrie"));
    const QAbstractItemModel* days = calendar->findChild<QTableView*>()->model();
    QStringList header;
    for (int c = 0; c < days->columnCount(); ++c)
        header << days->data(days->index(0, c)).toString();
    EXPECT_EQ(header, (QStringList{"lun.", "mar.", "mie.", "joi", "vin.", QString::fromUtf8("s\u00e2m."), "dum."}));
}

class RomanianDesktopReport : public reports_test::ReportsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("LANG"), QByteArray("C.UTF-8"));
        ReportsTest::SetUp();
    }
};

TEST_F(RomanianDesktopReport, AReportWritesItsDatesAsARomanianDesktopDoes)
{
    const int cerere = adauga({});
    act(cerere, titularul(cerere), 1, QDate(2009, 3, 14), QDate(2008, 9, 1), QDate(2008, 8, 20));
    reports::RapActeExpira(grila, baza());
    // On this desktop its own short date would read "14 Mar 2009".
    EXPECT_EQ(grila.text(7, 7), "01.09.2008");
    EXPECT_EQ(grila.text(7, 8), "20.08.2008");
    EXPECT_EQ(grila.text(7, 9), "14.03.2009");
}

TEST_F(RomanianDesktop, TheFileDialogReadsRomanian)
{
    ui::installRomanianTexts(*QCoreApplication::instance());
    QTemporaryDir folder;
    QFileDialog dialog(nullptr, QStringLiteral("Salvare lista"), folder.path(), QStringLiteral("Excel (*.xlsx)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QCoreApplication::processEvents();

    const QHeaderView* columns = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    QStringList titles;
    for (int c = 0; c < columns->count(); ++c)
        titles << columns->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Nume", "Marime", "Tip", "Data modificarii"}));
    EXPECT_EQ(dialog.findChild<QFileSystemModel*>()->myComputer().toString(), QStringLiteral("Calculator"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Cauta in:"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("&Nume fisier:"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(), QStringLiteral("Fisiere de tipul:"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anulare"));
    EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("backButton"))->toolTip(), QStringLiteral("Inapoi"));
    EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"))->toolTip(),
              QStringLiteral("Folder nou"));
}

// The entries of a right-click menu, separators left out.
QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST_F(RomanianDesktop, TheRightClickMenuOfTextBoxesReadsRomanian)
{
    ui::installRomanianTexts(*QCoreApplication::instance());
    const QStringList editing{"&Anulare\tCtrl+Z", "&Refacere\tCtrl+Y", "&Decupare\tCtrl+X", "&Copiere\tCtrl+C",
                              "&Lipire\tCtrl+V",  "Stergere",          "Selectare totala\tCtrl+A"};
    // A text box, and a date box (grid cells are edited in the same two).
    QLineEdit text;
    ui::NullableDateEdit date;
    for (QLineEdit* box : {&text, static_cast<QLineEdit*>(&date)}) {
        box->setText(QStringLiteral("14.12.2008"));
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        EXPECT_EQ(entries(*menu), editing) << box->metaObject()->className();
    }
}

// The options' font button through the real dialogs: the font dialog reads Romanian, opens on
// the report font of the settings as this desktop draws it (Times New Roman in Liberation
// Serif) and gives back the clerk's choice under its name.
class RomanianFontDialog : public RomanianDesktop {
protected:
    void SetUp() override
    {
        RomanianDesktop::SetUp();
        ui::installRomanianTexts(*QCoreApplication::instance());
        ui::installDialogPrompts();
        scripted_ = ui::setResponder(nullptr);
        core::resetSetari();
        core::setari().FontName0 = QStringLiteral("Times New Roman");
        core::setari().FontSize0 = 10;
        core::setari().FontB0 = 255;
        core::setari().FontU0 = 255;
    }
    void TearDown() override
    {
        core::resetSetari();
        ui::setResponder(scripted_);
        ui::setDefaultResponder(nullptr);
    }

    struct Seen {
        QString title;
        QFont font;
        QStringList texts;
    };

    // Presses the options' font button and lets `clerk` work the font dialog that comes up.
    // False when no font dialog came up.
    static bool inFontDialog(frmOptiuni& options, const std::function<void(QFontDialog&)>& clerk)
    {
        bool came = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFontDialog*>(modal);
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            came = true;
            clerk(*dialog);
        });
        options.cmdFont0->click();
        return came;
    }

    // Presses the options' font button; the clerk, in the font dialog, picks `choice` (or keeps
    // what it opened on) and presses OK. Gives what the dialog showed, none when no font dialog
    // came up.
    std::optional<Seen> chooseFont(frmOptiuni& options, const std::optional<QFont>& choice)
    {
        std::optional<Seen> seen;
        inFontDialog(options, [&](QFontDialog& dialog) {
            seen = Seen{dialog.windowTitle(), dialog.currentFont(), textsOf(dialog)};
            if (choice)
                dialog.setCurrentFont(*choice);
            dialog.accept();
        });
        return seen;
    }

    static QStringList textsOf(const QFontDialog& dialog)
    {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
            texts << group->title();
        for (const QCheckBox* check : dialog.findChildren<QCheckBox*>())
            texts << check->text();
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            texts << button->text();
        for (const QComboBox* list : dialog.findChildren<QComboBox*>())
            texts << list->itemText(0);
        texts.sort();
        return texts;
    }

private:
    ui::Responder* scripted_ = nullptr;
};

TEST_F(RomanianFontDialog, ReadsRomanianAndOpensOnTheReportFont)
{
    frmOptiuni options;
    const std::optional<Seen> seen = chooseFont(options, std::nullopt);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, QStringLiteral("Alegere font"));
    EXPECT_EQ(seen->texts, (QStringList{"&Font", "&Marime", "&Stil font", "&Taiat", "Anulare", "Efecte", "Exemplu", "OK",
                                        "Oricare", "Sistem de scr&iere", "Su&bliniat"}));
    EXPECT_EQ(seen->font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(seen->font.pointSize(), 10);
    EXPECT_TRUE(seen->font.bold());
    EXPECT_FALSE(seen->font.italic());
    EXPECT_TRUE(seen->font.underline());
    // Kept as it opened, the font keeps its name.
    EXPECT_EQ(options.lblFont10->text(), QStringLiteral("Times New Roman, 10, B, U"));
}

// The style list and the box above it, as the clerk sees them: the list's entries as drawn,
// the box's text, the style list found as the partner of its label.
struct StyleList {
    QListView* list = nullptr;
    QLineEdit* box = nullptr;

    explicit StyleList(const QFontDialog& dialog)
    {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("&Stil font"))
                list = qobject_cast<QListView*>(label->buddy());
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (list && edit->focusProxy() == list)
                box = edit;
    }
    QStringList shown() const
    {
        QStringList texts;
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const auto* drawer = qobject_cast<const QStyledItemDelegate*>(list->itemDelegateForIndex(index));
            texts << (drawer ? drawer->displayText(index.data(), list->locale()) : index.data().toString());
        }
        return texts;
    }
};

// The styles read Romanian, in the list and in the box above it; the one the clerk clicks by its
// Romanian name comes back as the font's own style, with the face and size it had.
TEST_F(RomanianFontDialog, TheStylesReadRomanianAndTheOnePickedIsKept)
{
    frmOptiuni options;
    QStringList shown;
    QString boxOnOpening, boxAfterPick, picture;
    ASSERT_TRUE(inFontDialog(options, [&](QFontDialog& dialog) {
        const StyleList styles(dialog);
        if (!styles.list || !styles.box) {
            ADD_FAILURE() << "no style list under the label \"&Stil font\"";
            dialog.reject();
            return;
        }
        shown = styles.shown();
        boxOnOpening = styles.box->text();
        const int aldinCursiv = int(shown.indexOf(QStringLiteral("Aldin cursiv")));
        if (aldinCursiv >= 0) {
            const QModelIndex index = styles.list->model()->index(aldinCursiv, 0);
            styles.list->scrollTo(index);
            QTest::mouseClick(styles.list->viewport(), Qt::LeftButton, {}, styles.list->visualRect(index).center());
        }
        boxAfterPick = styles.box->text();
        picture = testing_support::saveScreenshot(dialog, QStringLiteral("font-dialog-styles"));
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    }));
    // Liberation Serif, standing in for Times New Roman, has the four usual styles.
    QStringList sorted = shown;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"Aldin", "Aldin cursiv", "Cursiv", "Obisnuit"}));
    EXPECT_EQ(boxOnOpening, QStringLiteral("Aldin"));  // the report font is bold
    EXPECT_EQ(boxAfterPick, QStringLiteral("Aldin cursiv"));
    EXPECT_FALSE(picture.isEmpty());
    // The face and size as they were, under their name; bold, italic and the underline kept.
    EXPECT_EQ(options.lblFont10->text(), QStringLiteral("Times New Roman, 10, B, I, U"));
    const core::options::ReportFont font = options.form().font;
    EXPECT_EQ(font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(font.size, 10);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_TRUE(font.underline);
}

TEST_F(RomanianFontDialog, AnotherFaceChosenIsTakenByItsName)
{
    frmOptiuni options;
    QFont other(QStringLiteral("Liberation Sans"), 12);
    other.setItalic(true);
    ASSERT_TRUE(chooseFont(options, other).has_value());
    EXPECT_EQ(options.lblFont10->text(), QStringLiteral("Liberation Sans, 12, I"));
}

}  // namespace
