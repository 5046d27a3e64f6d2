#include "Sablon.h"

#include "core/schema/SeedFile.h"
#include "core/startup/Globals.h"
#include "platform/com/CreateObject.h"
#include "platform/files/WholeRead.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QDir>

#include <algorithm>
#include <cctype>

namespace documents {

namespace {

// What may follow the document's closing brace without being text: blanks and line ends, and
// the NUL bytes and end-of-file mark (0x1A) that some editors write after the document.
bool esteUmplutura(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0' || c == '\x1A';
}

// Where the group opened by the text's first brace closes: the document's closing brace. Escaped
// braces and the raw bytes of a \binN control word are no structure. -1 when the text leaves
// the document open or closes a brace it never opened.
qsizetype acoladaDocument(const QByteArray& text)
{
    int adancime = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            qsizetype j = i + 4;
            if (QByteArrayView(text).sliced(i + 1).startsWith("bin") && j < text.size() && std::isdigit(uchar(text.at(j)))) {
                qint64 octeti = 0;
                while (j < text.size() && std::isdigit(uchar(text.at(j))) && octeti <= text.size())
                    octeti = octeti * 10 + (text.at(j++) - '0');
                if (j < text.size() && text.at(j) == ' ')
                    ++j;  // the blank that ends the control word
                i = j + std::min<qint64>(octeti, text.size()) - 1;
            } else {
                ++i;  // a control symbol or the first letter of a control word
            }
            continue;
        }
        if (c == '{') {
            ++adancime;
        } else if (c == '}') {
            if (--adancime == 0)
                return i;
            if (adancime < 0)
                return -1;
        }
    }
    return -1;
}

}  // namespace

std::optional<Sablon> imparteSablon(const QByteArray& text)
{
    const QByteArray marcaj(MarcajListaText);
    const qsizetype m = text.lastIndexOf(marcaj);
    if (m < 0)
        return std::nullopt;
    const qsizetype inceputCorp = m + marcaj.size();
    // The body ends at the document's own closing brace, as the template's groups say: a brace
    // of the marker or of a group inside the body never ends it. The brace must close the text,
    // line ends and end-of-file bytes aside, or the template is not the document it claims to be.
    const qsizetype sfarsitCorp = acoladaDocument(text);
    if (sfarsitCorp < inceputCorp)
        return std::nullopt;
    for (qsizetype i = sfarsitCorp + 1; i < text.size(); ++i)
        if (!esteUmplutura(text.at(i)))
            return std::nullopt;
    return Sablon{text.left(inceputCorp), text.mid(inceputCorp, sfarsitCorp - inceputCorp)};
}

bool LoadSablon(const QString& cale, Sablon& sablon)
{
    const QString lipsa = QStringLiteral("Fisierul ") + cale + QStringLiteral(" nu exita");
    kelbrix::FILE_EXIST cod = kelbrix::OtherError;
    try {
        cod = com::createFile()->FileExist(cale);
    } catch (const com::ComError& e) {
        ui::reportError(e);
    }
    if (cod != kelbrix::FileExists) {
        ui::message(lipsa);
        return false;
    }
    // Read to its last byte: a part of it would get the wrong-format message, which sends the
    // clerk to the telephone when the disk or share is what failed.
    QByteArray text;
    if (QString motiv; !files::readWhole(cale, &text, &motiv)) {
        ui::message(QStringLiteral("Fisierul sablon ") + cale + QStringLiteral(" nu poate fi citit (") + motiv + u')');
        return false;
    }
    const std::optional<Sablon> impartit = imparteSablon(text);
    if (!impartit) {
        ui::message(QStringLiteral("Fisierul sablon are format gresit. Sunati la tel: 0700-000000"));
        return false;
    }
    sablon = *impartit;
    return true;
}

QString caleSablon(const QString& numeFisier)
{
    const QString acte = core::schema::gasesteFisier(core::globale().CaleBD, QStringLiteral("acte"));
    return core::schema::gasesteFisier(acte, numeFisier);
}

}  // namespace documents
