/*
 * Loads every row of a table, view or SELECT into memory when built and again on Requery, keeping
 * each cell in stored form, row-major, beside one row id per row. Navigation moves a row index
 * over these rows and skips those marked deleted. AddNew or Edit opens a pending buffer in program
 * form; setValue fills it and Update writes the changed columns back by rowid, then reads the row
 * back from the table. Writing is possible only when the source is an existing table's name or a
 * simple SELECT over one, and then a rowid column is put first in the query. Deleted rows keep
 * their index, so a bookmark, which is that index, stays valid.
 */
#include "RecordSet.h"

#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "SqlText.h"
#include "Statement.h"

#include <QHash>
#include <sqlite3.h>

namespace db {

namespace {

// The source named in every error the recordset raises itself.
const QString kRecordset = QStringLiteral("DAO.Recordset");
// Alias of the rowid column that load puts first in the query when the set writes back to a table;
// load skips it, so it never shows as a field.
const QString kRowIdColumn = QStringLiteral("__tarvolin_rowid__");

DbException rsError(long number, const QString& description)
{
    return DbException(DbError{number, description, kRecordset});
}

DbException noCurrentRecord()
{
    return rsError(JetError::NoCurrentRecord, QStringLiteral("Nu exista inregistrare curenta."));
}

DbException recordDeleted()
{
    return rsError(JetError::RecordDeleted, QStringLiteral("Inregistrarea este stearsa."));
}

DbException readOnly()
{
    return rsError(JetError::ReadOnly,
                   QStringLiteral("Nu se poate actualiza: baza de date sau obiectul este doar pentru citire."));
}

// A source counts as a name when it tokenizes to exactly one word or quoted name other than
// SELECT, e.g. "Cereri"; anything longer is handled as SQL.
bool looksLikeTableName(const QString& source)
{
    const auto tokens = sql::tokenize(source);
    return tokens.size() == 1 && (tokens[0].kind == sql::Token::Word || tokens[0].kind == sql::Token::Quoted)
        && !tokens[0].is("SELECT");
}

}  // namespace

struct RecordSet::Impl {
    struct Column {
        QString name;
        values::ColumnType type;
        // Only columns whose origin table is the written table get one, so joined or computed
        // columns stay read-only.
        QString baseColumn;  // the table's column this field writes to; empty when read-only
    };
    enum class Mode { None, Add, Edit };

    Database* database = nullptr;
    std::shared_ptr<Database> keepAlive;
    QString source;
    QVariantList params;

    QString table;  // the table that rows are written back to; empty for a read-only set
    // Filled only when the key is a single INTEGER column; Update then follows a changed key into
    // rowIds.
    QString rowIdAlias;  // a column declared INTEGER PRIMARY KEY is the row's id itself
    std::vector<Column> columns;
    // With duplicate names, e.g. the same name from two joined tables, a lookup finds the first.
    QHash<QString, int> byName;  // lower-case name -> first column of that name

    // Rows in load order, then rows added; a deleted row keeps its place so bookmarks hold.
    std::vector<QVariant> cells;  // stored form, row-major
    // For a read-only set these are only the load indexes 0, 1, 2…, not table rowids.
    std::vector<qint64> rowIds;
    std::vector<char> deleted;
    // Rows not marked deleted; RecordCount reports it.
    int liveRows = 0;

    int position = -1;  // index into the rows; -1 before the first, rowCount() after the last
    bool bof = true;
    bool eof = true;

    Mode mode = Mode::None;
    // Valid only while mode is Add or Edit; value() returns these instead of the current row.
    std::vector<QVariant> pending;  // program form, one per column
    std::vector<char> changed;
    // Row index of the last row Update wrote, or -1 when there is none yet.
    qint64 lastModified = -1;
    bool noMatch = false;

    int rowCount() const { return int(rowIds.size()); }
    int columnCount() const { return int(columns.size()); }

