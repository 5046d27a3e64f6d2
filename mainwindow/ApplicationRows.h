// The rows of the main list: one compact row per application (its identifiers, the state for the
// colour, and the written column texts held in one string), read from one forward-only join of
// Cereri with the applicant (Membrii) and the family (Familii).
#pragma once

#include "mainwindow/ApplicationSearch.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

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

// One list row. The columns V. total, Data adev somaj and Plata in natura are never written and
// ID is the identifier, so only the other nine texts are kept, one after another in one string.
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
    // Writes the texts of the kept columns, in column order (the builder of a row).
    void setTexts(const std::array<QString, 9>& texts);
    // `newer` written over this row as the list rewrites a row: the applicant's columns and the
    // colour stay when `newer` has none.
    void rewriteWith(const ApplicationRow& newer);

private:
    QString texts_;
    std::array<uint16_t, 9> ends_{};
};

// "12 Martie 2008" (day without a leading zero); empty for Null or an unreadable date.
QString dataCerereText(const QVariant& data);
// Street, then ", nr. " and the number, each part only when it is not empty.
QString adresaText(const QVariant& strada, const QVariant& nr);
// A number or amount in its plain form: no fixed decimals, no leading zeros; empty for Null.
QString numberText(const QVariant& value);
QString amountText(const QVariant& value);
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
    QHash<int, QString> stateTexts_;
};

}  // namespace mainwindow
