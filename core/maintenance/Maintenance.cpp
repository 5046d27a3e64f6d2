#include "Maintenance.h"

#include <QDateTime>

namespace core::maintenance {
namespace {

// The note that a one-off conversion has run lives in a table of its own, so that it travels
// with the database file and every workstation sees it.
const QString kRunsTable = QStringLiteral("Mentenanta");
const QString kRelationConversion = QStringLiteral("ConversieRudenie");

void ensureRunsTable(db::Database& database)
{
    database.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Mentenanta "
                                    "(Operatie TEXT(50) PRIMARY KEY, DataRulare TEXT(19))"));
}

bool hasRun(db::Database& database, const QString& operation)
{
    if (!database.tableExists(kRunsTable))
        return false;
    return database.scalar(QStringLiteral("SELECT COUNT(*) FROM Mentenanta WHERE Operatie = ?"), {operation})
               .toInt() > 0;
}

}  // namespace

PurgeCounts purgeOrphans(db::Database& database)
{
    db::Transaction transaction(database);
    PurgeCounts counts;
    counts.adeverinte = database.execute(QStringLiteral(
        "DELETE FROM Adeverinte WHERE NOT EXISTS "
        "(SELECT 1 FROM Cereri WHERE Cereri.CerereID = Adeverinte.CerereID)"));
    counts.locuinte = database.execute(QStringLiteral(
        "DELETE FROM Locuinte WHERE NOT EXISTS "
        "(SELECT 1 FROM Cereri WHERE Cereri.CerereID = Locuinte.CerereID)"));
    transaction.commit();
    return counts;
}

int dateApprovedStates(db::Database& database, int luna, int an, bool overwrite)
{
    // Dates are ISO text, so the month is the first seven characters. The engine's zero
    // date-time (a time with no date) is how an older database says "no date".
    QString sql = QStringLiteral(
        "UPDATE Cereri SET DataStare = DataCerere "
        "WHERE Stare = 2 AND substr(DataCerere, 1, 7) = ?");
    if (!overwrite)
        sql += QStringLiteral(
            " AND (DataStare IS NULL OR DataStare = '' OR DataStare = '00:00:00'"
            " OR DataStare = '1899-12-30' OR DataStare = '1899-12-30 00:00:00')");
    const QString month = QStringLiteral("%1-%2").arg(an, 4, 10, QLatin1Char('0')).arg(luna, 2, 10, QLatin1Char('0'));
    db::Transaction transaction(database);
    const int n = database.execute(sql, {month});
    transaction.commit();
    return n;
}

bool relationCodesConverted(db::Database& database)
{
    return hasRun(database, kRelationConversion);
}

std::array<int, 4> convertRelationCodes(db::Database& database)
{
    db::Transaction transaction(database);
    if (hasRun(database, kRelationConversion))
        throw AlreadyConverted();
    std::array<int, 4> counts{};
    // Each pass selects its rows only when it starts, after the one before has written.
    for (int pass = 0; pass < 4; ++pass) {
        const int from = pass + 3;
        counts[pass] = database.execute(
            QStringLiteral("UPDATE CereriMembrii SET RudenieID = ? WHERE RudenieID = ?"), {from - 1, from});
    }
    ensureRunsTable(database);
    database.execute(QStringLiteral("INSERT INTO Mentenanta (Operatie, DataRulare) VALUES (?, ?)"),
                     {kRelationConversion, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    transaction.commit();
    return counts;
}

int approveWithoutDecision(db::Database& database)
{
    db::Transaction transaction(database);
    const int n = database.execute(QStringLiteral("UPDATE Cereri SET Stare = 2 WHERE Stare = 1"));
    transaction.commit();
    return n;
}

int copyCuantumToPlata(db::Database& database)
{
    db::Transaction transaction(database);
    const int n = database.execute(QStringLiteral("UPDATE Cereri SET Plata = Cuantum"));
    transaction.commit();
    return n;
}

}  // namespace core::maintenance
