/*
 * Shared machinery of the bench programs: a generated town in a fresh schema database, timing of
 * the program against a bare SQLite run in interleaved pairs, and printing of each measure as one
 * line of a pipe-separated table with medians and spreads. Grid reports are first compared text
 * for text with their bare runs by gridRows and requireSameTexts, and only then timed by
 * timeGridReports. BareSqlite opens its connections only after checkDriverThreading has run once
 * in the process. The file helpers write under a temporary name, sync and rename; bareCnpValid and
 * withControlDigit use the same twelve weights.
 */
#include "BenchSupport.h"

#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"

#include "platform/grid/GridPaint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace bench {

int applicationsArgument(int argc, char** argv)
{
    // toInt gives 0 for an argument that is no number, so such an argument asks for zero
    // applications.
    return argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
}

QString surname(int i)
{
    static const char* const surnames[] = {"Pop",    "Popescu",  "Ionescu", "Munteanu", "Stan",    "Dumitru", "Constantin",
                                           "Marin",  "Tudor",    "Stoica",  "Gheorghe", "Rusu",    "Matei",   "Ciobanu",
                                           "Florea", "Popa",     "Lungu",   "Avram",    "Barbu",   "Moldovan"};
    // The index goes through size_t before the modulo, so it always falls inside the twenty names;
    // ids 1 and 21 get the same surname.
    return QString::fromLatin1(surnames[size_t(i) % std::size(surnames)]);
}

void generateApplications(db::Database& database, int applications,
                          const std::function<void(db::Database&, const GeneratedApplication&)>& rest)
{
    // Every insert runs inside one transaction, committed only after the last application, so the
    // whole town costs one commit.
    db::Transaction transaction(database);
    database.execute(QStringLiteral(
        "INSERT INTO DatePrimarie (Denumire, Judet, CodFiscal, Localitate, Str, Nr, Primar, Secretar, AsSocial, "
        "OfPostal, CodPostal, CNPAsSocial) VALUES ('Primaria Banc', 'Mures', '4554433', 'Banc', 'Garii', '3', "
        "'Ion Primarescu', 'Maria Secretaru', 'Ana Asistent', 'Banc 1', '547100', '2750505123456')"));
    for (int id = 1; id <= applications; ++id) {
        const GeneratedApplication a{id, id, surname(id)};
        // The CNP is 13 characters: 1 or 2 by the id's parity, then 800101, then id mod 1000000
        // padded to six digits; id 7 gives "2800101000007".
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, SerieBI, NrBI) "
                                        "VALUES (?, ?, ?, ?, 'MS', ?)"),
                         {a.titular, a.surname, QStringLiteral("Prenume%1").arg(id),
                          QStringLiteral("%1800101%2").arg(1 + id % 2).arg(id % 1000000, 6, 10, QLatin1Char('0')),
                          QString::number(100000 + id)});
        // Every fifth family gets a block "B<id mod 9>", staircase A and floor 2; the others leave
        // those three columns Null.
        const bool block = id % 5 == 0;
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Localitate, Strada, Nr, Bloc, Sc, Etaj, Ap) "
                                        "VALUES (?, ?, 'Banc', ?, ?, ?, ?, ?, ?)"),
                         {id, id, QStringLiteral("Strada %1").arg(id % 200), QString::number(id % 97),
                          block ? QVariant(QStringLiteral("B%1").arg(id % 9)) : QVariant(),
                          block ? QVariant(QStringLiteral("A")) : QVariant(), block ? QVariant(QStringLiteral("2")) : QVariant(),
                          QString::number(id % 40)});
        // rest runs after the titular and the family exist and inside the same transaction, so its
        // rows can refer to both.
        rest(database, a);
    }
    transaction.commit();
}

