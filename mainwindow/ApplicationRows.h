// The rows of the main list: one compact row per application (its identifiers, the state for the
// colour, and the written column texts held in one string), read from one forward-only join of
// Cereri with the applicant (Membrii) and the family (Familii).
#pragma once

#include "mainwindow/ApplicationSearch.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

namespace mainwindow {

inline constexpr int ColumnCount = 13;

// Column positions, 0-based (the list's first column holds CerereID).
enum Column {
    ColID = 0, ColNrCerere, ColData, ColSolicitant, ColCNP, ColAdresa, ColVTotal, ColNrMembrii,
    ColDataAdevSomaj, ColScutireMedicala, ColStare, ColCuantum, ColPlataInNatura
};

struct ColumnSpec {
    const char* title;
    int widthTwips;
};
const std::array<ColumnSpec, ColumnCount>& columnSpecs();

// What the colour of a row becomes: red, black, or left as it was.
enum class RowColour : uint8_t { Unchanged, Red, Black };
RowColour colourForState(const QVariant& stare);
RowColour colourForState(int stare);

// One list row. The columns V. total, Data adev somaj and Plata in natura are never written and
// ID is the identifier, so only the other nine texts are kept, one after another in one UTF-8
// string: the list of tens of thousands of rows is built and held in half the memory of UTF-16,
// and the view turns into QString only the few cells it shows.
class ApplicationRow {
public:
    int32_t cerereId = 0;
    int32_t familieId = 0;
    // Without the applicant the columns Solicitant and CNP are not written: a new row leaves them
    // empty, a rewritten row keeps what it had.
    bool applicantFound = false;
    RowColour colour = RowColour::Unchanged;

    // The text of list column `column` (0 to 12).
    QString text(int column) const;
    // Writes the texts of the kept columns, in column order.
    void setTexts(const std::array<QString, 9>& texts);
    // The same from their UTF-8, one after another, with where each of the nine ends (the
    // reader's way: no QString for any column).
    void setUtf8Texts(QByteArrayView texts, const std::array<uint16_t, 9>& ends);
    // `newer` written over this row as the list rewrites a row: the applicant's columns and the
    // colour stay when `newer` has none.
    void rewriteWith(const ApplicationRow& newer);

private:
    QByteArray texts_;
    std::array<uint16_t, 9> ends_{};
};

// A number in its plain form: no fixed decimals, no leading zeros; empty for Null.
QString numberText(const QVariant& value);
// The count label after a fill.
QString countLabel(int rows);

// The join of the whole list, in the order of the table.
SqlWithParams listQuery();
// The join for one application.
SqlWithParams rowQuery(int cerereId);

// Turns the rows of the join (listQuery, rowQuery, searchQuery) into list rows, with the texts
// of the states loaded once.
class ApplicationRowReader {
public:
    explicit ApplicationRowReader(db::Database& database);

    // The row at the query's current position. Throws db::DbException when the row cannot be
    // written: no family row, a Null state or a state without its text.
    ApplicationRow read(const db::Query& join) const;

private:
    QHash<int, QByteArray> stateTexts_;   // UTF-8
    std::array<QByteArray, 12> months_;   // UTF-8 of the month names
    mutable QByteArray texts_;            // the row being read, kept for its room
};

}  // namespace mainwindow
