// Pages 5 to 8 of the application form as render_form writes them for a full application
// (dwelling, goods and an amount for every income code), read back word by word: every fixed text
// stands where the layout tables put it, within half a millimetre.
#include "FormFixture.h"
#include "Gospodarie.h"
#include "PdfWords.h"

#include "printforms/CererePag5.h"
#include "printforms/CererePag6.h"
#include "printforms/CererePag7.h"
#include "printforms/CererePag8.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::Word;

namespace {

constexpr double Tolerance = 0.5;  // millimetres
constexpr double Left = 25;        // the page origin
constexpr double Top = 10;

// The width of a blank in Times New Roman, size 8, in millimetres.
double blankWidth()
{
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(int(600 / 0.0254));
    device.setDotsPerMeterY(int(600 / 0.0254));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8);
    return QFontMetricsF(font, &device).horizontalAdvance(u' ') * 25.4 / 600;
}

class PdfPages58 : public pftest::FormDb {
protected:
    std::vector<Word> words_;

    void SetUp() override
    {
        pftest::FormDb::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pftest::completeazaGospodaria(db());
        const QString pdf = QDir(folder()).filePath(QStringLiteral("cerere.pdf"));
        ASSERT_TRUE(pftest::renderForm(folder(), pftest::CerereId, 1, pdf, QStringLiteral("cerere-gospodarie.pdf")));
        QString error;
        words_ = pftest::readWords(pdf, &error);
        ASSERT_FALSE(words_.empty()) << error.toStdString();
    }

    bool found(int page, const QString& text, double x, double y) const
    {
        return std::any_of(words_.begin(), words_.end(), [&](const Word& w) {
            return w.page == page && w.text == text && std::abs(w.x - x) <= Tolerance && std::abs(w.y - y) <= Tolerance;
        });
    }

    // The first word of a text at its point; a text that starts with blanks has its first word
    // after them (the pages print those texts in Times New Roman, size 8).
    bool expectText(int page, const QString& text, double x, double y) const
    {
        const QString first = text.split(u' ', Qt::SkipEmptyParts).value(0);
        const qsizetype blanks = text.indexOf(first);
        const bool ok = found(page, first, x + blanks * blankWidth(), y);
        EXPECT_TRUE(ok) << "page " << page << ": \"" << text.toStdString() << "\" expected at (" << x << ", " << y
                        << ") mm";
        return ok;
    }

    // Every text row of the table at (left, top); returns the number of rows checked.
    int expectTexts(int page, std::span<const LayoutRow> rows, double left, double top) const
    {
        int checked = 0;
        for (const LayoutRow& r : rows) {
            if (r.kind == RowKind::Text) {
                expectText(page, QString::fromLatin1(r.text), left + r.x, top + r.y);
                ++checked;
            }
        }
        return checked;
    }
};

TEST_F(PdfPages58, FixedTextsOfPageFiveStandWhereTheLayoutTablesPutThem)
{
    int checked = expectTexts(5, LayoutFStareLocativa(), Left, Top + SusFStareLocativa);
    checked += expectTexts(5, LayoutFLocuinta(), Left, Top + SusFLocuinta);
    checked += expectTexts(5, LayoutFTipLocuinta(), Left, Top + SusFTipLocuinta);
    checked += expectTexts(5, LayoutNotaBunuri(), Left, Top);
    EXPECT_EQ(checked, 4 + 11 + 7 + 1);  // every text row of the four tables

    // The dwelling kinds from the code list and the rooms and area labels of the first six.
    const QStringList kinds = TipuriLocuinta(db());
    ASSERT_EQ(kinds.size(), 8);
    for (int i = 0; i < RanduriLocuinta; ++i) {
        const double y = Top + SusFLocuinta + YRandLocuinta(i);
        expectText(5, kinds[i], Left + 2, y);
        if (i < RanduriCuCamere) {
            expectText(5, QStringLiteral("Nr."), Left + 52, y);
            expectText(5, QStringLiteral("Suprafata"), Left + 75, y);
        }
    }

    // The goods: the group titles, and every row's number and name on the line above it.
    for (const GrupBunuri& g : GrupuriBunuri())
        expectText(5, QString::fromLatin1(g.titlu), Left + 2 + g.offsetTitlu, Top + SusBunuri + g.sus);
    const std::vector<Bun> goods = BunuriDinTabel(db());
    ASSERT_EQ(goods.size(), 29u);
    for (int r = 1; r <= 29; ++r) {
        expectText(5, goods[size_t(r - 1)].Denumire, Left + 9, Top + LinieBun(r));
    }
}

TEST_F(PdfPages58, FixedTextsOfTheIncomePagesStandWhereTheLayoutTablesPutThem)
{
    struct PageCase {
        int page;
        std::span<const PlacedSection> (*sections)();
        int texts;
    };
    for (const PageCase& pc : {PageCase{6, SectiuniPagina6, 90}, PageCase{7, SectiuniPagina7, 115},
                               PageCase{8, SectiuniPagina8, 106}}) {
        int checked = 0;
        for (const PlacedSection& s : pc.sections())
            checked += expectTexts(pc.page, s.layout(), s.left, s.top);
        EXPECT_EQ(checked, pc.texts) << "page " << pc.page;
    }
}

TEST_F(PdfPages58, TheDataStandInTheirBoxes)
{
    struct Expected {
        int page;
        const char* text;
        double x, y;
    };
    for (const Expected& e : {
             Expected{5, "X", Left + 28.25, Top + 12.75},   // GospodLoc 2
             Expected{5, "X", Left + 43, Top + 18.75},      // dwelling kind 1
             Expected{5, "3", Left + 67, Top + 18.75},      // its rooms
             Expected{5, "X", Left + 155.25, Top + 22.5},   // own property
             Expected{5, "X", Left + 155.25, Top + 50.25},  // wood heating
             Expected{5, "X", Left + 25, Top + 56.5},       // type A
             Expected{5, "x", Left + 160, Top + 85 - 0.25}, // goods position 1
             Expected{6, "X", Left + 89, Top + 19},         // Gospodarire 3
             Expected{6, "0", Left + 185 - 25, Top + 233},  // code 20's last digit
             Expected{7, "1", Left + 170 - 25, Top + 10},   // code 21's first digit
             Expected{8, "6", Left + 160, Top + 242},       // code 76's last digit
         }) {
        EXPECT_TRUE(found(e.page, QLatin1String(e.text), e.x, e.y)) << e.text << " on page " << e.page << " at "
                                                                    << e.x << ", " << e.y;
    }
}

}  // namespace
