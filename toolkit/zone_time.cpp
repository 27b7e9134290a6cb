/*
 * Converts between instants and a zone's wall clock by asking ZoneRules which offset is in force
 * at a given second. Milliseconds are floored to seconds before the rules are asked, and
 * AtWallClock adds the remainder back at the end. It gathers the offsets in force around the time,
 * keeps the instants that really show it, and then picks one or builds a ZoneError with the text
 * helpers. No state is kept between calls.
 */
#include "toolkit/zone_time.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "datetime/utf8.h"

namespace quillory {
namespace {

constexpr std::int64_t kUnixEpochDay = 719'163;  // day number of 1 January 1970 (0001-01-01 is 1)
// Offsets stay within ±26 hours; a wall-clock time names instants within that of itself.
constexpr std::int64_t kOffsetReach = 26 * 3600;

// Rounds down below zero too, where / rounds toward zero: floorDiv(-1, 86400) is -1, so the second
// before 1970 falls on the day before it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

ZoneReading readingOf(const ZoneRules::Reading& r) { return {r.utcOffset, r.isDaylight, std::string(r.abbreviation)}; }

// `at` must be the first second of the new reading, since the second before it supplies the old
// one.
ZoneChange changeAt(const ZoneRules& rules, std::int64_t at) {
    return {at, readingOf(rules.AtInstant(at - 1)), readingOf(rules.AtInstant(at))};
}

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string WallDateText(std::int64_t localSeconds) {
    const DateParts d = DateOfDayNumber(floorDiv(localSeconds, 86400) + kUnixEpochDay);
    return std::to_string(d.day) + ' ' + kMonths[d.month - 1] + ' ' + std::to_string(d.year);
}

std::string WallTimeText(std::int64_t localSeconds) {
    // Flooring keeps this from going negative before 1970: -1 gives 86399, shown as 23:59:59.
    const std::int64_t s = localSeconds - floorDiv(localSeconds, 86400) * 86400;  // [0, 86399]
    char text[16];
    if (s % 60 != 0) std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    else std::snprintf(text, sizeof text, "%02d:%02d", int(s / 3600), int(s / 60 % 60));
    return text;
}

ZoneReading ReadingAt(const ZoneRules& rules, std::int64_t instantMs) {
    return readingOf(rules.AtInstant(floorDiv(instantMs, 1000)));
}

ZonedInstant AtInstant(const ZoneRules& rules, std::int64_t instantMs) {
    ZonedInstant result;
    result.instantMs = instantMs;
    result.reading = ReadingAt(rules, instantMs);
    result.localMs = instantMs + std::int64_t{result.reading.utcOffset} * 1000;
    const ZoneRules::LocalReading local = rules.AtLocal(floorDiv(result.localMs, 1000));
    result.ambiguous = local.kind == LocalTimeKind::Ambiguous;
    return result;
}

// The instants showing the time are those local - offset for the offsets in force near it.
ZonedInstant AtWallClock(const NamedZone& zone, std::int64_t localMs, RepeatedTime repeated) {
    const ZoneRules& rules = zone.rules;
    const std::int64_t localMsPart = localMs - floorDiv(localMs, 1000) * 1000;
    const std::int64_t local = floorDiv(localMs, 1000);
    // The wall-clock time stands in for UTC here; the instants sought lie within the reach on
    // either side, so the search starts at the early edge.
    const std::int32_t first = rules.AtInstant(local - kOffsetReach).utcOffset;
    // Most moments are far from every change: one offset, one instant, nothing to collect.
    const std::optional<std::int64_t> next = rules.NextChange(local - kOffsetReach);
    if (!next || *next > local + kOffsetReach) {
        ZonedInstant result;
        result.instantMs = (local - first) * 1000 + localMsPart;
        result.reading = ReadingAt(rules, result.instantMs);
        result.localMs = localMs;
        return result;  // not ambiguous: no change is near
    }
    std::set<std::int32_t> offsets{first};
    std::vector<ZoneChange> changes;
    for (std::optional<std::int64_t> at = next; at && *at <= local + kOffsetReach;
         at = rules.NextChange(*at)) {
        changes.push_back(changeAt(rules, *at));
        offsets.insert(changes.back().after.utcOffset);
    }
    std::vector<std::int64_t> instants;
    // An offset counts only if it is in force at the instant it yields. For 02:30 when clocks go
    // from 02:00 (+1 h) to 03:00 (+2 h) at 01:00 UTC, +1 h yields 01:30 UTC, where +2 h already
    // holds, and +2 h yields 00:30 UTC, where +1 h still holds: neither stays, so the time is
    // skipped.
    for (const std::int32_t offset : offsets)
        if (rules.AtInstant(local - offset).utcOffset == offset) instants.push_back(local - offset);
    // The set runs from the lowest offset up, which yields the latest instant first; the choice
    // between front and back below needs time order.
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());

