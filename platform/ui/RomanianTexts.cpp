#include "RomanianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <cstring>

namespace ui {
namespace {

struct Text {
    const char* context;
    const char* english;
    const char* romanian;
};

// The source texts are Qt's own, context by context, exactly as Qt asks for them (a shortcut
// such as "Alt+Left" is no text to translate: it must stay a key sequence). A name that reads
// the same in Romanian (a script such as "Devanagari") needs no entry.
constexpr Text Texts[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Salvare"},
    {"QPlatformTheme", "Save All", "Salvare toate"},
    {"QPlatformTheme", "Open", "Deschide"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Da la &toate"},
    {"QPlatformTheme", "&No", "&Nu"},
    {"QPlatformTheme", "N&o to All", "N&u la toate"},
    {"QPlatformTheme", "Abort", "Abandon"},
    {"QPlatformTheme", "Retry", "Reincearca"},
    {"QPlatformTheme", "Ignore", "Ignora"},
    {"QPlatformTheme", "Close", "Inchide"},
    {"QPlatformTheme", "Cancel", "Anulare"},
    {"QPlatformTheme", "Discard", "Renunta"},
    {"QPlatformTheme", "Help", "Ajutor"},
    {"QPlatformTheme", "Apply", "Aplica"},
    {"QPlatformTheme", "Reset", "Reseteaza"},
    {"QPlatformTheme", "Restore Defaults", "Valori implicite"},
    {"QFileDialog", "&Open", "&Deschide"},
    {"QFileDialog", "&Save", "&Salvare"},
    {"QFileDialog", "&Choose", "&Alege"},
    {"QFileDialog", "Look in:", "Cauta in:"},
    {"QFileDialog", "File &name:", "&Nume fisier:"},
    {"QFileDialog", "Files of type:", "Fisiere de tipul:"},
    {"QFileDialog", "Directory:", "Folder:"},
    {"QFileDialog", "Open", "Deschidere"},
    {"QFileDialog", "Save As", "Salvare ca"},
    {"QFileDialog", "Find Directory", "Alegere folder"},
    {"QFileDialog", "Back", "Inapoi"},
    {"QFileDialog", "Forward", "Inainte"},
    {"QFileDialog", "Parent Directory", "Folderul parinte"},
    {"QFileDialog", "Create New Folder", "Folder nou"},
    {"QFileDialog", "List View", "Lista"},
    {"QFileDialog", "Detail View", "Detalii"},
    {"QFileDialog", "Go back", "Inapoi"},
    {"QFileDialog", "Go forward", "Inainte"},
    {"QFileDialog", "Go to the parent directory", "Folderul parinte"},
    {"QFileDialog", "Create a New Folder", "Creeaza un folder nou"},
    {"QFileDialog", "Change to list view mode", "Afisare ca lista"},
    {"QFileDialog", "Change to detail view mode", "Afisare cu detalii"},
    {"QFileDialog", "List of places and bookmarks", "Locuri si marcaje"},
    {"QFileDialog", "Sidebar", "Bara laterala"},
    {"QFileDialog", "Recent Places", "Locuri recente"},
    {"QFileDialog", "&Rename", "&Redenumire"},
    {"QFileDialog", "&Delete", "&Stergere"},
    {"QFileDialog", "Show &hidden files", "Afisare fisiere &ascunse"},
    {"QFileDialog", "&New Folder", "Folder &nou"},
    {"QFileDialog", "New Folder", "Folder nou"},
    {"QFileDialog", "Show ", "Afisare "},
    {"QFileDialog", "All Files (*)", "Toate fisierele (*)"},
    {"QFileDialog", "Directories", "Foldere"},
    {"QFileDialog", "Files", "Fisiere"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFisierul nu a fost gasit.\nVerificati daca numele fisierului este corect."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFolderul nu a fost gasit.\nVerificati daca numele folderului este corect."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' este protejat la scriere.\nDoriti totusi sa il stergeti?"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Sigur doriti sa stergeti '%1'?"},
    {"QFileDialog", "Could not delete directory.", "Folderul nu a putut fi sters."},
    {"QFileSystemModel", "Name", "Nume"},
    {"QFileSystemModel", "Size", "Marime"},
    {"QFileSystemModel", "Type", "Tip"},
    {"QFileSystemModel", "Date Modified", "Data modificarii"},
    {"QFileSystemModel", "Computer", "Calculator"},
    {"QAbstractFileIconProvider", "Folder", "Folder"},
    {"QAbstractFileIconProvider", "Drive", "Unitate"},
    // The right-click menu of text boxes (date boxes and grid cell editors are text boxes too);
    // Qt appends the shortcut itself.
    {"QLineEdit", "&Undo", "&Anulare"},
    {"QLineEdit", "&Redo", "&Refacere"},
    {"QLineEdit", "Cu&t", "&Decupare"},
    {"QLineEdit", "&Copy", "&Copiere"},
    {"QLineEdit", "&Paste", "&Lipire"},
    {"QLineEdit", "Delete", "Stergere"},
    {"QLineEdit", "Select All", "Selectare totala"},
    // The font dialog. The style names ("Bold", "Italic", "Normal" in the context QFontDatabase)
    // stay as Qt writes them: the dialog finds the style to open on by comparing that word with
    // the style names of the font files, which are English. It shows them through
    // romanianStyleName instead.
    {"QFontDialog", "Select Font", "Alegere font"},
    {"QFontDialog", "Font st&yle", "&Stil font"},
    {"QFontDialog", "&Size", "&Marime"},
    {"QFontDialog", "Effects", "Efecte"},
    {"QFontDialog", "Stri&keout", "&Taiat"},
    {"QFontDialog", "&Underline", "Su&bliniat"},
    {"QFontDialog", "Sample", "Exemplu"},
    {"QFontDialog", "Wr&iting System", "Sistem de scr&iere"},
    {"QFontDatabase", "Any", "Oricare"},
    {"QFontDatabase", "Latin", "Latina"},
    {"QFontDatabase", "Greek", "Greaca"},
    {"QFontDatabase", "Cyrillic", "Chirilica"},
    {"QFontDatabase", "Armenian", "Armeana"},
    {"QFontDatabase", "Hebrew", "Ebraica"},
    {"QFontDatabase", "Arabic", "Araba"},
    {"QFontDatabase", "Syriac", "Siriaca"},
    {"QFontDatabase", "Bengali", "Bengaleza"},
    {"QFontDatabase", "Tamil", "Tamila"},
    {"QFontDatabase", "Sinhala", "Singaleza"},
    {"QFontDatabase", "Thai", "Thailandeza"},
    {"QFontDatabase", "Lao", "Laotiana"},
    {"QFontDatabase", "Tibetan", "Tibetana"},
    {"QFontDatabase", "Myanmar", "Birmaneza"},
    {"QFontDatabase", "Georgian", "Georgiana"},
    {"QFontDatabase", "Khmer", "Khmera"},
    {"QFontDatabase", "Simplified Chinese", "Chineza simplificata"},
    {"QFontDatabase", "Traditional Chinese", "Chineza traditionala"},
    {"QFontDatabase", "Japanese", "Japoneza"},
    {"QFontDatabase", "Korean", "Coreeana"},
    {"QFontDatabase", "Vietnamese", "Vietnameza"},
    {"QFontDatabase", "Symbol", "Simboluri"},
    {"QFontDatabase", "Runic", "Runica"},
};

struct StyleWord {
    const char* english;
    const char* romanian;
};

// The words of the font files' style names. The four words that name the usual upright face
// never meet in one face's names, so each style of a face still reads apart from the others.
constexpr StyleWord StyleWords[] = {
    // the weight
    {"Thin", "fin"},
    {"ExtraLight", "extrasubtire"},
    {"UltraLight", "extrasubtire"},
    {"Light", "subtire"},
    {"Regular", "obisnuit"},
    {"Normal", "obisnuit"},
    {"Book", "obisnuit"},
    {"Roman", "obisnuit"},
    {"Medium", "mediu"},
    {"SemiBold", "semialdin"},
    {"DemiBold", "semialdin"},
    {"Demi", "semialdin"},
    {"Bold", "aldin"},
    {"ExtraBold", "extraaldin"},
    {"UltraBold", "extraaldin"},
    {"Black", "negru"},
    // the slant
    {"Italic", "cursiv"},
    {"Oblique", "oblic"},
    // the width
    {"Condensed", "condensat"},
    {"SemiCondensed", "semicondensat"},
    {"Narrow", "ingust"},
    {"Expanded", "latit"},
    {"Extended", "latit"},
};

}  // namespace

QString romanianStyleName(const QString& style)
{
    QStringList words = style.split(u' ');
    bool first = true;
    for (QString& word : words) {
        if (word.isEmpty())
            continue;
        for (const StyleWord& w : StyleWords)
            if (word.compare(QLatin1String(w.english), Qt::CaseInsensitive) == 0) {
                word = QString::fromLatin1(w.romanian);
                // Written as a Romanian phrase: its first word capitalised, the others not.
                if (first)
                    word[0] = word[0].toUpper();
                break;
            }
        first = false;
    }
    return words.join(u' ');
}

QString RomanianQtTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText)
        return {};
    for (const Text& t : Texts)
        if (std::strcmp(t.context, context) == 0 && std::strcmp(t.english, sourceText) == 0)
            return QString::fromLatin1(t.romanian);
    return {};
}

void installRomanianTexts(QCoreApplication& app)
{
    // The translator installed last is asked first: Qt's own, when the system has it, then ours.
    auto* ours = new RomanianQtTexts(&app);
    app.installTranslator(ours);
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_ro"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
}

}  // namespace ui