    void load();
    void placeOnFirst();
    int column(const QString& name) const;
    const Column& writableColumn(int index) const;
    void requireCurrent() const;
    // Converts the stored form on every read; nothing is cached.
    QVariant cell(int row, int col) const { return values::fromStorage(cells[size_t(row) * columns.size() + size_t(col)], columns[size_t(col)].type); }
    bool rowExists(qint64 rowId) const;
    void reloadRow(int row);
    sqlite3* handle() const { return database->d->handle; }
};

namespace {

bool isView(sqlite3* h, const QString& name)
{
    detail::Statement st(h, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"));
    st.bind({name});
    return st.step();
}

// A key declared INTEGER PRIMARY KEY is the row id itself.
QString rowIdAliasOf(sqlite3* h, const QString& table)
{
    // Each column of the primary key is one row of this list; a key of two or more columns, or one
    // whose declared type is not INTEGER in any case, gives an empty alias.
    detail::Statement pk(h, QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0"));
    pk.bind({table});
    int keyColumns = 0;
    QString name, type;
    while (pk.step()) {
        ++keyColumns;
        name = pk.column(0).toString();
        type = pk.column(1).toString();
    }
    return keyColumns == 1 && type.compare(u"INTEGER", Qt::CaseInsensitive) == 0 ? name : QString();
}

}  // namespace

void RecordSet::Impl::load()
{
    // Everything is read into locals first: a failure leaves the set as it was.
    QString sqlText;
    QString newTable;
    // A name is tried first as a table, then as a view, else the set cannot be opened.
    if (looksLikeTableName(source)) {
        const QString name = sql::tokenize(source)[0].name();
        if (database->tableExists(name)) {
            newTable = name;
            // The rowid comes first and the table's columns after it, so statement column i is
            // field i-1.
            sqlText = QStringLiteral("SELECT rowid AS %1, * FROM %2").arg(kRowIdColumn, sql::quoteIdentifier(name));
        } else if (isView(handle(), name)) {
            // A view has no rowid to write back by, so its set stays read-only.
            sqlText = QStringLiteral("SELECT * FROM %1").arg(sql::quoteIdentifier(name));
        } else {
            throw DbException(DbError{JetError::TableNotFound,
                                      QStringLiteral("Nu se gaseste tabela sau interogarea '%1'. "
                                                     "Verificati ca exista si ca numele este scris corect.")
                                          .arg(name),
                                      QStringLiteral("DAO.Database")});
        }
    } else if (const auto simple = sql::analyzeSelect(source); simple && database->tableExists(simple->table)) {
        // The rowid column is put into the SELECT list ahead of the caller's columns, so the same
        // rule of field i-1 applies.
        newTable = simple->table;
        sqlText = source;
        sqlText.insert(simple->selectListBegin, QStringLiteral(" rowid AS %1,").arg(kRowIdColumn));
    } else {
        // Any other SELECT (joins, unknown tables) is read-only, with no rowid column.
        sqlText = source;
    }
    const QString newAlias = newTable.isEmpty() ? QString() : rowIdAliasOf(handle(), newTable);

    detail::Statement st(handle(), sqlText, QStringLiteral("DAO.Database"));
    st.bind(values::parameters(params));
    // Skips the rowid column when there is one.
    const int first = newTable.isEmpty() ? 0 : 1;
    const int total = st.columnCount();
    std::vector<Column> newColumns;
    QHash<QString, int> newByName;
    for (int i = first; i < total; ++i) {
        Column c;
        c.name = st.columnName(i);
        c.type = values::fromDeclared(st.declaredType(i));
        if (!newTable.isEmpty() && st.originTable(i).compare(newTable, Qt::CaseInsensitive) == 0)
            c.baseColumn = st.originColumn(i);
        const QString key = c.name.toLower();
        if (!newByName.contains(key))
            newByName.insert(key, int(newColumns.size()));
        newColumns.push_back(c);
    }
    std::vector<QVariant> newCells;
    std::vector<qint64> newRowIds;
    while (st.step()) {
        // The hidden rowid when writing back; otherwise the row's index in load order.
        newRowIds.push_back(first ? st.column(0).toLongLong() : qint64(newRowIds.size()));
        for (int i = first; i < total; ++i)
            newCells.push_back(st.column(i));
    }

    // Only now, after every read has succeeded, are the new rows swapped in.
    table = newTable;
    rowIdAlias = newAlias;
    columns = std::move(newColumns);
    byName = std::move(newByName);
    cells = std::move(newCells);
    rowIds = std::move(newRowIds);
    // A reload also drops any open AddNew or Edit and the last modified row.
    deleted.assign(rowIds.size(), 0);
    liveRows = rowCount();
    mode = Mode::None;
    pending.clear();
    changed.clear();
    lastModified = -1;
    noMatch = false;
    placeOnFirst();
}

// Stands on the first row not deleted; with none, both BOF and EOF are true and the position is
// rowCount().
void RecordSet::Impl::placeOnFirst()
{
    position = -1;
    for (int i = 0; i < rowCount(); ++i)
        if (!deleted[size_t(i)]) {
            position = i;
            break;
        }
    bof = eof = position < 0;
    if (position < 0)
        position = rowCount();
}

// Names match without regard to case; an unknown one throws ItemNotFound.
int RecordSet::Impl::column(const QString& name) const
{
    const auto it = byName.constFind(name.toLower());
    if (it == byName.constEnd())
        throw DbException(DbError{JetError::ItemNotFound,
                                  QStringLiteral("Elementul '%1' nu a fost gasit in aceasta colectie.").arg(name),
                                  QStringLiteral("DAO.Fields")});
    return it.value();
}

// A column without a base column throws FieldNotUpdatable.
const RecordSet::Impl::Column& RecordSet::Impl::writableColumn(int index) const
{
    const Column& c = columns[size_t(index)];
    if (c.baseColumn.isEmpty())
        throw DbException(DbError{JetError::FieldNotUpdatable,
                                  QStringLiteral("Campul '%1' nu poate fi actualizat.").arg(c.name),
                                  QStringLiteral("DAO.Field")});
    return c;
}

// BOF or EOF throws NoCurrentRecord first; a deleted row throws RecordDeleted.
void RecordSet::Impl::requireCurrent() const
{
    if (bof || eof || position < 0 || position >= rowCount())
        throw noCurrentRecord();
    if (deleted[size_t(position)])
        throw recordDeleted();
}

// Asks the table itself, so a row removed since the load is found missing at Edit rather than at
// Update.
bool RecordSet::Impl::rowExists(qint64 rowId) const
{
    detail::Statement st(handle(), QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(sql::quoteIdentifier(table)));
    st.bind({rowId});
    return st.step();
}

// Reads the written columns of one row back, so that the set shows what the table holds.
void RecordSet::Impl::reloadRow(int row)
{
    // Only writable columns are read back, so values the table filled in, such as column defaults
    // after an INSERT of fewer columns, show in the set.
    QStringList names;
    std::vector<int> indexes;
    for (int i = 0; i < columnCount(); ++i)
        if (!columns[size_t(i)].baseColumn.isEmpty()) {
            names << sql::quoteIdentifier(columns[size_t(i)].baseColumn);
            indexes.push_back(i);
        }
    // A set with no writable columns keeps what was written.
    if (names.isEmpty())
        return;
    detail::Statement st(handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                       .arg(names.join(QStringLiteral(", ")), sql::quoteIdentifier(table)));
    st.bind({rowIds[size_t(row)]});
    // If the table no longer has the row, the cells keep the values just written.
    if (!st.step())
        return;
    for (size_t k = 0; k < indexes.size(); ++k)
        cells[size_t(row) * columns.size() + size_t(indexes[k])] = st.column(int(k));
}

RecordSet::RecordSet(Database& database, const QString& source, const QVariantList& params)
    : d(std::make_unique<Impl>())
{
    d->database = &database;
    // Keeps the database alive while the set lives; shared_from_this needs the database to be
    // owned by a shared_ptr.
    d->keepAlive = database.shared_from_this();
    d->source = source;
    d->params = params;
    d->load();
}

RecordSet::~RecordSet() = default;
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;

bool RecordSet::BOF() const
{
    return d->bof;
}

bool RecordSet::EOF() const
{
    return d->eof;
}

int RecordSet::RecordCount() const
{
    return d->liveRows;
}

// Counts live rows before the current one: with rows 0 to 3, row 1 deleted and the position on 3,
// the result is 2.
int RecordSet::AbsolutePosition() const
{
    if (d->bof || d->eof || d->position < 0 || d->position >= d->rowCount() || d->deleted[size_t(d->position)])
        return -1;
    if (d->liveRows == d->rowCount())  // nothing deleted: the index is the position
        return d->position;
    int n = 0;
    for (int i = 0; i < d->position; ++i)
        n += d->deleted[size_t(i)] ? 0 : 1;
    return n;
}

// Zero-based among live rows; walks to the position-th row not deleted and ends any open edit.
void RecordSet::setAbsolutePosition(int position)
{
    if (position < 0 || position >= d->liveRows)
        throw rsError(JetError::InvalidArgument, QStringLiteral("Pozitie in afara setului de inregistrari."));
    d->mode = Impl::Mode::None;
    int seen = -1;
    for (int i = 0; i < d->rowCount(); ++i) {
        if (!d->deleted[size_t(i)] && ++seen == position) {
            d->position = i;
            break;
        }
    }
    d->bof = d->eof = false;
}

// An empty set throws instead of standing at EOF.
void RecordSet::MoveFirst()
{
    if (d->liveRows == 0)
        throw noCurrentRecord();
    d->mode = Impl::Mode::None;
    d->placeOnFirst();
}

void RecordSet::MoveLast()
{
    if (d->liveRows == 0)
        throw noCurrentRecord();
    d->mode = Impl::Mode::None;
    for (int i = d->rowCount() - 1; i >= 0; --i)
        if (!d->deleted[size_t(i)]) {
            d->position = i;
            break;
        }
    d->bof = d->eof = false;
}

// Stepping past the last live row leaves EOF true with the position at rowCount(); one more call
// throws.
void RecordSet::MoveNext()
{
    if (d->eof)
        throw noCurrentRecord();
    d->mode = Impl::Mode::None;
    int i = d->position + 1;
    while (i < d->rowCount() && d->deleted[size_t(i)])
        ++i;
    d->position = i;
    d->bof = false;
    d->eof = i >= d->rowCount();
}

// Mirrors MoveNext: before the first live row BOF is true with the position at -1.
void RecordSet::MovePrevious()
{
    if (d->bof)
        throw noCurrentRecord();
    d->mode = Impl::Mode::None;
    int i = d->position - 1;
    while (i >= 0 && d->deleted[size_t(i)])
        --i;
    d->position = i;
    d->eof = false;
    d->bof = i < 0;
}

// While editing, the pending value is returned even with no current row, as after AddNew on an
// empty set.
QVariant RecordSet::value(const QString& field) const
{
    const int c = d->column(field);
    if (d->mode != Impl::Mode::None)
        return d->pending[size_t(c)];
    d->requireCurrent();
    return d->cell(d->position, c);
}

// Both an invalid QVariant and a null one count as Null.
bool RecordSet::isNull(const QString& field) const
{
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

// Checks run in order: unknown field, no open edit, then a read-only column.
void RecordSet::setValue(const QString& field, const QVariant& v)
{
    const int c = d->column(field);
    if (d->mode == Impl::Mode::None)
        throw rsError(JetError::UpdateWithoutEdit, QStringLiteral("Actualizare fara AddNew sau Edit."));
    const Impl::Column& col = d->writableColumn(c);
    // Checked now, as the engine refuses the value when it is assigned.
    const QVariant stored = values::toStorage(v, col.type, col.name);
    // The value is kept as it would read back from storage, so value() shows what a later read
    // would give.
    d->pending[size_t(c)] = values::fromStorage(stored, col.type);
    d->changed[size_t(c)] = 1;
}

QStringList RecordSet::fieldNames() const
{
    QStringList names;
    for (const auto& c : d->columns)
        names << c.name;
    return names;
}

// Starts with every column Null and unchanged; the position does not move.
void RecordSet::AddNew()
{
    if (d->table.isEmpty())
        throw readOnly();
    d->mode = Impl::Mode::Add;
    d->pending.assign(d->columns.size(), QVariant());
    d->changed.assign(d->columns.size(), 0);
}

void RecordSet::Edit()
{
    if (d->table.isEmpty())
        throw readOnly();
    // Mode is cleared first, so if no row is current or it is gone, no edit stays open.
    d->mode = Impl::Mode::None;
    d->requireCurrent();
    if (!d->rowExists(d->rowIds[size_t(d->position)]))
        throw recordDeleted();
    // Pending starts as a copy of the current row, converted to program form.
    d->pending.resize(d->columns.size());
    for (int i = 0; i < d->columnCount(); ++i)
        d->pending[size_t(i)] = d->cell(d->position, i);
    d->changed.assign(d->columns.size(), 0);
    d->mode = Impl::Mode::Edit;
}

void RecordSet::Update()
{
    if (d->mode == Impl::Mode::None)
        throw rsError(JetError::UpdateWithoutEdit, QStringLiteral("Actualizare fara AddNew sau Edit."));
    QStringList names;
    QVariantList stored;
    std::vector<int> written;
    // Only columns set through setValue are written; the rest keep their table values or defaults.
    for (int i = 0; i < d->columnCount(); ++i) {
        if (!d->changed[size_t(i)])
            continue;
        const Impl::Column& col = d->columns[size_t(i)];
        // The same table column may appear twice in the set; write it once.
        if (names.contains(sql::quoteIdentifier(col.baseColumn), Qt::CaseInsensitive))
            continue;
        names << sql::quoteIdentifier(col.baseColumn);
        // The pending value is converted again; it passed the same check in setValue.
        stored << values::toStorage(d->pending[size_t(i)], col.type, col.name);
        written.push_back(i);
    }
    const QString table = sql::quoteIdentifier(d->table);
    if (d->mode == Impl::Mode::Add) {
        QString text;
        if (names.isEmpty()) {
            // With nothing changed, an added row takes every column's default.
            text = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        d->database->execute(text, stored);
        // The rowid SQLite gives the row just inserted through this connection.
        const qint64 rowId = sqlite3_last_insert_rowid(d->handle());
        const int row = d->rowCount();
        d->rowIds.push_back(rowId);
        d->deleted.push_back(0);
        // The new row goes at the end and starts as the pending values in stored form; reloadRow
        // then replaces the writable columns with what the table holds.
        d->cells.resize(d->cells.size() + d->columns.size());
        for (int i = 0; i < d->columnCount(); ++i)
            d->cells[size_t(row) * d->columns.size() + size_t(i)] =
                values::toStorage(d->pending[size_t(i)], d->columns[size_t(i)].type, d->columns[size_t(i)].name);
        d->reloadRow(row);
        ++d->liveRows;
        // An empty set had no current row; the new row does not become current.
        if (d->eof && d->position == row)
            d->position = d->rowCount();
        // The new row's index, for LastModified and setBookmark.
        d->lastModified = row;
    } else {
        const int row = d->position;
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : names)
                sets << n + QStringLiteral(" = ?");
            // The rowid is the last parameter, for the WHERE clause.
            stored << d->rowIds[size_t(row)];
            const int changedRows = d->database->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                                             .arg(table, sets.join(QStringLiteral(", "))),
                                                         stored);
            // No row changed means the table no longer has it; the edit ends before the throw.
            if (changedRows == 0) {
                d->mode = Impl::Mode::None;
                throw recordDeleted();
            }
            // When the key column itself was written, the row id follows the new value so later
            // writes and reloads find the row.
            for (int k = 0; k < names.size(); ++k)
                if (!d->rowIdAlias.isEmpty() && names[k] == sql::quoteIdentifier(d->rowIdAlias))
                    d->rowIds[size_t(row)] = stored[k].toLongLong();
            d->reloadRow(row);
        }
        // An Edit with nothing changed writes nothing but still counts as the last modified row.
        d->lastModified = row;
    }
    d->mode = Impl::Mode::None;
}

void RecordSet::CancelUpdate()
{
    if (d->mode == Impl::Mode::None)
        throw rsError(JetError::UpdateWithoutEdit, QStringLiteral("Anulare fara AddNew sau Edit."));
    d->mode = Impl::Mode::None;
}

void RecordSet::Delete()
{
    if (d->table.isEmpty())
        throw readOnly();
    d->mode = Impl::Mode::None;
    d->requireCurrent();
    const int row = d->position;
    const int removed = d->database->execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sql::quoteIdentifier(d->table)), {d->rowIds[size_t(row)]});
    // The row is marked deleted and the count lowered whether or not the table still held it; the
    // position stays on it, so reads throw until a move.
    d->deleted[size_t(row)] = 1;
    --d->liveRows;
    if (removed == 0)
        throw recordDeleted();
}