    if (instants.empty()) {
        for (const ZoneChange& change : changes) {
            // The gap includes its start and not its end: from 02:00 to 03:00, 02:00 is skipped
            // and 03:00 exists.
            if (local < change.localBefore() || local >= change.localAfter()) continue;
            const std::string before = WallDateText(change.localBefore()), after = WallDateText(change.localAfter());
            std::string message = WallTimeText(local) + " does not exist in " + zone.name + " on " + WallDateText(local) +
                                  ": clocks go from ";
            if (before == after) message += WallTimeText(change.localBefore()) + " to " + WallTimeText(change.localAfter());
            else
                message += before + ' ' + WallTimeText(change.localBefore()) + " to " + after + ' ' +
                           WallTimeText(change.localAfter());
            throw ZoneError(FromUtf8(message));
        }
        throw ZoneError(FromUtf8(WallTimeText(local) + " does not exist in " + zone.name + " on " +
                                       WallDateText(local)));
    }
    ZonedInstant result = AtInstant(rules, (repeated == RepeatedTime::Later ? instants.back() : instants.front()) * 1000 +
                                               localMsPart);
    result.ambiguous = instants.size() > 1;
    return result;
}

std::optional<ZoneChange> NextZoneChange(const ZoneRules& rules, std::int64_t instant) {
    const std::optional<std::int64_t> at = rules.NextChange(instant);
    if (!at) return std::nullopt;
    return changeAt(rules, *at);
}

std::optional<ZoneChange> PreviousZoneChange(const ZoneRules& rules, std::int64_t instant) {
    const std::optional<std::int64_t> at = rules.PreviousChange(instant);
    if (!at) return std::nullopt;
    return changeAt(rules, *at);
}

std::vector<ZoneChange> ChangesInYear(const ZoneRules& rules, int year) {
    const std::int64_t start = (DayAndMillisecondOf(ComposeDate(year, 1, 1)).dayNumber - kUnixEpochDay) * 86400;
    // Counted as the day after 31 December, so that year 9999 never asks ComposeDate for year
    // 10000.
    const std::int64_t end = (DayAndMillisecondOf(ComposeDate(year, 12, 31)).dayNumber + 1 - kUnixEpochDay) * 86400;
    std::vector<ZoneChange> changes;
    // The year's bounds are wall-clock times but changes are found by UTC instant, so the search
    // is wider by the reach at both ends. NextChange looks strictly after its argument, hence the
    // -1 here and the step from *at.
    for (std::optional<std::int64_t> at = rules.NextChange(start - kOffsetReach - 1); at && *at < end + kOffsetReach;
         at = rules.NextChange(*at)) {
        ZoneChange change = changeAt(rules, *at);
        // A change at 23:30 UTC on 31 December in a zone at +1 h has clocks at 00:30 on 1 January,
        // so it belongs to the new year.
        if (change.localBefore() >= start && change.localBefore() < end) changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace quillory
