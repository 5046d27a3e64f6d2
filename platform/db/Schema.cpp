// Schema inspection and change. SQLite adds, renames and drops columns in place; placing a
// column after another, adding a relation and dropping a constrained column rebuild the table
// through a copy, with foreign keys off for the length of the copy.
#include "Database.h"

#include "DatabaseImpl.h"
#include "FieldValues.h"
#include "SqlText.h"
#include "Statement.h"

#include <sqlite3.h>

namespace db {

// The working state of a rebuild. rebuildTable fills it from the current table, the caller's edit
// changes it, then the copy is created from create, the values of copyColumns are moved across,
// and extraSql runs once the copy holds the original name. An edit that removes a column must also
// remove it from copyColumns, since the copy step selects every name listed there.
struct TableRebuild {
    sql::CreateTable create;
    QStringList copyColumns;   // columns whose values go over to the new table
    QStringList extraSql;      // indexes and triggers to make again
};

namespace {

// Wraps a number and a text in a DbException whose source is always DAO.TableDef.
DbException schemaError(long number, const QString& description)
{
    return DbException(DbError{number, description, QStringLiteral("DAO.TableDef")});
}

// ItemNotFound with source DAO.Fields. field, addField and rebuildTable also use it for a missing
// table, while fields() throws TableNotFound instead.
DbException itemNotFound(const QString& item)
{
    return DbException(DbError{JetError::ItemNotFound,
                               QStringLiteral("Elementul '%1' nu a fost gasit in aceasta colectie.").arg(item),
                               QStringLiteral("DAO.Fields")});
}

DbException tableNotFound(const QString& table)
{
    return schemaError(JetError::TableNotFound,
                       QStringLiteral("Nu se gaseste tabela sau interogarea '%1'. "
                                      "Verificati ca exista si ca numele este scris corect.")
                           .arg(table));
}

// Name as stored and CREATE statement of a table, or nothing.
struct TableSql {
    QString name;
    QString sql;
};

std::optional<TableSql> tableSql(sqlite3* h, const QString& table)
{
    detail::Statement st(h, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                           "AND name = ? COLLATE NOCASE AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    st.bind({table});
    if (!st.step())
        return std::nullopt;
    return TableSql{st.column(0).toString(), st.column(1).toString()};
}

// The columns of a table in their order; nothing when there is no such table. The start-up's
// schema check asks this for every field, so the table is looked up once per question.
std::optional<std::vector<FieldInfo>> fieldsOf(sqlite3* h, const QString& table)
{
    const auto t = tableSql(h, table);
    if (!t)
        return std::nullopt;
    detail::Statement st(h, QStringLiteral("SELECT cid, name, type FROM pragma_table_info(?) ORDER BY cid"));
    st.bind({t->name});
    std::vector<FieldInfo> result;
    while (st.step()) {
        FieldInfo f;
        f.position = int(st.column(0).toLongLong());
        f.name = st.column(1).toString();
        f.declaredType = st.column(2).toString();
        // The declared type is read back into a FieldType. Size is kept only for Text, so TEXT(40)
        // gives Text with size 40, while a LONG column reports size 0.
        const values::ColumnType type = values::fromDeclared(f.declaredType);
        f.type = type.type;
        f.size = type.type == FieldType::Text ? type.size : 0;
        result.push_back(f);
    }
    return result;
}

}  // namespace

// Produces the declared type that values::fromDeclared reads back. A Text size of zero or less
// becomes 255, so a Text with size 0 is declared TEXT(255). Memo is plain TEXT, which differs from
// Text only by having no size. The last return is reached only for a type value outside the cases.
QString Database::declaredType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Text:
        return QStringLiteral("TEXT(%1)").arg(field.size > 0 ? field.size : 255);
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Byte:
        return QStringLiteral("BYTE");
    case FieldType::Integer:
        return QStringLiteral("SHORT");
    case FieldType::Long:
        return QStringLiteral("LONG");
    case FieldType::Single:
        return QStringLiteral("SINGLE");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Currency:
        return QStringLiteral("CURRENCY");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Date:
        return QStringLiteral("DATE");
    }
    return QStringLiteral("TEXT");
}

