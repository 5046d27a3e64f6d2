#include "IncomeLevels.h"

#include "platform/db/RecordSet.h"

namespace registers {
namespace {

const QString kLevelsInOrder = QStringLiteral("SELECT * FROM Barem ORDER BY NrPers");

[[noreturn]] void throwTooFewRows()
{
    throw db::DbException(db::DbError{db::JetError::NoCurrentRecord,
                                      QStringLiteral("Nu exista inregistrarea curenta."),
                                      QStringLiteral("DAO.Recordset")});
}

QVariant storedForm(db::Database& database, const QString& field, db::Currency value)
{
    // The column types come with the shipped database: keep an exact amount exact.
    switch (database.field(QStringLiteral("Barem"), field).type) {
    case db::FieldType::Currency: return value.toVariant();
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long: return QVariant(qlonglong(value.roundHalfEven()));
    default: return QVariant(value.toDouble());
    }
}

}  // namespace

QString levelText(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    return db::Currency::fromVariant(stored).toPlainString();
}

void loadIncomeLevels(db::Database& database, IncomeLevelTexts& texts)
{
    db::RecordSet rs(database, kLevelsInOrder);
    for (int i = 0; i < 6; ++i) {
        if (rs.EOF())
            throwTooFewRows();
        texts[i] = levelText(rs.value(QStringLiteral("Barem")));
        if (i == 5)
            texts[6] = levelText(rs.value(QStringLiteral("BaremPerPers")));
        rs.MoveNext();
    }
}

db::Currency readLevel(const QString& text)
{
    int end = 0;
    bool point = false;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (c.isDigit() && c.unicode() < 128) {
            ++end;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            ++end;
        } else {
            break;
        }
    }
    QString number = text.left(end);
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    db::Currency value;
    if (number.isEmpty() || !db::Currency::parse(number, &value))
        return db::Currency();
    return value;
}

int firstZeroLevel(const IncomeLevels& levels)
{
    for (int i = 0; i < kIncomeLevelBoxes; ++i) {
        if (levels[i] == db::Currency())
            return i;
    }
    return -1;
}

void saveIncomeLevels(db::Database& database, const IncomeLevels& levels)
{
    const QVariant perPers = storedForm(database, QStringLiteral("BaremPerPers"), levels[6]);
    db::Transaction transaction(database);
    // The rows are found by their place in NrPers order and written by row identity, so a
    // table stored in another order still gets each level in its own row.
    QVariantList rows;
    {
        db::RecordSet rs(database, QStringLiteral("SELECT rowid AS RandID FROM Barem ORDER BY NrPers"));
        for (; !rs.EOF() && rows.size() < 6; rs.MoveNext())
            rows << rs.value(QStringLiteral("RandID"));
    }
    if (rows.size() < 6)
        throwTooFewRows();
    for (int i = 0; i < 6; ++i) {
        const QVariant level = storedForm(database, QStringLiteral("Barem"), levels[i]);
        if (i == 5)
            database.execute(QStringLiteral("UPDATE Barem SET Barem = ?, BaremPerPers = ? WHERE rowid = ?"),
                             {level, perPers, rows[i]});
        else
            database.execute(QStringLiteral("UPDATE Barem SET Barem = ? WHERE rowid = ?"), {level, rows[i]});
    }
    transaction.commit();
}

}  // namespace registers
