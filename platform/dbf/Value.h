// What goes into a field of a dBASE record: text, an exact decimal number, a date, a logical,
// or nothing (the field's blank).
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <variant>

namespace dbf {

// units / 10^scale, exactly: money travels without binary rounding (an amount of
// ten-thousandths is {raw, 4}).
struct Decimal {
    int64_t units = 0;
    int scale = 0;

    static constexpr Decimal whole(int64_t n) { return Decimal{n, 0}; }
    bool operator==(const Decimal& o) const;  // by value: {150, 1} == {15, 0}
};

using Value = std::variant<std::monostate, QString, Decimal, QDate, bool>;

}  // namespace dbf
