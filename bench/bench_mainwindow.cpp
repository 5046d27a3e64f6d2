// The main window and the save on a realistic database, beside a bare SQLite C-API run doing the
// same work on the same file. One run builds the database (30,000 applications by default, three
// members each on average, ten incomes, two documents and one dwelling row per application,
// states 1 to 6) and prints, for each measure, the program's time, the bare time and the ratio
// in interleaved pairs: the list load on a warm process, the "Pop" search with the default
// ticks, the save of a new application (four members, ten incomes, three documents) and the
// rewrite of an existing one (with the fingerprint the editor takes when it opens it); then, in
// processes of their own, the fresh start of the program to its filled list beside a fresh bare
// process (bare_list_load) building the same rows, both timed from outside, and the peak memory
// of the main window without and with its whole list. Every bare list builds the texts the list
// shows, and they are compared with the program's once before the times.
//
//   bench_mainwindow [applications]
//   bench_mainwindow --build <database folder> [applications] (only builds the database, for a profiler)
//   bench_mainwindow --fresh-start <program folder> [<texts file>]
//                                      (a fresh process: the program's start to its filled list)
//   bench_mainwindow --memory <database folder> <list 0|1> (a fresh process: its peak memory)
#include "BareList.h"
#include "BenchApplication.h"
#include "application/AmprentaCerere.h"
#include "application/ScriereCerere.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/Upgrade.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"
#include "core/startup/Main.h"
#include "mainwindow/ApplicationListModel.h"
#include "mainwindow/ApplicationRows.h"
#include "mainwindow/frmMain.h"
#include "platform/com/CreateObject.h"
#include "platform/db/Database.h"
#include "platform/db/SearchFold.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RomanianTexts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <openssl/evp.h>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// ---------------------------------------------------------------- bare SQLite

class Bare {
public:
    // Opened as the program's driver opens it and set up as the program sets its connection up.
    explicit Bare(const QString& path) : db_(bench::openBare(QFile::encodeName(path).constData(), SQLITE_OPEN_READWRITE))
    {
        if (!db_)
            throw std::runtime_error("cannot open the database");
        if (!bench::setUpAsProgram(db_)) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot set the connection up");
        }
        db::detail::registerSearchFold(db_);  // the search's statement compares folded names
    }
    ~Bare() { sqlite3_close(db_); }

    void exec(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }

    class Stmt {
    public:
        Stmt(sqlite3* db, const QString& sql)
        {
            const QByteArray utf8 = sql.toUtf8();
            if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &s_, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
        }
        ~Stmt() { sqlite3_finalize(s_); }
        Stmt(const Stmt&) = delete;
        Stmt& operator=(const Stmt&) = delete;
        Stmt& bind(int i, qint64 v) { sqlite3_bind_int64(s_, i, v); return *this; }
        Stmt& bind(int i, double v) { sqlite3_bind_double(s_, i, v); return *this; }
        Stmt& bind(int i, const char* v) { sqlite3_bind_text(s_, i, v, -1, SQLITE_TRANSIENT); return *this; }
        Stmt& bind(int i, const QByteArray& v) { sqlite3_bind_text(s_, i, v.constData(), int(v.size()), SQLITE_TRANSIENT); return *this; }
        bool step()
        {
            const int rc = sqlite3_step(s_);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(s_)));
            return rc == SQLITE_ROW;
        }
        void run() { while (step()) {} sqlite3_reset(s_); }
        void reset() { sqlite3_reset(s_); sqlite3_clear_bindings(s_); }
        sqlite3_stmt* get() const { return s_; }

    private:
        sqlite3_stmt* s_ = nullptr;
    };
    Stmt prepare(const QString& sql) { return Stmt(db_, sql); }

    // Runs the list's join (or the search's) and builds the rows' texts as the list shows them,
    // with the texts of the states read for the fill, as the list reads them.
    std::vector<bench::BareListRow> listRows(const mainwindow::SqlWithParams& q)
    {
        const bench::BareListReader reader(db_);
        Stmt s = prepare(q.sql);
        bench::bindAll(s.get(), std::vector<QVariant>(q.params.begin(), q.params.end()));
        return reader.readAll(s.get());
    }

    sqlite3* db_ = nullptr;
};

// ---------------------------------------------------------------- the realistic database

QByteArray cnpOf(qint64 person)
{
    return QByteArray::number(1000000000000LL + person);
}