// Members are built in declaration order: dir comes before path and database in the struct, so
// dir.filePath is usable here; reordering those fields would break this.
BenchDatabase::BenchDatabase(bool starterRows)
    : path(dir.filePath(QStringLiteral("Tarvolin.mdb"))), database(db::Database::create(path))
{
    core::schema::CreeazaSchemaCompleta(*database);
    if (starterRows)
        core::schema::AdaugaRanduriDeStart(*database);
}

QString BenchDatabase::diskRoot() const
{
    // mkpath succeeds when the folder already exists, so each call can make it again.
    QDir(dir.path()).mkpath(QStringLiteral("radacina"));
    return dir.filePath(QStringLiteral("radacina")) + u'/';
}

void pointGlobalsAt(const std::shared_ptr<db::Database>& database, const QString& folder)
{
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = folder;
    core::globale().BazaDate = database;
    core::InitLuni();
}

WorkingMonthDatabase::WorkingMonthDatabase(int month, int year)
{
    // The base BenchDatabase is fully built before this body runs, so its connection and folder
    // exist when the globals are pointed at them.
    pointGlobalsAt(database, dir.path());
    core::setari().LunaSetata = uint8_t(month);
    core::setari().AnSetat = int16_t(year);
}

double millis(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

double bestMs(int runs, const std::function<void()>& work)
{
    // The starting value loses to any real run; with zero runs it comes back unchanged.
    double best = 1e18;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, millis(work));
    return best;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The upper middle for an even count: {1, 2, 3, 4} gives 3. It needs at least one value.
    return values[values.size() / 2];
}

Pairs runTimedPairs(int count, const std::function<double()>& program, const std::function<double()>& bare)
{
    // One untimed run of each side first, so neither timed series starts cold.
    program();
    bare();
    Pairs pairs;
    // The count is raised to MinimumPairs: asking for 0 pairs still runs 5. Even pairs run the
    // program first, odd ones the bare side first.
    for (int i = 0; i < std::max(count, MinimumPairs); ++i) {
        if (i % 2 == 0) {
            pairs.program.push_back(program());
            pairs.bare.push_back(bare());
        } else {
            pairs.bare.push_back(bare());
            pairs.program.push_back(program());
        }
    }
    return pairs;
}

Pairs runPairs(int count, const std::function<void()>& program, const std::function<void()>& bare)
{
    return runTimedPairs(count, [&] { return millis(program); }, [&] { return millis(bare); });
}

namespace {

struct Spread {
    double median, least, most;
};

Spread spreadOf(const std::vector<double>& values)
{
    return {median(values), *std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end())};
}

// Three significant digits or more, so that small and large figures read alike.
QString number(double v)
{
    // Decimals shrink as the figure grows: 123.4 gives "123", 12.34 "12.3", 1.234 "1.23", 0.1234
    // "0.123".
    return QString::number(v, 'f', v >= 100 ? 0 : v >= 10 ? 1 : v >= 1 ? 2 : 3);
}

QString spreadText(const Spread& s, const char* unit)
{
    // E.g. median 12.3, least 11, most 15 in ms gives "12.3 (11.0-15.0) ms"; an empty unit, as for
    // ratios, adds no trailing space.
    return QStringLiteral("%1 (%2-%3)%4").arg(number(s.median), number(s.least), number(s.most),
                                               *unit ? u' ' + QString::fromLatin1(unit) : QString());
}

QString goalText(const Goal& goal, const char* unit)
{
    switch (goal.kind) {
    case Goal::Kind::RatioAtMost:
        return QStringLiteral("<= %1x").arg(goal.limit);
    case Goal::Kind::Below:
        return QStringLiteral("< %1 %2").arg(number(goal.limit), QString::fromLatin1(unit));
    case Goal::Kind::None:
        break;
    }
    return QStringLiteral("-");
}

void printRow(const QString& measure, const QString& program, const QString& bare, const QString& ratio,
              const QString& goal, const QString& holds)
{
    std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(measure), qPrintable(program), qPrintable(bare),
                qPrintable(ratio), qPrintable(goal), qPrintable(holds));
    // Flushed after every line, so each measure shows as soon as it finishes even when the output
    // goes to a pipe.
    std::fflush(stdout);
}

}  // namespace

