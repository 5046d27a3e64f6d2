// Rows appended to a copy of a template table. Every row is checked against the template's
// fields as it is added, before anything is written; writeTo then copies the template under a
// temporary name beside the target, appends the rows and renames the finished file over the
// target, so a failure never leaves a half file nor destroys the one there before.
//
//   dbf::TableWriter table(templatePath, {"CNP", "suma", "dtplatcrt"});
//   table.add({cnp, dbf::Decimal{suma.raw(), 4}, data});   // throws DbfError when it does not fit
//   table.writeTo(folder.tablePath("Trez_101"));
#pragma once

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Field.h"
#include "platform/dbf/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace dbf {

class TableWriter {
public:
    // Reads the template and finds `fieldNames` in it without regard to case. Throws DbfError
    // when the template cannot be read or lacks one of the fields.
    TableWriter(const QString& templatePath, const QStringList& fieldNames);

    const QList<Field>& fields() const { return fields_; }  // the template's, in its order

    // One value per name given to the constructor, in that order. Throws DbfError naming the
    // field when a value does not fit; nothing of the row is kept then.
    void add(const QList<Value>& values);
    int rowCount() const { return int(rows_.size()); }

    // Writes the template's records followed by the added rows to `targetPath` (through its
    // symbolic links), replacing the file there only when complete. Throws DbfError naming the
    // file and the reason, in Romanian; the target is then as it was.
    void writeTo(const QString& targetPath) const;

    // Tests: called after each row is appended to the temporary file; a throw from it is a
    // failure halfway through the write.
    using RowHook = std::function<void(int row)>;
    static void setRowWrittenHook(RowHook hook);

private:
    QString templatePath_;
    QByteArray templateBytes_;
    QList<Field> fields_;
    QList<int> offsets_;
    QList<int> columns_;  // the template field of each value
    int recordLength_ = 0;
    CodePage codePage_;
    QList<QByteArray> rows_;  // record images, deletion mark included
};

}  // namespace dbf
