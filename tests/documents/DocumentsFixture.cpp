/*
 * Builds each test's world: a new database file with the full schema and starter rows in one
 * temporary folder, the RTF templates copied from the source tree into its acte/ subfolder, and a
 * second temporary folder as the program folder. It then points the process-wide globals and
 * settings at them, with today fixed at 14 March 2008. The row helpers insert straight into the
 * tables, and the free functions read templates, check RTF brace nesting and run a LibreOffice
 * conversion. SetUp must run before any helper, and TearDown puts back the previous launcher and
 * clears the globals so the next test starts empty.
 */
#include "DocumentsFixture.h"

#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/schema/StarterDatabase.h"
#include "core/settings/Setari.h"
#include "core/startup/Globals.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace doctest {

void DocumentsTest::SetUp()
{
    // A temporary folder that could not be created ends SetUp at once, so no test runs against a
    // missing path.
    ASSERT_TRUE(dirBD_.isValid());
    ASSERT_TRUE(dirProgram_.isValid());
    baza_ = db::Database::create(QDir(dirBD_.path()).filePath(QStringLiteral("Tarvolin.mdb")));
    core::schema::CreeazaSchemaCompleta(*baza_);
    core::schema::AdaugaRanduriDeStart(*baza_);

    QDir(dirBD_.path()).mkdir(QStringLiteral("acte"));
    const QDir sursa(QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data/acte")));
    for (const QString& nume : sursa.entryList({QStringLiteral("*.rtf")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(sursa.filePath(nume), QDir(dirBD_.path()).filePath(QStringLiteral("acte/") + nume)));

    // The globals are reset before they are assigned, so nothing left by an earlier test survives
    // alongside the new database.
    core::resetGlobale();
    core::resetSetari();
    core::globale().NumeBD = QStringLiteral("Tarvolin.mdb");
    core::globale().CaleBD = dirBD_.path();
    core::globale().BazaDate = baza_;
    core::setFolderProgram(dirProgram_.path());
    core::InitLuni();
    // The fixed date is why tests expect "14.03.2008" wherever a document takes today.
    core::setAzi(QDate(2008, 3, 14));

    // The recorder replaces the real launcher, and the previous one is kept for TearDown. Every
    // call is recorded in lansari, even a refused one. The error text is written only when
    // lansareReusita is false and the caller passed a pointer.
    lansatorVechi_ = office::setLansator([this](const QString& program, const QStringList& argumente, QString* eroare) {
        lansari.push_back({program, argumente});
        if (!lansareReusita && eroare)
            *eroare = QStringLiteral("nu exista");
        return lansareReusita;
    });
}

void DocumentsTest::TearDown()
{
    // The launcher is restored first because the lambda captures this, and it must not outlive the
    // fixture.
    office::setLansator(lansatorVechi_);
    core::setFolderProgram({});
    core::setAzi({});
    core::resetGlobale();
    core::resetSetari();
}

void DocumentsTest::adaugaPrimarie(const QVariantList& v)
{
    // Denumire is always the literal 'Primaria'. The list must hold six values in the order of the
    // remaining columns.
    baza_->execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Judet, CodFiscal, Localitate, Primar, Secretar, "
                                  "AsSocial) VALUES ('Primaria', ?, ?, ?, ?, ?, ?)"),
                   v);
}

void DocumentsTest::adaugaMembru(int id, const QString& nume, const QString& prenume, const QString& cnp)
{
    baza_->execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP) VALUES (?, ?, ?, ?)"),
                   {id, nume, prenume, cnp});
}

void DocumentsTest::adaugaFamilie(int id, const QVariant& localitate, const QVariant& strada, const QVariant& nr,
                                  const QVariant& sc, const QVariant& ap)
{
    baza_->execute(QStringLiteral("INSERT INTO Familii (FamilieID, Localitate, Strada, Nr, Sc, Ap) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, localitate, strada, nr, sc, ap});
}

namespace {

void insereaza(db::Database& baza, const QString& tabel, QVariantMap coloane)
{
    QStringList nume;
    QStringList semne;
    QVariantList valori;
    for (auto it = coloane.cbegin(); it != coloane.cend(); ++it) {
        nume << it.key();
        semne << QStringLiteral("?");
        valori << it.value();
    }
    // QVariantMap iterates in key order, so names and values stay paired. For example,
    // {NrCerere:45, CerereID:1} becomes "INSERT INTO Cereri (CerereID,NrCerere) VALUES (?,?)" with
    // [1,45]. Only the values are bound; the table and column names go into the SQL text.
    baza.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabel, nume.join(u','), semne.join(u',')), valori);
}

}  // namespace

void DocumentsTest::adaugaCerere(int id, const QVariantMap& coloane)
{
    // The family is added with an empty address only when none exists, so calling adaugaFamilie
    // with the same id first does not insert a duplicate.
    if (baza_->scalar(QStringLiteral("SELECT COUNT(*) FROM Familii WHERE FamilieID = ?"), {id}).toInt() == 0)
        adaugaFamilie(id, {}, {}, {});
    QVariantMap c = coloane;
    // Both ids are set after the copy, so any CerereID or FamilieID in coloane is overwritten by
    // id.
    c.insert(QStringLiteral("CerereID"), id);
    c.insert(QStringLiteral("FamilieID"), id);
    insereaza(*baza_, QStringLiteral("Cereri"), c);
}

void DocumentsTest::adaugaDispozitie(int id, int cerereId, const QVariantMap& coloane)
{
    QVariantMap c = coloane;
    c.insert(QStringLiteral("DispozitieID"), id);
    c.insert(QStringLiteral("CerereID"), cerereId);
    insereaza(*baza_, QStringLiteral("Dispozitii"), c);
}

QByteArray sablonImplicit(const QString& nume)
{
    QFile f(QDir(qEnvironmentVariable("TARVOLIN_SOURCE_DIR")).filePath(QStringLiteral("data/acte/") + nume));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray DocumentsTest::document(const QString& nume) const
{
    QFile f(QDir(dirProgram_.path()).filePath(nume));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool acoladeEchilibrate(const QByteArray& rtf)
{
    int adancime = 0;
    // A backslash skips the next byte, so "\{" and "\}" are not counted. "{a}}" returns false at
    // the second '}', while "{{a}" ends with depth 1 and also returns false.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '\\') {
            ++i;  // the escaped character, whatever it is
            continue;
        }
        if (c == '{')
            ++adancime;
        else if (c == '}' && --adancime < 0)
            return false;
    }
    return adancime == 0;
}

QString caleSoffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool convertesteCuLibreOffice(const QStringList& fisiere, const QString& format, const QString& folder, QString* eroare)
{
    // A profile of its own, so that a running office suite or another test run does not interfere.
    QTemporaryDir profil;
    QProcess p;
    QStringList argumente{QStringLiteral("-env:UserInstallation=file://") + profil.path(), QStringLiteral("--headless"),
                          QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder};
    argumente << fisiere;
    p.start(caleSoffice(), argumente);
    // A run that passes 90 seconds and a non-zero exit are both failures. kill only has an effect
    // in the timeout case.
    if (!p.waitForFinished(90000) || p.exitCode() != 0) {
        *eroare = QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        p.kill();
        return false;
    }
    return true;
}

}  // namespace doctest
