// Small reading of SQL text: enough to tell whether a SELECT reads one table (so its rows can be
// written back) and to edit the column list of a CREATE TABLE statement when a table is rebuilt.
// Not a parser: anything it does not recognise is treated as "not simple".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db::sql {

// "Name" with embedded quotes doubled.
QString quoteIdentifier(const QString& name);

struct Token {
    enum Kind { Word, Quoted, String, Number, Parameter, Symbol };
    Kind kind;
    QString text;     // as written
    int begin = 0;    // offset in the source text
    int end = 0;
    // Identifier value: the word itself or the quoted name without its quotes.
    QString name() const;
    bool is(const char* keyword) const;  // word equal to keyword, ignoring case
    bool isSymbol(QChar c) const { return kind == Symbol && text.size() == 1 && text[0] == c; }
};

std::vector<Token> tokenize(const QString& text);

// A SELECT over exactly one table, without grouping, aggregates, DISTINCT or compounds.
struct SimpleSelect {
    QString table;          // as named in FROM
    int selectListBegin;    // offset right after SELECT [ALL]: where extra columns may go
};
std::optional<SimpleSelect> analyzeSelect(const QString& sql);

// The parts of "CREATE TABLE name ( element, element, ... ) [options]".
struct CreateTable {
    QString head;                  // text up to and including "("
    std::vector<QString> elements; // column definitions and table constraints, trimmed
    QString tail;                  // text from ")" on
    // True when the element defines a column (rather than a table constraint).
    static bool isColumn(const QString& element);
    static QString columnName(const QString& element);  // first identifier of a column element
    QString text() const;
};
std::optional<CreateTable> splitCreateTable(const QString& sql);

// Names given by "CONSTRAINT name FOREIGN KEY" in a CREATE TABLE statement.
QStringList foreignKeyNames(const QString& createSql);

// True when any token of the element is the identifier `name` (ignoring case).
bool mentions(const QString& element, const QString& name);

}  // namespace db::sql
