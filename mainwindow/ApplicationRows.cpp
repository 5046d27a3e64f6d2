#include "mainwindow/ApplicationRows.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"

#include <QDate>

namespace mainwindow {

namespace {

[[noreturn]] void throwNoCurrentRecord(const QString& what)
{
    throw db::DbException(db::DbError{db::JetError::NoCurrentRecord,
                                      QStringLiteral("Nu exista inregistrare curenta (") + what + u')',
                                      QStringLiteral("DAO.Recordset")});
}

QString textOf(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Every row of `sql` (key first, then the row's columns) by its key; the first row of a key
// wins, as a look-up would find it.
template <typename Row>
void preloadRows(db::Database& database, const QString& sql, QHash<int, Row>& rows,
                 Row (*rowAt)(const db::Query&, int))
{
    db::Query::forEach(database, sql, {}, [&rows, rowAt](const db::Query& all) {
        if (!all.isNull(0) && !rows.contains(int(all.integer(0))))
            rows.insert(int(all.integer(0)), rowAt(all, 1));
    });
}

// The row of `key`: from the preloaded rows, or read by the prepared look-up `query`.
template <typename Row>
std::optional<Row> findRow(const QVariant& key, bool preloaded, const QHash<int, Row>& rows, db::Query& query,
                           Row (*rowAt)(const db::Query&, int))
{
    if (key.isNull())
        return std::nullopt;
    if (preloaded) {
        const auto found = rows.constFind(key.toInt());
        return found == rows.constEnd() ? std::nullopt : std::optional<Row>(*found);
    }
    query.exec({key});
    if (!query.next())
        return std::nullopt;
    return rowAt(query, 0);
}

}  // namespace

const std::array<ColumnSpec, ColumnCount>& columnSpecs()
{
    static const std::array<ColumnSpec, ColumnCount> specs = {{
        {"ID", 0},
        {"Nr cerere", 700},
        {"Data", 1800},
        {"Solicitant", 2000},
        {"CNP", 1700},
        {"Adresa", 1700},
        {"V. total", 1000},
        {"Nr. membrii", 1000},
        {"Data adev somaj", 1800},
        {"Scutire medicala", 600},
        {"Stare", 1000},
        {"Cuantum", 1000},
        {"Plata in natura", 600},
    }};
    return specs;
}

RowColour colourForState(const QVariant& stare)
{
    if (stare.isNull())
        return RowColour::Unchanged;
    switch (stare.toInt()) {
    case 3:
    case 4:
    case 5:
        return RowColour::Red;
    case 2:
    case 6:
        return RowColour::Black;
    default:
        return RowColour::Unchanged;
    }
}

QString dataCerereText(const QVariant& data)
{
    if (data.isNull())
        return {};
    QDate date = data.typeId() == QMetaType::QDate || data.typeId() == QMetaType::QDateTime
                     ? data.toDate()
                     : QDate::fromString(data.toString().left(10), Qt::ISODate);
    if (!date.isValid())
        return {};
    return QString::number(date.day()) + u' ' + core::NumeLuni()[date.month() - 1] + u' ' +
           QString::number(date.year());
}

QString adresaText(const QVariant& strada, const QVariant& nr)
{
    QString text = textOf(strada);
    const QString numar = textOf(nr);
    if (!numar.isEmpty())
        text += QStringLiteral(", nr. ") + numar;
    return text;
}

QString numberText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 15);
    if (value.typeId() == QMetaType::QString) {
        // A numeric column read back as text: show its value, not its spelling.
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        return ok ? QString::number(d, 'g', 15) : value.toString();
    }
    return value.toString();
}

QString amountText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.userType() == qMetaTypeId<db::Currency>())
        return value.value<db::Currency>().toPlainString();
    return db::Currency::fromVariant(value).toPlainString();
}

QString countLabel(int rows)
{
    if (rows == 0)
        return QStringLiteral(" Nu exista nici o cerere");
    if (rows == 1)
        return QStringLiteral(" o cerere");
    return QString::number(rows) + QStringLiteral(" cereri");
}

