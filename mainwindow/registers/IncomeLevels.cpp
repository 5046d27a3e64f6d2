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

db::FieldType columnType(db::Database& database, const QString& field)
{
    return database.field(QStringLiteral("Barem"), field).type;
}

bool wholeNumberColumn(db::FieldType type)
{
    return type == db::FieldType::Byte || type == db::FieldType::Integer || type == db::FieldType::Long;
}

QVariant storedForm(db::Database& database, const QString& field, db::Currency value)
{
    // The column types come with the shipped database: keep an exact amount exact.
    const db::FieldType type = columnType(database, field);
    if (type == db::FieldType::Currency)
        return value.toVariant();
    if (wholeNumberColumn(type))
        return QVariant(qlonglong(value.roundHalfEven()));
    return QVariant(value.toDouble());
}

// The leading number of a box's text; false when it has more digits than an amount holds.
bool parseLevel(const QString& text, db::Currency* value)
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
    *value = db::Currency();
    return number.isEmpty() || db::Currency::parse(number, value);
}

// Digits with at most one decimal point, as the boxes' keys allow one at a time.
bool isPlainNumber(const QString& text)
{
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (!(c.isDigit() && c.unicode() < 128))
            return false;
    }
    return true;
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
    db::Currency value;
    return parseLevel(text, &value) ? value : db::Currency();
}

db::Currency largestLevel(db::Database& database, const QString& field)
{
    switch (columnType(database, field)) {
    case db::FieldType::Byte: return db::Currency::fromUnits(255);
    case db::FieldType::Integer: return db::Currency::fromUnits(32767);
    case db::FieldType::Long: return db::Currency::fromUnits(2147483647);
    // A single-precision number keeps whole lei up to 2^24.
    case db::FieldType::Single: return db::Currency::fromUnits(int64_t(1) << 24);
    default:
        // The level goes into the column as a double-precision number, which keeps every
        // ten-thousandth up to 2^53 of them; past that an amount would come back changed.
        return db::Currency::fromUnits((int64_t(1) << 53) / db::Currency::Scale);
    }
}

QString LevelCheck::message() const
{
    switch (fault) {
    case LevelFault::None: return {};
    case LevelFault::NotANumber: return QString::fromLatin1(kIncomeLevelNotANumber);
    case LevelFault::Zero: return QString::fromLatin1(kIncomeLevelZero);
    case LevelFault::TooLarge:
        return QStringLiteral("Nivelul de venit nu poate fi mai mare de %1 lei").arg(largest.toPlainString());
    }
    return {};
}

LevelCheck checkIncomeLevels(db::Database& database, const IncomeLevelTexts& texts, IncomeLevels& levels)
{
    const QString columns[2] = {QStringLiteral("Barem"), QStringLiteral("BaremPerPers")};
    const db::Currency largest[2] = {largestLevel(database, columns[0]), largestLevel(database, columns[1])};
    const bool whole[2] = {wholeNumberColumn(columnType(database, columns[0])),
                           wholeNumberColumn(columnType(database, columns[1]))};
    for (int i = 0; i < kIncomeLevelBoxes; ++i) {
        const int column = i == 6 ? 1 : 0;
        LevelCheck check{i, LevelFault::None, largest[column]};
        if (!isPlainNumber(texts[i])) {
            check.fault = LevelFault::NotANumber;
            return check;
        }
        if (!parseLevel(texts[i], &levels[i])) {
            check.fault = LevelFault::TooLarge;
            return check;
        }
        // A whole-number column stores the level rounded.
        const db::Currency stored =
            whole[column] ? db::Currency::fromUnits(levels[i].roundHalfEven()) : levels[i];
        if (levels[i] == db::Currency())
            check.fault = LevelFault::Zero;
        else if (stored > largest[column])
            check.fault = LevelFault::TooLarge;
        if (check.fault != LevelFault::None)
            return check;
    }
    return {};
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
