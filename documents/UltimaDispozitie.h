// Which of an application's decision rows is its decision: the one that applies latest (the
// greatest DinData), and of rows from the same date the one added last. The bulk generation adds
// a row for each new month, so the row that the editor shows and changes is the row that the
// decision document and the decisions in batch print.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace documents {

// A WHERE condition on Dispozitii that keeps only the application's decision row; it takes one
// parameter, the CerereID.
QString ConditieUltimaDispozitie();

// The DispozitieID of the application's decision row, with its action; nothing when the
// application has no decision.
std::optional<int> UltimaDispozitie(db::Database& baza, int32_t CerereID, QVariant* actiune = nullptr);

}  // namespace documents