void printTableHeader()
{
    std::printf("| measure | program | bare | ratio | goal | holds |\n|---|---|---|---|---|---|\n");
}

void printPairRow(const QString& measure, const Pairs& pairs, const Goal& goal, const char* unit)
{
    std::vector<double> ratios;
    // One ratio a pair, run against run, rather than a ratio of the two medians; the goal is held
    // on the median of these ratios.
    for (size_t i = 0; i < pairs.program.size(); ++i)
        ratios.push_back(pairs.program[i] / pairs.bare[i]);
    const Spread ratio = spreadOf(ratios);
    QString holds = QStringLiteral("-");
    if (goal.kind == Goal::Kind::RatioAtMost)
        holds = ratio.median <= goal.limit ? QStringLiteral("yes") : QStringLiteral("NO");
    printRow(measure, spreadText(spreadOf(pairs.program), unit), spreadText(spreadOf(pairs.bare), unit),
             spreadText(ratio, ""), goalText(goal, unit), holds);
}

void printOwnRow(const QString& measure, const std::vector<double>& values, const Goal& goal, const char* unit)
{
    const Spread s = spreadOf(values);
    QString holds = QStringLiteral("-");
    // A Below goal is judged on the worst run, not on the median.
    if (goal.kind == Goal::Kind::Below)
        holds = s.most < goal.limit ? QStringLiteral("yes") : QStringLiteral("NO");
    printRow(measure, spreadText(s, unit), QStringLiteral("-"), QStringLiteral("-"), goalText(goal, unit), holds);
}

