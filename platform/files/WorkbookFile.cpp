#include "platform/files/WorkbookFile.h"

#include "platform/files/ZipCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace files {
namespace {

WorkbookFile::FaultHook& faultHook()
{
    static WorkbookFile::FaultHook hook;
    return hook;
}

// The library's reason, in the clerk's words where a report can run into it.
QString libraryReason(lxw_error result)
{
    switch (result) {
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("textul are mai mult de 32767 de caractere");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("o foaie are cel mult %1 de randuri si %2 de coloane").arg(LXW_ROW_MAX).arg(LXW_COL_MAX);
    default: {
        QString text = QString::fromUtf8(lxw_strerror(result));
        while (text.endsWith(u'.'))  // the message goes on after it
            text.chop(1);
        return text;
    }
    }
}

}  // namespace

WorkbookError::WorkbookError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number)
{
}

QString cellName(lxw_row_t row, lxw_col_t col)
{
    QString letters;
    for (quint32 c = quint32(col) + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(quint64(row) + 1);
}

WorkbookFile::CNumeric::CNumeric()
    : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))), previous_(c_ ? uselocale(c_) : nullptr)
{
}

WorkbookFile::CNumeric::~CNumeric()
{
    if (c_) {
        uselocale(previous_);
        freelocale(c_);
    }
}

void WorkbookFile::setFaultHook(FaultHook hook)
{
    faultHook() = std::move(hook);
}

WorkbookFile::WorkbookFile(const QString& target) : file_(target)
{
    QString reason;
    if (!file_.create(&reason))
        fail(LXW_ERROR_CREATING_XLSX_FILE,
             QStringLiteral("in folderul %1 nu se poate crea un fisier (%2)")
                 .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()), reason));
    const QByteArray temporary = QFile::encodeName(file_.temporaryPath());
    lxw_workbook_options options{};
    book_ = workbook_new_opt(temporary.constData(), &options);
    if (!book_)
        fail(LXW_ERROR_MEMORY_MALLOC_FAILED, libraryReason(LXW_ERROR_MEMORY_MALLOC_FAILED));
}

WorkbookFile::~WorkbookFile()
{
    // Dropped unwritten: closing here would write half a workbook.
    if (book_)
        lxw_workbook_free(book_);
}

lxw_worksheet* WorkbookFile::addWorksheet()
{
    lxw_worksheet* sheet = workbook_add_worksheet(book_, nullptr);
    check(sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    return sheet;
}

lxw_format* WorkbookFile::addFormat()
{
    lxw_format* format = workbook_add_format(book_);
    check(format ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED);
    return format;
}

lxw_error WorkbookFile::injected(lxw_error result)
{
    ++calls_;
    if (faultHook())
        if (const lxw_error fault = faultHook()(calls_); fault != LXW_NO_ERROR)
            return fault;
    return result;
}

void WorkbookFile::check(lxw_error result)
{
    result = injected(result);
    if (result != LXW_NO_ERROR)
        fail(result, libraryReason(result));
}

void WorkbookFile::checkCell(lxw_error result, lxw_row_t row, lxw_col_t col)
{
    result = injected(result);
    if (result != LXW_NO_ERROR)
        fail(result, QStringLiteral("celula %1 (randul %2, coloana %3) nu poate fi scrisa: %4")
                         .arg(cellName(row, col))
                         .arg(quint64(row) + 1)
                         .arg(quint64(col) + 1)
                         .arg(libraryReason(result)));
}

void WorkbookFile::close()
{
    errno = 0;
    lxw_error result = workbook_close(book_);
    const int systemError = errno;
    book_ = nullptr;  // freed by the close, whatever its result
    result = injected(result);
    if (result != LXW_NO_ERROR)
        fail(result, libraryReason(result)
                         + (systemError != 0 ? QStringLiteral(" (") + qt_error_string(systemError) + u')' : QString()));
    if (const std::optional<QString> fault = zipArchiveFault(file_.temporaryPath()))
        fail(LXW_ERROR_CREATING_XLSX_FILE,
             QStringLiteral("registrul scris este incomplet, discul sau spatiul permis pot fi pline (")
                 + *fault + u')');
    QString reason;
    if (!file_.commit(&reason))
        fail(LXW_ERROR_CREATING_XLSX_FILE, reason);
}

void WorkbookFile::fail(int number, const QString& reason) const
{
    QString description = QStringLiteral("Fisierul ") + QDir::toNativeSeparators(file_.target())
        + QStringLiteral(" nu a putut fi scris: ") + reason + u'.';
    if (file_.replacesAFile())
        description += QStringLiteral(" Fisierul existent a ramas neschimbat.");
    throw WorkbookError(number, description);
}

}  // namespace files
