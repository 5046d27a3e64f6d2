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

// The kept columns in the order of their texts; -1 for the columns never written.
constexpr std::array<int, ColumnCount> KeptIndex = {-1, 0, 1, 2, 3, 4, -1, 5, -1, 6, 7, 8, -1};

// The join's columns, by position.
enum JoinColumn {
    JCerereID, JFamilieID, JNrCerere, JDataCerere, JMembruID, JNume, JPrenume, JCNP, JFamilieGasita, JStrada, JNr,
    JNrMembrii, JNrLucratori, JStare, JCuantum
};

// Every application with its applicant and family, when there are any: the left joins keep an
// application whose applicant or family row is missing, so that the reader can tell.
const QString JoinSelect = QStringLiteral(
    "SELECT C.CerereID, C.FamilieID, C.NrCerere, C.DataCerere, M.MembruID, M.Nume, M.Prenume, M.CNP, "
    "F.FamilieID, F.Strada, F.Nr, C.NrMembrii, C.NrLucratori, C.Stare, C.Cuantum FROM Cereri AS C ");
const QString FamilyJoin = QStringLiteral("LEFT JOIN Familii AS F ON F.FamilieID = C.FamilieID");

}  // namespace

QString ApplicationRow::text(int column) const
{
    if (column == ColID)
        return QString::number(cerereId);
    const int kept = column >= 0 && column < ColumnCount ? KeptIndex[size_t(column)] : -1;
    if (kept < 0)
        return {};
    const int begin = kept == 0 ? 0 : ends_[size_t(kept - 1)];
    return texts_.mid(begin, ends_[size_t(kept)] - begin);
}

void ApplicationRow::setTexts(const std::array<QString, 9>& texts)
{
    qsizetype length = 0;
    for (const QString& t : texts)
        length += t.size();
    texts_.clear();
    texts_.reserve(length);
    for (size_t i = 0; i < texts.size(); ++i) {
        texts_ += texts[i];
        ends_[i] = uint16_t(std::min<qsizetype>(texts_.size(), UINT16_MAX));
    }
}

void ApplicationRow::rewriteWith(const ApplicationRow& newer)
{
    std::array<QString, 9> texts;
    for (int column = 0; column < ColumnCount; ++column) {
        const int kept = KeptIndex[size_t(column)];
        if (kept < 0)
            continue;
        const bool applicantColumn = column == ColSolicitant || column == ColCNP;
        texts[size_t(kept)] = applicantColumn && !newer.applicantFound ? text(column) : newer.text(column);
    }
    cerereId = newer.cerereId;
    familieId = newer.familieId;
    applicantFound = applicantFound || newer.applicantFound;
    if (newer.colour != RowColour::Unchanged)
        colour = newer.colour;
    setTexts(texts);
}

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

SqlWithParams listQuery()
{
    return {JoinSelect + QStringLiteral("LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 ") + FamilyJoin, {}};
}

SqlWithParams rowQuery(int cerereId)
{
    return {JoinSelect + QStringLiteral("LEFT JOIN Membrii AS M ON M.MembruID = C.MembruID1 ") + FamilyJoin +
                QStringLiteral(" WHERE C.CerereID = ?"),
            {cerereId}};
}

SqlWithParams searchQuery(const SearchFilter& filter)
{
    SqlWithParams where = BuildFiltru(filter);
    // The search finds only applications whose applicant is in Membrii.
    QString sql = JoinSelect + QStringLiteral("INNER JOIN Membrii AS M ON M.MembruID = C.MembruID1 ") + FamilyJoin;
    if (!where.sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.sql;
    sql += QStringLiteral(" ORDER BY C.NrCerere");
    return {sql, where.params};
}

ApplicationRowReader::ApplicationRowReader(db::Database& database)
{
    for (const core::codes::CodDateGen& state : core::codes::ListaDateGen(database, core::codes::Tip::StareCerere)) {
        if (!stateTexts_.contains(state.cod))
            stateTexts_.insert(state.cod, state.text);
    }
}

ApplicationRow ApplicationRowReader::read(const db::Query& q) const
{
    ApplicationRow row;
    row.cerereId = int32_t(q.integer(JCerereID));
    row.familieId = int32_t(q.integer(JFamilieID));

    std::array<QString, 9> texts;
    row.applicantFound = !q.isNull(JMembruID);
    if (row.applicantFound) {
        texts[2] = textOf(q.value(JNume)) + u' ' + textOf(q.value(JPrenume));
        texts[3] = q.text(JCNP);
    }
    if (q.isNull(JFamilieGasita))
        throwNoCurrentRecord(QStringLiteral("Familii"));
    texts[4] = adresaText(q.value(JStrada), q.value(JNr));

    texts[0] = numberText(q.value(JNrCerere));
    texts[1] = dataCerereText(q.value(JDataCerere));
    texts[5] = numberText(q.value(JNrMembrii));
    if (q.isNull(JNrLucratori) || q.integer(JNrLucratori) <= 0)
        texts[6] = QStringLiteral("DA");

    if (q.isNull(JStare)) {
        throw db::DbException(db::DbError{db::JetError::Generic,
                                          QStringLiteral("Utilizare incorecta a valorii Null (Stare)"),
                                          QStringLiteral("DAO.Recordset")});
    }
    const QVariant stare = q.value(JStare);
    const auto text = stateTexts_.constFind(stare.toInt());
    if (text == stateTexts_.constEnd())
        throwNoCurrentRecord(QStringLiteral("DateGen"));
    texts[7] = *text;
    texts[8] = amountText(q.value(JCuantum));
    row.setTexts(texts);
    row.colour = colourForState(stare);
    return row;
}

}  // namespace mainwindow
