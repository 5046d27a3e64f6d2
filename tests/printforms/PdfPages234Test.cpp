// Pages 2 to 4 of the application form as render_form writes them for a full application (a
// partner and five children), read back word by word: every fixed text stands where the layout
// tables put it.
#include "FormFixture.h"
#include "Membri.h"
#include "PdfWords.h"

#include "printforms/Cerere34.h"
#include "printforms/CererePag2.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::Word;

namespace {

constexpr double Tolerance = 0.5;  // millimetres

class PdfPages234 : public pftest::FormDb {
protected:
    std::vector<Word> words_;

    void SetUp() override
    {
        pftest::FormDb::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pftest::adaugaPartener(db());
        pftest::adaugaCopii(db(), 5);
        const QString pdf = QDir(folder()).filePath(QStringLiteral("cerere.pdf"));
        ASSERT_TRUE(pftest::renderForm(folder(), pftest::CerereId, 1, pdf, QStringLiteral("cerere-completa.pdf")));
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

    // Every text row of the table at (left, top): its first word at the row's point. Returns the
    // number of rows checked.
    int expectTexts(int page, std::span<const LayoutRow> rows, double left, double top) const
    {
        int checked = 0;
        for (const LayoutRow& r : rows) {
            if (r.kind != RowKind::Text)
                continue;
            const QString first = QString::fromLatin1(r.text).split(u' ', Qt::SkipEmptyParts).value(0);
            EXPECT_TRUE(found(page, first, left + r.x, top + r.y))
                << "page " << page << ": \"" << r.text << "\" expected at (" << left + r.x << ", " << top + r.y << ") mm";
            ++checked;
        }
        return checked;
    }
};

TEST_F(PdfPages234, FixedTextsOfPageTwoStandWhereTheLayoutTablesPutThem)
{
    int checked = 0;
    for (const PlacedSection& s : SectiuniPagina2())
        checked += expectTexts(2, s.layout(), s.left, s.top);
    EXPECT_EQ(checked, 84);  // every text row of the eight sections
}

TEST_F(PdfPages234, FixedTextsOfPagesThreeAndFourStandWhereTheLayoutTablesPutThem)
{
    for (int page = 3; page <= 4; ++page) {
        int checked = expectTexts(page, LayoutTitluCopii(), 25, 10);
        for (int k = 0; k < CopiiPePagina; ++k) {
            checked += expectTexts(page, LayoutCopil(), StangaCopil, SusCopil(k));
            // The block number after its leading blank.
            const QString nr = QString::number((page - 3) * 4 + k + 1);
            const auto w = std::find_if(words_.begin(), words_.end(), [&](const Word& w) {
                return w.page == page && w.text.startsWith(nr) && std::abs(w.y - (SusCopil(k) + 4)) <= 1 &&
                       w.x > StangaCopil + 4 && w.x < StangaCopil + 8;
            });
            EXPECT_NE(w, words_.end()) << "block number " << nr.toStdString();
        }
        checked += expectTexts(page, LayoutNoteCopii(), StangaCopil, SusNoteCopii);
        EXPECT_EQ(checked, 1 + 4 * 15 + 9);  // title, four blocks, footnotes
    }
}

TEST_F(PdfPages234, TheDataStandInTheirBoxes)
{
    struct Expected {
        int page;
        const char* text;
        double x, y;
    };
    // One character a word: the partner's first letter, child 1's and child 5's.
    for (const Expected& e : {Expected{2, "I", 42, 81.5}, Expected{2, "0", 138, 110.5}, Expected{3, "N", 68, 25},
                              Expected{4, "N", 68, 25}, Expected{4, "5", 68, 30}}) {
        EXPECT_TRUE(found(e.page, QLatin1String(e.text), e.x, e.y)) << e.text << " on page " << e.page;
    }
}

}  // namespace
