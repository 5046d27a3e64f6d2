#include "Inlocuire.h"

#include <array>

namespace documents {

namespace {

// An ASCII letter that stands for the character where a reader cannot show it: the base
// letter of a Romanian letter with a diacritic, "?" otherwise.
char inlocuitorAscii(QChar c)
{
    const QString baza = QString(c).normalized(QString::NormalizationForm_D);
    if (!baza.isEmpty() && baza.at(0).unicode() < 0x80 && baza.at(0).isLetter())
        return char(baza.at(0).unicode());
    return '?';
}

}  // namespace

QByteArray textRtf(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    bool inUnicode = false;  // inside the group that fixes one fallback character per escape
    const auto inchideUnicode = [&] {
        if (inUnicode)
            out += '}';
        inUnicode = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            if (!inUnicode)
                out += "{\\uc1";
            inUnicode = true;
            // The parameter is a signed 16-bit number; the fallback letter ends it.
            out += "\\u" + QByteArray::number(int(int16_t(u))) + inlocuitorAscii(c);
            continue;
        }
        inchideUnicode();
        switch (u) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += "\\line ";
            break;
        case u'\n':
            out += "\\line ";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        default:
            if (u >= 0x20)
                out += char(u);  // other control characters have no place in a document
            break;
        }
    }
    inchideUnicode();
    return out;
}

QByteArray inlocuieste(const QByteArray& corp, const TabelInlocuiri& tabel)
{
    std::vector<QByteArray> marcaje;
    std::vector<QByteArray> valori;
    std::array<bool, 256> incepe{};  // first bytes of the placeholders, to skip the rest fast
    for (const Inlocuire& r : tabel) {
        const QByteArray m = r.marcaj.toUtf8();
        if (m.isEmpty())
            continue;
        marcaje.push_back(m);
        valori.push_back(textRtf(r.valoare));
        incepe[uchar(m.at(0))] = true;
    }
    QByteArray out;
    out.reserve(corp.size() + corp.size() / 4);
    const QByteArrayView rest(corp);
    qsizetype i = 0;
    while (i < corp.size()) {
        bool gasit = false;
        if (incepe[uchar(corp.at(i))]) {
            const QByteArrayView aici = rest.sliced(i);
            for (size_t k = 0; k < marcaje.size(); ++k) {
                if (aici.startsWith(marcaje[k])) {
                    out += valori[k];
                    i += marcaje[k].size();
                    gasit = true;
                    break;
                }
            }
        }
        if (!gasit)
            out += corp.at(i++);
    }
    return out;
}

QByteArray asambleaza(const QByteArray& antet, const std::vector<QByteArray>& corpuri)
{
    QByteArray out = antet;
    for (size_t i = 0; i < corpuri.size(); ++i) {
        if (i > 0)
            out += "\\page ";  // the blank ends the control word before the next body
        out += corpuri[i];
    }
    out += '}';
    return out;
}

}  // namespace documents
