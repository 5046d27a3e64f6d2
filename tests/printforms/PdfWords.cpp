/*
 * Runs pdftotext -bbox on a PDF and turns its output into words, each with its top-left corner in
 * millimetres and a page number counted from 1, and runs the render_form tool, optionally copying
 * its PDF to the folder named by TARVOLIN_KEEP_OUTPUT. readWords reports failure through error,
 * which must not be null, and an empty vector; renderForm reports it as a gtest failure and false.
 */
#include "PdfWords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace pftest {

namespace {
// 72 points to the inch over 25.4 mm, so a yMin of 72 becomes 25.4 mm.
constexpr double PointsPerMm = 72.0 / 25.4;
}

std::vector<Word> readWords(const QString& pdf, QString* error)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Word> words;
    // Starts at 0 so each page tag, matched before its words, gives them page 1, 2, and so on.
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page "))) {
            ++page;
            continue;
        }
        QString text = m.captured(3);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({text, m.captured(1).toDouble() / PointsPerMm, m.captured(2).toDouble() / PointsPerMm, page});
    }
    return words;
}

bool renderForm(const QString& folder, int cerereId, int tip, const QString& pdf, const QString& keepAs)
{
    QProcess p;
    p.start(QStringLiteral(TARVOLIN_RENDER_FORM), {folder, QString::number(cerereId), QString::number(tip), pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "render_form: " << p.readAllStandardError().toStdString();
        return false;
    }
    const QString keep = qEnvironmentVariable("TARVOLIN_KEEP_OUTPUT");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so an older copy is removed first.
        QFile::remove(QDir(keep).filePath(keepAs));
        QFile::copy(pdf, QDir(keep).filePath(keepAs));
    }
    return true;
}

}  // namespace pftest
