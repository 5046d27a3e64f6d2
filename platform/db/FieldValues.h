// How the declared types of columns map to field types, and how values travel between the
// program (QVariant of QString, int, double, bool, QDate, QDateTime, db::Currency) and the
// stored form (text, integer, real; dates as ISO text; amounts as ten-thousandths).
#pragma once

#include "Database.h"

#include <QVariant>

namespace db::values {

struct ColumnType {
    FieldType type = FieldType::Memo;
    int size = 0;         // declared size of text columns
    bool typed = false;   // false for expressions and columns of unknown type: no conversion
};

// "TEXT(50)" -> Text 50, "CURRENCY" -> Currency, "" -> untyped.
ColumnType fromDeclared(const QString& declared);

// A stored value as the program reads it.
QVariant fromStorage(const QVariant& stored, const ColumnType& type);

// A value the program writes into a column; throws DbException (FieldTooSmall, ConversionError,
// NumericOverflow) naming `field`.
QVariant toStorage(const QVariant& value, const ColumnType& type, const QString& field);

// The one error of a text longer than its column, however the text got there.
DbError fieldTooSmall(const QString& field, int size);

// A bound parameter's stored form: amounts as ten-thousandths, dates as ISO text, Boolean as 0/1.
QVariant parameter(const QVariant& value);
// The stored forms of a statement's parameters, in order.
QVariantList parameters(const QVariantList& values);

// Whether the value holds one of Qt's integer types (char types included).
bool isIntegral(const QVariant& v);

QString dateText(const QDate& d);
QString dateTimeText(const QDateTime& dt);  // without the time when it is midnight

// Equality as FindFirst needs it: numbers by value, text without regard to case.
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace db::values
