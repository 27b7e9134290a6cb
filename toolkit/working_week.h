#pragma once
// The working week: which of the seven weekdays are working days.
//
// Model: a set of weekdays kept as 7 bits, bit 0 = Monday .. bit 6 = Sunday, the ISO numbering
// 1 = Monday .. 7 = Sunday that Qt's days of the week share. The default of the user's locale is
// read by a service and handed in; the toolkit assumes none. Six-day weeks, Friday-and-Saturday
// weekends and even an empty week are all valid sets.
//
// The counts take serial days (toolkit/serial_days.h) and work in constant time: whole weeks by
// multiplication, the remaining days of a part week from the bits. Nothing here raises.

#include <bit>
#include <cstdint>

#include "toolkit/serial_days.h"

namespace quillory {

class WorkingWeek {
public:
    constexpr WorkingWeek() = default;  // no working day

    // Bit 0 = Monday .. bit 6 = Sunday; higher bits are dropped.
    static constexpr WorkingWeek FromBits(unsigned bits) { return WorkingWeek(static_cast<std::uint8_t>(bits & 0x7F)); }
    static constexpr WorkingWeek MondayToFriday() { return FromBits(0x1F); }

    constexpr std::uint8_t bits() const { return bits_; }
    constexpr int size() const { return std::popcount(bits_); }
    constexpr bool empty() const { return bits_ == 0; }

    // isoWeekday 1 = Monday .. 7 = Sunday; any other number is no working day.
    constexpr bool contains(int isoWeekday) const {
        return isoWeekday >= 1 && isoWeekday <= 7 && (bits_ >> (isoWeekday - 1) & 1) != 0;
    }
    constexpr WorkingWeek with(int isoWeekday, bool working) const {
        if (isoWeekday < 1 || isoWeekday > 7) return *this;
        const auto bit = static_cast<std::uint8_t>(1u << (isoWeekday - 1));
        return WorkingWeek(static_cast<std::uint8_t>(working ? bits_ | bit : bits_ & ~bit));
    }
    constexpr bool isWorkingDay(std::int32_t serialDay) const { return contains(IsoWeekdayOf(serialDay)); }

    friend constexpr bool operator==(WorkingWeek, WorkingWeek) = default;

private:
    constexpr explicit WorkingWeek(std::uint8_t bits) : bits_(bits) {}
    std::uint8_t bits_ = 0;
};

// The working weekdays from `first` to `last`, both included; 0 when `last` is before `first`.
std::int32_t WorkingWeekdaysIn(std::int32_t first, std::int32_t last, WorkingWeek week);

// The day after the `count`-th working weekday from `from` on (`from` counting as the first when
// it is one), so that WorkingWeekdaysIn(from, result - 1) == count; `from` itself for 0. The week
// must not be empty. No range check: the result may lie beyond the years 1..9999.
std::int64_t AfterWorkingWeekdays(std::int64_t from, std::int64_t count, WorkingWeek week);

// The mirror image: the `count`-th working weekday counted back from `before - 1`, so that
// WorkingWeekdaysIn(result, before - 1) == count; `before` itself for 0. The week must not be
// empty.
std::int64_t BeforeWorkingWeekdays(std::int64_t before, std::int64_t count, WorkingWeek week);

}  // namespace quillory
