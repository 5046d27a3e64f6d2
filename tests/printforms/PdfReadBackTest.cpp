// Page 1 of the application form as render_form writes it to a PDF, read back word by word with
// pdftotext -bbox: every fixed text of the page stands where the layout tables put it.
#include "FormFixture.h"

#include "printforms/Cerere12.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace printforms;

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double Tolerance = 0.5;  // millimetres

struct Word {
    QString text;
    double x;  // millimetres
    double y;
    int page;
};

// The words of the file, with their top-left corners in millimetres.
std::vector<Word> readWords(const QString& pdf, QString* error)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageTag(QStringLiteral("<page "));
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = 0;
    qsizetype at = 0;
    while (true) {
        const auto w = wordTag.match(html, at);
        if (!w.hasMatch())
            break;
        page = int(html.left(w.capturedStart()).count(QStringLiteral("<page ")));
        QString text = w.captured(3);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        words.push_back({text, w.captured(1).toDouble() / PointsPerMm, w.captured(2).toDouble() / PointsPerMm, page});
        at = w.capturedEnd();
    }
    return words;
}

class PdfReadBack : public pftest::FormDb {
protected:
    // Runs the tool on the fixture's database; empty when it could not.
    QString render()
    {
        const QString pdf = QDir(folder()).filePath(QStringLiteral("cerere.pdf"));
        QProcess p;
        p.start(QStringLiteral(TARVOLIN_RENDER_FORM),
                {folder(), QString::number(pftest::CerereId), QStringLiteral("1"), pdf});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "render_form: " << p.readAllStandardError().toStdString();
            return {};
        }
        // A copy to look at, when asked for.
        const QString keep = qEnvironmentVariable("TARVOLIN_KEEP_OUTPUT");
        if (!keep.isEmpty()) {
            QFile::remove(QDir(keep).filePath(QStringLiteral("cerere-pag1.pdf")));
            QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("cerere-pag1.pdf")));
        }
        return pdf;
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
