/*
 * Fills the tables that pages 5 to 8 read. The dwelling kinds come from the program's starter code
 * list and the goods from the starter file bife.txt, so the tests follow the starter data.
 * completeazaGospodaria puts these two in place first. It then sets the application's household
 * columns and adds three dwelling rows and one income for each code from 1 to 80.
 */
#include "Gospodarie.h"

#include "FormFixture.h"

#include "core/codes/CodeSets.h"
#include "core/codes/DateGenRows.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pftest {

void adaugaTipuriLocuinta(db::Database& d, int n)
{
    // Every dwelling-kind row is removed first, so the result holds exactly the copied kinds.
    d.execute(QStringLiteral("DELETE FROM DateGen WHERE Tip = ?"), {core::codes::Tip::CategorieLocuinta});
    int adaugate = 0;
    for (const core::codes::RandDateGen& r : core::codes::randuriDateGen()) {
        // The loop uses continue, not break, so it still walks the whole list after n rows; n = 0
        // inserts none, and an n larger than the list inserts every kind of that type.
        if (r.tip != core::codes::Tip::CategorieLocuinta || adaugate == n)
            continue;
        d.execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES (?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r.denumire), r.tip, r.dataId, QString::fromLatin1(r.continut), r.ordine});
        ++adaugate;
    }
}

void adaugaBunuri(db::Database& d)
{
    QFile file(QStringLiteral(TARVOLIN_DATA_DIR "/bife.txt"));
    // A failed ASSERT here returns only from this function; the calling test goes on, but it is
    // already marked as failed.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "the starter file bife.txt";
    d.execute(QStringLiteral("DELETE FROM Bife"));
    int nr = 0;
    while (!file.atEnd()) {
        // Blank lines are skipped without using up a number, so NrBifa runs 1, 2, 3 and so on with
        // no gaps.
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (!line.isEmpty())
            d.execute(QStringLiteral("INSERT INTO Bife (NrBifa, Denumire) VALUES (?, ?)"), {++nr, line});
    }
    ASSERT_EQ(nr, 29);
}

void adaugaLocuinta(db::Database& d, int cod, const QVariant& camere, const QVariant& suprafata)
{
    d.execute(QStringLiteral("INSERT INTO Locuinte (CerereID, Cod, NrCamere, Suprafata) VALUES (?, ?, ?, ?)"),
              {CerereId, cod, camere, suprafata});
}

void adaugaVenit(db::Database& d, int cod, const QVariant& valoare)
{
    d.execute(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit, Valoare) VALUES (?, ?, ?)"),
              {CerereId, cod, valoare});
}

void completeazaGospodaria(db::Database& d)
{
    adaugaTipuriLocuinta(d);
    adaugaBunuri(d);
    d.execute(QStringLiteral("UPDATE Cereri SET GospodLoc = 2, Gospodarire = 3, RegimJuridLoc = 1, TipIncalzire = 3, "
                             "TipLocuinta = 1, Bife = ? WHERE CerereID = ?"),
              {QStringLiteral("10001000000010000000000000001"), CerereId});
    adaugaLocuinta(d, 1, 3, 45.5);
    adaugaLocuinta(d, 4, 2, 120.25);
    // Code 8 has Null rooms and Null area, so a page can meet a dwelling row that has no figures.
    adaugaLocuinta(d, 8, QVariant(), QVariant());
    // Each code gets its own amount, 1001 for code 1 up to 1080 for code 80, so an amount printed
    // in the wrong cell shows.
    for (int cod = 1; cod <= 80; ++cod)
        adaugaVenit(d, cod, QVariant::fromValue(sumaDeTest(cod)));
}

}  // namespace pftest