// Runs the same source with the same parameters and stands on the first row; bookmarks then index
// the new rows.
void RecordSet::Requery()
{
    d->load();
}

// A bookmark is the row's index, stable until the next load.
RecordSet::Bookmark RecordSet::bookmark() const
{
    d->requireCurrent();
    return d->position;
}

RecordSet::Bookmark RecordSet::LastModified() const
{
    if (d->lastModified < 0)
        throw rsError(JetError::NoCurrentRecord, QStringLiteral("Nicio inregistrare nu a fost modificata."));
    return d->lastModified;
}

// A deleted row's bookmark still moves the position there, and then throws.
void RecordSet::setBookmark(Bookmark b)
{
    if (b < 0 || b >= d->rowCount())
        throw rsError(JetError::NoCurrentRecord, QStringLiteral("Semn de carte (bookmark) invalid."));
    d->mode = Impl::Mode::None;
    d->position = int(b);
    d->bof = d->eof = false;
    if (d->deleted[size_t(b)])
        throw recordDeleted();
}

// Always scans from the first row in load order, whatever the current position; without a match
// the position and any open edit stay as they were.
bool RecordSet::FindFirst(const QString& field, const QVariant& v)
{
    const int c = d->column(field);
    for (int i = 0; i < d->rowCount(); ++i) {
        if (d->deleted[size_t(i)])
            continue;
        if (values::sameValue(d->cell(i, c), v)) {
            d->mode = Impl::Mode::None;
            d->position = i;
            d->bof = d->eof = false;
            d->noMatch = false;
            return true;
        }
    }
    d->noMatch = true;
    return false;
}

bool RecordSet::NoMatch() const
{
    return d->noMatch;
}

}  // namespace db
