// The shared routines of the report windows: the page number read from the clerk's answer, the
// order clause through the fixed map, the export names, the days and the plain number texts,
// and the library's grid to text over a report grid.
#include "payments/FlexGrid.h"
#include "payments/GridReport.h"
#include "core/settings/Setari.h"
#include "platform/com/CreateObject.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(GridReport, ReadsThePageNumberFromTheLeadingNumberOfTheAnswer)
{
    using payments::PageAnswer;
    struct Caz { std::optional<QString> raspuns; PageAnswer::Kind kind; int page; };
    const Caz cazuri[] = {
        {QStringLiteral("3"), PageAnswer::Page, 3},
        {QStringLiteral("2.5"), PageAnswer::Page, 2},
        {QStringLiteral("3.5"), PageAnswer::Page, 4},
        {QStringLiteral("  7abc"), PageAnswer::Page, 7},
        {QStringLiteral("abc"), PageAnswer::Nothing, 0},
        {QStringLiteral(""), PageAnswer::Nothing, 0},
        {std::nullopt, PageAnswer::Nothing, 0},
        {QStringLiteral("0"), PageAnswer::Nothing, 0},
        {QStringLiteral("-2"), PageAnswer::Page, -2},
        {QStringLiteral("40000"), PageAnswer::OutOfRange, 0},
        {QStringLiteral("99999999999999999999"), PageAnswer::OutOfRange, 0},
    };
    for (const Caz& c : cazuri) {
        const PageAnswer a = payments::CitestePagina(c.raspuns);
        // A cancelled answer has no text, so the failure message labels it "<cancel>".
        EXPECT_EQ(a.kind, c.kind) << c.raspuns.value_or("<cancel>").toStdString();
        EXPECT_EQ(a.page, c.page) << c.raspuns.value_or("<cancel>").toStdString();
    }
}

// Position 0 is the order of entry and adds no clause. Positions 1 to 3 map to Cereri.NrCerere,
// Membrii.Nume and Familii.Strada. The second position is appended only when it also names a
// column.
TEST(GridReport, TheOrderClauseComesFromTheFixedMapOfTheListPositions)
{
    const auto& e = payments::OrdonariCereri();
    EXPECT_EQ(payments::TexteOrdonari(e),
              (QStringList{"Ordinea introducerii datelor", "NrCerere", "Nume", "Strada"}));
    // A first position of -1 (nothing chosen) or 0 drops the whole clause, even when the second
    // position is valid.
    EXPECT_EQ(payments::ClauzaOrdonare(e, -1, 2), "");
    EXPECT_EQ(payments::ClauzaOrdonare(e, 0, 2), "");
    EXPECT_EQ(payments::ClauzaOrdonare(e, 1, -1), " ORDER BY Cereri.NrCerere");
    // A second position of 0 (order of entry) adds nothing after the first column.
    EXPECT_EQ(payments::ClauzaOrdonare(e, 2, 0), " ORDER BY Membrii.Nume");
    EXPECT_EQ(payments::ClauzaOrdonare(e, 2, 3), " ORDER BY Membrii.Nume, Familii.Strada");
    EXPECT_EQ(payments::ClauzaOrdonare(e, 9, 3), "");  // no position outside the list reaches SQL
}

// The month as two digits, an underscore and the year follow the prefix, so month 3 of 2024 gives
// "_03_2024.xlsx". The fixed name is only joined to the home folder.
TEST(GridReport, ExportNamesLiveInTheHomeFolderWithTodaysMonthAndYear)
{
    EXPECT_EQ(payments::FisierExportPropus(QStringLiteral("Borderou ore munca_"), QDate(2024, 3, 15)),
              QDir::home().filePath(QStringLiteral("Borderou ore munca_03_2024.xlsx")));
    EXPECT_EQ(payments::FisierExportFix(QStringLiteral("StatPlata416.xlsx")),
              QDir::home().filePath(QStringLiteral("StatPlata416.xlsx")));
}

TEST(GridReport, PlainNumberTextsAndDays)
{
    // fromRaw(1505000) reads 150.5, so a raw currency value counts ten-thousandths. Whole sums are
    // written without a decimal part.
    EXPECT_EQ(payments::TextSuma(db::Currency::fromUnits(150)), "150");
    EXPECT_EQ(payments::TextSuma(db::Currency::fromRaw(1505000)), "150.5");
    EXPECT_EQ(payments::TextOre(float(13.3)), "13.3");
    // The days match hours divided by 8, with a half in the third decimal going to the even digit.
    // 13/8 = 1.625 gives 1.62, 11/8 = 1.375 gives 1.38, and raw -16250 (-1.625) gives -1.62.
    EXPECT_EQ(payments::ZileDinOre(db::Currency::fromUnits(13)).toPlainString(), "1.62");
    EXPECT_EQ(payments::ZileDinOre(db::Currency::fromUnits(11)).toPlainString(), "1.38");
    EXPECT_EQ(payments::Rotunjire2Par(db::Currency::fromRaw(-16250)).toPlainString(), "-1.62");
    // Present parts get their labels ", nr. ", ", sc. ", ", ap. ". An empty street still leaves
    // the leading ", nr. ".
    EXPECT_EQ(payments::Adresa({}, "7", {}, "2"), ", nr. 7, ap. 2");
    EXPECT_EQ(payments::Adresa("Lunga", {}, "B", {}), "Lunga, sc. B");
}

