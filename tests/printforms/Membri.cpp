/*
 * Adds members to the fixture's application 7 beside its titular. Each person gets a Membrii row
 * and a CereriMembrii row that links them to the application. The partner uses id 4 and the
 * children 100 + k, so neither clashes with the titular's id 3. The two set helpers change one
 * column of any member, by id, in either table.
 */
#include "Membri.h"

#include "FormFixture.h"

namespace pftest {

void adaugaMembru(db::Database& d, int membruId, int rudenie, const QString& nume, const QString& prenume)
{
    // The person row is written before the link row that names the person's MembruID.
    d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume) VALUES (?, ?, ?)"), {membruId, nume, prenume});
    d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, ?)"),
              {CerereId, membruId, rudenie});
}

void adaugaPartener(db::Database& d)
{
    d.execute(QStringLiteral(
                  "INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, DataElib) "
                  "VALUES (?, 'IONESCU', 'MARIA ELENA', '2780415334466', 2, 'VS', '654321', 'SPCLEP VATRA', '2004-03-05')"),
              {PartenerId});
    // The partner has relation 2 and codes such as CetatenieID 3 with MOLDOVA, ResedintaID 2 with
    // CHISINAU, Studii 4 and LucreazaAfara 1.
    d.execute(QStringLiteral(
                  "INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, OcupatieID, CetatenieID, TaraCetatenie, "
                  "ResedintaID, LocResedinta, TaraResedinta, Studii, DrAsSociala, LucreazaAfara) "
                  "VALUES (?, ?, 2, 5, 3, 'MOLDOVA', 2, 'CHISINAU', 'MOLDOVA', 4, 3, 1)"),
              {CerereId, PartenerId});
}

void adaugaCopii(db::Database& d, int n)
{
    // Counting down inserts child n first, so the table's order is the reverse of k; n = 0 adds
    // nothing.
    for (int k = n; k >= 1; --k) {
        d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI) "
                                 "VALUES (?, 'COPIL', ?, ?, 2, 'SB', ?)"),
                  {copilId(k), QStringLiteral("NR%1").arg(k), QStringLiteral("50%1").arg(k, 11, 10, QLatin1Char('0')),
                   QStringLiteral("77%1").arg(k, 4, 10, QLatin1Char('0'))});
        d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, UScolara, Clasa, "
                                 "DrAsSociala, RealizeazaVenit) VALUES (?, ?, 3, 'SCOALA VATRA', ?, 1, 0)"),
                  {CerereId, copilId(k), QStringLiteral("a %1-a").arg(k)});
    }
}

void setMembruCerere(db::Database& d, int membruId, const QString& column, const QVariant& value)
{
    // This works like the fixture's setMembru but takes any member id; the column is quoted and
    // the value bound.
    d.execute(QStringLiteral("UPDATE CereriMembrii SET %1 = ? WHERE CerereID = ? AND MembruID = ?")
                  .arg(db::Database::quoteIdentifier(column)),
              {value, CerereId, membruId});
}

void setPersoanaId(db::Database& d, int membruId, const QString& column, const QVariant& value)
{
    // Only the Membrii row with this MembruID changes, and that person's rows on other
    // applications stay as they are.
    d.execute(QStringLiteral("UPDATE Membrii SET %1 = ? WHERE MembruID = ?").arg(db::Database::quoteIdentifier(column)),
              {value, membruId});
}

}  // namespace pftest
