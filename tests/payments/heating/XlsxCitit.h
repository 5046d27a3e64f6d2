// Reads back what a test needs of a written workbook: the cells of the first sheet (value,
// formula, style), merges, column widths, row heights, and the fonts, alignments and borders of
// the styles. Unpacks with unzip.
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace heating_test {

// One cell as read from the sheet XML. For tip "s", the stored index is replaced by the shared
// string it points to; other types keep the text of their v element.
struct CelulaCitita {
    QString valoare;   // shared strings resolved
    QString tip;       // "s" text, "" number, "str" formula text
    QString formula;
    // Index into XlsxCitit::stiluri from the s attribute; a cell without that attribute reads 0.
    int stil = 0;
};

// One cellXfs entry, with its font and border looked up and copied in, plus its alignment.
struct StilCitit {
    QString font;
    double marime = 0;
    bool bold = false;
    QString aliniere;
    bool wrap = false;
    QString sus, jos, stanga, dreapta;  // border styles, "" when none
};

// Width and hidden flag of a column, copied onto every column of a col element's min..max range.
struct ColoanaCitita {
    double latime = 0;
    bool ascunsa = false;
};

class XlsxCitit {
public:
    // Returns false, before anything is read, when sheet1 cannot be extracted. Shared strings must
    // be read before the sheet, since citesteFoaia resolves text cells through siruri. A missing
    // strings or styles part only leaves those lists empty.
    bool citeste(const QString& cale)
    {
        const QByteArray foaie = parte(cale, QStringLiteral("xl/worksheets/sheet1.xml"));
        if (foaie.isEmpty())
            return false;
        citesteSiruri(parte(cale, QStringLiteral("xl/sharedStrings.xml")));
        citesteStiluri(parte(cale, QStringLiteral("xl/styles.xml")));
        citesteFoaia(foaie);
        // The raw sheet XML is kept for checks on anything the parser does not pick out.
        xmlFoaie = QString::fromUtf8(foaie);
        return true;
    }

    // Pointer into celule, or null for a cell the sheet never wrote; it stays valid until celule
    // changes.
    const CelulaCitita* celula(const QString& ref) const
    {
        auto it = celule.find(ref);
        return it == celule.end() ? nullptr : &it.value();
    }
    QString valoare(const QString& ref) const { return celula(ref) ? celula(ref)->valoare : QString(); }
    // Gives the default style when the cell is absent or its index has no style read, for example
    // when styles.xml was missing.
    StilCitit stil(const QString& ref) const
    {
        const CelulaCitita* c = celula(ref);
        return c && c->stil < int(stiluri.size()) ? stiluri[c->stil] : StilCitit{};
    }

    QMap<QString, CelulaCitita> celule;
    // Range references of the mergeCell elements, in document order.
    QStringList imbinari;
    QMap<int, ColoanaCitita> coloane;  // from 1
    QMap<int, double> inaltimi;        // rows from 1
    std::vector<StilCitit> stiluri;
    QString xmlFoaie;

private:
    // unzip -p writes the named part to standard output, and only that output is kept, so a
    // missing archive, a missing part or a failed start all give an empty array. The wait is
    // capped at 30 seconds.
    static QByteArray parte(const QString& cale, const QString& nume)
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), cale, nume});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }

    // Each si element becomes one entry, so an entry's position is the index an "s" cell stores.
    // All t elements inside one si are joined, which merges the runs of rich text into one string.
    void citesteSiruri(const QByteArray& xml)
    {
        QXmlStreamReader r(xml);
        QString curent;
        bool inSi = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"si") {
                inSi = true;
                curent.clear();
            } else if (r.isStartElement() && r.name() == u"t" && inSi) {
                curent += r.readElementText();
            } else if (r.isEndElement() && r.name() == u"si") {
                siruri << curent;
                inSi = false;
            }
        }
    }

    // sectiune follows the last container opened, so that child elements are counted under fonts,
    // borders or cellXfs. cellStyleXfs is tracked only so its xf entries are not taken for cell
    // styles, which keeps stiluri indexed like the s attribute. Fonts and borders go into locals
    // first, and each cell xf resolves fontId and borderId through at(), so those sections must
    // come before cellXfs.
    void citesteStiluri(const QByteArray& xml)
    {
        struct Font {
            QString nume;
            double marime = 0;
            bool bold = false;
        };
        struct Bordura {
            QString sus, jos, stanga, dreapta;
        };
        std::vector<Font> fonturi;
        std::vector<Bordura> borduri;
        QXmlStreamReader r(xml);
        QString sectiune;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            const auto n = r.name();
            const auto a = r.attributes();
            if (n == u"fonts" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs")
                sectiune = n.toString();
            else if (n == u"font" && sectiune == u"fonts")
                fonturi.push_back({});
            else if (n == u"b" && sectiune == u"fonts")
                fonturi.back().bold = true;
            else if (n == u"sz" && sectiune == u"fonts")
                fonturi.back().marime = a.value(QStringLiteral("val")).toDouble();
            else if (n == u"name" && sectiune == u"fonts")
                fonturi.back().nume = a.value(QStringLiteral("val")).toString();
            else if (n == u"border" && sectiune == u"borders")
                borduri.push_back({});
            else if (sectiune == u"borders" && (n == u"left" || n == u"right" || n == u"top" || n == u"bottom")) {
                // The member assigned is picked by element name; the enclosing test leaves only
                // bottom for the last branch.
                Bordura& b = borduri.back();
                const QString s = a.value(QStringLiteral("style")).toString();
                (n == u"left" ? b.stanga : n == u"right" ? b.dreapta : n == u"top" ? b.sus : b.jos) = s;
            } else if (n == u"xf" && sectiune == u"cellXfs") {
                StilCitit s;
                const Font& f = fonturi.at(a.value(QStringLiteral("fontId")).toInt());
                s.font = f.nume;
                s.marime = f.marime;
                s.bold = f.bold;
                const Bordura& b = borduri.at(a.value(QStringLiteral("borderId")).toInt());
                s.sus = b.sus;
                s.jos = b.jos;
                s.stanga = b.stanga;
                s.dreapta = b.dreapta;
                stiluri.push_back(s);
            } else if (n == u"alignment" && sectiune == u"cellXfs") {
                // Alignment belongs to the xf just pushed; wrapText counts only as the literal
                // "1".
                stiluri.back().aliniere = a.value(QStringLiteral("horizontal")).toString();
                stiluri.back().wrap = a.value(QStringLiteral("wrapText")) == u"1";
            }
        }
    }

    void citesteFoaia(const QByteArray& xml)
    {
        QXmlStreamReader r(xml);
        QString ref;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            const auto n = r.name();
            const auto a = r.attributes();
            // A col covering min..max fills each column of its range with the same width and
            // hidden flag.
            if (n == u"col") {
                for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c)
                    coloane[c] = ColoanaCitita{a.value(QStringLiteral("width")).toDouble(), a.value(QStringLiteral("hidden")) == u"1"};
            } else if (n == u"row" && a.hasAttribute(QStringLiteral("ht"))) {
                // Only rows with an explicit ht are recorded, keyed by their r number.
                inaltimi[a.value(QStringLiteral("r")).toInt()] = a.value(QStringLiteral("ht")).toDouble();
            } else if (n == u"c") {
                ref = a.value(QStringLiteral("r")).toString();
                CelulaCitita& c = celule[ref];
                c.tip = a.value(QStringLiteral("t")).toString();
                c.stil = a.value(QStringLiteral("s")).toInt();
            } else if (n == u"f") {
                celule[ref].formula = r.readElementText();
            } else if (n == u"v") {
                CelulaCitita& c = celule[ref];
                const QString v = r.readElementText();
                // QStringList::value gives an empty string for an index outside siruri.
                c.valoare = c.tip == u"s" ? siruri.value(v.toInt()) : v;
            } else if (n == u"mergeCell") {
                imbinari << a.value(QStringLiteral("ref")).toString();
            }
        }
    }

    // Shared strings in file order, read before the sheet so that text cells can be resolved.
    QStringList siruri;
};

}  // namespace heating_test
