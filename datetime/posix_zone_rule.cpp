#include "datetime/posix_zone_rule.h"

#include <algorithm>

#include "datetime/civil_calendar.h"

namespace quillory {
namespace {

constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
// The most hours of a change's time either way (RFC 8536).
constexpr std::int32_t kMaxChangeHours = 167;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool startsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

// A run of digits, at least one; values above a million read as a million (enough to be clamped
// or refused by every caller).
std::optional<std::int32_t> readNumber(std::string_view& text) {
    if (text.empty() || !isDigit(text.front())) return std::nullopt;
    std::int32_t value = 0;
    while (!text.empty() && isDigit(text.front())) {
        value = std::min(value * 10 + (text.front() - '0'), 1'000'000);
        text.remove_prefix(1);
    }
    return value;
}

struct Clock {
    std::int32_t hours, minutes = 0, seconds = 0;
};

// hh[:mm[:ss]]; a colon without digits after it is left unread, as sscanf leaves it.
std::optional<Clock> readClock(std::string_view& text) {
    const std::optional<std::int32_t> hours = readNumber(text);
    if (!hours) return std::nullopt;
    Clock clock{*hours};
    for (std::int32_t* part : {&clock.minutes, &clock.seconds}) {
        if (text.size() < 2 || text[0] != ':' || !isDigit(text[1])) break;
        text.remove_prefix(1);
        *part = *readNumber(text);
    }
    return clock;
}

// Three or more letters, or <...> of three or more letters, digits, "+" and "-".
std::optional<std::string> readName(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && isLetter(text[length])) ++length;
    if (length >= 3) {
        std::string name(text.substr(0, length));
        text.remove_prefix(length);
        return name;
    }
    if (!startsWith(text, '<')) return std::nullopt;
    std::size_t end = 1;
    while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]) || text[end] == '+' || text[end] == '-'))
        ++end;
    if (end == text.size() || text[end] != '>' || end - 1 < 3) return std::nullopt;
    std::string name(text.substr(1, end - 1));
    text.remove_prefix(end + 1);
    return name;
}

// [+|-]hh[:mm[:ss]] west of Greenwich, as seconds east, clamped as the C library clamps it:
// within ±(24 × 3600 + 59 × 60 + 59).
std::optional<std::int32_t> readOffset(std::string_view& text) {
    std::string_view rest = text;
    const bool east = startsWith(rest, '-');
    if (east || startsWith(rest, '+')) rest.remove_prefix(1);
    const std::optional<Clock> clock = readClock(rest);
    if (!clock) return std::nullopt;
    text = rest;
    const std::int32_t seconds =
        std::min(clock->hours, 24) * kSecondsPerHour + std::min(clock->minutes, 59) * 60 + std::min(clock->seconds, 59);
    return east ? seconds : -seconds;
}

// /[+|-]hh[:mm[:ss]] after the day of a change; 02:00 without it.
std::optional<std::int32_t> readChangeTime(std::string_view& text) {
    if (!startsWith(text, '/')) return 7200;
    text.remove_prefix(1);
    const bool negative = startsWith(text, '-');
    if (negative || startsWith(text, '+')) text.remove_prefix(1);
    const std::optional<Clock> clock = readClock(text);
    if (!clock || clock->hours > kMaxChangeHours || clock->minutes > 59 || clock->seconds > 59) return std::nullopt;
    const std::int32_t seconds = clock->hours * kSecondsPerHour + clock->minutes * 60 + clock->seconds;
    return negative ? -seconds : seconds;
}

// One change, after an optional comma (the C library takes the comma as optional, after early
// printings of the standard); an empty text is the US default of the start or the end.
std::optional<PosixZoneRule::Change> readChange(std::string_view& text, bool isStart) {
    using Form = PosixZoneRule::Change::Form;
    if (startsWith(text, ',')) text.remove_prefix(1);
    PosixZoneRule::Change change;
    if (text.empty()) {
        change.month = isStart ? 3 : 11;
        change.week = isStart ? 2 : 1;
        return change;
    }
    if (startsWith(text, 'J')) {
        text.remove_prefix(1);
        const std::optional<std::int32_t> day = readNumber(text);
        if (!day || *day < 1 || *day > 365) return std::nullopt;
        change.form = Form::Julian;
        change.day = *day;
    } else if (isDigit(text.front())) {
        const std::optional<std::int32_t> day = readNumber(text);
        if (*day > 365) return std::nullopt;
        change.form = Form::DayOfYear;
        change.day = *day;
    } else if (startsWith(text, 'M')) {
        text.remove_prefix(1);
        const std::optional<std::int32_t> month = readNumber(text);
        if (!month || *month < 1 || *month > 12 || !startsWith(text, '.')) return std::nullopt;
        text.remove_prefix(1);
        const std::optional<std::int32_t> week = readNumber(text);
        if (!week || *week < 1 || *week > 5 || !startsWith(text, '.')) return std::nullopt;
        text.remove_prefix(1);
        const std::optional<std::int32_t> weekday = readNumber(text);
        if (!weekday || *weekday > 6) return std::nullopt;
        change.form = Form::MonthWeekDay;
        change.month = *month;
        change.week = *week;
        change.day = *weekday;
    } else {
        return std::nullopt;
    }
    const std::optional<std::int32_t> time = readChangeTime(text);
    if (!time) return std::nullopt;
    change.time = *time;
    return change;
}