// Text and Memo compare without case through COLLATE NOCASE. Text also gets a length CHECK, so the
// database itself refuses longer values. A Text of size 40 named Nume gives "Nume" TEXT(40)
// COLLATE NOCASE CHECK(length("Nume") <= 40).
QString Database::columnDefinition(const FieldDef& field)
{
    const QString name = quoteIdentifier(field.name);
    QString def = name + u' ' + declaredType(field);
    if (field.type == FieldType::Text || field.type == FieldType::Memo)
        def += QStringLiteral(" COLLATE NOCASE");
    if (field.type == FieldType::Text)
        def += QStringLiteral(" CHECK(length(%1) <= %2)").arg(name).arg(field.size > 0 ? field.size : 255);
    return def;
}

bool Database::tableExists(const QString& table) const
{
    return tableSql(d->handle, table).has_value();
}

// Throws TableNotFound for a missing table. field throws ItemNotFound for a missing table or
// field, and fieldExists returns false for either.
std::vector<FieldInfo> Database::fields(const QString& table) const
{
    auto result = fieldsOf(d->handle, table);
    if (!result)
        throw tableNotFound(table);
    return std::move(*result);
}

// Names compare without case. The FieldInfo returned carries the stored spelling, which the
// callers below put into the SQL they build.
FieldInfo Database::field(const QString& table, const QString& field) const
{
    const auto all = fieldsOf(d->handle, table);
    if (!all)
        throw itemNotFound(table);
    for (const FieldInfo& f : *all)
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return f;
    throw itemNotFound(field);
}

bool Database::fieldExists(const QString& table, const QString& field) const
{
    const auto all = fieldsOf(d->handle, table);
    if (!all)
        return false;
    for (const FieldInfo& f : *all)
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The table check comes before the empty check, so an existing table gives TableExists even with
// no fields. primaryKey names one column, and the columns keep the order of fieldDefs.
void Database::createTable(const QString& table, const std::vector<FieldDef>& fieldDefs, const QString& primaryKey)
{
    if (tableExists(table))
        throw schemaError(JetError::TableExists, QStringLiteral("Tabela '%1' exista deja.").arg(table));
    if (fieldDefs.empty())
        throw schemaError(JetError::Generic, QStringLiteral("Tabela '%1' trebuie sa aiba cel putin un camp.").arg(table));
    QStringList elements;
    for (const FieldDef& f : fieldDefs)
        elements << columnDefinition(f);
    if (!primaryKey.isEmpty())
        elements << QStringLiteral("PRIMARY KEY (%1)").arg(quoteIdentifier(primaryKey));
    detail::exec(d->handle,
                 QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table), elements.join(QStringLiteral(", "))),
                 QStringLiteral("DAO.TableDef"));
}

void Database::addField(const QString& table, const FieldDef& def, const QString& after)
{
    // A missing table gives ItemNotFound here rather than the TableNotFound that fields would
    // throw.
    const std::vector<FieldInfo> existing = [&] {
        if (!tableExists(table))
            throw itemNotFound(table);
        return fields(table);
    }();
    // Duplicates compare without case, so nume clashes with an existing Nume.
    for (const FieldInfo& f : existing)
        if (f.name.compare(def.name, Qt::CaseInsensitive) == 0)
            throw schemaError(JetError::FieldExists,
                              QStringLiteral("Campul '%1' este definit de mai multe ori.").arg(def.name));
    if (!after.isEmpty()) {
        bool found = false;
        for (const FieldInfo& f : existing)
            found = found || f.name.compare(after, Qt::CaseInsensitive) == 0;
        if (!found)
            throw itemNotFound(after);
    }
    // When after is empty or names the last column, a plain ADD COLUMN appends the column.
    // Otherwise the table is rebuilt with the new definition inserted after the matching element.
    // With columns A, B, C, after = C takes the ALTER path, and after = B rebuilds as A, B, new,
    // C. copyColumns is left as it is, and the definition carries no default, so the new column is
    // NULL in every copied row.
    const bool atEnd = after.isEmpty() || existing.back().name.compare(after, Qt::CaseInsensitive) == 0;
    if (atEnd) {
        detail::exec(d->handle,
                     QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(table), columnDefinition(def)),
                     QStringLiteral("DAO.TableDef"));
        return;
    }
    rebuildTable(table, [&](TableRebuild& r) {
        auto& elements = r.create.elements;
        for (size_t i = 0; i < elements.size(); ++i) {
            if (sql::CreateTable::isColumn(elements[i])
                && sql::CreateTable::columnName(elements[i]).compare(after, Qt::CaseInsensitive) == 0) {
                elements.insert(elements.begin() + long(i) + 1, columnDefinition(def));
                return;
            }
        }
        throw itemNotFound(after);
    });
}