namespace {

// Above this many rows one pass over Membrii and Familii is cheaper than a look-up per row.
constexpr int PreloadRows = 2000;

}  // namespace

ApplicationRowReader::ApplicationRowReader(db::Database& database, int rows)
    : applicant_(database, QStringLiteral("SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?")),
      family_(database, QStringLiteral("SELECT Strada, Nr FROM Familii WHERE FamilieID = ?")),
      preloaded_(rows > PreloadRows)
{
    if (preloaded_) {
        preloadRows(database, QStringLiteral("SELECT MembruID, Nume, Prenume, CNP FROM Membrii"), applicants_,
                    &ApplicationRowReader::applicantAt);
        preloadRows(database, QStringLiteral("SELECT FamilieID, Strada, Nr FROM Familii"), families_,
                    &ApplicationRowReader::familyAt);
    }

    for (const core::codes::CodDateGen& state : core::codes::ListaDateGen(database, core::codes::Tip::StareCerere)) {
        if (!stateTexts_.contains(state.cod))
            stateTexts_.insert(state.cod, state.text);
    }
}

ApplicationRow ApplicationRowReader::read(const db::RecordSet& cereri)
{
    ApplicationRow row;
    row.cerereId = cereri.value(QStringLiteral("CerereID")).toInt();
    const QVariant familieId = cereri.value(QStringLiteral("FamilieID"));
    row.familieId = familieId.toInt();
    row.columns[ColID] = QString::number(row.cerereId);

    if (const std::optional<Applicant> titular = applicant(cereri.value(QStringLiteral("MembruID1")))) {
        row.applicantFound = true;
        row.columns[ColSolicitant] = textOf(titular->nume) + u' ' + textOf(titular->prenume);
        row.columns[ColCNP] = textOf(titular->cnp);
    }

    const std::optional<Family> familie = family(familieId);
    if (!familie)
        throwNoCurrentRecord(QStringLiteral("Familii"));
    row.columns[ColAdresa] = adresaText(familie->strada, familie->nr);

    row.columns[ColNrCerere] = numberText(cereri.value(QStringLiteral("NrCerere")));
    row.columns[ColData] = dataCerereText(cereri.value(QStringLiteral("DataCerere")));
    row.columns[ColNrMembrii] = numberText(cereri.value(QStringLiteral("NrMembrii")));

    const QVariant lucratori = cereri.value(QStringLiteral("NrLucratori"));
    if (lucratori.isNull() || lucratori.toInt() <= 0)
        row.columns[ColScutireMedicala] = QStringLiteral("DA");

    const QVariant stare = cereri.value(QStringLiteral("Stare"));
    if (stare.isNull()) {
        throw db::DbException(db::DbError{db::JetError::Generic,
                                          QStringLiteral("Utilizare incorecta a valorii Null (Stare)"),
                                          QStringLiteral("DAO.Recordset")});
    }
    const auto text = stateTexts_.constFind(stare.toInt());
    if (text == stateTexts_.constEnd())
        throwNoCurrentRecord(QStringLiteral("DateGen"));
    row.columns[ColStare] = *text;

    row.columns[ColCuantum] = amountText(cereri.value(QStringLiteral("Cuantum")));
    row.colour = colourForState(stare);
    return row;
}

ApplicationRowReader::Applicant ApplicationRowReader::applicantAt(const db::Query& query, int first)
{
    return Applicant{query.value(first), query.value(first + 1), query.value(first + 2)};
}

ApplicationRowReader::Family ApplicationRowReader::familyAt(const db::Query& query, int first)
{
    return Family{query.value(first), query.value(first + 1)};
}

std::optional<ApplicationRowReader::Applicant> ApplicationRowReader::applicant(const QVariant& membruId)
{
    return findRow(membruId, preloaded_, applicants_, applicant_, &ApplicationRowReader::applicantAt);
}

std::optional<ApplicationRowReader::Family> ApplicationRowReader::family(const QVariant& familieId)
{
    return findRow(familieId, preloaded_, families_, family_, &ApplicationRowReader::familyAt);
}

}  // namespace mainwindow
