// ParsePosixZoneRule with arbitrary texts: a TZ value or the footer of a TZif file.
//
// Checked besides the sanitizers: a rule that is read has its fields within the documented
// ranges, starts with the name PosixZoneName gives, and written out again plainly reads back as
// itself; the zone of the rule alone answers consistently (fuzz/zone_checks.h), is in daylight
// time exactly when the latest start of daylight time (over the years around) is no earlier than
// the latest end, and then reads with the rule's daylight offset and name.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "datetime/posix_zone_rule.h"
#include "fuzz/zone_checks.h"

namespace {

using namespace quillory;
using fuzz::Require;
using Change = PosixZoneRule::Change;

constexpr std::int32_t kMostClock = 24 * 3600 + 59 * 60 + 59;        // an offset's hh:mm:ss
constexpr std::int32_t kMostChangeTime = 167 * 3600 + 59 * 60 + 59;  // a change's time

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isName(const std::string& name) {
    if (name.size() < 3) return false;
    for (const char c : name)
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-') return false;
    return true;
}

void checkChange(const Change& c) {
    switch (c.form) {
        case Change::Form::Julian: Require(c.day >= 1 && c.day <= 365); break;
        case Change::Form::DayOfYear: Require(c.day >= 0 && c.day <= 365); break;
        case Change::Form::MonthWeekDay:
            Require(c.month >= 1 && c.month <= 12 && c.week >= 1 && c.week <= 5 && c.day >= 0 && c.day <= 6);
            break;
        default: Require(false);
    }
    Require(c.time >= -kMostChangeTime && c.time <= kMostChangeTime);
}

// Names with a character other than a letter go in angle brackets.
std::string nameText(const std::string& name) {
    for (const char c : name)
        if (!isLetter(c)) return "<" + name + ">";
    return name;
}

// [-]h:mm:ss of a count of seconds.
std::string clockText(std::int32_t seconds) {
    const std::int32_t magnitude = seconds < 0 ? -seconds : seconds;
    const std::int32_t minutes = magnitude / 60 % 60, rest = magnitude % 60;
    return (seconds < 0 ? "-" : "") + std::to_string(magnitude / 3600) + (minutes < 10 ? ":0" : ":") +
           std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string changeText(const Change& c) {
    std::string day;
    switch (c.form) {
        case Change::Form::Julian: day = "J" + std::to_string(c.day); break;
        case Change::Form::DayOfYear: day = std::to_string(c.day); break;
        case Change::Form::MonthWeekDay:
            day = "M" + std::to_string(c.month) + "." + std::to_string(c.week) + "." + std::to_string(c.day);
            break;
    }
    return day + "/" + clockText(c.time);
}

// The rule as plainly as the form allows; offsets are written west of Greenwich.
std::string ruleText(const PosixZoneRule& rule) {
    std::string text = nameText(rule.standard.abbreviation) + clockText(-rule.standard.utcOffset);
    if (!rule.daylight) return text;
    const PosixZoneRule::Daylight& d = *rule.daylight;
    text += nameText(d.time.abbreviation);
    // One hour ahead is what no offset reads as, and may lie beyond what an offset can say.
    if (d.time.utcOffset != rule.standard.utcOffset + 3600) text += clockText(-d.time.utcOffset);
    return text + "," + changeText(d.start) + "," + changeText(d.end);
}

bool sameChange(const Change& a, const Change& b) {
    return a.form == b.form && a.day == b.day && a.month == b.month && a.week == b.week && a.time == b.time;
}

bool sameRule(const PosixZoneRule& a, const PosixZoneRule& b) {
    if (a.standard.abbreviation != b.standard.abbreviation || a.standard.utcOffset != b.standard.utcOffset ||
        a.daylight.has_value() != b.daylight.has_value())
        return false;
    if (!a.daylight) return true;
    const PosixZoneRule::Daylight &x = *a.daylight, &y = *b.daylight;
    return x.time.abbreviation == y.time.abbreviation && x.time.utcOffset == y.time.utcOffset &&
           sameChange(x.start, y.start) && sameChange(x.end, y.end);
}

// The latest instant at or before `instant` at which the change takes effect, over the years
// around it: eight of them, more than a change can stray from its own year.
std::int64_t latestChange(const Change& change, std::int32_t offset, std::int64_t instant) {
    const std::int64_t year = 1970 + instant / 31'556'952;  // the mean Gregorian year; within a year or so
    std::int64_t latest = INT64_MIN;
    for (std::int64_t y = year - 4; y <= year + 4; ++y)
        if (const std::int64_t at = ChangeInstant(change, offset, y); at <= instant) latest = std::max(latest, at);
    return latest;
}

void checkDaylightAt(const ZoneRules& zone, const PosixZoneRule& rule, std::int64_t instant) {
    if (instant < -fuzz::kReach || instant > fuzz::kReach) return;
    const PosixZoneRule::Daylight& d = *rule.daylight;
    const bool daylight = latestChange(d.start, rule.standard.utcOffset, instant) >=
                          latestChange(d.end, d.time.utcOffset, instant);
    Require(IsDaylightAt(d, rule.standard.utcOffset, instant) == daylight);
    const ZoneRules::Reading r = zone.AtInstant(instant);
    const PosixZoneRule::Time& expected = daylight ? d.time : rule.standard;
    Require(r.isDaylight == daylight && r.utcOffset == expected.utcOffset && r.abbreviation == expected.abbreviation);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<PosixZoneRule> rule = ParsePosixZoneRule(text);
    if (!rule) return 0;

    Require(PosixZoneName(text) == rule->standard.abbreviation);
    Require(isName(rule->standard.abbreviation));
    Require(rule->standard.utcOffset >= -kMostClock && rule->standard.utcOffset <= kMostClock);
    if (rule->daylight) {
        const PosixZoneRule::Daylight& d = *rule->daylight;
        Require(isName(d.time.abbreviation));
        Require((d.time.utcOffset >= -kMostClock && d.time.utcOffset <= kMostClock) ||
                d.time.utcOffset == rule->standard.utcOffset + 3600);
        checkChange(d.start);
        checkChange(d.end);
    }
    const std::optional<PosixZoneRule> again = ParsePosixZoneRule(ruleText(*rule));
    Require(again && sameRule(*again, *rule));

    const ZoneRules zone(*rule);
    fuzz::CheckZone(zone);
    if (!rule->daylight) {
        for (const std::int64_t instant : {fuzz::kFirstInstant, std::int64_t{0}, fuzz::kLastInstant})
            Require(zone.AtInstant(instant).utcOffset == rule->standard.utcOffset);
        return 0;
    }
    // Around the changes of years near the edges and of the present, and far out.
    for (const std::int64_t year : {-31'000'000LL, -1LL, 0LL, 1LL, 2LL, 1969LL, 1970LL, 2037LL, 2038LL, 2100LL, 9999LL,
                                    10000LL, 31'000'000LL}) {
        for (const auto& [change, offset] : {std::pair{rule->daylight->start, rule->standard.utcOffset},
                                             std::pair{rule->daylight->end, rule->daylight->time.utcOffset}}) {
            const std::int64_t at = ChangeInstant(change, offset, year);
            for (const std::int64_t d : {-1, 0, 1}) checkDaylightAt(zone, *rule, at + d);
            fuzz::CheckChange(zone, at);
        }
    }
    for (std::int64_t t = fuzz::kFirstInstant; t <= fuzz::kLastInstant; t += 7'654'321'987) checkDaylightAt(zone, *rule, t);
    return 0;
}
