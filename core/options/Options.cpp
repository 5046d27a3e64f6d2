/*
 * Converts between the settings held in memory and the flat OptionsForm that the options dialog
 * edits, and writes an edited form back to the settings file. Lists travel as indexes into fixed
 * entry lists, yes/no settings as bools and the report font as a ReportFont. loadOptions maps
 * stored values to indexes, using -1 where a stored value matches no entry, and saveOptions maps
 * them back, keeping the stored value for -1. saveOptions validates first and only then creates
 * the settings file object and writes each key in turn.
 */
#include "Options.h"

#include "core/routines/Val.h"
#include "core/settings/Setari.h"
#include "platform/com/CreateObject.h"

#include <cmath>

namespace core::options {
namespace {

// Any nonzero stored byte reads as set, so both the 255 that styleValue writes for a font style
// and the 1 that flagValue writes load as true.
bool flag(uint8_t value) { return value != 0; }
int flagValue(bool on) { return on ? 1 : 0; }
int styleValue(bool on) { return on ? 255 : 0; }

}  // namespace

QStringList nrCerereAnexa3Entries()
{
    return {QStringLiteral("Nr crt"), QStringLiteral("NrCerere"), QStringLiteral("NrDispozitie")};
}

QStringList sanatCategEntries()
{
    return {QStringLiteral("TAS"), QStringLiteral("ACC"), QStringLiteral("S")};
}

QStringList sanatReprLegalEntries()
{
    return {QStringLiteral("Primar"), QStringLiteral("As Social")};
}

QStringList appWordEntries()
{
    return {QStringLiteral("Microsoft WORD"), QStringLiteral("Open Office WRITER"), QStringLiteral("Word Pad")};
}

QFont ReportFont::toFont() const
{
    QFont f(name);
    // A size of zero or less leaves the point size that QFont gives the family by default, so an
    // unset size still yields a usable font.
    if (size > 0)
        f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

ReportFont ReportFont::fromFont(const QFont& font)
{
    ReportFont r;
    r.name = font.family();
    // A font sized in pixels reports -1 for both point sizes. That -1 is kept, and saveOptions
    // then refuses it as too small. Example of the rounding: 10.5 points becomes 10, 11.5 becomes
    // 12.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pointSize());
    r.size = int(std::nearbyint(points));  // the default rounding mode: halves to even
    r.bold = font.bold();
    r.italic = font.italic();
    r.underline = font.underline();
    return r;
}

QString describe(const ReportFont& font)
{
    QString text = font.name + QStringLiteral(", ") + QString::number(font.size);
    if (font.bold)
        text += QStringLiteral(", B");
    if (font.italic)
        text += QStringLiteral(", I");
    if (font.underline)
        text += QStringLiteral(", U");
    return text;
}

QString fontSample()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz");
}

int appWordOf(const QString& text)
{
    // Example: "Word Pad" is entry 2 and gives 3; typed text that is no entry gives 0.
    const int i = appWordEntries().indexOf(text);
    return i < 0 ? 0 : i + 1;
}

OptionsForm loadOptions()
{
    const Setari& s = setari();
    OptionsForm f;
    f.permiteCerere = flag(s.PermiteCerere);
    f.reteaSetat = flag(s.ReteaSetat);
    f.stPlTabelat = flag(s.StPlTabelat);
    f.stPlColNrC = flag(s.StPlColNrC);
    f.heightRowStPlata = QString::number(s.HeightRowStPlata);
    // An AppWord outside 1 to 3 shows as an empty list text, which appWordOf turns back into 0 on
    // save.
    f.appWordText = s.AppWord >= 1 && s.AppWord <= 3 ? appWordEntries().at(s.AppWord - 1) : QString();
    f.nrCerereAnexa3 = s.NrCerereAnexa3.isEmpty() ? 0 : nrCerereAnexa3Entries().indexOf(s.NrCerereAnexa3);
    // "Nr crt" is what an empty setting is offered as; stored as text it matches nothing.
    if (f.nrCerereAnexa3 == 0 && !s.NrCerereAnexa3.isEmpty())
        f.nrCerereAnexa3 = -1;
    f.font.name = s.FontName0;
    f.font.size = s.FontSize0;
    f.font.bold = flag(s.FontB0);
    f.font.italic = flag(s.FontI0);
    f.font.underline = flag(s.FontU0);
    f.strSat = s.StrSat.isEmpty() ? QStringLiteral("Str/Sat:") : s.StrSat;
    // indexOf gives -1 for a stored category that is no entry, and that -1 tells saveOptions to
    // keep the stored text.
    f.sanatCateg = sanatCategEntries().indexOf(s.SanatCateg);
    // A stored 1 or 2 becomes index 0 or 1; any other value becomes -1 and is kept as stored on
    // save.
    f.sanatReprLegal = s.SanatReprLegal >= 1 && s.SanatReprLegal <= 2 ? s.SanatReprLegal - 1 : -1;
    f.sanatZecimale = flag(s.SanatZecimale);
    f.sanatShowSuspend = flag(s.SanatShowSuspend);
    f.sanatShowAsigurati = flag(s.SanatShowAsigurati);
    f.sanat18Ani = flag(s.Sanat18Ani);
    f.sanatParinti = flag(s.SanatParinti);
    f.sanatAnexa3Sume = flag(s.SanatAnexa3Sume);
    f.afisCereri = flag(s.AfisCereri);
    f.anexa3 = s.Anexa3;
    f.anexa4 = s.Anexa4;
    f.statPlata = s.StatPlata;
    // The series column is never loaded from the settings, so the check box always opens cleared
    // and a save writes 0 unless it is ticked again.
    f.serieStatPlata = false;
    f.anexa2ExportWord = flag(s.Anexa2ExportWord);
    return f;
}

QString message(SaveCheck check)
{
    switch (check) {
    case SaveCheck::Ok: return {};
    case SaveCheck::FontTooBig: return QStringLiteral("Marimea caracterelor nu poate fi mai mare de 72");
    case SaveCheck::FontTooSmall: return QStringLiteral("Marimea caracterelor nu poate fi mai mica de 2");
    case SaveCheck::RowHeightOutOfRange:
        return QStringLiteral("Inaltimea randului trebuie sa fie un numar intre 0 si 255");
    }
    // Reached only for a value outside the enumerators, which gets an empty text, as Ok does.
    return {};
}

SaveCheck saveOptions(const OptionsForm& form)
{
    // Everything that the settings could not hold is refused before the first write, so a
    // refused save leaves the files as they were.
    if (form.font.size > 72)
        return SaveCheck::FontTooBig;
    if (form.font.size < 2)
        return SaveCheck::FontTooSmall;
    const int64_t rowHeight = ValIntreg(form.heightRowStPlata);
    if (rowHeight < 0 || rowHeight > 255)
        return SaveCheck::RowHeightOutOfRange;

    const Setari& s = setari();
    // Example for NrCerereAnexa3: -1 keeps the stored text, 0 ("Nr crt") writes an empty text, and
    // 2 writes "NrDispozitie".
    const QString nrCerere = form.nrCerereAnexa3 < 0 ? s.NrCerereAnexa3
                             : form.nrCerereAnexa3 == 0 ? QString()
                                                        : nrCerereAnexa3Entries().value(form.nrCerereAnexa3);
    const QString sanatCateg = form.sanatCateg < 0 ? s.SanatCateg : sanatCategEntries().value(form.sanatCateg);
    const int reprLegal = form.sanatReprLegal < 0 ? s.SanatReprLegal : form.sanatReprLegal + 1;

    // If creating the file object throws, the exception leaves saveOptions before any key is
    // written.
    auto file = com::createFile();
    const auto write = [&](const char* key, const QString& value) {
        ScrieSetare(*file, QString::fromLatin1(key), value);
    };
    const auto writeNumber = [&](const char* key, int64_t value) { write(key, QString::number(value)); };

    write("NrCerereAnexa3", nrCerere);
    writeNumber("FontSize0", form.font.size);
    write("FontName0", form.font.name);
    writeNumber("FontB0", styleValue(form.font.bold));
    writeNumber("FontI0", styleValue(form.font.italic));
    writeNumber("FontU0", styleValue(form.font.underline));
    writeNumber("AfisCereri", flagValue(form.afisCereri));
    write("Anexa3", form.anexa3);
    write("Anexa4", form.anexa4);
    write("StatPlata", form.statPlata);
    ScrieAfisSerieStatPlata(flagValue(form.serieStatPlata));
    writeNumber("Anexa2ExportWord", flagValue(form.anexa2ExportWord));
    // Spaces around the street/village label are trimmed before it is stored.
    write("StrSat", form.strSat.trimmed());
    writeNumber("PermiteCerere", flagValue(form.permiteCerere));
    writeNumber("ReteaSetat", flagValue(form.reteaSetat));
    writeNumber("StPlTabelat", flagValue(form.stPlTabelat));
    writeNumber("StPlColNrC", flagValue(form.stPlColNrC));
    writeNumber("HeightRowStPlata", rowHeight);
    write("SanatCateg", sanatCateg);
    writeNumber("SanatReprLegal", reprLegal);
    writeNumber("SanatZecimale", flagValue(form.sanatZecimale));
    writeNumber("SanatShowSuspend", flagValue(form.sanatShowSuspend));
    writeNumber("SanatShowAsigurati", flagValue(form.sanatShowAsigurati));
    writeNumber("Sanat18Ani", flagValue(form.sanat18Ani));
    writeNumber("SanatParinti", flagValue(form.sanatParinti));
    writeNumber("SanatAnexa3Sume", flagValue(form.sanatAnexa3Sume));
    writeNumber("AppWord", appWordOf(form.appWordText));
    return SaveCheck::Ok;
}

}  // namespace core::options