std::optional<PosixZoneRule::Daylight> readDaylight(std::string_view text, std::int32_t standardOffset) {
    PosixZoneRule::Daylight daylight;
    std::optional<std::string> name = readName(text);
    if (!name) return std::nullopt;
    daylight.time.abbreviation = std::move(*name);
    daylight.time.utcOffset = readOffset(text).value_or(standardOffset + kSecondsPerHour);
    if (text == ",") text = {};
    const std::optional<PosixZoneRule::Change> start = readChange(text, true);
    if (!start) return std::nullopt;
    const std::optional<PosixZoneRule::Change> end = readChange(text, false);
    if (!end) return std::nullopt;
    daylight.start = *start;
    daylight.end = *end;
    return daylight;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The day on which a change falls in a year.
Day dayOfChange(const PosixZoneRule::Change& change, std::int64_t year) {
    using Form = PosixZoneRule::Change::Form;
    const bool leap = IsLeapYear(year);
    switch (change.form) {
    case Form::Julian:
        return DayOf(year, 1, 1) + (change.day - 1 + (leap && change.day >= 60));
    case Form::DayOfYear:
        return DayOf(year, 1, 1) + change.day;
    case Form::MonthWeekDay:
        break;
    }
    const Day first = DayOf(year, change.month, 1);
    int day = first.weekday().daysUntil(Weekday::FromSundayZero(change.day)) + 7 * (change.week - 1);  // [0, 34]
    if (day >= DaysInMonth(change.month, leap)) day -= 7;  // week 5 is the month's last such day
    return first + day;
}

// A change of year y takes effect within nine days of that year: up to a day for the day itself
// (n = 365), a week for the time (167 hours) and a day for the offset.
constexpr std::int64_t kChangeReach = 10 * kSecondsPerDay;

// The latest time at or before the instant at which the change takes effect, in some year. The
// instant lies in `year` (UTC), so that is the change of that year, of the next one when the
// instant is near its end, or of one of the two before.
std::int64_t latestChange(const PosixZoneRule::Change& change, std::int32_t offset, std::int64_t instant,
                          std::int64_t year, std::int64_t nextYearStarts) {
    if (instant >= nextYearStarts - kChangeReach) {
        if (const std::int64_t next = ChangeInstant(change, offset, year + 1); next <= instant) return next;
    }
    std::int64_t at = ChangeInstant(change, offset, year);
    for (std::int64_t earlier = year - 1; at > instant && earlier >= year - 2; --earlier)
        at = ChangeInstant(change, offset, earlier);
    return at;
}

}  // namespace

std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text) {
    PosixZoneRule rule;
    std::optional<std::string> name = readName(text);
    if (!name) return std::nullopt;
    const std::optional<std::int32_t> offset = readOffset(text);
    if (!offset) return std::nullopt;
    rule.standard = {std::move(*name), *offset};
    if (!text.empty()) rule.daylight = readDaylight(text, rule.standard.utcOffset);
    return rule;
}

std::string PosixZoneName(std::string_view text) { return readName(text).value_or(std::string()); }

std::int64_t ChangeInstant(const PosixZoneRule::Change& change, std::int32_t offset, std::int64_t year) {
    return dayOfChange(change, year).unixDays() * kSecondsPerDay + change.time - offset;
}

bool IsDaylightAt(const PosixZoneRule::Daylight& daylight, std::int32_t standardOffset, std::int64_t instant) {
    const std::int64_t year = CivilOf(Day::FromUnixDays(floorDiv(instant, kSecondsPerDay))).year;
    const std::int64_t nextYearStarts = DayOf(year + 1, 1, 1).unixDays() * kSecondsPerDay;
    return latestChange(daylight.start, standardOffset, instant, year, nextYearStarts) >=
           latestChange(daylight.end, daylight.time.utcOffset, instant, year, nextYearStarts);
}

}  // namespace quillory
