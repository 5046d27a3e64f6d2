// An open shapelib table, closed when it goes out of scope, with its header read into our terms.
#pragma once

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Field.h"

#include <QList>
#include <QString>
#include <shapefil.h>

namespace dbf::detail {

class ShapeHandle {
public:
    // Throws DbfError when the file cannot be opened as a dBASE table. `access` is "rb" or "r+b".
    ShapeHandle(const QString& path, const char* access);
    ~ShapeHandle();
    ShapeHandle(const ShapeHandle&) = delete;
    ShapeHandle& operator=(const ShapeHandle&) = delete;

    DBFHandle get() const { return handle_; }
    // Closes now (so that the header is written); the destructor then has nothing to do.
    void close();

    const QList<Field>& fields() const { return fields_; }
    // Each field's first byte within a record (byte 0 is the deletion mark).
    const QList<int>& offsets() const { return offsets_; }
    int recordLength() const { return handle_->nRecordLength; }
    uint8_t languageDriver() const { return uint8_t(handle_->iLanguageDriver); }

private:
    DBFHandle handle_ = nullptr;
    QList<Field> fields_;
    QList<int> offsets_;
};

}  // namespace dbf::detail
