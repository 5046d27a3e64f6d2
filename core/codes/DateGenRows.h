// The DateGen rows of every code set, as a new database carries them, and the twelve rows that the
// schema upgrade adds to any database that lacks them.
#pragma once

#include <span>

namespace core::codes {

struct RandDateGen {
    const char* denumire;  // category name, the same on every row of a set
    int tip;
    int dataId;
    const char* continut;
    int ordine;
};

// Every row of every set, grouped by Tip, in display order.
std::span<const RandDateGen> randuriDateGen();

// The rows that the upgrade inserts when their (Tip, DataID) is missing, in the order it tests them.
std::span<const RandDateGen> randuriSeedDateGen();

}  // namespace core::codes
