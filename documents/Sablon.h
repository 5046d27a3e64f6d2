// A document template: an RTF file whose preamble ends at the last list-text marker and whose
// body, after it, carries the placeholders. Templates are handled as bytes, so whatever code
// page their text uses comes out as it went in.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace documents {

// Closes a paragraph-numbering level whose text after the number is ")"; RTF writers put such
// definitions at the end of a document's preamble.
inline constexpr char MarcajListaText[] = "{\\pntxta )}}";

struct Sablon {
    QByteArray antet;  // up to and including the last marker; written out unchanged
    QByteArray corp;   // after the marker, up to the document's closing brace (not included)
};

// Splits a template's text. The body stops at the document's closing brace, the one that closes
// the group the text opens with, so trailing line ends (CR LF, LF or none), NUL bytes and an
// end-of-file mark (0x1A) make no difference.
// Nothing when the text holds no marker, or when after the marker it does not end in that
// brace (a template cut short, or text after the document).
std::optional<Sablon> imparteSablon(const QByteArray& text);

// Reads and splits the template at `cale`. On failure it has shown its message ("Fisierul ...
// nu exita" or the wrong-format one) and returns false.
bool LoadSablon(const QString& cale, Sablon& sablon);

// The path of a template of the database folder's "acte" folder, whatever the letter case of
// the folder and the file on disk.
QString caleSablon(const QString& numeFisier);

}  // namespace documents
