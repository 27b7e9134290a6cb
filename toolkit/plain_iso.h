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

namespace plain_iso_detail {

// The digit's value, or 10 and above for any other character.
template <class Char>
unsigned digit(Char c) {
    return static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c)) - unsigned{'0'};
}

template <class Char>
bool digits(const Char* t, std::size_t n) {
    bool all = true;
    for (std::size_t k = 0; k < n; ++k) all &= digit(t[k]) < 10;
    return all;
}

template <class Char>
int two(const Char* t) {
    return static_cast<int>(digit(t[0]) * 10 + digit(t[1]));
}

}  // namespace plain_iso_detail

// The date of the first ten characters (there must be ten), "2026-12-16": its millisecond count
// at midnight, or none. Position by position, without a call a character: a stream reads
// millions of these.
template <class Char>
std::optional<std::int64_t> ReadPlainIsoDate(const Char* t) {
    using namespace plain_iso_detail;
    if (!digits(t, 4) || t[4] != Char('-') || !digits(t + 5, 2) || t[7] != Char('-') || !digits(t + 8, 2))
        return std::nullopt;
    const int year = two(t) * 100 + two(t + 2), month = two(t + 5), day = two(t + 8);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, IsLeapYear(year)))
        return std::nullopt;
    return DayOf(year, month, day).dayNumber() * kMsPerDay;
}

// What follows the date: nothing (0), or T, t or one blank, hh:mm, then :ss and a fraction or
// nothing: the milliseconds of the day; -1 for any other text.
template <class Char>
std::int64_t ReadPlainIsoTime(std::basic_string_view<Char> t) {
    using namespace plain_iso_detail;
    const std::size_t size = t.size();
    if (size == 0) return 0;
    if (size < 6 || !(t[0] == Char('T') || t[0] == Char('t') || t[0] == Char(' ')) || !digits(t.data() + 1, 2) ||
        t[3] != Char(':') || !digits(t.data() + 4, 2))
        return -1;
    const int hour = two(t.data() + 1), minute = two(t.data() + 4);
    int second = 0, millisecond = 0;
    if (size > 6) {
        if (size < 9 || t[6] != Char(':') || !digits(t.data() + 7, 2)) return -1;
        second = two(t.data() + 7);
        if (size > 9) {
            if ((t[9] != Char('.') && t[9] != Char(',')) || size < 11) return -1;
            for (std::size_t k = 10; k < size; ++k) {
                if (digit(t[k]) >= 10) return -1;
                if (k < 13) millisecond = millisecond * 10 + static_cast<int>(digit(t[k]));
            }
            for (std::size_t k = size; k < 13; ++k) millisecond *= 10;  // ".5" is 500
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return -1;
    return hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + millisecond;
}

template <class Char>
std::optional<PlainIsoMoment> ReadPlainIso(std::basic_string_view<Char> t) {
    if (t.size() < 10) return std::nullopt;
    const std::optional<std::int64_t> date = ReadPlainIsoDate(t.data());
    if (!date) return std::nullopt;
    const std::int64_t time = ReadPlainIsoTime(t.substr(10));
    if (time < 0) return std::nullopt;
    return PlainIsoMoment{*date + time, t.size() > 10};
}

}  // namespace quillory
