#include "BareList.h"

#include "BareText.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

// The join's columns, by position.
enum {
    JCerereID, JFamilieID, JNrCerere, JDataCerere, JMembruID, JNume, JPrenume, JCNP, JFamilieGasita, JStrada, JNr,
    JNrMembrii, JNrLucratori, JStare, JCuantum
};

void appendNumber(std::string& out, long long n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

// A number column: a whole number as it is stored, a fraction with fifteen significant digits.
void appendNumberColumn(std::string& out, sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        appendNumber(out, sqlite3_column_int64(st, column));
        return;
    case SQLITE_FLOAT: {
        char text[40];
        std::snprintf(text, sizeof text, "%.15g", sqlite3_column_double(st, column));
        out += text;
        return;
    }
    default:
        out += columnView(st, column);
    }
}

}  // namespace

BareListReader::BareListReader(sqlite3* db) : states_(codeTexts(db, 1))
{
}

std::vector<BareListRow> BareListReader::readAll(sqlite3_stmt* st) const
{
    std::vector<BareListRow> rows;
    std::string t;  // the row being built, kept for its room
    t.reserve(256);
    while (sqlite3_step(st) == SQLITE_ROW) {
        BareListRow row;
        row.cerereId = sqlite3_column_int(st, JCerereID);
        if (sqlite3_column_type(st, JFamilieGasita) == SQLITE_NULL)
            throw std::runtime_error("a row without its family");
        if (sqlite3_column_type(st, JStare) == SQLITE_NULL)
            throw std::runtime_error("a row without its state");
        const auto state = states_.find(sqlite3_column_int64(st, JStare));
        if (state == states_.end())
            throw std::runtime_error("a state without its text");
        const bool applicant = sqlite3_column_type(st, JMembruID) != SQLITE_NULL;

        t.clear();
        appendNumberColumn(t, st, JNrCerere);
        t += '\t';
        // "2 Martie 2008": the day without a leading zero.
        if (int year = 0, month = 0, day = 0; isoDate(columnView(st, JDataCerere), year, month, day)) {
            appendNumber(t, day);
            t.append(" ").append(monthName(month)).append(" ");
            appendNumber(t, year);
        }
        t += '\t';
        if (applicant)
            t.append(columnView(st, JNume)).append(" ").append(columnView(st, JPrenume));
        t += '\t';
        if (applicant)
            t.append(columnView(st, JCNP));
        t += '\t';
        t.append(columnView(st, JStrada));
        if (const std::string_view nr = columnView(st, JNr); !nr.empty())
            t.append(", nr. ").append(nr);
        t += '\t';
        appendNumberColumn(t, st, JNrMembrii);
        t += '\t';
        if (sqlite3_column_type(st, JNrLucratori) == SQLITE_NULL || sqlite3_column_int64(st, JNrLucratori) <= 0)
            t += "DA";
        t += '\t';
        t += state->second;
        t += '\t';
        if (sqlite3_column_type(st, JCuantum) != SQLITE_NULL)
            t += amountText(sqlite3_column_int64(st, JCuantum));
        t += '\t';
        row.texts = t;  // exactly as long as the texts: a list keeps one for every row
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string listLine(const BareListRow& row)
{
    // The nine texts go to the columns the list writes; V. total, Data adev somaj and Plata in
    // natura stay empty.
    static const int written[] = {1, 2, 3, 4, 5, 7, 9, 10, 11};
    std::string columns[13];
    columns[0] = std::to_string(row.cerereId);
    size_t from = 0;
    for (int column : written) {
        const size_t end = row.texts.find('\t', from);
        columns[column] = row.texts.substr(from, end - from);
        from = end + 1;
    }
    std::string line = columns[0];
    for (int c = 1; c < 13; ++c)
        line.append("\t").append(columns[c]);
    return line;
}

}  // namespace bench
