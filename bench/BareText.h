// The texts the program shows, written bare: plain C++ over the values SQLite's C library gives,
// with no Qt, so that a bare run builds what the program's lists and reports show and can be
// compared with them.
#pragma once

#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bench {

// The column's text as the engine gives it ("" for Null); valid until the next step.
std::string_view columnView(sqlite3_stmt* statement, int column);

// An amount in ten-thousandths: the units, then the decimals it has without trailing zeros,
// after `point`.
std::string amountText(sqlite3_int64 raw, char point = '.');
// "10.03.2008".
std::string dayMonthYear(int year, int month, int day);

// The date at the start of an ISO text ("2008-03-10", with or without a time); false when it
// holds no valid date.
bool isoDate(std::string_view text, int& year, int& month, int& day);
// An ISO date column as "10.03.2008"; "" for Null or anything that is no date.
std::string dateColumn(sqlite3_stmt* statement, int column);

// Hours as the lists write them: whole hours and quarters exactly, anything else with seven
// significant digits; `point` before the decimals.
std::string hoursText(double hours, char point = '.');
// Hours at four decimals, in ten-thousandths.
sqlite3_int64 hoursRaw(double hours);
// An amount in ten-thousandths divided by eight, half away from zero (hours to days).
sqlite3_int64 eighth(sqlite3_int64 raw);
// An amount in ten-thousandths to whole cents, half to even.
sqlite3_int64 centsHalfEven(sqlite3_int64 raw);

// The Romanian name of a month, 1 to 12.
const char* monthName(int month);

// The texts of a code set (DateGen of `tip`), the first text of a code kept, as the program
// reads them. Throws std::runtime_error when the statement fails.
std::unordered_map<sqlite3_int64, std::string> codeTexts(sqlite3* db, int tip);

// A row of a report built cell by cell, the cells joined by TABs; take() gives it without the
// empty cells at its end.
class TabRow {
public:
    TabRow& operator<<(std::string_view cell)
    {
        if (!first_)
            text_ += '\t';
        first_ = false;
        text_ += cell;
        return *this;
    }
    std::string take()
    {
        while (!text_.empty() && text_.back() == '\t')
            text_.pop_back();
        return std::move(text_);
    }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace bench
