#include "mainwindow/ApplicationRows.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/routines/Functii.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <charconv>

namespace mainwindow {

namespace {

[[noreturn]] void throwNoCurrentRecord(const QString& what)
{
    throw db::DbException(db::DbError{db::JetError::NoCurrentRecord,
                                      QStringLiteral("Nu exista inregistrare curenta (") + what + u')',
                                      QStringLiteral("DAO.Recordset")});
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
    return QString::fromUtf8(texts_.constData() + begin, ends_[size_t(kept)] - begin);
}

void ApplicationRow::setTexts(const std::array<QString, 9>& texts)
{
    QByteArray utf8;
    std::array<uint16_t, 9> ends{};
    for (size_t i = 0; i < texts.size(); ++i) {
        utf8 += texts[i].toUtf8();
        ends[i] = uint16_t(std::min<qsizetype>(utf8.size(), UINT16_MAX));
    }
    setUtf8Texts(utf8, ends);
}

void ApplicationRow::setUtf8Texts(QByteArrayView texts, const std::array<uint16_t, 9>& ends)
{
    texts_ = texts.toByteArray();  // exactly as long as the texts: a list keeps one for every row
    ends_ = ends;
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
    return stare.isNull() ? RowColour::Unchanged : colourForState(stare.toInt());
}

RowColour colourForState(int stare)
{
    switch (stare) {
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
            stateTexts_.insert(state.cod, state.text.toUtf8());
    }
    for (size_t m = 0; m < months_.size(); ++m)
        months_[m] = core::NumeLuni()[m].toUtf8();
    texts_.reserve(256);
}

namespace {

void appendNumber(QByteArray& out, long long n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end - digits);
}

}  // namespace

// The columns are read through the query's typed readers, which take the stored text or number
// as it is, and written straight into the row's UTF-8: a list of tens of thousands of rows pays
// for no converted value and no string for each of its cells.
ApplicationRow ApplicationRowReader::read(const db::Query& q) const
{
    ApplicationRow row;
    row.cerereId = int32_t(q.integer(JCerereID));
    row.familieId = int32_t(q.integer(JFamilieID));
    row.applicantFound = !q.isNull(JMembruID);
    if (q.isNull(JFamilieGasita))
        throwNoCurrentRecord(QStringLiteral("Familii"));
    if (q.isNull(JStare)) {
        throw db::DbException(db::DbError{db::JetError::Generic,
                                          QStringLiteral("Utilizare incorecta a valorii Null (Stare)"),
                                          QStringLiteral("DAO.Recordset")});
    }
    const int stare = int(q.integer(JStare));
    const auto stateText = stateTexts_.constFind(stare);
    if (stateText == stateTexts_.constEnd())
        throwNoCurrentRecord(QStringLiteral("DateGen"));

    QByteArray& t = texts_;
    t.clear();
    std::array<uint16_t, 9> ends{};
    size_t kept = 0;
    const auto endColumn = [&] { ends[kept++] = uint16_t(std::min<qsizetype>(t.size(), UINT16_MAX)); };
    // A number column: a whole number as it is stored, anything else as numberText writes it.
    const auto number = [&](int column) {
        if (q.isNull(column))
            return;
        if (q.storage(column) == db::Query::Storage::Integer)
            t.append(q.textUtf8(column));
        else
            t.append(numberText(q.value(column)).toUtf8());
    };

    number(JNrCerere);
    endColumn();
    // "2 Martie 2008": the day without a leading zero.
    if (const QDate data = q.date(JDataCerere); data.isValid()) {
        appendNumber(t, data.day());
        t.append(' ').append(months_[size_t(data.month() - 1)]).append(' ');
        appendNumber(t, data.year());
    }
    endColumn();
    if (row.applicantFound)
        t.append(q.textUtf8(JNume)).append(' ').append(q.textUtf8(JPrenume));
    endColumn();
    if (row.applicantFound)
        t.append(q.textUtf8(JCNP));
    endColumn();
    t.append(q.textUtf8(JStrada));
    if (const QByteArrayView nr = q.textUtf8(JNr); !nr.isEmpty())
        t.append(", nr. ").append(nr);
    endColumn();
    number(JNrMembrii);
    endColumn();
    if (q.isNull(JNrLucratori) || q.integer(JNrLucratori) <= 0)
        t.append("DA");
    endColumn();
    t.append(*stateText);
    endColumn();
    if (!q.isNull(JCuantum))
        t.append(q.currency(JCuantum).toPlainString().toLatin1());  // digits, a sign and a point
    endColumn();
    row.setUtf8Texts(t, ends);
    row.colour = colourForState(stare);
    return row;
}

}  // namespace mainwindow
