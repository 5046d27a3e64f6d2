// The main list's rows built bare, in plain C++ over SQLite's C library: the program's join
// stepped through and each row's texts written as the list shows them ("15 Martie 2008",
// "Nume Prenume", "Strada 3, nr. 7", "DA", the state's text, the amount), kept one string a row.
#pragma once

#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench {

// A list row as a C program keeps it: the identifier, and the texts of the nine columns the list
// writes, each ended by a TAB.
struct BareListRow {
    int cerereId = 0;
    std::string texts;
};

class BareListReader {
public:
    // Reads the texts of the states, as the list reads them once for a fill.
    explicit BareListReader(sqlite3* db);

    // Steps `join` (the list's or the search's statement, bound) to its end. Throws
    // std::runtime_error for a row the list cannot write: no family, no state, or a state
    // without its text.
    std::vector<BareListRow> readAll(sqlite3_stmt* join) const;

private:
    std::unordered_map<sqlite3_int64, std::string> states_;
};

// The thirteen columns of a row as the list shows them (the identifier first, the columns it
// never writes empty), joined by TABs.
std::string listLine(const BareListRow& row);

}  // namespace bench