// The stored spelling of from is renamed. A rename that only changes case skips the duplicate
// check, since fieldExists would find the column itself.
void Database::renameField(const QString& table, const QString& from, const QString& to)
{
    const FieldInfo f = field(table, from);
    if (from.compare(to, Qt::CaseInsensitive) != 0 && fieldExists(table, to))
        throw schemaError(JetError::FieldExists, QStringLiteral("Campul '%1' este definit de mai multe ori.").arg(to));
    detail::exec(d->handle,
                 QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                     .arg(quoteIdentifier(table), quoteIdentifier(f.name), quoteIdentifier(to)),
                 QStringLiteral("DAO.Field"));
}

// First tries an in-place DROP COLUMN. Only a Generic error falls through to the rebuild; any
// other number is rethrown.
void Database::dropField(const QString& table, const QString& fieldName)
{
    const FieldInfo f = field(table, fieldName);
    try {
        detail::exec(d->handle,
                     QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteIdentifier(table), quoteIdentifier(f.name)),
                     QStringLiteral("DAO.Fields"));
        return;
    } catch (const DbException& e) {
        // SQLite refuses to drop a column that a constraint or an index names; the copy below
        // leaves those out. Anything else is a real failure.
        if (e.number() != JetError::Generic)
            throw;
    }
    // Column elements other than the dropped one are kept, and so are constraints that do not name
    // it. A constraint that names it is left out unless it is a primary key, seen as PRIMARY first
    // or third (CONSTRAINT x PRIMARY), which throws IndexedField. A CHECK(length(Nume) <= 40)
    // therefore goes along with Nume. Indexes and triggers naming the field are left out too, and
    // the column leaves copyColumns so the copy does not select it.
    rebuildTable(table, [&](TableRebuild& r) {
        std::vector<QString> kept;
        for (const QString& element : r.create.elements) {
            if (sql::CreateTable::isColumn(element)) {
                if (sql::CreateTable::columnName(element).compare(f.name, Qt::CaseInsensitive) != 0)
                    kept.push_back(element);
                continue;
            }
            if (!sql::mentions(element, f.name)) {
                kept.push_back(element);
                continue;
            }
            const auto tokens = sql::tokenize(element);
            const bool primary = tokens.size() > 0
                && (tokens[0].is("PRIMARY") || (tokens.size() > 2 && tokens[2].is("PRIMARY")));
            if (primary)
                throw schemaError(JetError::IndexedField,
                                  QStringLiteral("Campul '%1' face parte din cheia tabelei '%2' si nu poate fi sters.")
                                      .arg(f.name, table));
        }
        r.create.elements = kept;
        r.copyColumns.removeIf([&](const QString& c) { return c.compare(f.name, Qt::CaseInsensitive) == 0; });
        r.extraSql.removeIf([&](const QString& s) { return sql::mentions(s, f.name); });
    });
}

// Every name is checked before any rebuild starts. Each matching column element is rewritten
// through columnDefinition, which replaces whatever else that element declared. Values are copied
// as they are, so shrinking a Text size below a stored value fails the CHECK during the copy, and
// the rebuild rolls back.
void Database::setFieldTypes(const QString& table, const std::vector<FieldDef>& changed)
{
    if (!tableExists(table))
        throw tableNotFound(table);
    for (const FieldDef& f : changed)
        field(table, f.name);  // ItemNotFound for a field the table lacks
    rebuildTable(table, [&](TableRebuild& r) {
        for (QString& element : r.create.elements) {
            if (!sql::CreateTable::isColumn(element))
                continue;
            const QString name = sql::CreateTable::columnName(element);
            for (const FieldDef& f : changed)
                if (name.compare(f.name, Qt::CaseInsensitive) == 0)
                    element = columnDefinition({name, f.type, f.size});
        }
    });
}

