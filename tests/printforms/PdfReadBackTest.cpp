// Page 1 of the application form as render_form writes it to a PDF, read back word by word with
// pdftotext -bbox: every fixed text of the page stands where the layout tables put it.
#include "FormFixture.h"
#include "PdfWords.h"

#include "printforms/Cerere12.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::Word;
using pftest::readWords;

namespace {

constexpr double Tolerance = 0.5;  // millimetres

class PdfReadBack : public pftest::FormDb {
protected:
    // Runs the tool on the fixture's database; empty when it could not.
    QString render()
    {
        const QString pdf = QDir(folder()).filePath(QStringLiteral("cerere.pdf"));
        return pftest::renderForm(folder(), pftest::CerereId, 1, pdf, QStringLiteral("cerere-pag1.pdf")) ? pdf : QString();
    }
};

TEST_F(PdfReadBack, FixedTextsOfPageOneStandWhereTheLayoutTablesPutThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The fixture closes its database before the tool opens it.
    const QString pdf = render();
    ASSERT_FALSE(pdf.isEmpty());
    QString error;
    const std::vector<Word> words = readWords(pdf, &error);
    ASSERT_FALSE(words.empty()) << error.toStdString();

    int checked = 0;
    for (const PlacedSection& section : SectiuniPagina1()) {
        for (const LayoutRow& r : section.layout()) {
            if (r.kind != RowKind::Text)
                continue;
            // The first word of the text, at the text's top-left corner.
            const QString first = QString::fromLatin1(r.text).split(u' ', Qt::SkipEmptyParts).value(0);
            const double x = section.left + r.x;
            const double y = section.top + r.y;
            const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
                return w.page == 1 && w.text == first && std::abs(w.x - x) <= Tolerance && std::abs(w.y - y) <= Tolerance;
            });
            EXPECT_NE(found, words.end()) << '"' << r.text << "\" expected at (" << x << ", " << y << ") mm";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 70);  // every text row of the seven sections
}

TEST_F(PdfReadBack, PageLevelDataStandsOnTheHeaderLines)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = render();
    ASSERT_FALSE(pdf.isEmpty());
    QString error;
    const std::vector<Word> words = readWords(pdf, &error);
    struct Expected {
        const char* text;
        double x, y;
    };
    // The locality on the council line, the number after "Nr.", the date after "Data".
    for (const Expected& e : {Expected{"VATRA", 100, 18}, Expected{"125", 39, 33}, Expected{"05", 39, 40}}) {
        const bool found = std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.text == QLatin1String(e.text) && std::abs(w.x - e.x) <= Tolerance && std::abs(w.y - e.y) <= Tolerance;
        });
        EXPECT_TRUE(found) << e.text << " expected at (" << e.x << ", " << e.y << ")";
    }
}

}  // namespace