void build(const QString& path, int applications)
{
    {
        auto database = db::Database::create(path);
        core::schema::CreeazaSchemaCompleta(*database);
    }
    Bare bare(path);
    bare.exec("PRAGMA synchronous = OFF");
    bare.exec("BEGIN");
    bare.exec("INSERT INTO DatePrimarie (Denumire) VALUES ('Primaria Banc')");
    {
        const char* states[] = {"FARA DISPOZITIE", "APROBATA", "SUSPENDATA", "INCETATA", "RESPINSA", "REPUSA IN PLATA"};
        auto s = bare.prepare(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES ('STATUT', 1, ?, ?, ?)"));
        for (int code = 1; code <= 6; ++code) {
            s.reset();
            s.bind(1, qint64(code)).bind(2, states[code - 1]).bind(3, qint64(code)).run();
        }
        for (int n = 1; n <= 6; ++n) {
            auto b = bare.prepare(QStringLiteral("INSERT INTO Barem (NrPers, Barem, PerPers, BaremPerPers) VALUES (?, ?, 0, ?)"));
            b.bind(1, qint64(n)).bind(2, qint64(1000000 + n * 600000)).bind(3, qint64(n == 6 ? 250000 : 0)).run();
        }
        bare.exec("INSERT INTO Strazi (StradaID, Denumire, LocalitateID) VALUES (1, 'Strada Morii', 1)");
        bare.exec("INSERT INTO Politii (PolitiaID, Denumire, LocalitateID) VALUES (1, 'Politia Orasului', 1)");
        bare.exec("INSERT INTO Motive (MotivID, Denumire) VALUES (1, 'venituri mici')");
    }
    auto familie = bare.prepare(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Judet, Localitate, Strada, Nr) VALUES (?, ?, 'Judetul', 'Localitatea', ?, ?)"));
    auto cerere = bare.prepare(QStringLiteral(
        "INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare, NrMembrii, Salar, "
        "Cuantum, VenitTotal, NrLucratori, ModPlata) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 2)"));
    auto membru = bare.prepare(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI) VALUES (?, ?, ?, ?, 1, 'XB', '123456')"));
    auto legatura = bare.prepare(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, OcupatieID, StCivila, Stare) VALUES (?, ?, ?, 3, '2', 1)"));
    auto venit = bare.prepare(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit, Valoare) VALUES (?, ?, ?)"));
    auto act = bare.prepare(QStringLiteral("INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, DataDepunerii) VALUES (0, ?, ?, 1, 'A1', '2008-03-01')"));
    auto locuinta = bare.prepare(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod, NrCamere, Suprafata) VALUES (?, 1, 2, 45.5)"));
    qint64 person = 0;
    for (qint64 id = 1; id <= applications; ++id) {
        const int members = 1 + int(id % 5);  // 1 to 5, three on average
        const qint64 titular = person + 1;
        familie.reset();
        familie.bind(1, id).bind(2, id).bind(3, QStringLiteral("Strada %1").arg(id % 200).toUtf8()).bind(4, QByteArray::number(id % 97)).run();
        cerere.reset();
        cerere.bind(1, id).bind(2, id).bind(3, id).bind(4, QStringLiteral("2008-%1-15").arg(id % 12 + 1, 2, 10, QLatin1Char('0')).toUtf8())
            .bind(5, titular).bind(6, members > 1 ? titular + 1 : 0).bind(7, 1 + id % 6).bind(8, qint64(members))
            .bind(9, (id % 500) * 10000).bind(10, (id % 900) * 10000).bind(11, id % 3).run();
        for (int m = 0; m < members; ++m) {
            ++person;
            membru.reset();
            membru.bind(1, person).bind(2, bench::surname(int(id + m)).toUtf8())
                .bind(3, QStringLiteral("Prenume%1").arg(person).toUtf8()).bind(4, cnpOf(person)).run();
            legatura.reset();
            legatura.bind(1, id).bind(2, person).bind(3, qint64(m == 0 ? 1 : m == 1 ? 2 : 3)).run();
        }
        for (int code = 1; code <= 10; ++code) {
            venit.reset();
            venit.bind(1, id).bind(2, qint64(code * 7)).bind(3, qint64(code * 100000)).run();
        }
        for (int d = 0; d < 2; ++d) {
            act.reset();
            act.bind(1, id).bind(2, titular + (d % members)).run();
        }
        locuinta.reset();
        locuinta.bind(1, id).run();
    }
    bare.exec("COMMIT");
}

// ---------------------------------------------------------------- the application to save

struct Save {
    application::DateFormular formular;
    application::CerereEditata cerere;
    application::CifreAjutor cifre;
};

Save applicationToSave(qint64 firstPerson)
{
    Save s;
    auto& f = s.formular;
    f.NrDosar = QStringLiteral("17");
    f.NrCerere = QStringLiteral("105");
    f.DataCerere = QDate(2008, 3, 10);
    f.Strada = QStringLiteral("Strada Morii");
    f.Nr = QStringLiteral("12");
    f.Localitate = QStringLiteral("Localitatea");
    f.Judet = QStringLiteral("Judetul");
    f.Stare = 2;
    f.ModPlata = 2;
    f.MotivStare = QStringLiteral("venituri mici");
    f.DataStare = QDate(2008, 3, 12);
    f.VenitTotal = QStringLiteral("550");
    f.NrLucratori = QStringLiteral("1");
    for (int m = 0; m < 4; ++m) {
        application::Membru p;
        p.Nume = QStringLiteral("Popescu");
        p.Prenume = QStringLiteral("Ion%1").arg(m);
        p.CNP = QString::fromLatin1(cnpOf(firstPerson + m));
        p.RudenieID = uint8_t(m == 0 ? 1 : m == 1 ? 2 : 3);
        p.OcupatieID = 3;
        p.TipAct = 1;
        p.SerieBI = QStringLiteral("XB");
        p.NrBI = QStringLiteral("123456");
        p.Eliberat = QStringLiteral("Politia Orasului");
        p.DataElib = QDate(2005, 6, 1);
        p.StCivila = 2;
        p.Stare = 1;
        if (m < 3)
            p.MatAdev = {{0, 1, QStringLiteral("A%1").arg(m), QDate(2008, 2, 27), QDate(2008, 3, 1), QDate(2008, 6, 1)}};
        s.cerere.MatMembrii.push_back(p);
    }
    for (int i = 0; i < 10; ++i)
        s.cerere.MatVenituri[size_t(i * 7)] = db::Currency::fromUnits(55);
    s.cerere.MatLocuinte[0] = {true, 2, 45.5f};
    s.cifre = {db::Currency::fromUnits(230), db::Currency::fromUnits(252), db::Currency::fromUnits(200), 0};
    return s;
}

// The fingerprint of a stored application as the save takes it: the same eight queries, every
// column of every row as text with Null told apart, hashed with SHA-256 by libcrypto. Empty
// when the application is no longer stored.
QByteArray bareFingerprint(Bare& bare, qint64 cerereId)
{
    auto count = bare.prepare(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = ?"));
    count.bind(1, cerereId);
    if (!count.step() || sqlite3_column_int64(count.get(), 0) == 0)
        return {};
    static const char* const queries[] = {
        "SELECT * FROM Cereri WHERE CerereID = ?",
        "SELECT * FROM Familii WHERE FamilieID = ?",
        "SELECT * FROM CereriMembrii WHERE CerereID = ? ORDER BY rowid",
        "SELECT * FROM Membrii WHERE MembruID IN (SELECT MembruID FROM CereriMembrii WHERE CerereID = ?) ORDER BY MembruID",
        "SELECT * FROM Venituri WHERE CerereID = ? ORDER BY rowid",
        "SELECT * FROM Locuinte WHERE CerereID = ? ORDER BY rowid",
        "SELECT * FROM Adeverinte WHERE CerereID = ? ORDER BY rowid",
    };
    EVP_MD_CTX* sha = EVP_MD_CTX_new();
    EVP_DigestInit_ex(sha, EVP_sha256(), nullptr);
    for (const char* sql : queries) {
        auto q = bare.prepare(QString::fromLatin1(sql));
        q.bind(1, cerereId);
        const int columns = sqlite3_column_count(q.get());
        while (q.step()) {
            EVP_DigestUpdate(sha, "\x1e", 1);
            for (int i = 0; i < columns; ++i) {
                const bool null = sqlite3_column_type(q.get(), i) == SQLITE_NULL;
                EVP_DigestUpdate(sha, null ? "\x1f\x00" : "\x1f\x01", 2);
                const unsigned char* text = sqlite3_column_text(q.get(), i);
                EVP_DigestUpdate(sha, text, size_t(sqlite3_column_bytes(q.get(), i)));
            }
        }
        EVP_DigestUpdate(sha, "\x1d", 1);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(sha, digest, &length);
    EVP_MD_CTX_free(sha);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

// The same rows written by hand in one BEGIN IMMEDIATE transaction; `cerereId` 0 adds. A rewrite
// given the fingerprint taken when the application was opened first checks, inside the
// transaction, that nobody changed it since.
void bareSave(Bare& bare, const Save& s, qint64 cerereId, const QByteArray& fingerprint = {})
{
    bare.exec("BEGIN IMMEDIATE");
    if (cerereId != 0 && !fingerprint.isEmpty() && bareFingerprint(bare, cerereId) != fingerprint) {
        bare.exec("ROLLBACK");
        throw std::runtime_error("the application changed since it was opened");
    }
    // The lookup names the save checks.
    for (const char* table : {"Strazi", "Politii", "Scoli", "Motive"}) {
        auto names = bare.prepare(QStringLiteral("SELECT Denumire FROM %1").arg(QLatin1String(table)));
        while (names.step())
            sqlite3_column_text(names.get(), 0);
    }
    const auto& f = s.formular;
    const bool add = cerereId == 0;
    if (add) {
        auto max = bare.prepare(QStringLiteral("SELECT MAX(FamilieID) FROM Familii"));
        max.step();
        cerereId = sqlite3_column_int64(max.get(), 0) + 1;
        bare.prepare(QStringLiteral("INSERT INTO Familii (FamilieID, NrDosar, Judet, Localitate, Strada, Nr, Bloc, Sc, Ap, Telefon, Mobil) "
                                    "VALUES (?, 17, ?, ?, ?, ?, '', '', '', '', '')"))
            .bind(1, cerereId).bind(2, f.Judet.toUtf8()).bind(3, f.Localitate.toUtf8()).bind(4, f.Strada.toUtf8()).bind(5, f.Nr.toUtf8()).run();
    } else {
        bare.prepare(QStringLiteral("UPDATE Familii SET NrDosar = 17, Judet = ?, Localitate = ?, Strada = ?, Nr = ?, Bloc = '', Sc = '', "
                                    "Ap = '', Telefon = '', Mobil = '' WHERE FamilieID = ?"))
            .bind(1, f.Judet.toUtf8()).bind(2, f.Localitate.toUtf8()).bind(3, f.Strada.toUtf8()).bind(4, f.Nr.toUtf8()).bind(5, cerereId).run();
    }
    const std::pair<const char*, const char*> cereri[] = {
        {"NrCerere", "105"}, {"DataCerere", "'2008-03-10'"}, {"MembruID1", "0"}, {"MembruID2", "0"}, {"Stare", "2"},
        {"MotivStare", "'venituri mici'"}, {"DataStare", "'2008-03-12'"}, {"VenitTotal", "5500000"},
        {"VenitpeMembru", "0"}, {"NrMembrii", "4"}, {"Salar", "0"}, {"Cuantum", "2300000"}, {"VenitMinim", "2520000"},
        {"Plata", "2000000"}, {"NrOreTeoretic", "0"}, {"NrOreLucrate", "0"}, {"DePlata", "0"}, {"NrLucratori", "1"},
        {"ReprLegal", "0"}, {"ModPlata", "2"}, {"NumeTitularCont", "''"}, {"Cont", "''"}, {"Banca", "''"},
        {"Gospodarire", "0"}, {"GospodLoc", "0"}, {"RegimJuridLoc", "0"}, {"TipIncalzire", "0"}, {"TipLocuinta", "0"},
        {"Bife", "''"}};
    QStringList names, values, sets;
    for (const auto& [name, value] : cereri) {
        names << QLatin1String(name);
        values << QLatin1String(value);
        sets << QLatin1String(name) + QStringLiteral(" = ") + QLatin1String(value);
    }
    if (add)
        bare.prepare(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, %1) VALUES (?, ?, %2)")
                         .arg(names.join(u','), values.join(u',')))
            .bind(1, cerereId).bind(2, cerereId).run();
    else
        bare.prepare(QStringLiteral("UPDATE Cereri SET %1 WHERE CerereID = ?").arg(sets.join(u','))).bind(1, cerereId).run();
    if (!add) {
        bare.prepare(QStringLiteral("DELETE FROM CereriMembrii WHERE CerereID = ?")).bind(1, cerereId).run();
        bare.prepare(QStringLiteral("DELETE FROM Adeverinte WHERE CerereID = ?")).bind(1, cerereId).run();
    }
    auto findPerson = bare.prepare(QStringLiteral("SELECT MembruID FROM Membrii WHERE CNP = ? ORDER BY MembruID"));
    auto maxPerson = bare.prepare(QStringLiteral("SELECT MAX(MembruID) FROM Membrii"));
    auto addPerson = bare.prepare(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, DataElib) VALUES (?, ?, ?, ?, 1, 'XB', '123456', ?, '2005-06-01')"));
    auto updatePerson = bare.prepare(QStringLiteral("UPDATE Membrii SET Nume = ?, Prenume = ?, CNP = ?, TipAct = 1, SerieBI = 'XB', NrBI = '123456', Eliberat = ?, DataElib = '2005-06-01' WHERE MembruID = ?"));
    auto titular = bare.prepare(QStringLiteral("UPDATE Cereri SET MembruID1 = ? WHERE CerereID = ?"));
    auto partner = bare.prepare(QStringLiteral("UPDATE Cereri SET MembruID2 = ? WHERE CerereID = ?"));
    auto link = bare.prepare(QStringLiteral(
        "INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, CetatenieID, TaraCetatenie, ResedintaID, LocResedinta, "
        "TaraResedinta, StCivila, Studii, DrAsSociala, OcupatieID, LucreazaAfara, UScolara, Clasa, RealizeazaVenit, Stare, "
        "MotivStare, DataStare, Scutit, Lucrator) VALUES (?, ?, ?, 0, '', 0, '', '', '2', 0, 0, 3, 0, '', '', 0, 1, '', NULL, 0, 0)"));
    auto document = bare.prepare(QStringLiteral(
        "INSERT INTO Adeverinte (AdevID, CerereID, MembruID, TipAdeverinta, NrAdev, DataAdeverinta, DataExpAdev, DataDepunerii) "
        "VALUES (0, ?, ?, 1, ?, '2008-02-27', '2008-06-01', '2008-03-01')"));
    for (const auto& m : s.cerere.MatMembrii) {
        findPerson.reset();
        findPerson.bind(1, m.CNP.toUtf8());
        qint64 person = 0;
        if (findPerson.step()) {
            person = sqlite3_column_int64(findPerson.get(), 0);
            findPerson.reset();
            updatePerson.reset();
            updatePerson.bind(1, m.Nume.toUtf8()).bind(2, m.Prenume.toUtf8()).bind(3, m.CNP.toUtf8()).bind(4, m.Eliberat.toUtf8()).bind(5, person).run();
        } else {
            findPerson.reset();
            maxPerson.reset();
            maxPerson.step();
            person = sqlite3_column_int64(maxPerson.get(), 0) + 1;
            maxPerson.reset();
            addPerson.reset();
            addPerson.bind(1, person).bind(2, m.Nume.toUtf8()).bind(3, m.Prenume.toUtf8()).bind(4, m.CNP.toUtf8()).bind(5, m.Eliberat.toUtf8()).run();
        }
        if (m.RudenieID == 1 || m.RudenieID == 2) {
            auto& which = m.RudenieID == 1 ? titular : partner;
            which.reset();
            which.bind(1, person).bind(2, cerereId).run();
        }
        link.reset();
        link.bind(1, cerereId).bind(2, person).bind(3, qint64(m.RudenieID)).run();
        for (const auto& a : m.MatAdev) {
            document.reset();
            document.bind(1, cerereId).bind(2, person).bind(3, a.NrAdev.toUtf8()).run();
        }
    }
    if (!add)
        bare.prepare(QStringLiteral("DELETE FROM Venituri WHERE CerereID = ?")).bind(1, cerereId).run();
    auto income = bare.prepare(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit, Valoare) VALUES (?, ?, ?)"));
    for (int i = 0; i < application::NrCoduriVenit; ++i) {
        if (s.cerere.MatVenituri[size_t(i)] > db::Currency()) {
            income.reset();
            income.bind(1, cerereId).bind(2, qint64(i + 1)).bind(3, qint64(s.cerere.MatVenituri[size_t(i)].raw())).run();
        }
    }
    if (!add)
        bare.prepare(QStringLiteral("DELETE FROM Locuinte WHERE CerereID = ?")).bind(1, cerereId).run();
    bare.prepare(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod, NrCamere, Suprafata) VALUES (?, 1, 2, 45.5)")).bind(1, cerereId).run();
    bare.exec("COMMIT");
}

// ---------------------------------------------------------------- measuring

constexpr int PairCount = 9;
constexpr int FreshPairs = 9;
constexpr int MemoryRuns = 3;

QString databaseIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Tarvolin.mdb"));
}

// The database as the program leaves it after its first start: the schema upgrade run once, with
// its seed files beside the database, so that every later start only reads it (as a clerk's
// starts do) and shows no message.
void firstStart(const QString& folder)
{
    for (const char* seed : {"venituri.txt", "bife.txt"})
        QFile::copy(QStringLiteral(TARVOLIN_BENCH_DATA "/") + QLatin1String(seed), QDir(folder).filePath(QLatin1String(seed)));
    bench::CountingResponder answers;
    ui::setResponder(&answers);
    {
        auto database = db::Database::open(databaseIn(folder));
        core::schema::ActualizareBD(*database, folder);
    }
    ui::setResponder(nullptr);
    std::printf("first start: schema upgrade and seeds, %d messages answered\n", answers.count);
}

// The window built with or without its list, left standing (a load is what the clerk waits
// for; taking the window down is not); gives the time and the rows of the list.
double timedWindow(std::optional<mainwindow::frmMain>& window, bool list, int* rows = nullptr)
{
    core::setari().AfisCereri = list ? 1 : 0;
    const double ms = bench::millis([&] { window.emplace(); });
    if (rows)
        *rows = window->listModel()->rowCount();
    return ms;
}

// The list's part of a window load: the window with its list less one without.
double listLoad(int* rows = nullptr)
{
    std::optional<mainwindow::frmMain> window;
    const double with = timedWindow(window, true, rows);
    window.reset();
    const double without = timedWindow(window, false);
    return with - without;
}

// The texts of the list's rows, every column, as the view shows them.
bench::TextRows listTexts(const mainwindow::ApplicationListModel& model)
{
    bench::TextRows rows;
    rows.reserve(size_t(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        QString line;
        for (int c = 0; c < mainwindow::ColumnCount; ++c) {
            if (c > 0)
                line += u'\t';
            line += model.text(r, c);
        }
        rows.push_back(line.toStdString());
    }
    return rows;
}

bench::TextRows bareTexts(const std::vector<bench::BareListRow>& rows)
{
    bench::TextRows lines;
    lines.reserve(rows.size());
    for (const bench::BareListRow& row : rows)
        lines.push_back(bench::listLine(row));
    return lines;
}

// Writes one line a row.
void writeLines(const QString& path, const bench::TextRows& rows)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    for (const std::string& row : rows) {
        f.write(row.data(), qint64(row.size()));
        f.write("\n", 1);
    }
}

bench::TextRows readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    bench::TextRows rows;
    for (const QByteArray& line : f.readAll().split('\n'))
        rows.push_back(line.toStdString());
    if (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

// Every message of the fresh start: a start that asks something of the clerk is no start to
// the filled list, so the run fails once the list is filled.
class UnexpectedMessages : public ui::Responder {
public:
    ui::Response respond(const ui::Prompt& prompt) override
    {
        std::fprintf(stderr, "unexpected message during the start: %s\n", qPrintable(prompt.text));
        ++count;
        return {};
    }
    int count = 0;
};

// The program's fresh start, in a process of its own: from main() as the program's main runs
// it (the application object, the numeric locale, the font substitutions, the Romanian texts,
// the library's messages through the prompt service), then the real start-up with the settings
// file of `programFolder` (which names the database folder): the settings loaded, the database
// opened, its schema checked, the month names, the main window built with its list and shown.
// Prints "filled <rows>" once the list is filled: the starting process stops its clock there.
// With `textsFile`, then writes the list's texts, one line a row.
int freshStart(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    ui::installFontSubstitutions();
    ui::installRomanianTexts(app);
    UnexpectedMessages messages;
    ui::setResponder(&messages);
    com::setMessageSink([](const QString& text, const QString&) { ui::message(text); });
    core::setFolderProgram(QString::fromLocal8Bit(argv[2]));

    std::unique_ptr<QWidget> window = core::Main([] { return std::make_unique<mainwindow::frmMain>(); });
    auto* mainWindow = dynamic_cast<mainwindow::frmMain*>(window.get());
    if (!mainWindow) {
        std::fprintf(stderr, "the start did not show the main window\n");
        core::resetGlobale();
        ui::setResponder(nullptr);
        return 1;
    }
    std::printf("filled %d\n", mainWindow->listModel()->rowCount());
    std::fflush(stdout);

    int rc = messages.count == 0 ? 0 : 1;
    try {
        if (argc > 3)
            writeLines(QString::fromLocal8Bit(argv[3]), listTexts(*mainWindow->listModel()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    // As the program ends: the window and the database go while the application object exists.
    window.reset();
    core::resetGlobale();
    ui::setResponder(nullptr);
    return rc;
}

// A process started from here, timed from just before its start to the line "filled <rows>"
// it prints once its list is filled: loading the program and its libraries, everything before
// and in main() up to the filled list, as a clerk waits for it. The rest of the process (writing
// texts, ending) is waited for but not timed.
struct FreshRun {
    double ms = 0;
    int rows = 0;
};
FreshRun timeFreshProcess(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    QByteArray out;
    std::optional<FreshRun> run;
    while (!run && child.waitForReadyRead(300000)) {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        out += child.readAllStandardOutput();
        const qsizetype line = out.indexOf("filled ");
        if (line >= 0 && out.indexOf('\n', line) > line)
            run = FreshRun{at, out.mid(line + 7, out.indexOf('\n', line) - line - 7).toInt()};
    }
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !run)
        throw std::runtime_error("a fresh-process run failed: " + program.toStdString() + ' '
                                 + arguments.join(u' ').toStdString());
    return *run;
}

// The peak resident size of this process, in kilobytes. VmHWM belongs to the process's own
// memory since it started its program, so it is the same whichever process started it (the
// rusage figure keeps the starting process's peak across fork and exec).
long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The memory probe: a process that opens the database, shows the main window (with or without
// its list) and prints its peak resident size in kilobytes and the rows of the list.
int memoryProbe(const QString& folder, bool list)
{
    {
        auto database = db::Database::open(databaseIn(folder));
        bench::pointGlobalsAt(database, folder);
        core::setari().AfisCereri = list ? 1 : 0;
        mainwindow::frmMain window;
        window.show();
        QCoreApplication::processEvents();
        const int rows = window.findChild<QTreeView*>(QStringLiteral("lvwCereri"))->model()->rowCount();
        std::printf("%ld %d\n", peakKb(), rows);
        core::resetGlobale();
    }
    return 0;
}

// Runs this program in one of its fresh-process modes; gives the two numbers it prints.
std::pair<double, int> fresh(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), arguments);
    if (!probe.waitForFinished(300000) || probe.exitCode() != 0)
        throw std::runtime_error("a fresh-process run failed: " + arguments.join(u' ').toStdString());
    const QStringList out = QString::fromLocal8Bit(probe.readAllStandardOutput()).simplified().split(u' ');
    return {out.value(0).toDouble(), out.value(1).toInt()};
}

// The fresh start of the program beside the fresh bare process, each compared once by the
// texts of its rows, then timed in interleaved pairs.
bench::Pairs timeFreshStarts(const QString& folder, const QString& programFolder)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bare_list_load");
    const QStringList programArguments{QStringLiteral("--fresh-start"), programFolder};
    const QStringList bareArguments{databaseIn(folder), mainwindow::listQuery().sql};

    const QString programTexts = QDir(folder).filePath(QStringLiteral("program-list.txt"));
    const QString bareTexts = QDir(folder).filePath(QStringLiteral("bare-list.txt"));
    const FreshRun ours = timeFreshProcess(program, programArguments + QStringList{programTexts});
    const FreshRun theirs = timeFreshProcess(bare, bareArguments + QStringList{bareTexts});
    bench::requireSameTexts(QStringLiteral("fresh start"), readLines(programTexts), readLines(bareTexts));
    QFile::remove(programTexts);
    QFile::remove(bareTexts);
    std::printf("fresh start: program %d rows, bare %d rows (the same texts)\n", ours.rows, theirs.rows);

    return bench::runTimedPairs(
        FreshPairs, [&] { return timeFreshProcess(program, programArguments).ms; },
        [&] { return timeFreshProcess(bare, bareArguments).ms; });
}

int runAll(int applications)
{
    bench::checkDriverThreading();
    QTemporaryDir dir;
    const QString path = databaseIn(dir.path());
    const double built = bench::millis([&] { build(path, applications); });
    std::printf("built %d applications in %.0f ms (file %lld KB)\n", applications, built, QFileInfo(path).size() / 1024);
    firstStart(dir.path());

    std::vector<std::pair<QString, bench::Pairs>> rows;
    {
        auto database = db::Database::open(path);
        bench::pointGlobalsAt(database, dir.path());
        Bare bare(path);

        // The list's texts and the bare run's, once, before the times.
        {
            std::optional<mainwindow::frmMain> window;
            timedWindow(window, true);
            bench::requireSameTexts(QStringLiteral("list load"), listTexts(*window->listModel()),
                                    bareTexts(bare.listRows(mainwindow::listQuery())));
        }
        int listRows = 0;
        size_t bareRows = 0;
        rows.emplace_back(QStringLiteral("list load, warm (window load less an empty one)"),
                          bench::runTimedPairs(
                              PairCount, [&] { return listLoad(&listRows); },
                              [&] {
                                  // The rows stay until the time is taken, as the window's do.
                                  std::vector<bench::BareListRow> kept;
                                  const double ms = bench::millis([&] { kept = bare.listRows(mainwindow::listQuery()); });
                                  bareRows = kept.size();
                                  return ms;
                              }));
        std::printf("list: program %d rows, bare %zu rows (the same texts)\n", listRows, bareRows);

        mainwindow::frmMain window;
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtCauta_1"));
        auto* search = window.findChild<QPushButton*>(QStringLiteral("cmdCauta"));
        mainwindow::SearchFilter filter;
        filter.nume = QStringLiteral("Pop");
        filter.stari = {2, 3};  // the default ticks: the second and third states
        box->setText(QStringLiteral("Pop"));
        search->click();
        bench::requireSameTexts(QStringLiteral("search"), listTexts(*window.listModel()),
                                bareTexts(bare.listRows(mainwindow::searchQuery(filter))));
        rows.emplace_back(QStringLiteral("search \"Pop\" with the default ticks"),
                          bench::runTimedPairs(
                              PairCount,
                              [&] {
                                  box->setText(QStringLiteral("Pop"));  // as the clerk types it before each search
                                  return bench::millis([&] { search->click(); });
                              },
                              [&] {
                                  std::vector<bench::BareListRow> kept;
                                  const double ms = bench::millis([&] { kept = bare.listRows(mainwindow::searchQuery(filter)); });
                                  bareRows = kept.size();
                                  return ms;
                              }));
        std::printf("search: program %d rows, bare %zu rows (the same texts)\n", window.listModel()->rowCount(), bareRows);

        qint64 nextPerson = 10000000;
        rows.emplace_back(QStringLiteral("save of a new application (4 members, 10 incomes, 3 documents)"),
                          bench::runTimedPairs(
                              PairCount,
                              [&] {
                                  const Save ours = applicationToSave(nextPerson);
                                  nextPerson += 4;
                                  return bench::millis([&] {
                                      application::ScrieCerere(*database, 1, {}, ours.formular, ours.cerere, ours.cifre);
                                  });
                              },
                              [&] {
                                  const Save theirs = applicationToSave(nextPerson);
                                  nextPerson += 4;
                                  return bench::millis([&] { bareSave(bare, theirs, 0); });
                              }));

        // The rewrite of an application of the database with four new members, each side on its
        // own application, with the fingerprint the editor took when it opened it.
        int rewrite = 0;
        rows.emplace_back(QStringLiteral("rewrite of an existing application (with its fingerprint)"),
                          bench::runTimedPairs(
                              PairCount,
                              [&] {
                                  const int existing = 1 + (rewrite++ * 4001) % (applications - 1);
                                  const application::CheiCerere keys{
                                      existing, existing, application::AmprentaCerere(*database, existing, existing)};
                                  const Save members = applicationToSave(nextPerson);
                                  nextPerson += 4;
                                  return bench::millis([&] {
                                      application::ScrieCerere(*database, 2, keys, members.formular, members.cerere,
                                                               members.cifre);
                                  });
                              },
                              [&] {
                                  const qint64 existing = 1 + (rewrite++ * 4001) % (applications - 1);
                                  const QByteArray fingerprint = bareFingerprint(bare, existing);
                                  const Save members = applicationToSave(nextPerson);
                                  nextPerson += 4;
                                  return bench::millis([&] { bareSave(bare, members, existing, fingerprint); });
                              }));
        core::resetGlobale();
    }

    // The fresh start, each side a process of its own, with the settings file of a program
    // folder that names the database folder.
    const QString programFolder = dir.filePath(QStringLiteral("program"));
    QDir(dir.path()).mkpath(QStringLiteral("program"));
    {
        QFile settings(QDir(programFolder).filePath(QStringLiteral("setari416.ini")));
        if (!settings.open(QIODevice::WriteOnly) || settings.write(QStringLiteral("[Generale]\nCaleBD=%1\n").arg(dir.path()).toUtf8()) < 0)
            throw std::runtime_error("cannot write the settings file");
    }
    rows.emplace_back(QStringLiteral("fresh start, whole processes timed from outside: start to the list filled "
                                     "(bare: a process without Qt building the same texts)"),
                      timeFreshStarts(dir.path(), programFolder));

    // Peak memory, each probe a process of its own.
    std::vector<double> withoutList, withList, listOwn;
    int shown = 0;
    for (int i = 0; i < MemoryRuns; ++i) {
        withoutList.push_back(fresh({QStringLiteral("--memory"), dir.path(), QStringLiteral("0")}).first / 1024.0);
        const auto [kb, n] = fresh({QStringLiteral("--memory"), dir.path(), QStringLiteral("1")});
        withList.push_back(kb / 1024.0);
        listOwn.push_back(withList.back() - withoutList.back());
        shown = n;
    }
    std::printf("memory: the list shows %d rows\n\n", shown);

    bench::printTableHeader();
    for (const auto& [measure, pairs] : rows)
        bench::printPairRow(measure, pairs,
                            measure.startsWith(QStringLiteral("save")) || measure.startsWith(QStringLiteral("rewrite"))
                                ? bench::SaveGoal
                                : bench::ReadGoal);
    bench::printOwnRow(QStringLiteral("peak memory, main window without a list"), withoutList, bench::Goal::none(), "MB");
    bench::printOwnRow(QStringLiteral("peak memory, main window with the whole list"), withList, bench::MemoryGoal, "MB");
    bench::printOwnRow(QStringLiteral("  the list's own memory"), listOwn, bench::Goal::none(), "MB");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The fresh start times the process from its very start: no application object before it.
    if (argc >= 3 && qstrcmp(argv[1], "--fresh-start") == 0)
        return freshStart(argc, argv);
    bench::BenchApplication app(argc, argv);
    try {
        if (argc >= 3 && qstrcmp(argv[1], "--build") == 0) {
            build(databaseIn(QString::fromLocal8Bit(argv[2])), argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30000);
            return 0;
        }
        if (argc == 4 && qstrcmp(argv[1], "--memory") == 0)
            return memoryProbe(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "1") == 0);
        return runAll(bench::applicationsArgument(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_mainwindow: %s\n", e.what());
        core::resetGlobale();
        return 1;
    }
}
