// What the bench programs share: the generated town (its applications with their titulars and
// families), a fresh database in a temporary folder, the timers, the line that sets the
// program's time beside the bare run's and their ratio, the bare SQLite statements, and the
// responder that prints the messages it answers.
#pragma once

#include "BareConnection.h"
#include "BareText.h"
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
#include <string>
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

// Rows as the texts of their cells, the cells of a row joined by TABs without the empty cells
// at its end: what a bare run builds, and what a program's list or grid shows.
using TextRows = std::vector<std::string>;

// A grid report built as its window builds it, beside the bare run reading the same rows and
// building the texts of the same cells: its data rows from `firstRow` on and the row that closes
// them (the totals, or the empty closing row), so that a row more or less on either side shows.
struct GridReportRun {
    const char* name;
    std::function<void(grid::ReportGrid&)> build;
    int firstRow;
    std::function<TextRows()> bareRun;
};
// `count` rows of the grid from `firstRow` on, as TextRows.
TextRows gridRows(const grid::ReportGrid& g, int firstRow, size_t count);
// Throws std::runtime_error, naming `what` and the first row that differs with both its texts,
// unless the program's rows and the bare run's are the same.
void requireSameTexts(const QString& what, const TextRows& program, const TextRows& bare);
// The draws of a report's pages that the painting goal is held over.
inline constexpr int Draws = 300;
// The time the calling thread spends on the processor running `work`, in milliseconds: the
// painting goal is held on it, as on a shared machine the clock time of a few milliseconds'
// work also counts the time others' processes take the processor away.
double threadCpuMillis(const std::function<void()>& work);
// `Draws` draws of the report's pages at 96 dpi, as the preview draws them, spread over all its
// pages by the grid's page setup, after one draw that loads the fonts (a cost of the process's
// first page, not of a page): the processor time and the clock time of each draw.
struct PaintTimes {
    std::vector<double> cpu, wall;
    size_t pages = 0;
};
PaintTimes paintPages(const grid::ReportGrid& g);
// The lines of a painted report in the table: the processor time, which holds the goal, then the
// clock time.
void printPaintRow(const QString& measure, const PaintTimes& times);

// Each report built once and its bare run once, their texts compared (a difference throws);
// then each report in `pairs` interleaved pairs with its bare run, one line of the table a
// report; the rows of each side are printed before the table.
void timeGridReports(const std::vector<GridReportRun>& runs, int pairs);

// ---- timing and printing ------------------------------------------------------------------

// One run, in milliseconds.
double millis(const std::function<void()>& work);
// The best of `runs` runs, in milliseconds.
double bestMs(int runs, const std::function<void()>& work);
double median(std::vector<double> values);

// The fewest pairs a measure runs: fewer would make its median and spread mean little on a
// machine that others share.
inline constexpr int MinimumPairs = 5;

// The times of one measure, one program run and one bare run a pair.
struct Pairs {
    std::vector<double> program;
    std::vector<double> bare;
};
// One warming run of each side, then `count` pairs (at least MinimumPairs). The side that goes
// first alternates, so that neither always finds the caches as the other left them. Each
// function gives the time of its run in milliseconds, so that it can leave untimed what it
// must prepare.
Pairs runTimedPairs(int count, const std::function<double()>& program, const std::function<double()>& bare);
// The same, each run timed whole.
Pairs runPairs(int count, const std::function<void()>& program, const std::function<void()>& bare);

// What a measure must hold: a ratio to the bare side (the median ratio at most `limit`), or a
// figure of the program's own (its worst run below `limit`), or nothing.
struct Goal {
    enum class Kind { None, RatioAtMost, Below } kind = Kind::None;
    double limit = 0;
    static Goal ratioAtMost(double limit) { return {Kind::RatioAtMost, limit}; }
    static Goal below(double limit) { return {Kind::Below, limit}; }
    static Goal none() { return {}; }
};
// The goals of the benches, on 30,000 applications with three members each.
inline const Goal ReadGoal = Goal::ratioAtMost(3);   // lists, searches, reports, exports, documents
inline const Goal SaveGoal = Goal::ratioAtMost(2);   // saves and other writes in one transaction
inline const Goal PaintGoal = Goal::below(1000.0 / 30);  // one page painted, in milliseconds
inline const Goal MemoryGoal = Goal::below(80);      // the main window with its list, in MB

// The table every bench prints its measures into, one line a measure:
// | measure | program | bare | ratio | goal | holds |
// with the medians and, in brackets, the least and the most of the runs.
void printTableHeader();
// A measure with a bare counterpart.
void printPairRow(const QString& measure, const Pairs& pairs, const Goal& goal, const char* unit = "ms");
// A figure of the program's own, with no bare counterpart.
void printOwnRow(const QString& measure, const std::vector<double>& values, const Goal& goal, const char* unit = "ms");

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
QString loadAverage();

// ---- bare SQLite --------------------------------------------------------------------------

// Throws std::runtime_error unless a connection of the program's driver and a bare one opened
// with DriverThreading (BareConnection.h) lock alike: both without a mutex of their own, or both
// with one.
void checkDriverThreading();

// The C library on a database file, opened with the driver's threading flag (checked against
// the driver once a process); read-write sets the connection up as the program does.
class BareSqlite {
public:
    BareSqlite(const QString& path, bool readOnly);
    ~BareSqlite();
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    sqlite3* handle() const { return db_; }
    // Prepared, or null with the error printed.
    sqlite3_stmt* prepare(const char* sql);

private:
    sqlite3* db_ = nullptr;
};

// Binds texts as text and anything else as an integer, from the first parameter on.
void bindAll(sqlite3_stmt* statement, const std::vector<QVariant>& params);
// The column's text, "" for Null.
const char* columnText(sqlite3_stmt* statement, int column);

// The whole check of a personal numeric code, written out in plain C++: thirteen digits, the
// month and the day of birth, the county, and the control digit.
bool bareCnpValid(const char* cnp, int length);

// Writes `size` bytes as the program writes its documents (a save file): under a temporary name
// in the target's folder, its data synced to the disk, then renamed over the target. False on
// any failure.
bool writeFileSynced(const QString& target, const char* data, size_t size);
// Syncs a file written under `temporary` to the disk (data and size, as the program's dBASE
// writer does) and renames it over `target`.
bool syncAndRename(const QString& temporary, const QString& target);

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
