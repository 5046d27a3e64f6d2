// The bare side of the fresh-start measure: a process of its own, as a C program would be (no Qt,
// only SQLite's C library), that opens the database as the program opens it, reads the texts of
// the states and the list's join, and builds the texts of every row as the main list shows them.
// It prints "filled <rows>" once the rows are built, which is where the starting process stops
// its clock; then, when asked, it writes the rows' texts, one line a row, for the comparison
// with the program's.
//
//   bare_list_load <database file> <list statement> [<texts file>]
#include "BareConnection.h"
#include "BareList.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_list_load <database file> <list statement> [<texts file>]\n");
        return 2;
    }
    sqlite3* db = bench::openBare(argv[1], SQLITE_OPEN_READWRITE);
    if (!db)
        return 1;
    int rc = 0;
    sqlite3_stmt* join = nullptr;
    try {
        if (!bench::setUpAsProgram(db))
            throw std::runtime_error("the connection could not be set up");
        const bench::BareListReader reader(db);
        if (sqlite3_prepare_v2(db, argv[2], -1, &join, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        const std::vector<bench::BareListRow> rows = reader.readAll(join);
        std::printf("filled %zu\n", rows.size());
        std::fflush(stdout);
        if (argc > 3) {
            FILE* out = std::fopen(argv[3], "w");
            if (!out)
                throw std::runtime_error("the texts file cannot be written");
            for (const bench::BareListRow& row : rows)
                std::fprintf(out, "%s\n", bench::listLine(row).c_str());
            if (std::fclose(out) != 0)
                throw std::runtime_error("the texts file cannot be written");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_list_load: %s\n", e.what());
        rc = 1;
    }
    sqlite3_finalize(join);
    sqlite3_close(db);
    return rc;
}
