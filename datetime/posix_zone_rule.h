#pragma once
// A POSIX TZ rule: standard time, and optionally daylight time with the days and times on which
// it starts and ends each year. TZ may hold one (EST5EDT,M3.2.0,M11.1.0); so does the footer of
// a TZif file, for the times after its last stored transition.
//
//   std offset [dst [offset] [,start[/time],end[/time]]]
//   std, dst  three or more letters, or <...> of three or more letters, digits, "+" and "-"
//   offset    [+|-]hh[:mm[:ss]] west of Greenwich (EST5 is five hours behind); hours above 24
//             read as 24, minutes and seconds above 59 as 59, as the C library reads them;
//             daylight time without an offset is one hour ahead of standard time
//   start/end Jn (day 1..365, 29 February never counted), n (day 0..365 from 1 January,
//             29 February counted) or Mm.w.d (month 1..12, week 1..5 where 5 is the last,
//             weekday 0..6 from Sunday); time [+|-]hh[:mm[:ss]] of local time, hours -167..167
//             (RFC 8536), 02:00 when left out; a missing rule is the US one, M3.2.0 or M11.1.0
//
// Here offsets are seconds east of Greenwich, the opposite sign of the text. Times are seconds
// since 1970-01-01 00:00 UTC without leap seconds. Nothing raises: a text that is not a rule
// reads as none, and a daylight part whose rule cannot be read is left out (standard time all
// year), as text after a complete rule is ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

struct PosixZoneRule {
    struct Time {
        std::string abbreviation;
        std::int32_t utcOffset = 0;  // seconds east, within ±(24:59:59), or (unwritten daylight
                                     // offset) an hour east of a standard offset within it
    };
    struct Change {
        enum class Form { Julian, DayOfYear, MonthWeekDay };  // Jn, n, Mm.w.d
        Form form = Form::MonthWeekDay;
        int day = 0;    // Jn: 1..365; n: 0..365; Mm.w.d: weekday 0..6, Sunday 0
        int month = 0;  // Mm.w.d: 1..12
        int week = 0;   // Mm.w.d: 1..5
        std::int32_t time = 7200;  // seconds after the day's local midnight, within ±167 hours
    };
    struct Daylight {
        Time time;
        Change start;  // in standard time
        Change end;    // in daylight time
    };

    Time standard;
    std::optional<Daylight> daylight;
};

// The rule a text holds, or none when it has no standard name followed by an offset.
std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text);

// The standard-time name a text begins with, by the same reading ("Nowhere" for "Nowhere/Else"),
// or "" when it begins with none.
std::string PosixZoneName(std::string_view text);

// Whether daylight time is in force at an instant by a rule with daylight time: the latest
// start at or before it is no earlier than the latest end (a start and an end at the same
// instant leave daylight time on, as daylight time all year needs).
bool IsDaylightAt(const PosixZoneRule::Daylight& daylight, std::int32_t standardOffset, std::int64_t instant);

// When the change takes effect in a year, in UTC; offset is the one in force before it.
std::int64_t ChangeInstant(const PosixZoneRule::Change& change, std::int32_t offset, std::int64_t year);

}  // namespace quillory
