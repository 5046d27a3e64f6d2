/*
 * Hashes, with SHA-256, the rows of an application and of its family, members, persons, incomes,
 * dwellings and documents into one digest, one query after another in a fixed order. An
 * application row that is no longer stored gives an empty result instead of a digest.
 */
#include "application/AmprentaCerere.h"

#include "platform/db/Query.h"

#include <QCryptographicHash>

namespace application {
namespace {

// Every column of every row, Null told apart from the empty text, in a fixed row order.
void adauga(QCryptographicHash& h, db::Database& baza, const QString& sql, int cheie)
{
    db::Query q(baza, sql);
    q.exec({cheie});
    while (q.next()) {
        // A marker goes before each row and another after each query, so a value moved from one
        // row or table to the next changes the digest.
        h.addData(QByteArrayView("\x1e"));
        for (int i = 0; i < q.columnCount(); ++i) {
            h.addData(q.isNull(i) ? QByteArrayView("\x1f\x00", 2) : QByteArrayView("\x1f\x01", 2));
            h.addData(q.text(i).toUtf8());
        }
    }
    h.addData(QByteArrayView("\x1d"));
}

}  // namespace

QByteArray AmprentaCerere(db::Database& baza, int cerereId, int familieId)
{
    // This check comes first, so a deleted application gives an empty array rather than the digest
    // of seven empty queries.
    if (baza.scalar(QStringLiteral("SELECT COUNT(*) FROM Cereri WHERE CerereID = ?"), {cerereId}).toInt() == 0)
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    adauga(h, baza, QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"), cerereId);
    adauga(h, baza, QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"), familieId);
    adauga(h, baza, QStringLiteral("SELECT * FROM CereriMembrii WHERE CerereID = ? ORDER BY rowid"), cerereId);
    adauga(h, baza,
           QStringLiteral("SELECT * FROM Membrii WHERE MembruID IN "
                          "(SELECT MembruID FROM CereriMembrii WHERE CerereID = ?) ORDER BY MembruID"),
           cerereId);
    adauga(h, baza, QStringLiteral("SELECT * FROM Venituri WHERE CerereID = ? ORDER BY rowid"), cerereId);
    adauga(h, baza, QStringLiteral("SELECT * FROM Locuinte WHERE CerereID = ? ORDER BY rowid"), cerereId);
    adauga(h, baza, QStringLiteral("SELECT * FROM Adeverinte WHERE CerereID = ? ORDER BY rowid"), cerereId);
    return h.result();
}

}  // namespace application
