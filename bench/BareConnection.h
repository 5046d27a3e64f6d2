// How a bare run opens the database, in plain C++ over SQLite's C library: with the threading
// flag of the program's driver, and, where it reads or writes as the program does, the program's
// own settings of the connection.
#pragma once

#include <sqlite3.h>

namespace bench {

// Qt's SQLite driver opens every connection with SQLITE_OPEN_NOMUTEX: the connection is used
// from one thread, so the library takes no lock around each call. A bare connection opened
// without it pays for a lock the program never takes; checkDriverThreading (BenchSupport.h)
// confirms at run time that the driver still opens this way.
inline constexpr int DriverThreading = SQLITE_OPEN_NOMUTEX;

// The program's busy timeout, in milliseconds.
inline constexpr int ProgramBusyTimeoutMs = 5000;

// Opens `path` (UTF-8) with `mode` (SQLITE_OPEN_READONLY or SQLITE_OPEN_READWRITE) and the
// driver's threading flag; null, with the reason on the standard error, when it cannot.
sqlite3* openBare(const char* path, int mode);

// What the program does on a connection it has just opened: the busy timeout, the schema read
// (a damaged file fails there), foreign keys, the rollback journal and full syncs. False, with
// the reason on the standard error, on the first failure.
bool setUpAsProgram(sqlite3* db);

}  // namespace bench