void printPaintRow(const QString& measure, const PaintTimes& times)
{
    printOwnRow(measure + QStringLiteral(", processor time"), times.cpu, PaintGoal);
    printOwnRow(measure + QStringLiteral(", clock time (others' load included)"), times.wall, Goal::none());
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // The first three fields, the 1, 5 and 15 minute averages; "?" where the file cannot be
    // opened.
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

double threadCpuMillis(const std::function<void()>& work)
{
    timespec from{}, to{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &to);
    // Seconds and nanoseconds are subtracted apart, so a negative nanosecond difference is made up
    // by the seconds term.
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

PaintTimes paintPages(const grid::ReportGrid& g)
{
    const grid::PageLayout layout = grid::paginate(g);
    // One sheet at 96 dpi that every draw paints over, as the preview paints its sheets on the
    // window: white paper, then the page in millimetres.
    const double dpmm = 96.0 / 25.4;
    // The paper in millimetres times 96/25.4 pixels, rounded: 210 mm gives 793.7, so 794 pixels.
    QImage sheet(QSize(int(layout.paperMm.width() * dpmm + 0.5), int(layout.paperMm.height() * dpmm + 0.5)),
                 QImage::Format_RGB32);
    const auto draw = [&](int page) {
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.scale(dpmm, dpmm);
        grid::paintPageMm(painter, g, layout, page);
    };
    // This first draw is untimed: it pays for loading the fonts.
    draw(0);
    PaintTimes times;
    times.pages = layout.pages.size();
    for (int i = 0; i < Draws; ++i) {
        // Draws are spread evenly over the pages: with 300 draws and 4 pages, draws 0 to 74 paint
        // page 0, 75 to 149 page 1, and so on.
        const int page = int(size_t(i) * layout.pages.size() / Draws);
        double wall = 0;
        // The clock time is taken inside the processor-time measure, so both describe the same
        // draw.
        times.cpu.push_back(threadCpuMillis([&] { wall = millis([&] { draw(page); }); }));
        times.wall.push_back(wall);
    }
    return times;
}

TextRows gridRows(const grid::ReportGrid& g, int firstRow, size_t count)
{
    TextRows rows;
    for (int r = firstRow; r < firstRow + int(count); ++r) {
        QString line;
        // Cells are read from column 1 on, column 0 being left out, and trailing empty cells are
        // trimmed as TabRow::take trims them.
        for (int c = 1; c < g.Cols(); ++c) {
            if (c > 1)
                line += u'\t';
            line += g.text(r, c);
        }
        while (line.endsWith(u'\t'))
            line.chop(1);
        rows.push_back(line.toStdString());
    }
    return rows;
}

void requireSameTexts(const QString& what, const TextRows& program, const TextRows& bare)
{
    // The loop runs to the longer side, so a row present on one side only shows against "(no
    // row)"; rows are numbered from 1 in the message.
    const size_t rows = std::max(program.size(), bare.size());
    for (size_t i = 0; i < rows; ++i) {
        const std::string none = "(no row)";
        const std::string& ours = i < program.size() ? program[i] : none;
        const std::string& theirs = i < bare.size() ? bare[i] : none;
        if (ours != theirs)
            throw std::runtime_error(QStringLiteral("%1: the bare run's texts differ from the program's at row %2 of %3\n"
                                                    "  program: %4\n  bare:    %5")
                                         .arg(what)
                                         .arg(i + 1)
                                         .arg(rows)
                                         .arg(QString::fromStdString(ours), QString::fromStdString(theirs))
                                         .toStdString());
    }
}

void timeGridReports(const std::vector<GridReportRun>& runs, int pairs)
{
    // Every report is compared before any is timed, so a difference throws before a time is
    // printed.
    for (const GridReportRun& r : runs) {
        grid::ReportGrid g;
        r.build(g);
        const TextRows bare = r.bareRun();
        requireSameTexts(QString::fromLatin1(r.name), gridRows(g, r.firstRow, bare.size()), bare);
    }
    std::vector<Pairs> times;
    for (const GridReportRun& r : runs) {
        int programRows = 0;
        size_t bareRows = 0;
        times.push_back(runPairs(
            pairs,
            [&] {
                grid::ReportGrid g;
                r.build(g);
                // The counts printed are those of the last run of each side.
                programRows = g.Rows();
            },
            [&] { bareRows = r.bareRun().size(); }));
        std::printf("%s: grid rows %d, bare rows built %zu (the same texts)\n", r.name, programRows, bareRows);
    }
    printTableHeader();
    for (size_t i = 0; i < runs.size(); ++i)
        printPairRow(QString::fromLatin1(runs[i].name), times[i], ReadGoal);
}

void checkDriverThreading()
{
    bool driverLocks = false;
    const QString name = QStringLiteral("bench-driver-threading");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(QStringLiteral(":memory:"));
        c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(db::Database::DefaultBusyTimeoutMs));
        const QVariant h = c.open() ? c.driver()->handle() : QVariant();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
            throw std::runtime_error("the SQLite driver did not open a connection");
        // sqlite3_db_mutex gives null when the connection has no mutex of its own, so this records
        // whether the driver's connection locks.
        driverLocks = sqlite3_db_mutex(*static_cast<sqlite3* const*>(h.constData())) != nullptr;
        c.close();
    }
    QSqlDatabase::removeDatabase(name);
    sqlite3* bare = openBare(":memory:", SQLITE_OPEN_READWRITE);
    if (!bare)
        throw std::runtime_error("a bare connection could not be opened");
    const bool bareLocks = sqlite3_db_mutex(bare) != nullptr;
    sqlite3_close(bare);
    if (driverLocks != bareLocks)
        throw std::runtime_error(std::string("the program's driver opens connections ") + (driverLocks ? "with" : "without")
                                 + " a lock of their own and the bare ones " + (bareLocks ? "with" : "without")
                                 + ": the bare side must open as the driver does");
}

