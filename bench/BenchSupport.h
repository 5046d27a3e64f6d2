// What the bench programs share: the generated town (its applications with their titulars and
// families), a fresh database in a temporary folder, the timers, the line that sets the
// program's time beside the bare run's and their ratio, the bare SQLite statements, and the
// responder that prints the messages it answers.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QtGlobal>
#include <clocale>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace grid {
class ReportGrid;
}

namespace bench {

namespace detail {
// Set before the application object reads the environment: offscreen unless told otherwise,
// with the build's own class registry.
struct BenchEnvironment {
    BenchEnvironment()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("TARVOLIN_CLASS_REGISTRY"))
            qputenv("TARVOLIN_CLASS_REGISTRY", TARVOLIN_BENCH_REGISTRY);
    }
};
}  // namespace detail

// The application object of a bench program, with C number formatting for what it prints.
template <typename App>
class BenchApp : private detail::BenchEnvironment, public App {
public:
    BenchApp(int& argc, char** argv) : App(argc, argv) { std::setlocale(LC_NUMERIC, "C"); }
};
using BenchCoreApplication = BenchApp<QCoreApplication>;

// The number of applications named by the first argument, else 30,000.
int applicationsArgument(int argc, char** argv);

// ---- the generated town -------------------------------------------------------------------

// A common surname, the same for the same number.
QString surname(int i);

struct GeneratedApplication {
    int id;        // CerereID, FamilieID and NrDosar
    int titular;   // the titular's MembruID (the same number)
    QString surname;
};

// In one transaction: the town hall row, then for each application 1 to `applications` its
// titular (a surname of the list, "Prenume<id>", a CNP, an identity card) and its family (the
// town's street, number and flat; a block, staircase and floor for every fifth), then `rest`
// for the application's own rows (Cereri and what hangs on it).
void generateApplications(db::Database& database, int applications,
                          const std::function<void(db::Database&, const GeneratedApplication&)>& rest);

// A fresh file Tarvolin.mdb with the whole schema (and the starter rows when asked) in a
// temporary folder.
struct BenchDatabase {
    explicit BenchDatabase(bool starterRows = false);
    // A folder of the run standing in for the root of the disk (made on first use), with its
    // trailing slash: exports never go to the real root.
    QString diskRoot() const;
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Database> database;
};

// The process-wide state pointed at `database` in `folder`: its name, folder and connection,
// and the month names.
void pointGlobalsAt(const std::shared_ptr<db::Database>& database, const QString& folder);

// A fresh database made the program's, with the working month set.
struct WorkingMonthDatabase : BenchDatabase {
    WorkingMonthDatabase(int month, int year);
};

// A grid report built as its window builds it, beside the bare statement reading the same rows
// (which gives the rows it read).
struct GridReportRun {
    const char* name;
    std::function<void(grid::ReportGrid&)> build;
    std::function<int()> bareRun;
};

// ---- timing and printing ------------------------------------------------------------------

// One run, in milliseconds.
double millis(const std::function<void()>& work);
// The best of `runs` runs, in milliseconds.
double bestMs(int runs, const std::function<void()>& work);
// One warming run, then the mean of `runs` runs, in microseconds.
double meanUs(int runs, const std::function<void()>& work);
double median(std::vector<double> values);

// "what   program <time> <unit>   <bare> <time> <unit>   ratio <program/bare>".
void printRatio(const char* what, double program, double bare, const char* unit = "ms",
                const char* bareName = "bare SQLite", int width = 52);

// ---- bare SQLite --------------------------------------------------------------------------

// The C library on a database file; read-write opens it as the program does.
class BareSqlite {
public:
    BareSqlite(const QString& path, bool readOnly);
    ~BareSqlite();
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    sqlite3* handle() const { return db_; }
    // Prepared, or null with the error printed.
    sqlite3_stmt* prepare(const char* sql);
    // Prepares, binds (texts as text, anything else as an integer), steps to the end reading
    // every column as text, finalizes; gives the rows.
    int readAll(const char* sql, const std::vector<QVariant>& params = {});

private:
    sqlite3* db_ = nullptr;
};

// Binds texts as text and anything else as an integer, from the first parameter on.
void bindAll(sqlite3_stmt* statement, const std::vector<QVariant>& params);
// Steps a prepared statement to the end, reading every column as text; gives the rows.
int stepAll(sqlite3_stmt* statement);

// ---- messages -----------------------------------------------------------------------------

// Prints every message and answers it with OK.
class PrintingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override;
};

// Answers every message with OK and counts them, so that a run goes unattended.
class CountingResponder : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt&) override
    {
        ++count;
        return {};
    }
    int count = 0;
};

// A valid CNP from its first twelve digits.
QString withControlDigit(const QString& twelveDigits);

}  // namespace bench
