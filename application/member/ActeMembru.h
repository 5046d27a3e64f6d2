// The supporting documents of a member as rows of the documents grid, and back: the loading of
// a member's records into rows and the turning of rows into records, kept apart from the grid
// so that they run without a window.
#pragma once

#include "core/routines/Membru.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace application {

// One row of the documents grid, column by column.
struct RandAct {
    QString AdevID;     // column 1, hidden; never read back
    QString TipText;    // column 2, the type's text
    QString TipCod;     // column 2, the type's code kept apart from its text; empty when none
    QString NrAdev;     // column 3
    QDate DataAdev;     // column 4
    QDate DataDep;      // column 5
    QDate DataExp;      // column 6
    bool operator==(const RandAct&) const = default;
};

// The document types (the DateGen set TipAdeverinta) in their order: code and text as stored.
QList<std::pair<int, QString>> TipuriActe(db::Database& baza);
// The text of one document type; empty when the code has no row or its text is missing.
QString TextTipAct(db::Database& baza, int cod);

// One row per record, in the records' order; the type's text comes from `textTip`.
std::vector<RandAct> LoadActe(const core::ListaAdeverinte& acte, const std::function<QString(int)>& textTip);

// The member's documents become the rows, in order: a row without a type is a document of type
// 0; a row with nothing in it (no type, no number, no date) is left out. The identifier is
// always 0.
void SaveActe(core::Membru& membru, const std::vector<RandAct>& randuri);

}  // namespace application
