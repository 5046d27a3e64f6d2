// A record set as the windows use it: opened on a table or on SQL with bound parameters, it holds
// its rows, stands on one of them, and writes changes back row by row. Fields are found by name
// without regard to case; Null is a null QVariant.
//
// The rows are read into memory when the set opens (and on Requery), so an open set holds no
// lock on the file. A table, or a SELECT over one table without grouping, aggregates, DISTINCT
// or compounds, is updatable: changes go back to that table by row id, and only fields that are
// plain columns of it can be set. A set over a join or an aggregate is read-only (AddNew, Edit
// and Delete give ReadOnly, 3027). Rows changed or deleted by another connection show only after
// Requery; Edit, Update and Delete of a row deleted meanwhile give RecordDeleted (3167).
// Values read follow the declared column types (see Database.h). A set keeps its Database open.
#pragma once

#include "Database.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdio>

// The record set keeps the engine's names BOF and EOF. The C library's EOF macro would turn
// the member into a number, so it is removed here; code that needs it uses
// std::char_traits<char>::eof().
#undef EOF

namespace db {

class RecordSet {
public:
    // `source` is a table name or a SELECT statement; rows of a single-table SELECT (and of a
    // table) are updatable.
    RecordSet(Database& database, const QString& source, const QVariantList& params = {});
    ~RecordSet();
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;

    bool BOF() const;
    bool EOF() const;
    bool isEmpty() const { return BOF() && EOF(); }
    int RecordCount() const;
    int AbsolutePosition() const;  // -1 at BOF/EOF
    // Stands on the row at that 0-based position; InvalidArgument (3001) outside the set.
    void setAbsolutePosition(int position);

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // Field access on the current row (or the row being added/edited). Throws ItemNotFound
    // (3265) for an unknown name and NoCurrentRecord (3021) at BOF/EOF.
    QVariant value(const QString& field) const;
    QVariant operator[](const QString& field) const { return value(field); }
    bool isNull(const QString& field) const;
    // Only between AddNew/Edit and Update. Text longer than the declared size throws
    // FieldTooSmall (3163).
    void setValue(const QString& field, const QVariant& value);
    QStringList fieldNames() const;

    void AddNew();
    void Edit();
    // Writes the pending row; AddNew leaves the set standing where it was, with the new row at the
    // end of the set (reach it through LastModified). A failed write keeps the row pending.
    void Update();
    void CancelUpdate();
    void Delete();        // deletes the current row; the set then stands on no valid row
    void Requery();       // runs the source again with the same parameters, stands on the first row

    // A bookmark names a row of this set; LastModified is the row last added or updated.
    using Bookmark = qint64;
    Bookmark bookmark() const;
    Bookmark LastModified() const;
    void setBookmark(Bookmark b);

    // Moves to the first row where `field` equals `value`; returns false (and NoMatch) otherwise.
    bool FindFirst(const QString& field, const QVariant& value);
    bool NoMatch() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
