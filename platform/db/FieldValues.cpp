/*
 * Converts values between the forms callers use and the forms stored in SQLite, guided by a
 * column's declared type. fromDeclared reads a declaration such as TEXT(50) into a ColumnType;
 * toStorage uses it to check and convert a value before it is written, and fromStorage to turn a
 * read value back into a QString, int, double, Currency, bool, QDate or QDateTime. parameter gives
 * the bound form of a value when no column type applies, and sameValue compares two values across
 * all these forms. Conversion failures are thrown as DbException with the DAO.Field source.
 */
#include "FieldValues.h"

#include "Currency.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace db::values {

namespace {

DbException error(long number, const QString& description)
{
    return DbException(DbError{number, description, QStringLiteral("DAO.Field")});
}

DbException conversionError(const QString& field)
{
    return error(JetError::ConversionError,
                 QStringLiteral("Eroare de conversie a tipului de date pentru campul '%1'.").arg(field));
}

bool isFloating(const QVariant& v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

bool isCurrency(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString;
}

// A number from text as the clerk or a file gives it: point or comma as decimal separator.
bool numberFromText(const QString& text, double* out)
{
    QString t = text.trimmed();
    // A comma becomes a point, so "12,5" reads as 12.5; text with both, like "1.234,5", becomes
    // "1.234.5" and fails.
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        *out = v;
    return ok && !t.isEmpty();
}

QDate parseDate(const QString& s)
{
    // Only the first ten characters count, so a "YYYY-MM-DD HH:MM:SS" text gives its date part.
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QDateTime parseDateTime(const QString& s)
{
    QString t = s.left(19);
    // Position 10 becomes a space, so both the ISO 'T' separator and the stored space form parse.
    // The text must have at least 11 characters; the callers here pass 19 or more.
    t[10] = u' ';
    return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

bool isIntegral(const QVariant& v)
{
    // Bool is not in the list; callers that accept bool test it separately.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

QString dateText(const QDate& d)
{
    // Every date bound to a statement comes here: the four-digit years written digit by digit,
    // any other (and an invalid date) as Qt writes the ISO form.
    const int year = d.year();
    if (!d.isValid() || year < 1 || year > 9999)
        return d.toString(Qt::ISODate);
    // Ten characters, YYYY-MM-DD, with no terminating zero, as fromLatin1 is given the length.
    char text[10];
    // Writes `count` digits right to left, padding with zeros: month 3 gives "03", year 987 gives
    // "0987".
    const auto digits = [&](int at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    digits(0, year, 4);
    text[4] = '-';
    digits(5, d.month(), 2);
    text[7] = '-';
    digits(8, d.day(), 2);
    return QString::fromLatin1(text, 10);
}

QString dateTimeText(const QDateTime& dt)
{
    // A time of exactly midnight is dropped, so a QDateTime without a time stores as a plain date,
    // which fromStorage reads back as a QDate.
    if (dt.time() == QTime(0, 0))
        return dateText(dt.date());
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

ColumnType fromDeclared(const QString& declared)
{
    ColumnType t;
    QString d = declared.trimmed().toUpper();
    // An empty declaration, as an expression column has, returns the default ColumnType.
    if (d.isEmpty())
        return t;
    // Splits a size off the name: "VARCHAR(50)" gives base VARCHAR and size 50; "NUMERIC(10,2)"
    // keeps only 10.
    static const QRegularExpression sized(QStringLiteral("^([A-Z ]+?)\\s*\\(\\s*(\\d+)\\s*(,\\s*\\d+\\s*)?\\)$"));
    const QRegularExpressionMatch m = sized.match(d);
    QString base = d;
    int size = 0;
    if (m.hasMatch()) {
        base = m.captured(1).trimmed();
        size = m.captured(2).toInt();
    }
    t.typed = true;
    // Sized text names become Text with a length limit; unsized ones become Memo, which toStorage
    // does not check for length.
    if (base == u"TEXT" || base == u"VARCHAR" || base == u"CHAR" || base == u"NVARCHAR"
        || base == u"NCHAR" || base == u"CHARACTER" || base == u"STRING") {
        if (size > 0) {
            t.type = FieldType::Text;
            t.size = size;
        } else {
            t.type = FieldType::Memo;
        }
    } else if (base == u"MEMO" || base == u"LONGTEXT" || base == u"NOTE" || base == u"CLOB") {
        t.type = FieldType::Memo;
    } else if (base == u"BYTE" || base == u"TINYINT") {
        t.type = FieldType::Byte;
    } else if (base == u"SHORT" || base == u"SMALLINT" || base == u"INTEGER" || base == u"INT2") {
        t.type = FieldType::Integer;
    } else if (base == u"LONG" || base == u"INT" || base == u"COUNTER" || base == u"AUTOINCREMENT"
               || base == u"BIGINT" || base == u"INT4") {
        t.type = FieldType::Long;
    } else if (base == u"SINGLE" || base == u"REAL" || base == u"FLOAT4") {
        t.type = FieldType::Single;
    } else if (base == u"DOUBLE" || base == u"FLOAT" || base == u"DOUBLE PRECISION"
               || base == u"FLOAT8" || base == u"NUMERIC" || base == u"DECIMAL") {
        t.type = FieldType::Double;
    } else if (base == u"CURRENCY" || base == u"MONEY") {
        t.type = FieldType::Currency;
    } else if (base == u"BOOLEAN" || base == u"BIT" || base == u"YESNO" || base == u"LOGICAL"
               || base == u"BOOL") {
        t.type = FieldType::Boolean;
    } else if (base == u"DATE" || base == u"DATETIME" || base == u"TIMESTAMP" || base == u"TIME") {
        t.type = FieldType::Date;
    } else {
        // Any other name leaves typed false, and values of such a column pass through fromStorage
        // and toStorage unconverted.
        t.typed = false;
    }
    return t;
}

QVariant fromStorage(const QVariant& stored, const ColumnType& type)
{
    // Null, invalid and untyped values return exactly as read.
    if (!type.typed || stored.isNull() || !stored.isValid())
        return stored;
    switch (type.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return isText(stored) ? stored : QVariant(stored.toString());
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        if (isIntegral(stored))
            return QVariant(int(stored.toLongLong()));
        return stored;
    case FieldType::Single:
    case FieldType::Double:
        if (isIntegral(stored) || isFloating(stored))
            return QVariant(stored.toDouble());
        return stored;
    case FieldType::Currency:
        if (isIntegral(stored))
            return QVariant::fromValue(Currency::fromRaw(stored.toLongLong()));
        if (isFloating(stored))  // ten-thousandths that went through real arithmetic
            return QVariant::fromValue(Currency::fromRaw(std::llround(stored.toDouble())));
        return stored;
    case FieldType::Boolean:
        if (isIntegral(stored) || isFloating(stored))
            return QVariant(stored.toDouble() != 0);
        return stored;
    case FieldType::Date:
        if (isText(stored)) {
            const QString s = stored.toString();
            // A ten-character text reads as a date, one of 19 or more as a date and time; any
            // other length or an unparsable text comes back as the text itself.
            if (s.size() == 10) {
                const QDate d = parseDate(s);
                if (d.isValid())
                    return d;
            } else if (s.size() >= 19) {
                const QDateTime dt = parseDateTime(s);
                if (dt.isValid())
                    return dt;
            }
        }
        return stored;
    }
    return stored;
}

namespace {

qint64 integerFrom(const QVariant& v, const QString& field)
{
    // Order matters: integers and bool first, then Currency and floating point, then text through
    // numberFromText; anything else is a ConversionError.
    if (isIntegral(v))
        return v.toLongLong();
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    double d = 0;
    if (isCurrency(v))
        return v.value<Currency>().roundHalfEven();
    if (isFloating(v))
        d = v.toDouble();
    else if (!(isText(v) && numberFromText(v.toString(), &d)))
        throw conversionError(field);
    // The 9e18 bound keeps the value inside the qint64 range before the cast.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
        throw error(JetError::NumericOverflow,
                    QStringLiteral("Valoarea depaseste domeniul campului '%1'.").arg(field));
    // Whole-number fields take a fraction to the even neighbour, as the engine does.
    return qint64(std::nearbyint(d));
}

}  // namespace

DbError fieldTooSmall(const QString& field, int size)
{
    return DbError{JetError::FieldTooSmall,
                   QStringLiteral("Campul '%1' este prea mic pentru datele introduse (cel mult %2 caractere).")
                       .arg(field)
                       .arg(size),
                   QStringLiteral("DAO.Field")};
}

QVariant toStorage(const QVariant& value, const ColumnType& type, const QString& field)
{
    // Null values and invalid dates or date-times store as Null, whatever the column.
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (value.metaType().id() == QMetaType::QDate && !value.toDate().isValid())
        return QVariant();
    if (value.metaType().id() == QMetaType::QDateTime && !value.toDateTime().isValid())
        return QVariant();
    // Untyped columns take the plain bound form.
    if (!type.typed)
        return parameter(value);
    switch (type.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        QString s;
        if (isCurrency(value))
            s = value.value<Currency>().toPlainString();
        else if (value.metaType().id() == QMetaType::QDate)
            s = dateText(value.toDate());
        else if (value.metaType().id() == QMetaType::QDateTime)
            s = dateTimeText(value.toDateTime());
        else
            s = value.toString();
        // Only sized Text is checked; Memo takes any length. Example: TEXT(5) refuses "abcdefghi",
        // nine characters, with FieldTooSmall.
        if (type.type == FieldType::Text && type.size > 0 && s.size() > type.size)
            throw DbException(fieldTooSmall(field, type.size));
        return s;
    }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const qint64 n = integerFrom(value, field);
        qint64 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
        if (type.type == FieldType::Byte) {
            lo = 0;
            hi = 255;
        } else if (type.type == FieldType::Integer) {
            lo = -32768;
            hi = 32767;
        }
        // Example: 300 into a BYTE column passes integerFrom, then fails the 0..255 range with
        // NumericOverflow; Long keeps the qint32 range.
        if (n < lo || n > hi)
            throw error(JetError::NumericOverflow,
                        QStringLiteral("Valoarea %1 depaseste domeniul campului '%2'.").arg(n).arg(field));
        return QVariant(qlonglong(n));
    }
    case FieldType::Single:
    case FieldType::Double: {
        if (isCurrency(value))
            return value.value<Currency>().toDouble();
        if (isIntegral(value) || isFloating(value))
            return value.toDouble();
        if (value.metaType().id() == QMetaType::Bool)
            return value.toBool() ? 1.0 : 0.0;
        double d = 0;
        if (isText(value) && numberFromText(value.toString(), &d))
            return d;
        throw conversionError(field);
    }
    case FieldType::Currency: {
        if (isCurrency(value) || isIntegral(value))  // 64-bit: ten-thousandths; int: units
            return QVariant(qlonglong(Currency::fromVariant(value).raw()));
        // An amount Currency::fromDouble cannot take throws; that is reported as NumericOverflow
        // for the field.
        try {
            if (isFloating(value))
                return QVariant(qlonglong(Currency::fromDouble(value.toDouble()).raw()));
        } catch (const std::exception&) {
            throw error(JetError::NumericOverflow,
                        QStringLiteral("Valoarea depaseste domeniul campului '%1'.").arg(field));
        }
        Currency c;
        if (isText(value) && Currency::parse(value.toString(), &c))
            return QVariant(qlonglong(c.raw()));
        throw conversionError(field);
    }
    case FieldType::Boolean: {
        if (value.metaType().id() == QMetaType::Bool || isIntegral(value) || isFloating(value))
            return value.toDouble() != 0 ? 1 : 0;
        const QString s = value.toString().trimmed();
        // Text accepts true or false in any case and 1, -1 or 0; other text is a ConversionError.
        if (s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1" || s == u"-1")
            return 1;
        if (s.compare(u"false", Qt::CaseInsensitive) == 0 || s == u"0")
            return 0;
        throw conversionError(field);
    }
    case FieldType::Date: {
        if (value.metaType().id() == QMetaType::QDate)
            return dateText(value.toDate());
        if (value.metaType().id() == QMetaType::QDateTime)
            return dateTimeText(value.toDateTime());
        if (isText(value)) {
            const QString s = value.toString().trimmed();
            // Blank text stores Null rather than failing.
            if (s.isEmpty())
                return QVariant();
            if (s.size() == 10 && parseDate(s).isValid())
                return dateText(parseDate(s));
            if (s.size() >= 19 && parseDateTime(s).isValid())
                return dateTimeText(parseDateTime(s));
            // The regional forms a clerk types.
            for (const char* format : {"d.M.yyyy", "d/M/yyyy", "d-M-yyyy"}) {
                // The formats are tried in order; each accepts a one- or two-digit day and month.
                const QDate d = QDate::fromString(s, QLatin1String(format));
                if (d.isValid())
                    return dateText(d);
            }
        }
        throw conversionError(field);
    }
    }
    return parameter(value);
}

QVariant parameter(const QVariant& value)
{
    // Currency binds its raw ten-thousandths, bool 0 or 1, dates their ISO text and invalid dates
    // Null; other types pass unchanged.
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (isCurrency(value))
        return QVariant(qlonglong(value.value<Currency>().raw()));
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(dateText(value.toDate())) : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? QVariant(dateTimeText(value.toDateTime())) : QVariant();
    default:
        return value;
    }
}

QVariantList parameters(const QVariantList& values)
{
    QVariantList stored;
    stored.reserve(values.size());
    for (const QVariant& v : values)
        stored << parameter(v);
    return stored;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    // Two nulls are equal; a null and a value never are.
    if (aNull || bNull)
        return aNull && bNull;
    if (isCurrency(a) || isCurrency(b)) {
        // A plain number compared with an amount reads as Currency::fromVariant says.
        const auto asCurrency = [](const QVariant& v, Currency* out) {
            if (isCurrency(v) || isIntegral(v))
                *out = Currency::fromVariant(v);
            else if (isFloating(v) && std::isfinite(v.toDouble()) && std::fabs(v.toDouble()) < 9.0e14)
                *out = Currency::fromDouble(v.toDouble());
            else
                return isText(v) && Currency::parse(v.toString(), out);
            return true;
        };
        Currency x, y;
        return asCurrency(a, &x) && asCurrency(b, &y) && x == y;
    }
    const auto numeric = [](const QVariant& v) {
        return isIntegral(v) || isFloating(v) || v.metaType().id() == QMetaType::Bool;
    };
    if (numeric(a) && numeric(b))
        return a.toDouble() == b.toDouble();
    if (numeric(a) != numeric(b)) {
        double x = 0;
        const QVariant& n = numeric(a) ? a : b;
        const QVariant& t = numeric(a) ? b : a;
        // A number against text parses the text: 12 equals "12,0", and text that is not a number
        // never matches.
        return isText(t) && numberFromText(t.toString(), &x) && x == n.toDouble();
    }
    if (a.metaType().id() == QMetaType::QDate || b.metaType().id() == QMetaType::QDate
        || a.metaType().id() == QMetaType::QDateTime || b.metaType().id() == QMetaType::QDateTime)
        return parameter(a).toString() == parameter(b).toString();
    // Everything else compares as text without regard to case, as the NOCASE columns do.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

}  // namespace db::values
