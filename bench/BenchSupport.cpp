#include "BenchSupport.h"

#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace bench {

int applicationsArgument(int argc, char** argv)
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
}

QString surname(int i)
{
    static const char* const surnames[] = {"Pop",    "Popescu",  "Ionescu", "Munteanu", "Stan",    "Dumitru", "Constantin",
                                           "Marin",  "Tudor",    "Stoica",  "Gheorghe", "Rusu",    "Matei",   "Ciobanu",
                                           "Florea", "Popa",     "Lungu",   "Avram",    "Barbu",   "Moldovan"};
    return QString::fromLatin1(surnames[size_t(i) % std::size(surnames)]);
}

void generateApplications(db::Database& database, int applications,
                          const std::function<void(db::Database&, const GeneratedApplication&)>& rest)
{
    db::Transaction transaction(database);
    database.execute(QStringLiteral(
        "INSERT INTO DatePrimarie (Denumire, Judet, CodFiscal, Localitate, Str, Nr, Primar, Secretar, AsSocial, "
        "OfPostal, CodPostal, CNPAsSocial) VALUES ('Primaria Banc', 'Mures', '4554433', 'Banc', 'Garii', '3', "
        "'Ion Primarescu', 'Maria Secretaru', 'Ana Asistent', 'Banc 1', '547100', '2750505123456')"));
    for (int id = 1; id <= applications; ++id) {
        const GeneratedApplication a{id, id, surname(id)};
        database.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, SerieBI, NrBI) "
                                        "VALUES (?, ?, ?, ?, 'MS', ?)"),
                         {a.titular, a.surname, QStringLiteral("Prenume%1").arg(id),
                          QStringLiteral("%1800101%2").arg(1 + id % 2).arg(id % 1000000, 6, 10, QLatin1Char('0')),
                          QString::number(100000 + id)});
        const bool block = id % 5 == 0;
        database.execute(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Localitate, Strada, Nr, Bloc, Sc, Etaj, Ap) "
                                        "VALUES (?, ?, 'Banc', ?, ?, ?, ?, ?, ?)"),
                         {id, id, QStringLiteral("Strada %1").arg(id % 200), QString::number(id % 97),
                          block ? QVariant(QStringLiteral("B%1").arg(id % 9)) : QVariant(),
                          block ? QVariant(QStringLiteral("A")) : QVariant(), block ? QVariant(QStringLiteral("2")) : QVariant(),
                          QString::number(id % 40)});
        rest(database, a);
    }
    transaction.commit();
}

BenchDatabase::BenchDatabase(bool starterRows)
    : path(dir.filePath(QStringLiteral("Tarvolin.mdb"))), database(db::Database::create(path))
{
    core::schema::CreeazaSchemaCompleta(*database);
    if (starterRows)
        core::schema::AdaugaRanduriDeStart(*database);
}

QString BenchDatabase::diskRoot() const
{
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
    double best = 1e18;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, millis(work));
    return best;
}

double meanUs(int runs, const std::function<void()>& work)
{
    work();  // warm the caches once
    return millis([&] {
               for (int i = 0; i < runs; ++i)
                   work();
           })
        * 1000.0 / runs;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printRatio(const char* what, double program, double bare, const char* unit, const char* bareName, int width)
{
    std::printf("%-*s %10.2f %s   %s %10.2f %s   ratio %5.2f\n", width, what, program, unit, bareName, bare, unit,
                program / bare);
}

BareSqlite::BareSqlite(const QString& path, bool readOnly)
{
    sqlite3_open_v2(path.toUtf8().constData(), &db_, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (!readOnly)  // as the program opens its database
        sqlite3_exec(db_, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr,
                     nullptr, nullptr);
}

BareSqlite::~BareSqlite() { sqlite3_close(db_); }

sqlite3_stmt* BareSqlite::prepare(const char* sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare: %s: %s\n", sql, sqlite3_errmsg(db_));
    return s;
}

int BareSqlite::readAll(const char* sql, const std::vector<QVariant>& params)
{
    sqlite3_stmt* s = prepare(sql);
    if (!s)
        return -1;
    bindAll(s, params);
    const int rows = stepAll(s);
    sqlite3_finalize(s);
    return rows;
}

void bindAll(sqlite3_stmt* statement, const std::vector<QVariant>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].typeId() == QMetaType::QString) {
            const QByteArray text = params[i].toString().toUtf8();
            sqlite3_bind_text(statement, int(i) + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, int(i) + 1, params[i].toLongLong());
        }
    }
}

int stepAll(sqlite3_stmt* statement)
{
    int rows = 0;
    volatile qint64 bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            sqlite3_column_text(statement, c);
            bytes = bytes + sqlite3_column_bytes(statement, c);
        }
        ++rows;
    }
    return rows;
}

QString withControlDigit(const QString& twelveDigits)
{
    const char* weights = "279146358279";
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelveDigits[i].unicode() - '0') * (weights[i] - '0');
    return twelveDigits + QString::number(sum % 11 == 10 ? 1 : sum % 11);
}

ui::Response PrintingResponder::respond(const ui::Prompt& prompt)
{
    std::printf("message: %s\n", qPrintable(prompt.text));
    return ui::Response{ui::Answer::Ok, {}, {}};
}

}  // namespace bench