// Index names compare without case.
bool Database::indexExists(const QString& name) const
{
    detail::Statement st(d->handle, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"));
    st.bind({name});
    return st.step();
}

void Database::createIndex(const QString& name, const QString& table, const QString& fieldName)
{
    const FieldInfo f = field(table, fieldName);
    if (indexExists(name))
        throw schemaError(JetError::ObjectExists, QStringLiteral("Indexul '%1' exista deja.").arg(name));
    detail::exec(d->handle,
                 QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                     .arg(quoteIdentifier(name), quoteIdentifier(table), quoteIdentifier(f.name)),
                 QStringLiteral("DAO.TableDef"));
}

// Scans the CREATE text of every table for CONSTRAINT name FOREIGN; only named constraints are
// found.
bool Database::relationExists(const QString& name) const
{
    detail::Statement st(d->handle, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL"));
    while (st.step())
        for (const QString& n : sql::foreignKeyNames(st.column(0).toString()))
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// r.table is the referenced side, with r.field as its key. r.foreignTable holds the referencing
// column r.foreignField and is the table that gets the constraint.
void Database::createRelation(const RelationDef& r)
{
    if (relationExists(r.name))
        throw schemaError(JetError::ObjectExists, QStringLiteral("Relatia '%1' exista deja.").arg(r.name));
    const FieldInfo key = field(r.table, r.field);
    const FieldInfo foreign = field(r.foreignTable, r.foreignField);

    // The referenced field must be a unique key: SQLite would otherwise refuse every later
    // write to the foreign table.
    bool unique = false;
    {
        // The key is unique when the primary key is exactly that one column, or when a unique
        // index covers that column alone.
        int keyColumns = 0;
        bool keyIsField = false;
        detail::Statement pk(d->handle, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"));
        pk.bind({r.table});
        while (pk.step()) {
            ++keyColumns;
            keyIsField = pk.column(0).toString().compare(key.name, Qt::CaseInsensitive) == 0;
        }
        unique = keyColumns == 1 && keyIsField;
        detail::Statement idx(d->handle,
                              QStringLiteral("SELECT il.name FROM pragma_index_list(?) il WHERE il.\"unique\" = 1 "
                                             "AND (SELECT count(*) FROM pragma_index_info(il.name)) = 1 "
                                             "AND (SELECT name FROM pragma_index_info(il.name)) = ? COLLATE NOCASE"));
        idx.bind({r.table, key.name});
        unique = unique || idx.step();
    }
    if (!unique)
        throw schemaError(JetError::Generic,
                          QStringLiteral("Relatia '%1' nu se poate crea: campul %2 al tabelei %3 nu este cheie unica.")
                              .arg(r.name, key.name, r.table));
    // Counts non-null values in the foreign field that have no match in the key. Any count above
    // zero throws before the table is touched; three such rows give RelatedRecordRequired naming
    // 3.
    const QVariant orphans = scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL AND %2 NOT IN (SELECT %3 FROM %4)")
                                        .arg(quoteIdentifier(r.foreignTable), quoteIdentifier(foreign.name),
                                             quoteIdentifier(key.name), quoteIdentifier(r.table)));
    if (orphans.toLongLong() > 0)
        throw schemaError(JetError::RelatedRecordRequired,
                          QStringLiteral("Relatia '%1' nu se poate crea: %2 inregistrari din %3 nu au "
                                         "inregistrarea legata in %4.")
                              .arg(r.name)
                              .arg(orphans.toLongLong())
                              .arg(r.foreignTable, r.table));
    QString constraint = QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                             .arg(quoteIdentifier(r.name), quoteIdentifier(foreign.name), quoteIdentifier(r.table),
                                  quoteIdentifier(key.name));
    if (r.cascadeUpdate)
        constraint += QStringLiteral(" ON UPDATE CASCADE");
    if (r.cascadeDelete)
        constraint += QStringLiteral(" ON DELETE CASCADE");
    // The constraint is appended after all existing elements of the foreign table's definition.
    rebuildTable(r.foreignTable, [&](TableRebuild& rebuild) { rebuild.create.elements.push_back(constraint); });
}

void Database::rebuildTable(const QString& table, const std::function<void(TableRebuild&)>& edit)
{
    // Refused while a transaction is open, because the rebuild runs its own BEGIN IMMEDIATE and
    // COMMIT.
    if (d->inTransaction)
        throw schemaError(JetError::Generic,
                          QStringLiteral("Structura tabelei '%1' nu se poate schimba in timpul unei tranzactii.").arg(table));
    const auto t = tableSql(d->handle, table);
    if (!t)
        throw itemNotFound(table);
    // An unreadable definition gives Generic rather than a partial rebuild.
    const auto parts = sql::splitCreateTable(t->sql);
    if (!parts)
        throw schemaError(JetError::Generic, QStringLiteral("Definitia tabelei '%1' nu poate fi citita.").arg(table));
    TableRebuild r;
    r.create = *parts;
    // copyColumns starts with every current column, in table order.
    for (const FieldInfo& f : fields(t->name))
        r.copyColumns << f.name;
    {
        // DROP TABLE removes a table's indexes and triggers, so their text is kept to run again
        // after the rename. sql IS NOT NULL leaves out the automatic indexes of PRIMARY KEY and
        // UNIQUE, which the new CREATE makes itself.
        detail::Statement st(d->handle, QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                                       "AND tbl_name = ? AND sql IS NOT NULL"));
        st.bind({t->name});
        while (st.step())
            r.extraSql << st.column(0).toString();
    }
    edit(r);

    // The head is replaced so that the edited definition creates the copy rather than the original
    // name.
    const QString copyName = t->name + QStringLiteral("__rebuild");
    r.create.head = QStringLiteral("CREATE TABLE %1 (").arg(quoteIdentifier(copyName));
    QStringList columns;
    for (const QString& c : r.copyColumns)
        columns << quoteIdentifier(c);
    // Rows keep their row ids, so record sets open on the table still name the same rows.
    // (A key declared INTEGER PRIMARY KEY is the row id and travels as a column.)
    bool keyIsRowId = false;
    {
        // The key is the row id only when there is exactly one key column and its declared type is
        // INTEGER. Otherwise rowid is put first in the column list used by both INSERT and SELECT.
        // Columns Nume and Oras then copy as (rowid, "Nume", "Oras"). When the tail names ROWID,
        // as WITHOUT ROWID does, no rowid is copied.
        detail::Statement pk(d->handle, QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE pk > 0"));
        pk.bind({t->name});
        int keyColumns = 0;
        while (pk.step())
            keyIsRowId = ++keyColumns == 1 && pk.column(0).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        keyIsRowId = keyIsRowId && keyColumns == 1;
    }
    if (!keyIsRowId && !sql::mentions(r.create.tail, QStringLiteral("ROWID")))
        columns.prepend(QStringLiteral("rowid"));

    const auto run = [&](const QString& sqlText) { detail::exec(d->handle, sqlText, QStringLiteral("DAO.TableDef")); };
    run(QStringLiteral("PRAGMA foreign_keys = OFF"));
    run(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    // Runs through sqlite3_exec with errors ignored, so it can run in a catch without replacing
    // the exception in flight. Foreign keys always end up ON.
    const auto restore = [&] {
        sqlite3_exec(d->handle, "PRAGMA legacy_alter_table = OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(d->handle, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    };
    try {
        run(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            run(r.create.text());
            run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                    .arg(quoteIdentifier(copyName), columns.join(QStringLiteral(", ")), quoteIdentifier(t->name)));
            run(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(t->name)));
            run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(copyName), quoteIdentifier(t->name)));
            for (const QString& s : r.extraSql)
                run(s);
            // With foreign keys off, nothing was checked during the copy. Any violation in the
            // renamed table throws here, before COMMIT, and the rollback leaves the original table
            // as it was.
            detail::Statement check(d->handle, QStringLiteral("SELECT count(*) FROM pragma_foreign_key_check(?)"));
            check.bind({t->name});
            if (check.step() && check.column(0).toLongLong() > 0)
                throw schemaError(JetError::RelatedRecordRequired,
                                  QStringLiteral("Tabela '%1' are inregistrari fara inregistrarea legata.").arg(t->name));
            run(QStringLiteral("COMMIT"));
        } catch (...) {
            sqlite3_exec(d->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace db
