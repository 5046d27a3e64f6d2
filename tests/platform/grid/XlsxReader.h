// Reads back what a test needs of a workbook: the first sheet's cells (text and whether they are
// stored as text), merged ranges, column widths and hidden columns, page setup and margins, and
// the raw XML for checks of the number format. The file is unzipped by the system's unzip.
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace grid_test {

struct XlsxSheet {
    bool ok = false;
    QString error;
    QMap<QString, QString> text;      // "A1" -> text
    QMap<QString, QString> type;      // "A1" -> the cell's t attribute ("s" shared string)
    QMap<QString, QString> style;     // "A1" -> its style index
    QStringList merges;               // "A1:B2"
    QMap<int, QString> colWidth;      // 1-based column -> width attribute
    QMap<int, bool> colHidden;
    QMap<QString, QString> pageSetup; // attribute -> value
    QMap<QString, QString> margins;
    QString sheetXml;
    QString stylesXml;
};

inline QString unzipEntry(const QString& file, const QString& entry, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    *ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline XlsxSheet readXlsx(const QString& file)
{
    XlsxSheet s;
    bool ok = false;
    const QString shared = unzipEntry(file, QStringLiteral("xl/sharedStrings.xml"), &ok);
    QStringList strings;
    if (ok) {
        QXmlStreamReader x(shared);
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") { inSi = true; current.clear(); }
            else if (x.isStartElement() && x.name() == u"t" && inSi) current += x.readElementText();
            else if (x.isEndElement() && x.name() == u"si") { inSi = false; strings << current; }
        }
    }
    s.sheetXml = unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"), &ok);
    if (!ok) {
        s.error = QStringLiteral("no sheet1.xml in ") + file;
        return s;
    }
    s.stylesXml = unzipEntry(file, QStringLiteral("xl/styles.xml"), &ok);
    QXmlStreamReader x(s.sheetXml);
    QString ref, t;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto a = x.attributes();
        if (x.name() == u"c") {
            ref = a.value(QStringLiteral("r")).toString();
            t = a.value(QStringLiteral("t")).toString();
            s.type[ref] = t;
            s.style[ref] = a.value(QStringLiteral("s")).toString();
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            s.text[ref] = t == u"s" ? strings.value(v.toInt()) : v;
        } else if (x.name() == u"mergeCell") {
            s.merges << a.value(QStringLiteral("ref")).toString();
        } else if (x.name() == u"col") {
            for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c) {
                s.colWidth[c] = a.value(QStringLiteral("width")).toString();
                s.colHidden[c] = a.value(QStringLiteral("hidden")) == u"1";
            }
        } else if (x.name() == u"pageSetup") {
            for (const auto& at : a) s.pageSetup[at.name().toString()] = at.value().toString();
        } else if (x.name() == u"pageMargins") {
            for (const auto& at : a) s.margins[at.name().toString()] = at.value().toString();
        }
    }
    s.ok = !x.hasError();
    if (x.hasError())
        s.error = x.errorString();
    return s;
}

}  // namespace grid_test
