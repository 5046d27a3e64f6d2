// The whole application form (9 pages) and the whole social inquiry (10 pages) as render_form
// writes them for a full application, read back word by word: the fixed texts of page 9 and of the
// inquiry's own pages 1, 9 and 10 stand where the layout tables put them, within half a millimetre.
#include "FormFixture.h"
#include "Gospodarie.h"
#include "Membri.h"
#include "PdfWords.h"

#include "printforms/Anch1.h"
#include "printforms/CererePag9.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::Word;

namespace {

constexpr double Tolerance = 0.5;  // millimetres

class PdfPage9Ancheta : public pftest::FormDb {
protected:
    std::vector<Word> cerere_, ancheta_;

    void SetUp() override
    {
        pftest::FormDb::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        pftest::adaugaPartener(db());
        pftest::adaugaCopii(db(), 5);
        pftest::completeazaGospodaria(db());
        setCerere(QStringLiteral("ModPlata"), 2);
        setCerere(QStringLiteral("NumeTitularCont"), QStringLiteral("POPESCU ION"));
        setCerere(QStringLiteral("Cont"), QStringLiteral("RO49AAAA1B31007593840000"));
        setCerere(QStringLiteral("Banca"), QStringLiteral("BANCA DE TEST"));
        cerere_ = render(1, QStringLiteral("cerere-9-pagini.pdf"));
        ancheta_ = render(2, QStringLiteral("ancheta-10-pagini.pdf"));
    }

    std::vector<Word> render(int tip, const QString& keepAs)
    {
        const QString pdf = QDir(folder()).filePath(keepAs);
        EXPECT_TRUE(pftest::renderForm(folder(), pftest::CerereId, tip, pdf, keepAs));
        QString error;
        std::vector<Word> words = pftest::readWords(pdf, &error);
        EXPECT_FALSE(words.empty()) << error.toStdString();
        return words;
    }

    static bool found(const std::vector<Word>& words, int page, const QString& text, double x, double y)
    {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.page == page && w.text == text && std::abs(w.x - x) <= Tolerance && std::abs(w.y - y) <= Tolerance;
        });
    }

    // Every text row of the sections: its first word at the row's point. Returns the rows checked.
    static int expectSections(const std::vector<Word>& words, int page, std::span<const PlacedSection> sections)
    {
        int checked = 0;
        for (const PlacedSection& s : sections) {
            for (const LayoutRow& r : s.layout()) {
                if (r.kind != RowKind::Text)
                    continue;
                const QString first = QString::fromLatin1(r.text).split(u' ', Qt::SkipEmptyParts).value(0);
                EXPECT_TRUE(found(words, page, first, s.left + r.x, s.top + r.y))
                    << "page " << page << ": \"" << r.text << "\" expected at (" << s.left + r.x << ", " << s.top + r.y
                    << ") mm";
                ++checked;
            }
        }
        return checked;
    }
};

TEST_F(PdfPage9Ancheta, BothFormsHaveAllTheirPages)
{
    const auto pages = [](const std::vector<Word>& words) {
        int n = 0;
        for (const Word& w : words)
            n = std::max(n, w.page);
        return n;
    };
    EXPECT_EQ(pages(cerere_), 9);
    EXPECT_EQ(pages(ancheta_), 10);
}

TEST_F(PdfPage9Ancheta, FixedTextsOfPageNineAndOfTheInquirysOwnPages)
{
    // The number of text rows checked, section by section.
    EXPECT_EQ(expectSections(cerere_, 9, SectiuniPagina9()), 18 + 4 + 8 + 10);
    EXPECT_EQ(expectSections(ancheta_, 1, SectiuniAnchetaPag1()), 72);  // the header, A1, and A2 to B
    EXPECT_EQ(expectSections(ancheta_, 9, SectiuniAnchetaPag9()), 18 + 4 + 2 + 2);
    EXPECT_EQ(expectSections(ancheta_, 10, SectiuniAnchetaPag10()), 1 + 10);
}

TEST_F(PdfPage9Ancheta, TheDataStandInTheirBoxes)
{
    struct Expected {
        int page;
        const char* text;
        double x, y;
    };
    for (const Expected& e : {
             Expected{9, "X", 27.5, 86.25},   // the bank account's mark
             Expected{9, "R", 81, 84.5},      // the account's first character
             Expected{9, "0", 185, 45},       // the family total's last digit (its units)
         }) {
        EXPECT_TRUE(found(cerere_, e.page, QLatin1String(e.text), e.x, e.y)) << e.text << " on page " << e.page;
    }
    // The inquiry's page 1: the locality on the council line, the first letter of the name.
    EXPECT_TRUE(found(ancheta_, 1, QStringLiteral("VATRA"), 100, 19));
    EXPECT_TRUE(found(ancheta_, 1, QStringLiteral("P"), 42, 80));
}

}  // namespace
