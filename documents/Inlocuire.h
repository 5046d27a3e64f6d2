// Filling a template's body: every placeholder of a table is replaced by its value in one pass
// over the body, so a value is never searched again for placeholders. Values are plain text and
// go in as RTF text: "\", "{" and "}" are escaped, line ends become line breaks and every
// character outside ASCII becomes a Unicode escape, so Romanian letters survive any code page.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace documents {

struct Inlocuire {
    QString marcaj;   // exact, case-sensitive: "#Nume#", "##data##"
    QString valoare;  // plain text
};
using TabelInlocuiri = std::vector<Inlocuire>;

// Plain text as RTF text.
QByteArray textRtf(const QString& text);

// The body with every occurrence of every placeholder replaced. Where two placeholders could
// start at the same place, the one earlier in the table wins, as when they are replaced one
// after the other in table order.
QByteArray inlocuieste(const QByteArray& corp, const TabelInlocuiri& tabel);

// The document: the header, the bodies separated by page breaks, and the closing brace.
QByteArray asambleaza(const QByteArray& antet, const std::vector<QByteArray>& corpuri);

}  // namespace documents
