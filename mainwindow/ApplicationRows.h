// One row of the main list from one Cereri record: the thirteen column texts and the colour of
// the row by the application's state.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/RecordSet.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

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
enum class RowColour { Unchanged, Red, Black };
RowColour colourForState(const QVariant& stare);

struct ApplicationRow {
    int cerereId = 0;
    int familieId = 0;
    std::array<QString, ColumnCount> columns;
    // Without the applicant the columns Solicitant and CNP are not written: a new row leaves them
    // empty, a rewritten row keeps what it had.
    bool applicantFound = false;
    RowColour colour = RowColour::Unchanged;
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

// Reads the rows of one list fill. It keeps its look-up statements prepared and the texts of
// the states loaded, so a long list costs a few indexed reads per row.
class ApplicationRowReader {
public:
    // For a long fill (`rows` above a few thousand) the applicants and families are read in one
    // pass each instead of one look-up per row.
    explicit ApplicationRowReader(db::Database& database, int rows = 1);

    // The row for the current record of a Cereri record set. Throws db::DbException when the
    // row cannot be written: no family row, a Null state or a state without its text.
    ApplicationRow read(const db::RecordSet& cereri);

private:
    struct Applicant {
        QVariant nume, prenume, cnp;
    };
    struct Family {
        QVariant strada, nr;
    };
    // The row whose columns start at `first`.
    static Applicant applicantAt(const db::Query& query, int first);
    static Family familyAt(const db::Query& query, int first);
    std::optional<Applicant> applicant(const QVariant& membruId);
    std::optional<Family> family(const QVariant& familieId);

    db::Query applicant_;
    db::Query family_;
    bool preloaded_ = false;
    QHash<int, Applicant> applicants_;
    QHash<int, Family> families_;
    QHash<int, QString> stateTexts_;
};

}  // namespace mainwindow
