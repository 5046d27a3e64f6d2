// A workbook that libxlsxwriter writes under a temporary name beside its target and that
// replaces the target only when it is whole: every library call's result is checked (a cell the
// library refuses is an error naming the cell), the close is checked, the finished file is read
// back and flushed to its disk, and only then renamed over the old file. Any failure, or any
// exception thrown while the workbook is filled, leaves the old file byte for byte and no
// temporary file; the error says why, for the clerk.
//
// While the object lives the thread's numeric locale is "C": the library formats numbers (widths,
// margins, values) with the C library's printf, which would otherwise write "13,3" under a
// Romanian locale.
//
//   files::WorkbookFile file(path);                          // throws WorkbookError
//   lxw_worksheet* sheet = file.addWorksheet();
//   file.checkCell(worksheet_write_string(sheet, 0, 0, "x", nullptr), 0, 0);
//   file.close();                                            // the old file is replaced here
#pragma once

#include "platform/files/ReplacedFile.h"

#include <QString>
#include <functional>
#include <locale.h>
#include <stdexcept>
#include <xlsxwriter.h>

namespace files {

class WorkbookError : public std::runtime_error {
public:
    // `number`: the library's error code; `description`: the whole message for the clerk.
    WorkbookError(int number, const QString& description);
    int number() const { return number_; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    int number_;
};

class WorkbookFile {
public:
    explicit WorkbookFile(const QString& target);
    // Not closed (an error, or an exception thrown while filling it): the workbook is dropped
    // unwritten and the temporary file removed.
    ~WorkbookFile();
    WorkbookFile(const WorkbookFile&) = delete;
    WorkbookFile& operator=(const WorkbookFile&) = delete;

    lxw_workbook* book() { return book_; }
    lxw_worksheet* addWorksheet();
    lxw_format* addFormat();

    // A library call's result: anything but success throws WorkbookError. The second form is for
    // a call that writes the cell at `row`, `col` of the sheet (counted from 0) and names it.
    void check(lxw_error result);
    void checkCell(lxw_error result, lxw_row_t row, lxw_col_t col);

    // Writes the file, reads it back and puts it in place of the target. Throws WorkbookError.
    void close();

    // Tests: called with the number of each checked library call, 1 upwards, the close last; a
    // result other than success stands for that call's own (a disk that fills up there, say).
    using FaultHook = std::function<lxw_error(int call)>;
    static void setFaultHook(FaultHook hook);

private:
    [[noreturn]] void fail(int number, const QString& reason) const;
    lxw_error injected(lxw_error result);

    // The C numeric locale for this thread while the workbook is written.
    class CNumeric {
    public:
        CNumeric();
        ~CNumeric();
        CNumeric(const CNumeric&) = delete;
        CNumeric& operator=(const CNumeric&) = delete;

    private:
        locale_t c_;
        locale_t previous_;
    };

    CNumeric numeric_;
    ReplacedFile file_;
    lxw_workbook* book_ = nullptr;
    int calls_ = 0;
};

// "C5": the sheet's name of the cell at `row`, `col` counted from 0.
QString cellName(lxw_row_t row, lxw_col_t col);

}  // namespace files