// The hours and plain numbers of the lists are written as the general number form writes them
// (7 and 15 significant digits), whichever way the text is made, with the regional point.
TEST(GridReport, HoursAndNumbersAsTheGeneralFormWritesThem)
{
    // The values cover signed zero, halves, the edges of 7 and 15 significant digits, a float
    // widened to double, exponent forms and the smallest subnormal.
    const double values[] = {0,     -0.0,      1,       58,       -7,        12.5,         0.25,     -0.75,
                             30.75, 99999.75,  9999999, 1e7,      123456789, 1e15 - 1,     1e15,     13.3f,
                             0.1,   2.0 / 3.0, 1e-5,    -1234.5,  1e300,     99999.25 + 1, 12345.25, 5e-324};
    // The default locale is saved and put back at the end, so later tests keep the locale they
    // started with.
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Romanian, QLocale::Romania)}) {
        QLocale::setDefault(locale);
        // QString::number always writes a point. The expected text swaps it for the locale's
        // decimal point, which is a comma under Romanian.
        const auto regional = [&](QString text) { return text.replace(u'.', locale.decimalPoint()); };
        for (const double v : values) {
            EXPECT_EQ(payments::TextOre(v), regional(QString::number(v, 'g', 7))) << v;
            EXPECT_EQ(payments::TextNumar(v), regional(QString::number(v, 'g', 15))) << v;
        }
    }
    QLocale::setDefault(before);
    // With the saved default back in place, 12.5 is written with a point again in this run.
    EXPECT_EQ(payments::TextOre(12.5), "12.5");
}

// The settings give size 12, bold, and a font name. The style's first flag picks either Arial or
// that settings name. A row height of nullopt keeps the height set before (25). Texts and merges
// are cleared but column widths stay, and redraw is left off.
TEST(GridReport, InitGridClearsTheReportAndSetsTheFontFromTheSettings)
{
    core::setari().FontSize0 = 12;
    core::setari().FontB0 = 1;
    core::setari().FontName0 = QStringLiteral("Times New Roman");
    grid::ReportGrid g;
    g.setText(3, 3, QStringLiteral("x"));
    g.range(1, 1, 2, 2).merge();
    g.setColWidth(2, 77);
    payments::InitGrid(g, payments::GridStyle{false, 25});
    EXPECT_EQ(g.text(3, 3), "");
    EXPECT_TRUE(g.merges().empty());
    EXPECT_EQ(g.colWidth(2), 77);
    EXPECT_FALSE(g.redraw());
    EXPECT_EQ(g.font(), (grid::GridFont{QStringLiteral("Arial"), 12, true}));
    EXPECT_EQ(g.defaultRowHeight(), 25);
    payments::InitGrid(g, payments::GridStyle{true, std::nullopt});
    EXPECT_EQ(g.font().name, "Times New Roman");
    EXPECT_EQ(g.defaultRowHeight(), 25);
    // Landscape page setup gives A4 paper, a 1.4 left margin and a 1.0 bottom margin.
    payments::SetarePagina(g, grid::Orientation::Landscape);
    EXPECT_EQ(g.pageSetup().paper, grid::Paper::A4);
    EXPECT_EQ(g.pageSetup().marginLeft, 1.4);
    EXPECT_EQ(g.pageSetup().marginBottom, 1.0);
    // The settings are reset so the next tests start from their defaults.
    core::resetSetari();
}

// Each row that is written becomes a line of "|"-separated cells padded with spaces and ended by
// CRLF. A width of 100 gives 16 characters: "abc" plus 13 spaces. A text longer than that, such as
// the 21 characters of the second row, is written whole.
TEST(FlexGrid, TheLibraryTurnsAReportGridIntoFixedWidthTextAndAFile)
{
    grid::ReportGrid g;
    g.setCols(3);
    g.setRows(1);
    g.setColWidth(1, 100);
    g.setColWidth(2, 100);
    g.addRow(QStringLiteral("abc\t"));
    g.addRow(QStringLiteral("douazeci de caractere"));
    // The converter is a COM object made from its class and interface ids. A creation error fails
    // the test with the error's text.
    com::Ptr<kelbrix::_clsPrintAscii> ascii;
    try {
        ascii = com::createObject<kelbrix::_clsPrintAscii>(QString::fromLatin1(kelbrix::CLSID_clsPrintAscii),
                                                            kelbrix::IID__clsPrintAscii);
    } catch (const com::ComError& e) {
        FAIL() << e.what();
    }
    const payments::FlexGrid flex(g);
    const QString expected = "|abc" + QString(13, u' ') + "|" + QString(16, u' ') + "\r\n"
        + "|douazeci de caractere|" + QString(16, u' ') + "\r\n";
    EXPECT_EQ(ascii->TransformFlexToString(flex), expected);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grila.txt"));
    EXPECT_TRUE(ascii->TransformFlexToFile(flex, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the same lines plus one more CRLF at its end.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), expected + "\r\n");
}

}  // namespace
