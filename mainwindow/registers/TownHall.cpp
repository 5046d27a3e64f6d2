/*
 * Reads and writes the single DatePrimarie row as one text per field, in the order the database
 * reports the fields. townHallFields gives each field's type and box limit, loadTownHall turns
 * stored values into texts, firstMissingRequired and firstInvalidNumber check texts, and
 * saveTownHall converts each text through storedValue and then names the first Judete and
 * Localitati rows after boxes 1 and 2. Texts are matched to fields by position only.
 */
#include "TownHall.h"

#include "platform/db/Currency.h"
#include "platform/db/RecordSet.h"

#include <limits>

namespace registers {
namespace {

// A number field's box takes as many characters as the field has bytes, as the form always did.
int byteSize(db::FieldType type)
{
    // Boolean counts as one character, Date and the floating types as eight; text and memo give 0,
    // which townHallFields replaces with the declared size for text, leaving memo unlimited.
    switch (type) {
    case db::FieldType::Byte:
    case db::FieldType::Boolean: return 1;
    case db::FieldType::Integer: return 2;
    case db::FieldType::Long:
    case db::FieldType::Single: return 4;
    case db::FieldType::Double:
    case db::FieldType::Currency:
    case db::FieldType::Date: return 8;
    case db::FieldType::Text:
    case db::FieldType::Memo: return 0;
    }
    return 0;
}

bool isWholeNumberType(db::FieldType type)
{
    return type == db::FieldType::Byte || type == db::FieldType::Integer || type == db::FieldType::Long
        || type == db::FieldType::Boolean;
}

bool isNumberType(db::FieldType type)
{
    return isWholeNumberType(type) || type == db::FieldType::Single || type == db::FieldType::Double
        || type == db::FieldType::Currency;
}

// The value a box stores in its field; an invalid QVariant when the field cannot take it.
QVariant storedValue(db::FieldType type, const QString& text, bool* ok)
{
    *ok = true;
    // Text is stored as typed; an empty box, or a number box of blanks, stores Null.
    if (!isNumberType(type))
        return text.isEmpty() ? QVariant() : QVariant(text);
    // Number boxes are judged after trimming, so "  " stores Null here while a text field stores
    // the blanks as typed.
    if (text.trimmed().isEmpty())
        return QVariant();
    if (isWholeNumberType(type)) {
        bool parsed = false;
        const qlonglong n = text.trimmed().toLongLong(&parsed);
        // Long keeps the int range; Byte takes 0 to 255, Integer -32768 to 32767 and Boolean -1 to
        // 1, so "256" in a Byte box sets ok false, as does "12.5" in any whole-number box.
        qlonglong low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
        if (type == db::FieldType::Byte) { low = 0; high = 255; }
        if (type == db::FieldType::Integer) { low = -32768; high = 32767; }
        if (type == db::FieldType::Boolean) { low = -1; high = 1; }
        if (!parsed || n < low || n > high) {
            *ok = false;
            return QVariant();
        }
        return QVariant(n);
    }
    // Single, Double and Currency texts are parsed as a Currency amount; a Currency field stores
    // it exactly, the others store its double.
    db::Currency c;
    if (!db::Currency::parse(text.trimmed(), &c)) {
        *ok = false;
        return QVariant();
    }
    return type == db::FieldType::Currency ? c.toVariant() : QVariant(c.toDouble());
}

// Overwrites Denumire of the first row the record set gives, adding a row with identifier 1 when
// the table is empty; an empty name stores Null.
void nameFirstRow(db::Database& database, const QString& table, const QString& idField, const QString& name)
{
    db::RecordSet rs(database, QStringLiteral("SELECT * FROM ") + table);
    if (rs.isEmpty()) {
        rs.AddNew();
        rs.setValue(idField, 1);
    } else {
        rs.MoveFirst();
        rs.Edit();
    }
    rs.setValue(QStringLiteral("Denumire"), name.isEmpty() ? QVariant() : QVariant(name));
    rs.Update();
}

}  // namespace

std::vector<TownHallField> townHallFields(db::Database& database)
{
    std::vector<TownHallField> result;
    for (const db::FieldInfo& info : database.fields(QStringLiteral("DatePrimarie"))) {
        TownHallField f;
        f.name = info.name;
        f.type = info.type;
        // A text field's box takes its declared size; every other type takes byteSize, e.g. 2
        // characters for Integer.
        f.maxLength = info.type == db::FieldType::Text ? info.size : byteSize(info.type);
        result.push_back(f);
    }
    return result;
}

QStringList loadTownHall(db::Database& database, bool* hasRow)
{
    const std::vector<TownHallField> fields = townHallFields(database);
    QStringList texts;
    db::RecordSet rs(database, QStringLiteral("SELECT * FROM DatePrimarie"));
    // hasRow may be null; the list still has one entry per field either way.
    if (hasRow)
        *hasRow = !rs.isEmpty();
    for (const TownHallField& f : fields) {
        if (rs.isEmpty()) {
            texts << QString();
            continue;
        }
        const QVariant v = rs.value(f.name);
        if (v.isNull())
            texts << QString();
        else if (f.type == db::FieldType::Currency)
            texts << db::Currency::fromVariant(v).toPlainString();
        else
            texts << v.toString();
    }
    return texts;
}

int firstMissingRequired(const QStringList& texts)
{
    // A list shorter than three counts its absent boxes as missing: {"Primaria", " "} returns 1.
    for (int box = 0; box < 3; ++box) {
        if (box >= texts.size() || texts.at(box).trimmed().isEmpty())
            return box;
    }
    return -1;
}

QString missingRequiredMessage(int box)
{
    switch (box) {
    case 0: return QStringLiteral("Nu puteti salva datele inainte de a introduce denumirea primariei");
    case 1: return QStringLiteral("Nu puteti salva datele inainte de a introduce denumirea judetului");
    case 2: return QStringLiteral("Nu puteti salva datele inainte de a introduce denumirea localitatii");
    default: return {};
    }
}

int firstInvalidNumber(db::Database& database, const QStringList& texts)
{
    const std::vector<TownHallField> fields = townHallFields(database);
    // Only positions present in both lists are checked.
    for (int i = 0; i < int(fields.size()) && i < texts.size(); ++i) {
        bool ok = true;
        storedValue(fields[i].type, texts.at(i), &ok);
        if (!ok)
            return i;
    }
    return -1;
}

void saveTownHall(db::Database& database, const QStringList& texts)
{
    const std::vector<TownHallField> fields = townHallFields(database);
    // The DatePrimarie write and both naming writes share this transaction, committed only after
    // all three finish.
    db::Transaction transaction(database);
    {
        db::RecordSet rs(database, QStringLiteral("SELECT * FROM DatePrimarie"));
        if (rs.isEmpty()) {
            rs.AddNew();
        } else {
            rs.MoveFirst();
            rs.Edit();
        }
        for (int i = 0; i < int(fields.size()); ++i) {
            bool ok = true;
            // ok is not consulted here: a text its field cannot take stores Null, and
            // firstInvalidNumber is the check that reports such boxes.
            const QVariant v = storedValue(fields[i].type, i < texts.size() ? texts.at(i) : QString(), &ok);
            rs.setValue(fields[i].name, v);
        }
        rs.Update();
    }
    // texts.value gives an empty string for a missing index, so a short list names these rows
    // Null.
    nameFirstRow(database, QStringLiteral("Judete"), QStringLiteral("JudetID"), texts.value(1));
    nameFirstRow(database, QStringLiteral("Localitati"), QStringLiteral("LocalitateID"), texts.value(2));
    transaction.commit();
}

bool capitalisedBox(int box)
{
    // Box 4 and every box from 7 on keep their text as typed.
    return box == 0 || box == 1 || box == 2 || box == 3 || box == 5 || box == 6;
}

}  // namespace registers
