/*
 * Wraps a libxlsxwriter workbook so that it is written to the temporary file of a ReplacedFile,
 * and turns every failure into a WorkbookError carrying the clerk's Romanian message. Every
 * checked result, the close included, passes through injected, which counts the calls and lets the
 * test hook replace a result. close runs the library's close, reads back the archive it wrote and
 * only then commits the temporary file over the target. Each failure throws through fail.
 */
#include "platform/files/WorkbookFile.h"

#include "platform/files/WriteFailure.h"
#include "platform/files/ZipCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace files {
namespace {

// One hook serves the whole program and every WorkbookFile; an empty hook injects nothing.
WorkbookFile::FaultHook& faultHook()
{
    static WorkbookFile::FaultHook hook;
    return hook;
}

// The library's reason, in the clerk's words: its own texts are English.
QString libraryReason(lxw_error result)
{
    // LXW_NO_ERROR, LXW_MAX_ERRNO and any code not listed fall through to a message with the bare
    // number, so every code yields some text.
    switch (result) {
    case LXW_NO_ERROR:
        break;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("memoria nu ajunge");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("fisierul nu poate fi creat");
    case LXW_ERROR_CREATING_TMPFILE:
        return QStringLiteral("un fisier de lucru al registrului nu poate fi creat");
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("un fisier de lucru al registrului nu poate fi citit");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("registrul nu poate fi scris pe disc");
    case LXW_ERROR_FEATURE_NOT_SUPPORTED:
        return QStringLiteral("biblioteca registrelor nu poate face ce i s-a cerut");
    case LXW_ERROR_NULL_PARAMETER_IGNORED:
    case LXW_ERROR_PARAMETER_VALIDATION:
        return QStringLiteral("biblioteca registrelor a refuzat o valoare");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
        return QStringLiteral("numele foii are mai mult de 31 de caractere");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
        return QStringLiteral("numele foii contine un caracter nepermis");
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        return QStringLiteral("numele foii incepe sau se termina cu apostrof");
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return QStringLiteral("numele foii este deja folosit");
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("textul are mai mult de 32 de caractere");
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("textul are mai mult de 128 de caractere");
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("textul are mai mult de 255 de caractere");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("textul are mai mult de 32767 de caractere");
    case LXW_ERROR_SHARED_STRING_INDEX_NOT_FOUND:
        return QStringLiteral("un text al registrului nu a fost gasit");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("o foaie are cel mult %1 de randuri si %2 de coloane").arg(LXW_ROW_MAX).arg(LXW_COL_MAX);
    case LXW_ERROR_WORKSHEET_MAX_URL_LENGTH_EXCEEDED:
        return QStringLiteral("o adresa de internet este prea lunga");
    case LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED:
        return QStringLiteral("foaia are prea multe adrese de internet");
    case LXW_ERROR_IMAGE_DIMENSIONS:
        return QStringLiteral("marimea unei imagini nu poate fi citita");
    case LXW_MAX_ERRNO:
        break;
    }
    return QStringLiteral("eroarea %1 a bibliotecii registrelor").arg(int(result));
}

// The reason for a failed close. The library reports a file it could not create or write with
// the system's error number in errno (its "ZIP_ERRNO"): that number says what the clerk can act
// on (a full disk, a missing right), so it is the reason whenever it is known.
QString closeReason(lxw_error result, int systemError)
{
    if (systemError == 0)
        return libraryReason(result);
    switch (result) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return systemReason(systemError);
    // The library's scratch files sit in the system's temporary folder, not beside the target.
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        // A full disk met on a scratch file reads "un fisier de lucru al registrului nu poate fi
        // creat (discul este plin)".
        return libraryReason(result) + QStringLiteral(" (") + systemReason(systemError) + u')';
    default:
        return libraryReason(result);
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
    // Column letters have no zero digit. For col 27, c starts at 28: (28-1)%26 = 1 gives B and c
    // becomes 1, then (1-1)%26 = 0 gives A, so row 4 makes "AB5".
    for (quint32 c = quint32(col) + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(quint64(row) + 1);
}

// Copies the thread's locale with only its numeric part set to C and installs it for this thread,
// keeping the one it replaced. If newlocale fails, c_ is null and nothing changes. numeric_ is the
// first member, so the locale is set before the workbook exists and restored after it is gone.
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
    // A throw here comes before book_ is set; the members already built still run their
    // destructors, so the reserved temporary file is removed and the locale restored.
    if (!file_.create(&reason))
        fail(LXW_ERROR_CREATING_XLSX_FILE,
             QStringLiteral("in folderul %1 nu se poate crea un fisier (%2)")
                 .arg(QDir::toNativeSeparators(QFileInfo(file_.replacedPath()).absolutePath()), reason));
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
    // A null sheet is reported as a failed allocation, so it goes through check, counts as a call
    // for the fault hook and throws like any other result.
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
    // The count is raised before the hook is asked, so the first checked call is 1 and the close
    // is numbered after every call made before it.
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
    // Cleared first, so that a number left by an earlier call is not taken for the close's own.
    errno = 0;
    lxw_error result = workbook_close(book_);
    const int systemError = errno;
    book_ = nullptr;  // freed by the close, whatever its result
    result = injected(result);
    if (result != LXW_NO_ERROR)
        fail(result, closeReason(result, systemError));
    // The archive is read back before the rename. A file cut short by a full disk or quota is
    // caught while the old file is still in place, and the throw lets the temporary file be
    // removed.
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
    // Every failure of this class leaves through here, so each WorkbookError's text is the whole
    // message for the clerk.
    throw WorkbookError(number, file_.notWritten(reason));
}

}  // namespace files
