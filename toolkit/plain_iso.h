#pragma once
// The plain ISO forms streams of moments are made of, read straight, without the date reader's
// grammar: 2026-12-16, 2026-12-16 14:30 (T, t or one blank between), then :ss and a fraction
// (. or ,; its first three digits count). Years 1 to 9999, the days their months have, hours
// 0 to 23, minutes and seconds 0 to 59. Anything else is none, left to the grammar, which reads
// it or says what is wrong (date_reader.h reads these forms so before its grammar, and gives
// the same values). Texts of bytes or of UTF-16 alike.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "datetime/civil_calendar.h"
#include "datetime/date_time.h"

namespace quillory {

struct PlainIsoMoment {
    std::int64_t count;  // the millisecond count (date_time.h): 1 January 0001 00:00 is 86400000
    bool hasTime;
};

// Position by position, without a call a character: a stream reads millions of these.
template <class Char>
std::optional<PlainIsoMoment> ReadPlainIso(std::basic_string_view<Char> t) {
    const std::size_t size = t.size();
    // The digit's value, or 10 and above for any other character.
    const auto at = [&t](std::size_t i) -> unsigned {
        return static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(t[i])) - unsigned{'0'};
    };
    const auto two = [&](std::size_t i) -> int { return static_cast<int>(at(i) * 10 + at(i + 1)); };
    const auto digits = [&](std::size_t i, std::size_t n) {
        bool all = true;
        for (std::size_t k = i; k < i + n; ++k) all &= at(k) < 10;
        return all;
    };
    if (size < 10 || !digits(0, 4) || t[4] != Char('-') || !digits(5, 2) || t[7] != Char('-') || !digits(8, 2))
        return std::nullopt;
    const int year = two(0) * 100 + two(2), month = two(5), day = two(8);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, IsLeapYear(year)))
        return std::nullopt;
    std::int64_t count = DayOf(year, month, day).dayNumber() * kMsPerDay;
    if (size == 10) return PlainIsoMoment{count, false};
    // T or one blank, hh:mm, then :ss and a fraction or nothing.
    if (size < 16 || !(t[10] == Char('T') || t[10] == Char('t') || t[10] == Char(' ')) || !digits(11, 2) ||
        t[13] != Char(':') || !digits(14, 2))
        return std::nullopt;
    const int hour = two(11), minute = two(14);
    int second = 0, millisecond = 0;
    if (size > 16) {
        if (size < 19 || t[16] != Char(':') || !digits(17, 2)) return std::nullopt;
        second = two(17);
        if (size > 19) {
            if ((t[19] != Char('.') && t[19] != Char(',')) || size < 21) return std::nullopt;
            for (std::size_t k = 20; k < size; ++k) {
                if (at(k) >= 10) return std::nullopt;
                if (k < 23) millisecond = millisecond * 10 + static_cast<int>(at(k));
            }
            for (std::size_t k = size; k < 23; ++k) millisecond *= 10;  // ".5" is 500
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    count += hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + millisecond;
    return PlainIsoMoment{count, true};
}

}  // namespace quillory
