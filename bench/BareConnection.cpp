/*
 * Opens SQLite connections with the driver's threading flag and gives them the program's
 * connection settings, printing on standard error the reason for any failure.
 */
#include "BareConnection.h"

#include <cstdio>
#include <initializer_list>

namespace bench {

sqlite3* openBare(const char* path, int mode)
{
    sqlite3* db = nullptr;
    // A failed open can still hand back a handle, which is closed here. A null handle means the
    // library could not allocate one.
    if (sqlite3_open_v2(path, &db, mode | DriverThreading, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare: cannot open %s: %s\n", path, db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool setUpAsProgram(sqlite3* db)
{
    sqlite3_busy_timeout(db, ProgramBusyTimeoutMs);
    for (const char* sql : {"SELECT count(*) FROM sqlite_master", "PRAGMA foreign_keys = ON",
                            "PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
        // sqlite3_exec allocates the message it returns, so it is freed after printing. It can
        // stay null.
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "bare: %s: %s\n", sql, error ? error : "?");
            sqlite3_free(error);
            return false;
        }
    }
    return true;
}

}  // namespace bench
