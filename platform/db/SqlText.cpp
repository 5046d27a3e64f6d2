/*
 * A small tokenizer for SQL text, and helpers built on it. tokenize splits text into words,
 * numbers, quoted names, string literals, parameters and one-character symbols, and drops
 * whitespace and comments; each token keeps its start and end offsets so callers can cut the
 * original text. analyzeSelect decides from a SELECT's tokens whether it reads a single table
 * without grouping or compounds. splitCreateTable and CreateTable cut a CREATE TABLE statement
 * into head, elements and tail and join them again, and mentions and foreignKeyNames look for
 * names inside those pieces. Every decision rests on token sequences at parenthesis depth zero,
 * not on a full parse.
 */
#include "SqlText.h"

namespace db::sql {

// Doubles each embedded double quote and wraps the result in double quotes, so a"b becomes "a""b".
QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Removes the first and last character of a Quoted token and collapses doubled quotes for "..."
// and `...`; [...] has no escape. So "a""b" gives a"b and [Nr crt] gives Nr crt. Tokens of other
// kinds return their text as written.
QString Token::name() const
{
    if (kind != Quoted)
        return text;
    QString inner = text.mid(1, text.size() - 2);
    const QChar open = text.front();
    if (open == u'"')
        inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    else if (open == u'`')
        inner.replace(QStringLiteral("``"), QStringLiteral("`"));
    return inner;
}

// Only Word tokens can match, so a quoted "WHERE" counts as a name and never as a keyword.
bool Token::is(const char* keyword) const
{
    return kind == Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Offset just past a quoted run that starts at i with `close` as its closing character, where
// a doubled closing character stands for itself (except for [...]).
int skipQuoted(const QString& t, int i, QChar close, bool doubling)
{
    int j = i + 1;
    while (j < t.size()) {
        if (t[j] == close) {
            if (doubling && j + 1 < t.size() && t[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    // An unterminated run ends at the end of the text, so the token takes the rest of it.
    return int(t.size());
}

}  // namespace

std::vector<Token> tokenize(const QString& t)
{
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(t.size());
    while (i < n) {
        const QChar c = t[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && t[i + 1] == u'-') {
            while (i < n && t[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            const int close = int(t.indexOf(QStringLiteral("*/"), i + 2));
            i = close < 0 ? n : close + 2;
            continue;
        }
        Token tok;
        tok.begin = i;
        int j = i + 1;
        if (c == u'\'') {
            tok.kind = Token::String;
            j = skipQuoted(t, i, u'\'', true);
        } else if (c == u'"' || c == u'`') {
            tok.kind = Token::Quoted;
            j = skipQuoted(t, i, c, true);
        } else if (c == u'[') {
            tok.kind = Token::Quoted;
            j = skipQuoted(t, i, u']', false);
        } else if (c.isDigit()) {
            tok.kind = Token::Number;
            while (j < n && (t[j].isLetterOrNumber() || t[j] == u'.'))
                ++j;
        } else if (isWordChar(c)) {
            tok.kind = Token::Word;
            while (j < n && isWordChar(t[j]))
                ++j;
        } else if (c == u'?' || c == u':' || c == u'@') {
            tok.kind = Token::Parameter;
            while (j < n && isWordChar(t[j]))
                ++j;
        } else {
            tok.kind = Token::Symbol;
        }
        tok.end = j;
        tok.text = t.mid(i, j - i);
        tokens.push_back(tok);
        i = j;
    }
    return tokens;
}

namespace {

// An aggregate counts only when the next token is "(", so a column that happens to be named count
// does not reject a SELECT.
bool isAggregate(const Token& t)
{
    static const char* const names[] = {"count", "sum", "min", "max", "avg", "total", "group_concat"};
    for (const char* name : names)
        if (t.is(name))
            return true;
    return false;
}

// Words that may follow a table name in FROM and are not an alias.
bool isClauseWord(const Token& t)
{
    static const char* const words[] = {"WHERE", "ORDER", "LIMIT", "GROUP", "JOIN", "NATURAL", "LEFT",
                                        "RIGHT", "FULL", "INNER", "CROSS", "OUTER", "UNION", "EXCEPT",
                                        "INTERSECT", "WINDOW", "INDEXED", "NOT", "HAVING", "ON", "USING"};
    for (const char* w : words)
        if (t.is(w))
            return true;
    return false;
}

bool endsFromClause(const Token& t)
{
    return t.isSymbol(u';') || t.is("WHERE") || t.is("ORDER") || t.is("LIMIT");
}

// Counts the parentheses open at `t`; true when `t` is one of them, which a scan then passes by.
bool countsParenthesis(const Token& t, int& depth)
{
    if (t.isSymbol(u'('))
        ++depth;
    else if (t.isSymbol(u')'))
        --depth;
    else
        return false;
    return true;
}

}  // namespace

// Rejects DISTINCT, and sets selectListBegin just past SELECT or SELECT ALL. It scans to the first
// FROM outside parentheses, rejecting on any aggregate call before it. After FROM it takes one
// table name, then an optional alias written as "AS x" or as a bare word that is not a clause
// word. The next token must end the FROM clause. So "SELECT * FROM Clienti c WHERE ..." gives
// table Clienti, while "SELECT * FROM A, B" and "... FROM A JOIN B" give nothing.
std::optional<SimpleSelect> analyzeSelect(const QString& sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    if (tokens.empty() || !tokens[0].is("SELECT"))
        return std::nullopt;
    size_t i = 1;
    if (i < tokens.size() && tokens[i].is("DISTINCT"))
        return std::nullopt;
    SimpleSelect result;
    result.selectListBegin = tokens[0].end;
    if (i < tokens.size() && tokens[i].is("ALL")) {
        result.selectListBegin = tokens[i].end;
        ++i;
    }
    int depth = 0;
    size_t from = 0;
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (countsParenthesis(t, depth))
            continue;
        if (isAggregate(t) && i + 1 < tokens.size() && tokens[i + 1].isSymbol(u'('))
            return std::nullopt;
        if (depth == 0 && t.is("FROM")) {
            from = i;
            break;
        }
    }
    if (from == 0 || from + 1 >= tokens.size())
        return std::nullopt;
    const Token& table = tokens[from + 1];
    if (table.kind != Token::Word && table.kind != Token::Quoted)
        return std::nullopt;
    result.table = table.name();
    i = from + 2;
    // Optional alias.
    if (i < tokens.size() && tokens[i].is("AS"))
        i += 2;
    else if (i < tokens.size() && (tokens[i].kind == Token::Quoted
                                   || (tokens[i].kind == Token::Word && !isClauseWord(tokens[i]))))
        ++i;
    if (i > tokens.size())
        return std::nullopt;
    if (i < tokens.size() && !endsFromClause(tokens[i]))
        return std::nullopt;
    // The rest must not group, combine or join.
    depth = 0;
    // Words inside parentheses, as in a subquery, are passed by; only depth-zero grouping,
    // compound and window words reject.
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (countsParenthesis(t, depth))
            continue;
        if (depth == 0
            && (t.is("GROUP") || t.is("HAVING") || t.is("UNION") || t.is("EXCEPT")
                || t.is("INTERSECT") || t.is("WINDOW")))
            return std::nullopt;
    }
    return result;
}

// An element is a column unless its first word opens a table constraint. A quoted first token is
// always a column, so a column named "check" in quotes still counts.
bool CreateTable::isColumn(const QString& element)
{
    const std::vector<Token> tokens = tokenize(element);
    if (tokens.empty())
        return false;
    const Token& first = tokens[0];
    if (first.kind == Token::Quoted)
        return true;
    return !(first.is("CONSTRAINT") || first.is("PRIMARY") || first.is("UNIQUE")
             || first.is("CHECK") || first.is("FOREIGN"));
}

QString CreateTable::columnName(const QString& element)
{
    const std::vector<Token> tokens = tokenize(element);
    return tokens.empty() ? QString() : tokens[0].name();
}

// Elements are joined with ", ". Their own surrounding whitespace was trimmed when the statement
// was split.
QString CreateTable::text() const
{
    QString s = head;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i)
            s += QStringLiteral(", ");
        s += elements[i];
    }
    return s + tail;
}

// The head ends just after the first "(". Elements split at commas at depth zero, and the tail
// starts at the matching ")" and includes it. So "CREATE TABLE t (a TEXT, CHECK(length(a) <= 5))
// WITHOUT ROWID" gives head "CREATE TABLE t (", elements "a TEXT" and "CHECK(length(a) <= 5)", and
// tail ") WITHOUT ROWID". With no matching ")" the result is nothing.
std::optional<CreateTable> splitCreateTable(const QString& sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    size_t open = 0;
    while (open < tokens.size() && !tokens[open].isSymbol(u'('))
        ++open;
    if (open >= tokens.size())
        return std::nullopt;
    CreateTable result;
    result.head = sql.left(tokens[open].end);
    int depth = 0;
    int elementBegin = tokens[open].end;
    for (size_t i = open + 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.isSymbol(u'(')) {
            ++depth;
        } else if (t.isSymbol(u')')) {
            if (depth == 0) {
                result.elements.push_back(sql.mid(elementBegin, t.begin - elementBegin).trimmed());
                result.tail = sql.mid(t.begin);
                return result;
            }
            --depth;
        } else if (depth == 0 && t.isSymbol(u',')) {
            result.elements.push_back(sql.mid(elementBegin, t.begin - elementBegin).trimmed());
            elementBegin = t.end;
        }
    }
    return std::nullopt;
}

// Matches the sequence CONSTRAINT name FOREIGN only, so unnamed FOREIGN KEY clauses and
// column-level REFERENCES are not listed.
QStringList foreignKeyNames(const QString& createSql)
{
    QStringList names;
    const std::vector<Token> tokens = tokenize(createSql);
    for (size_t i = 0; i + 2 < tokens.size(); ++i)
        if (tokens[i].is("CONSTRAINT") && tokens[i + 2].is("FOREIGN"))
            names << tokens[i + 1].name();
    return names;
}

// Only words and quoted names are compared, and without case, so text inside string literals never
// counts as a mention.
bool mentions(const QString& element, const QString& name)
{
    for (const Token& t : tokenize(element))
        if ((t.kind == Token::Word || t.kind == Token::Quoted)
            && t.name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace db::sql
