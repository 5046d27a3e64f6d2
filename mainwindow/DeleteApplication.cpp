/*
 * Removes one application and what hangs on it inside a single transaction. Its persons that no
 * other application lists go first, with their certificates and links, then the application's rows
 * in the dependent tables, the application itself and the family row with the same identifier. The
 * commit comes only after the last delete, so an exception from any statement leaves the
 * transaction uncommitted.
 */
#include "mainwindow/DeleteApplication.h"

#include "platform/db/RecordSet.h"

#include <QList>

namespace mainwindow {

DeleteOutcome deleteApplication(db::Database& database, int cerereId)
{
    DeleteOutcome outcome;
    db::Transaction transaction(database);

    // The record set is scoped to this block, so it is closed before any of the deletes below run.
    QList<QVariant> members;
    {
        db::RecordSet rows(database, QStringLiteral("SELECT MembruID FROM CereriMembrii WHERE CerereID = ?"),
                           {cerereId});
        for (; !rows.EOF(); rows.MoveNext())
            members << rows.value(QStringLiteral("MembruID"));
    }

    // A person goes only when no other application lists him or her; the count is taken per
    // person, right before that person's delete.
    for (const QVariant& membruId : members) {
        if (membruId.isNull())
            continue;
        const int others = database.scalar(
            QStringLiteral("SELECT COUNT(MembruID) AS Nr FROM CereriMembrii WHERE MembruID = ? AND CerereID <> ?"),
            {membruId, cerereId}).toInt();
        if (others != 0)
            continue;
        // A person's certificates and links go before the person row; personsDeleted adds what the
        // Membrii delete reports, so a person already gone adds 0.
        database.execute(QStringLiteral("DELETE FROM Adeverinte WHERE MembruID = ?"), {membruId});
        database.execute(QStringLiteral("DELETE FROM CereriMembrii WHERE MembruID = ?"), {membruId});
        outcome.personsDeleted += database.execute(QStringLiteral("DELETE FROM Membrii WHERE MembruID = ?"), {membruId});
    }

    // The application's remaining links, including the CereriMembrii rows of persons kept because
    // other applications still list them.
    for (const char* table : {"CereriMembrii", "Venituri", "Locuinte", "Adeverinte", "Dispozitii", "Anchete"}) {
        database.execute(QStringLiteral("DELETE FROM %1 WHERE CerereID = ?").arg(QLatin1String(table)), {cerereId});
    }
    database.execute(QStringLiteral("DELETE FROM Cereri WHERE CerereID = ?"), {cerereId});
    // The family shares the application's number.
    database.execute(QStringLiteral("DELETE FROM Familii WHERE FamilieID = ?"), {cerereId});

    transaction.commit();
    return outcome;
}

}  // namespace mainwindow
