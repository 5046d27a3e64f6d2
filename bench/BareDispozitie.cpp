/*
 * Rebuilds the decision document without Qt's SQL layer. A template is split into a preamble and a
 * body. For each application, BareDecisionFill reads the town hall, the code texts and four
 * prepared queries, then passes every value through fillPlaceholders, which writes it as RTF text.
 * assembleBare joins the filled bodies into one document. Construct BareDecisionFill on an open
 * connection and keep it alive while fill runs, since its statements belong to that connection.
 */
#include "BareDispozitie.h"

#include "BenchSupport.h"

#include <QFile>
#include <array>
#include <cctype>
#include <ctime>

namespace bench {

namespace {

// readBareTemplate searches for the last occurrence of this text. Everything up to and including
// it is the preamble, and the body starts right after it.
const char* const ListMarker = "{\\pntxta )}}";

std::string text(sqlite3_stmt* st, int column)
{
    return std::string(columnText(st, column), size_t(sqlite3_column_bytes(st, column)));
}

// A whole number column as the documents write it; "" for Null.
std::string number(sqlite3_stmt* st, int column)
{
    return sqlite3_column_type(st, column) == SQLITE_NULL ? std::string()
                                                          : std::to_string(sqlite3_column_int64(st, column));
}

// An amount column as the documents write it; "" for Null.
std::string amount(sqlite3_stmt* st, int column)
{
    return sqlite3_column_type(st, column) == SQLITE_NULL ? std::string() : amountText(sqlite3_column_int64(st, column));
}

// An ISO date column ("2008-03-10", with or without a time) as "10.03.2008"; "" otherwise.
std::string date(sqlite3_stmt* st, int column)
{
    // Only the first ten characters are read, so any time part is ignored. For example,
    // "2008-03-10 12:00" gives year 2008, month 3, day 10.
    const std::string t = text(st, column);
    if (t.size() < 10 || t[4] != '-' || t[7] != '-')
        return {};
    return dayMonthYear(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
}

// The text of a code, lower case; "" for Null or a code without its text.
std::string codeText(const std::vector<std::pair<sqlite3_int64, std::string>>& texts, sqlite3_stmt* st, int column)
{
    if (sqlite3_column_type(st, column) == SQLITE_NULL)
        return {};
    const sqlite3_int64 code = sqlite3_column_int64(st, column);
    for (const auto& [c, t] : texts)
        if (c == code)
            return t;
    return {};
}

// The ASCII letter a Romanian letter stands on, for readers that cannot show it; "?" otherwise.
char fallback(char16_t u)
{
    static const std::array<std::pair<char16_t, char>, 14> letters = {{
        {0x103, 'a'}, {0x102, 'A'}, {0xE2, 'a'}, {0xC2, 'A'}, {0xEE, 'i'}, {0xCE, 'I'}, {0x219, 's'},
        {0x218, 'S'}, {0x15F, 's'}, {0x15E, 'S'}, {0x21B, 't'}, {0x21A, 'T'}, {0x163, 't'}, {0x162, 'T'},
    }};
    for (const auto& [letter, base] : letters)
        if (letter == u)
            return base;
    return '?';
}

// Plain UTF-8 text as RTF text: "\", "{" and "}" escaped, line ends and tabs as control words,
// other control characters dropped, and every character outside ASCII as a Unicode escape.
std::string rtf(const std::string& utf8)
{
    std::string out;
    bool inUnicode = false;
    const auto escape = [&](char16_t unit) {
        if (!inUnicode)
            out += "{\\uc1";
        inUnicode = true;
        out += "\\u" + std::to_string(int(int16_t(unit))) + fallback(unit);
    };
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80) {
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
            char32_t cp = c & (0x3F >> extra);
            for (int k = 1; k <= extra && i + size_t(k) < utf8.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
            // When a sequence is cut short at the end of the text, i moves past the end and the
            // loop stops with the bits read so far.
            i += size_t(extra) + 1;
            // A code point beyond 16 bits is written as two surrogate escapes, a high one and then
            // a low one, in the same way as UTF-16.
            if (cp >= 0x10000) {
                escape(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
                escape(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                escape(char16_t(cp));
            }
            continue;
        }
        if (inUnicode)
            out += '}';
        inUnicode = false;
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '\r':
            // A CR LF pair becomes a single \line, so it does not produce two line breaks.
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            out += "\\line ";
            break;
        case '\n': out += "\\line "; break;
        case '\t': out += "\\tab "; break;
        default:
            // The other control characters below 0x20 are left out.
            if (c >= 0x20)
                out += char(c);
        }
        ++i;
    }
    if (inUnicode)
        out += '}';
    return out;
}

// Returns each code's text in Ordine order. Rows with a Null code are skipped. When a code
// repeats, its first text is kept. Each text is lowered byte by byte with std::tolower.
std::vector<std::pair<sqlite3_int64, std::string>> lowerCaseCodes(sqlite3* db, int tip)
{
    std::vector<std::pair<sqlite3_int64, std::string>> texts;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT DataID, Continut FROM DateGen WHERE Tip = ? ORDER BY Ordine, DataID", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, tip);
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL)
            continue;
        const sqlite3_int64 code = sqlite3_column_int64(st, 0);
        bool known = false;
        for (const auto& t : texts)
            known = known || t.first == code;
        if (known)
            continue;
        std::string t = text(st, 1);
        for (char& ch : t)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        texts.emplace_back(code, t);
    }
    sqlite3_finalize(st);
    return texts;
}

// Returns null when the SQL does not prepare, after printing the reason.
sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare: %s: %s\n", sql, sqlite3_errmsg(db));
    return st;
}

