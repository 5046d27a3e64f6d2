/*
 * Turns SQLite column values into the texts the program shows, in plain C++ with no Qt. Amounts
 * travel as signed 64-bit integers in ten-thousandths: eighth and centsHalfEven round them, and
 * amountText writes them. ISO dates are checked against the calendar by isoDate before
 * dayMonthYear writes them, and dateColumn joins the two over a statement column. The views
 * columnView gives point into the statement's current row, so codeTexts copies each text into a
 * std::string before stepping on.
 */
#include "BareText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bench {

std::string_view columnView(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // sqlite3_column_bytes is asked only after sqlite3_column_text, so it counts the bytes of the
    // text form the view points at.
    if (!text)
        return {};
    return {reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(statement, column))};
}

std::string amountText(sqlite3_int64 raw, char point)
{
    // The magnitude is taken in unsigned arithmetic, so even the most negative 64-bit value
    // negates without overflow.
    const unsigned long long magnitude = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : raw;
    std::string out = raw < 0 ? "-" : "";
    out += std::to_string(magnitude / 10000);
    // E.g. raw -12500: magnitude 12500, units "1", fraction 2500, written "2500" and trimmed to
    // "25", giving "-1.25"; raw 30000 gives "3" with no point.
    if (const unsigned long long fraction = magnitude % 10000; fraction != 0) {
        char digits[8];
        // The zero padding keeps the fraction's leading zeros: fraction 50 is written "0050" and
        // trimmed to "005", so raw 10050 gives "1.005".
        std::snprintf(digits, sizeof digits, "%04llu", fraction);
        std::string d = digits;
        while (d.back() == '0')
            d.pop_back();
        out += point;
        out += d;
    }
    return out;
}

std::string dayMonthYear(int year, int month, int day)
{
    char out[40];
    std::snprintf(out, sizeof out, "%02d.%02d.%d", day, month, year);
    return out;
}

bool isoDate(std::string_view text, int& year, int& month, int& day)
{
    // Only the first ten characters are read, so "2008-03-10 12:00" passes; the size test comes
    // first so the indexing stays inside the text.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return false;
    const auto digits = [&](size_t from, size_t count, int& out) {
        const char* begin = text.data() + from;
        const auto result = std::from_chars(begin, begin + count, out);
        // A field counts only if the number parsed fills its whole width, so a field with a stray
        // letter in it fails.
        return result.ec == std::errc() && result.ptr == begin + count;
    };
    if (!digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day) || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 and 2008 are leap years, 1900 is not, so "2008-02-29" passes and
    // "1900-02-29" fails.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string dateColumn(sqlite3_stmt* statement, int column)
{
    int year = 0, month = 0, day = 0;
    return isoDate(columnView(statement, column), year, month, day) ? dayMonthYear(year, month, day) : std::string();
}

std::string hoursText(double hours, char point)
{
    char out[40];
    const double quarters = hours * 4;
    // Whole hours print as integers only below 1e7, so the cast to long long stays in range;
    // larger whole values fall through to the %.7g branch.
    if (hours == std::trunc(hours) && std::fabs(hours) < 1e7 && !(hours == 0 && std::signbit(hours))) {
        std::snprintf(out, sizeof out, "%lld", static_cast<long long>(hours));
    } else if (quarters == std::trunc(quarters) && std::fabs(hours) * 100 < 1e7) {
        static const char* const fractions[] = {"", ".25", ".5", ".75"};
        const long long q = static_cast<long long>(std::fabs(quarters));
        std::snprintf(out, sizeof out, "%s%lld%s", hours < 0 ? "-" : "", q / 4, fractions[q % 4]);
    } else {
        std::snprintf(out, sizeof out, "%.7g", hours);
    }
    std::string text = out;
    // The separator is swapped after formatting, so it applies to every branch, %g included.
    for (char& c : text)
        if (c == '.')
            c = point;
    return text;
}

sqlite3_int64 hoursRaw(double hours)
{
    // llround rounds half away from zero: 1.23456 hours is 12345.6, stored as 12346.
    return std::llround(hours * 10000);
}

sqlite3_int64 eighth(sqlite3_int64 raw)
{
    const sqlite3_int64 magnitude = raw < 0 ? -raw : raw;
    // E.g. raw 12: 1 with remainder 4, and 8 >= 8 rounds up to 2; raw 11 gives 1; raw -12 gives
    // -2.
    const sqlite3_int64 result = magnitude / 8 + (2 * (magnitude % 8) >= 8 ? 1 : 0);
    return raw < 0 ? -result : result;
}

sqlite3_int64 centsHalfEven(sqlite3_int64 raw)
{
    const sqlite3_int64 magnitude = raw < 0 ? -raw : raw;
    sqlite3_int64 cents = magnitude / 100;
    const sqlite3_int64 rest = magnitude % 100;
    // E.g. 150 becomes 200 (odd 1 rounds up), 250 stays 200 (even 2 kept), 251 becomes 300; the
    // result stays in ten-thousandths, a multiple of 100.
    if (rest > 50 || (rest == 50 && cents % 2 == 1))
        ++cents;
    return raw < 0 ? -cents * 100 : cents * 100;
}

const char* monthName(int month)
{
    static const char* const names[] = {"Ianuarie", "Februarie", "Martie",     "Aprilie",   "Mai",       "Iunie",
                                        "Iulie",    "August",    "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

std::unordered_map<sqlite3_int64, std::string> codeTexts(sqlite3* db, int tip)
{
    sqlite3_stmt* st = nullptr;
    // Rows come in Ordine then DataID order and emplace leaves an existing key alone, so for a
    // repeated DataID the text of its lowest Ordine wins.
    if (sqlite3_prepare_v2(db, "SELECT DataID, Continut FROM DateGen WHERE Tip = ? ORDER BY Ordine, DataID", -1, &st,
                           nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_bind_int(st, 1, tip);
    std::unordered_map<sqlite3_int64, std::string> texts;
    while (sqlite3_step(st) == SQLITE_ROW)
        if (sqlite3_column_type(st, 0) != SQLITE_NULL)
            texts.emplace(sqlite3_column_int64(st, 0), std::string(columnView(st, 1)));  // the first of a code stays
    sqlite3_finalize(st);
    return texts;
}

}  // namespace bench
