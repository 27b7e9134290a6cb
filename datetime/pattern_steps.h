#pragma once
// A date pattern read into steps: everything that depends on the pattern alone (token kinds
// and lengths, minutes after an h, the 12-hour form) is decided once here, so that rendering a
// value is a short loop over the steps. The pattern language is described in date_format.h;
// DatePattern compiles its program from them, and this reader raises nothing.
//
// Steps refer to the pattern by position, so the pattern's text must outlive them. The steps
// that render the record's own patterns (ShortDate ... DateAndTime) are left to the renderer,
// which reads those patterns as steps of their own.

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillory::pattern_steps {

enum class Step : std::uint8_t {
    Text,  // pattern[at, at + length), copied
    DateSeparator,
    TimeSeparator,
    Day,  // at least `width` digits, as are the other numbers
    ShortDayName,
    LongDayName,
    Month,
    ShortMonthName,
    LongMonthName,
    Year,     // modulo 100 when width is 2
    EraYear,  // likewise; the full year when width is 0
    EraName,
    Hour,
    Hour12,
    Minute,
    Second,
    Millisecond,
    Marker,        // pattern[at, at + width) before noon, pattern[at + length, ...) after
    RecordMarker,  // TimeAMString / TimePMString
    // The record's own patterns: rendered from the caller's pattern only, never from theirs.
    ShortDate,
    LongDate,
    ShortTime,
    LongTime,
    DateAndTime,  // ShortDate, then " " and LongTime when the hour, minute or second is not 0
};

struct Op {
    Step step;
    std::uint8_t width = 0;
    std::uint32_t at = 0;
    std::uint32_t length = 0;
};

using Ops = std::vector<Op>;

// Appends the steps of `pattern` to `ops`. An empty pattern gives no steps (the callers render
// it as "C").
void ReadSteps(std::u16string_view pattern, Ops& ops);

}  // namespace quillory::pattern_steps
