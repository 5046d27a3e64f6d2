// The decision document written bare, in plain C++ over SQLite's C library, for the benches
// that set the program's decisions beside it: the template split as the program splits it, the
// same queries for an application, the same placeholders filled with the same texts (RTF
// escapes included) in one pass over the body, and the document assembled the same way, so that
// the bare document can be compared with the program's byte for byte.
#pragma once

#include "BareText.h"

#include <QString>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace bench {

// The decision template: the preamble up to and including its last list-text marker, the body
// after it up to its last closing brace. False when the file cannot be read or has no marker.
struct BareTemplate {
    std::string preamble;
    std::string body;
};
bool readBareTemplate(const QString& path, BareTemplate& out);

// A placeholder and its value as plain UTF-8 text.
struct BarePlaceholder {
    std::string marker;
    std::string value;
};
// The body with every placeholder replaced by its value as RTF text, in one pass: at each place
// the first placeholder of the table that starts there.
std::string fillPlaceholders(const std::string& body, const std::vector<BarePlaceholder>& values);
// Today as the documents write it.
std::string today();

// The fill of decisions on an open connection: the town hall and the code texts read once, the
// queries of an application prepared once.
class BareDecisionFill {
public:
    explicit BareDecisionFill(sqlite3* db);
    ~BareDecisionFill();
    BareDecisionFill(const BareDecisionFill&) = delete;
    BareDecisionFill& operator=(const BareDecisionFill&) = delete;

    // The body filled for the application; false, with `out` untouched, when it has no decision.
    bool fill(sqlite3_int64 cerereId, const std::string& body, std::string& out);

private:
    std::string judet_, codFiscal_, localitate_, primar_, secretar_;
    std::vector<std::pair<sqlite3_int64, std::string>> payments_, residences_;
    sqlite3_stmt* decision_ = nullptr;
    sqlite3_stmt* application_ = nullptr;
    sqlite3_stmt* titular_ = nullptr;
    sqlite3_stmt* family_ = nullptr;
};

// The document: the preamble, the bodies separated by page breaks, the closing brace.
std::string assembleBare(const std::string& preamble, const std::vector<std::string>& bodies);

}  // namespace bench