// Runs a statement of one integer parameter; true when a row came (the statement stands on it).
bool row(sqlite3_stmt* st, sqlite3_int64 parameter)
{
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, parameter);
    return sqlite3_step(st) == SQLITE_ROW;
}

}  // namespace

std::string today()
{
    // tm_year counts from 1900 and tm_mon counts from zero, which is why both are adjusted.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return dayMonthYear(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Each value is escaped once, before the scan starts. The starts table holds the first byte of
// every marker, so at most places no marker is compared at all. Text that has been replaced is
// never scanned again. Markers that only share a start do not collide: at "#NrC#", the marker
// "#Nr#" compares "#NrC" and fails, so only "#NrC#" matches.
std::string fillPlaceholders(const std::string& body, const std::vector<BarePlaceholder>& values)
{
    std::vector<std::string> escaped;
    std::array<bool, 256> starts{};
    for (const BarePlaceholder& p : values) {
        escaped.push_back(rtf(p.value));
        if (!p.marker.empty())
            starts[static_cast<unsigned char>(p.marker[0])] = true;
    }
    std::string out;
    // The estimate leaves room for values that are longer than their markers.
    out.reserve(body.size() + body.size() / 4);
    for (size_t i = 0; i < body.size();) {
        bool replaced = false;
        if (starts[static_cast<unsigned char>(body[i])]) {
            for (size_t k = 0; k < values.size(); ++k) {
                const std::string& marker = values[k].marker;
                if (!marker.empty() && body.compare(i, marker.size(), marker) == 0) {
                    out += escaped[k];
                    i += marker.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += body[i++];
    }
    return out;
}

bool readBareTemplate(const QString& path, BareTemplate& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const std::string t(bytes.constData(), size_t(bytes.size()));
    // The preamble ends at the last marker, even if the file has several.
    const size_t marker = t.rfind(ListMarker);
    if (marker == std::string::npos)
        return false;
    const size_t bodyStart = marker + std::char_traits<char>::length(ListMarker);
    // The last closing brace is taken to be the document's own, so it is kept out of the body.
    // assembleBare adds it back once. When no brace follows the marker, the body runs to the end
    // of the file.
    const size_t close = t.rfind('}');
    out.preamble = t.substr(0, bodyStart);
    out.body = close != std::string::npos && close >= bodyStart ? t.substr(bodyStart, close - bodyStart) : t.substr(bodyStart);
    return true;
}

BareDecisionFill::BareDecisionFill(sqlite3* db)
{
    sqlite3_stmt* townHall = prepare(db, "SELECT Judet, CodFiscal, Localitate, Primar, Secretar FROM DatePrimarie");
    // Only the first town hall row is read. When there is none, these five texts stay empty.
    if (sqlite3_step(townHall) == SQLITE_ROW) {
        judet_ = text(townHall, 0);
        codFiscal_ = text(townHall, 1);
        localitate_ = text(townHall, 2);
        primar_ = text(townHall, 3);
        secretar_ = text(townHall, 4);
    }
    sqlite3_finalize(townHall);
    payments_ = lowerCaseCodes(db, 12);
    residences_ = lowerCaseCodes(db, 31);
    decision_ = prepare(db, "SELECT Actiune, DinData, TipPlata, LocPlata, PerioadaPlata, Motiv, NrDisp, DataDisp, "
                            "TipDomiciliu FROM Dispozitii WHERE CerereID = ? ORDER BY DispozitieID LIMIT 1");
    application_ = prepare(db, "SELECT NrCerere, DataCerere, Plata, MembruID1, FamilieID FROM Cereri WHERE CerereID = ?");
    titular_ = prepare(db, "SELECT Nume, Prenume, CNP FROM Membrii WHERE MembruID = ?");
    family_ = prepare(db, "SELECT Localitate, Strada, Nr, Sc, Ap FROM Familii WHERE FamilieID = ?");
}

// Statements that failed to prepare are null, and finalizing a null statement does nothing.
BareDecisionFill::~BareDecisionFill()
{
    for (sqlite3_stmt* st : {decision_, application_, titular_, family_})
        sqlite3_finalize(st);
}

bool BareDecisionFill::fill(sqlite3_int64 cerereId, const std::string& body, std::string& out)
{
    // Without a decision row, the function returns before it writes to out. A missing application,
    // titular or family only leaves that row's placeholders empty.
    if (!row(decision_, cerereId))
        return false;
    const bool haveApplication = row(application_, cerereId);
    // When there is no application, the titular and family ids are 0, and their lookups run with
    // 0.
    const sqlite3_int64 titular = haveApplication ? sqlite3_column_int64(application_, 3) : 0;
    const sqlite3_int64 family = haveApplication ? sqlite3_column_int64(application_, 4) : 0;
    const bool haveTitular = row(titular_, titular);
    const bool haveFamily = row(family_, family);
    // Reads a column only when its statement produced a row, and gives "" otherwise.
    const auto of = [](bool have, sqlite3_stmt* st, int column, std::string (*read)(sqlite3_stmt*, int)) {
        return have ? read(st, column) : std::string();
    };

    const std::string cnp = of(haveTitular, titular_, 2, text);
    std::string address = of(haveFamily, family_, 0, text);
    // Each part is added only when it is not empty. For example, Localitate "X", Strada "Y", Nr
    // "3" with empty Sc and Ap give "X, str. Y, nr. 3".
    const std::pair<const char*, int> parts[] = {{", str. ", 1}, {", nr. ", 2}, {", sc. ", 3}, {", ap. ", 4}};
    for (const auto& [lead, column] : parts) {
        const std::string part = of(haveFamily, family_, column, text);
        if (!part.empty())
            address += lead + part;
    }
    // A first CNP digit of 1, 3, 5 or 7 chooses "domnului". Any other digit, or an empty CNP,
    // chooses "doamnei".
    const bool male = !cnp.empty() && cnp[0] >= '1' && cnp[0] <= '7' && (cnp[0] - '0') % 2 == 1;
    out = fillPlaceholders(body, {
                                     {"#COD#", ""},
                                     {"#Judet#", judet_},
                                     {"#CodFiscal#", codFiscal_},
                                     {"#Localitate#", localitate_},
                                     {"#Primar#", primar_},
                                     {"#secretar#", secretar_},
                                     {"#NrC#", of(haveApplication, application_, 0, number)},
                                     {"#DataC#", of(haveApplication, application_, 1, date)},
                                     {"#suma#", of(haveApplication, application_, 2, amount)},
                                     {"#Nume#", of(haveTitular, titular_, 0, text) + ' ' + of(haveTitular, titular_, 1, text)},
                                     {"#sex#", male ? "domnului" : "doamnei"},
                                     {"#cnp#", cnp},
                                     {"#Adresa#", address},
                                     {"#DinData#", date(decision_, 1)},
                                     {"#TipPlata#", codeText(payments_, decision_, 2)},
                                     {"#PlataDet#", text(decision_, 3)},
                                     {"#PerPl#", text(decision_, 4)},
                                     {"#Motiv#", text(decision_, 5)},
                                     {"#Nr#", number(decision_, 6)},
                                     {"#DataDisp#", date(decision_, 7)},
                                     {"#tipdom#", codeText(residences_, decision_, 8)},
                                     {"#Data#", today()},
                                 });
    return true;
}

// Bodies are separated by a page break and the closing brace is added once at the end. With no
// bodies, the result is the preamble followed by "}".
std::string assembleBare(const std::string& preamble, const std::vector<std::string>& bodies)
{
    std::string out = preamble;
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i > 0)
            out += "\\page ";
        out += bodies[i];
    }
    out += '}';
    return out;
}

}  // namespace bench
