/*
 * Small shared helpers: month names filled at start-up, number and amount formatting, two rounding
 * rules, blank trimming, name splitting, and picking an export root.
 */
#include "Functii.h"

#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

// Stays twelve empty texts until InitLuni fills it; resetNumeLuni empties it again.
std::array<QString, 12> g_numeLuni;

}  // namespace

const std::array<QString, 12>& NumeLuni()
{
    return g_numeLuni;
}

void InitLuni()
{
    g_numeLuni = {QStringLiteral("Ianuarie"), QStringLiteral("Februarie"), QStringLiteral("Martie"),
                  QStringLiteral("Aprilie"),  QStringLiteral("Mai"),       QStringLiteral("Iunie"),
                  QStringLiteral("Iulie"),    QStringLiteral("August"),    QStringLiteral("Septembrie"),
                  QStringLiteral("Octombrie"), QStringLiteral("Noiembrie"), QStringLiteral("Decembrie")};
}

void resetNumeLuni()
{
    g_numeLuni = {};
}

QString DouaCifre(int16_t numar)
{
    // The sign counts as a character, so -5 is "-5" and is kept, while -10 gives "".
    const QString text = QString::number(numar);
    if (text.size() == 1)
        return u'0' + text;
    if (text.size() == 2)
        return text;
    return {};
}

QString FormatSuma(db::Currency suma)
{
    // The digits are built from the magnitude and the sign is put back at the end, so -0.5 gives
    // "-0.50".
    const int64_t raw = std::llabs(suma.raw());
    const int64_t intreg = raw / db::Currency::Scale;
    // The fraction is padded to four digits and then loses its trailing zeros: 12.5 has raw
    // 125000, fraction "5000", which becomes "5" and is written as "12.50"; 12.345 gives "345" and
    // takes the locale's decimal point.
    QString zecimale = QStringLiteral("%1").arg(raw % db::Currency::Scale, 4, 10, QLatin1Char('0'));
    while (zecimale.endsWith(u'0'))
        zecimale.chop(1);

    QString text;
    if (zecimale.isEmpty())
        text = QString::number(intreg) + QStringLiteral(".00");
    else if (zecimale.size() == 1)
        text = QString::number(intreg) + u'.' + zecimale + u'0';
    else  // the ordinary conversion of the system: all decimals, regional separator
        text = QString::number(intreg) + QLocale().decimalPoint() + zecimale;
    return suma.raw() < 0 ? u'-' + text : text;
}

QString FormatSuma(double suma)
{
    // Amounts carry four decimals; the value is taken to the nearest ten-thousandth.
    return FormatSuma(db::Currency::fromRaw(std::llround(suma * db::Currency::Scale)));
}

int32_t Rotunjire(double numar)
{
    const double t = std::trunc(numar);
    // For a negative number numar - t is never positive, so it is truncated toward zero: -2.7
    // gives -2.
    return static_cast<int32_t>(numar - t >= 0.5 ? t + 1 : t);
}

int32_t Rotunjire(db::Currency numar)
{
    // Integer division truncates, so rest keeps the sign of the amount; a negative remainder never
    // reaches half and is truncated the same way as the double version.
    const int64_t t = numar.raw() / db::Currency::Scale;  // toward zero
    const int64_t rest = numar.raw() - t * db::Currency::Scale;
    return static_cast<int32_t>(rest >= db::Currency::Scale / 2 ? t + 1 : t);
}

QString Trim(const QString& text)
{
    qsizetype inceput = 0, sfarsit = text.size();
    // Only U+0020 counts; both loops stop at the same index, so an all-blank text gives "".
    while (inceput < sfarsit && text[inceput] == u' ')
        ++inceput;
    while (sfarsit > inceput && text[sfarsit - 1] == u' ')
        --sfarsit;
    return text.mid(inceput, sfarsit - inceput);
}

QString PrimaMajuscula(const QString& text)
{
    if (text.isEmpty())
        return text;
    // left(1) takes one UTF-16 unit.
    return text.left(1).toUpper() + text.mid(1);
}

void SplitNumePrenume(const QString& text, QString& nume, QString& prenume)
{
    // With no blank, both outputs keep whatever the caller put in them.
    const qsizetype blanc = text.indexOf(u' ');
    if (blanc < 0)
        return;
    nume = text.left(blanc);
    prenume = text.mid(blanc + 1);
}

void RadacinaCale(const QString& cale, QString& radacina, bool& ok)
{
    const QFileInfo folder(cale);
    const QStorageInfo disc(cale);
    // An empty, relative or missing folder, or a storage that cannot be read, shows the message
    // and leaves radacina untouched.
    if (cale.isEmpty() || folder.isRelative() || !folder.isDir() || !disc.isValid()) {
        ui::message(QStringLiteral("CALE setata este incorecta! Sunati la 0700-000000"));
        ok = false;
        return;
    }
    // Uses the mount point when it can be written, else the folder's absolute path; the trailing
    // slash lets callers append a file name directly.
    QString ales = QFileInfo(disc.rootPath()).isWritable() ? disc.rootPath() : folder.absoluteFilePath();
    if (!ales.endsWith(u'/'))
        ales += u'/';
    radacina = ales;
    ok = true;
}

void SirLaCaractere(const QString& text, QStringList& caractere)
{
    caractere.clear();
    caractere.reserve(text.size());
    // Iterates over UTF-16 units, so a character outside the BMP gives two elements.
    for (QChar c : text)
        caractere.append(QString(c));
}

}  // namespace core