BareSqlite::BareSqlite(const QString& path, bool readOnly)
{
    // A function-local static runs the check once, on the first BareSqlite built; the comma lets a
    // void call initialise a bool. If the check throws, the next construction tries it again.
    static const bool sameThreading = (checkDriverThreading(), true);  // once a process
    (void)sameThreading;
    db_ = openBare(QFile::encodeName(path).constData(), readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (!db_)
        throw std::runtime_error("a bare connection could not be opened");
    // Only read-write connections are set up as the program sets up its own; read-only ones stay
    // as opened.
    if (!readOnly && !setUpAsProgram(db_))  // as the program opens its database
        throw std::runtime_error("a bare connection could not be set up");
}

BareSqlite::~BareSqlite() { sqlite3_close(db_); }

sqlite3_stmt* BareSqlite::prepare(const char* sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare: %s: %s\n", sql, sqlite3_errmsg(db_));
    return s;
}

void bindAll(sqlite3_stmt* statement, const std::vector<QVariant>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].typeId() == QMetaType::QString) {
            const QByteArray text = params[i].toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, as the QByteArray is gone at the end of
            // this iteration.
            sqlite3_bind_text(statement, int(i) + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, int(i) + 1, params[i].toLongLong());
        }
    }
}

const char* columnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

namespace {

int bareDigit(const char* cnp, int position)  // 1-based
{
    // Positions count from 1, and the character is read as a digit; bareCnpValid checks all
    // thirteen digits before calling this.
    return cnp[position - 1] - '0';
}

int bareTwoDigits(const char* cnp, int position)
{
    return bareDigit(cnp, position) * 10 + bareDigit(cnp, position + 1);
}

}  // namespace

bool bareCnpValid(const char* cnp, int length)
{
    // The length is checked first, so every later read stays inside the thirteen characters.
    if (length != 13)
        return false;
    for (int i = 0; i < 13; ++i)
        if (cnp[i] < '0' || cnp[i] > '9')
            return false;
    const int month = bareTwoDigits(cnp, 4);
    if (month < 1 || month > 12)
        return false;
    // February always allows 29 days, as the year is not consulted.
    const int lastDay = month == 2 ? 29 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
    const int day = bareTwoDigits(cnp, 6);
    if (day < 1 || day > lastDay)
        return false;
    const int county = bareTwoDigits(cnp, 8);
    if ((county < 1 || county > 47) && county != 51 && county != 52 && county != 99)
        return false;
    static const int weights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += bareDigit(cnp, i + 1) * weights[i];
    // A remainder of 10 becomes 1: a sum of 131 gives control 1, a sum of 130 gives 9.
    const int control = sum % 11 == 10 ? 1 : sum % 11;
    return control == bareDigit(cnp, 13);
}

bool syncAndRename(const QString& temporary, const QString& target)
{
    // The file is opened again only to fsync it, flushing data and metadata before the rename puts
    // it in place of the target.
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_RDWR);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return synced && closed
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
}

bool writeFileSynced(const QString& target, const char* data, size_t size)
{
    // The temporary sits in the target's folder, so the rename stays on one file system.
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.~bare.tmp");
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    while (written < size) {
        // Short writes continue from where they stopped; an error or a zero write stops the loop,
        // and the size test below then fails.
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    // fdatasync flushes the data and the size, not every piece of metadata.
    const bool synced = written == size && ::fdatasync(fd) == 0;  // as the program's save file syncs
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed
        || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(QFile::encodeName(temporary).constData());
        return false;
    }
    return true;
}

QString withControlDigit(const QString& twelveDigits)
{
    // The same twelve weights as bareCnpValid's table, written as digit characters; the text needs
    // at least twelve digits.
    const char* weights = "279146358279";
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelveDigits[i].unicode() - '0') * (weights[i] - '0');
    return twelveDigits + QString::number(sum % 11 == 10 ? 1 : sum % 11);
}

ui::Response PrintingResponder::respond(const ui::Prompt& prompt)
{
    std::printf("message: %s\n", qPrintable(prompt.text));
    // The prompt's text is printed and it is always answered with Ok, the other fields left empty.
    return ui::Response{ui::Answer::Ok, {}, {}};
}

}  // namespace bench
