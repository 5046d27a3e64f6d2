// One-off repairs and conversions of stored data that an older database needs after an upgrade
// of the program. Each command runs in one transaction and returns how many rows it changed;
// a database error leaves nothing half done and reaches the caller as db::DbException.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <array>
#include <exception>

namespace core::maintenance {

struct PurgeCounts {
    int adeverinte = 0;
    int locuinte = 0;
};

// Deletes supporting documents and dwellings whose application no longer exists (an empty
// CerereID matches no application).
PurgeCounts purgeOrphans(db::Database& database);

// Approved applications (Stare 2) filed in the working month get DataStare = DataCerere. Without
// `overwrite` only those whose DataStare is empty (or the engine's zero date) are touched.
int dateApprovedStates(db::Database& database, int luna, int an, bool overwrite);

// The four passes from the older relation numbering to the current one (3->2, 4->3, 5->4,
// 6->5), in that order, so that a row moves at most once. The run is recorded in the
// database: a second run would move pupils to partners, so it is refused.
std::array<int, 4> convertRelationCodes(db::Database& database);
bool relationCodesConverted(db::Database& database);

// Applications without a decision (Stare 1) become approved (Stare 2).
int approveWithoutDecision(db::Database& database);

// Every application gets Plata = Cuantum.
int copyCuantumToPlata(db::Database& database);

// Thrown by convertRelationCodes when the conversion has already run on this database.
class AlreadyConverted : public std::exception {
public:
    const char* what() const noexcept override { return "relation codes already converted"; }
};

}  // namespace core::maintenance
