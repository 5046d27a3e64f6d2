#include "ClsPrintAscii.h"

#include "ClsFile.h"
#include "platform/text/Windows1250.h"
#include "Messages.h"

#include <cmath>

namespace kelbrix {
namespace {

// The width of one character in the grid's width unit.
constexpr double kCharWidth = 6.3;

// A created object that goes away when the routine ends.
struct LocalFile {
    ClsFile* file = new ClsFile;
    ~LocalFile() { file->Release(); }
};

}  // namespace

void ClsPrintAscii::PrintRaw(const QString& text, const QString& DocName)
{
    // Text printers take the ANSI code page, one byte a character.
    if (!printer_.printRaw(DocName, text::encodeWindows1250(text + QStringLiteral("\r\n"))))
        showMessage(QStringLiteral("Nu o fost gasita nici o imprimanta."));
}

void ClsPrintAscii::PrintFile(const QString& FileName)
{
    LocalFile local;
    PrintRaw(local.file->ReadFile(FileName), FileName);
}

void ClsPrintAscii::PrintString(const QString& sir, const QString& DocName)
{
    PrintRaw(sir, DocName);
}

QString ClsPrintAscii::TransformFlexToString(const IFlexGrid& Grid)
{
    QString text;
    const int rows = Grid.Rows();
    const int cols = Grid.Cols();
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            const QString cell = Grid.CellText(r, c);
            text += u'|';
            text += cell;
            // Round half to even (the default rounding mode), so a cell fills about its column.
            const double blanks = std::nearbyint((Grid.ColumnWidth(c) - cell.size() * kCharWidth) / kCharWidth);
            if (blanks > 0)
                text += QString(static_cast<qsizetype>(blanks), u' ');
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool ClsPrintAscii::TransformFlexToFile(const IFlexGrid& Grid, const QString& FileName, FileError* error)
{
    LocalFile local;
    return local.file->WriteFile(FileName, TransformFlexToString(Grid), error);
}

}  // namespace kelbrix
