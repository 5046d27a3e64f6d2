// The user-editable settings as the options dialog shows them, and their save. The dialog is
// a thin layer over this: it fills its controls from an OptionsForm and hands one back.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace core::options {

// Fixed entries of the four lists, in their order.
QStringList nrCerereAnexa3Entries();  // "Nr crt", "NrCerere", "NrDispozitie"
QStringList sanatCategEntries();      // "TAS", "ACC", "S"
QStringList sanatReprLegalEntries();  // "Primar", "As Social"
QStringList appWordEntries();         // "Microsoft WORD", "Open Office WRITER", "Word Pad"

// The dialog's own copy of the report font.
struct ReportFont {
    QString name;
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont toFont() const;
    // Name and size (rounded half to even) and the three styles of a chosen font.
    static ReportFont fromFont(const QFont& font);
};

// "Times New Roman, 10, B": name, size and a mark for each style that is set.
QString describe(const ReportFont& font);

// The sample text shown in the report font.
QString fontSample();

struct OptionsForm {
    // Page 1
    bool permiteCerere = false;
    bool reteaSetat = false;
    bool stPlTabelat = false;
    bool stPlColNrC = false;
    QString heightRowStPlata;
    QString appWordText;         // the text of the editable list; an entry, or anything typed
    int nrCerereAnexa3 = 0;      // entry index; -1 when the stored text is none of them
    ReportFont font;
    QString strSat;
    int sanatCateg = 0;          // entry index, -1 for none
    int sanatReprLegal = 0;      // entry index, -1 for none
    bool sanatZecimale = false;
    bool sanatShowSuspend = false;
    bool sanatShowAsigurati = false;
    bool sanat18Ani = false;
    bool sanatParinti = false;
    bool sanatAnexa3Sume = false;
    // Page 2
    bool afisCereri = false;
    QString anexa3;
    QString anexa4;
    QString statPlata;
    bool serieStatPlata = false;  // always opens cleared; written to the file only
    bool anexa2ExportWord = false;
};

// The form as the settings in memory give it.
OptionsForm loadOptions();

enum class SaveCheck { Ok, FontTooBig, FontTooSmall, RowHeightOutOfRange };
QString message(SaveCheck check);

// Checks the values that the settings cannot hold (the font size, the row height) before
// anything is written; on Ok sets and writes every setting in turn. A list left on no entry
// keeps its stored value. Throws com::ComError when the settings library cannot be created.
SaveCheck saveOptions(const OptionsForm& form);

// AppWord of a list text: entry position + 1, 0 for a text that is no entry.
int appWordOf(const QString& text);

}  // namespace core::options
