#pragma once
// Moments in a named zone: a wall-clock time there to its instant, and the changes of a year.
//
// Times are milliseconds since 1970-01-01 00:00 without leap seconds: instants in UTC, wall-clock
// times in the zone's local time (the same count of its clocks). The zone's rules answer to the
// second; the milliseconds ride along.
//
// Raises ZoneError (a ConversionError, errors.h) for a wall-clock time the zone skips, naming the
// change:
//   "02:30 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00"
// (seconds are shown when they are not 0; a change that moves the date names both dates:
// "clocks go from 30 December 2011 00:00 to 31 December 2011 00:00"). A time the zone shows
// twice is its earlier instant unless the later is asked for, and says it was ambiguous.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "datetime/errors.h"
#include "datetime/named_zone.h"

namespace quillory {

// The errors of zones: a skipped time, an unknown or ambiguous zone name. Their messages are
// whole sentences as they stand (one ends in a question), so they are shown without a full stop
// added.
class ZoneError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

struct ZoneReading {
    std::int32_t utcOffset = 0;  // seconds east
    bool isDaylight = false;
    std::string abbreviation;  // the zone file's own: "JST", "CET", "+0545"
};

struct ZonedInstant {
    std::int64_t instantMs = 0;
    std::int64_t localMs = 0;
    ZoneReading reading;
    bool ambiguous = false;  // the wall-clock time occurs twice there
};

enum class RepeatedTime { Earlier, Later };

ZoneReading ReadingAt(const ZoneRules& rules, std::int64_t instantMs);

// The instant and reading of an instant there.
ZonedInstant AtInstant(const ZoneRules& rules, std::int64_t instantMs);

// The instant of a wall-clock time there; raises as above.
ZonedInstant AtWallClock(const NamedZone& zone, std::int64_t localMs, RepeatedTime repeated = RepeatedTime::Earlier);

struct ZoneChange {
    std::int64_t instant = 0;  // seconds, UTC
    ZoneReading before, after;
    std::int64_t localBefore() const { return instant + before.utcOffset; }  // the clocks' time
    std::int64_t localAfter() const { return instant + after.utcOffset; }    // jumps to this
};

// Every change of offset, daylight flag or abbreviation whose wall-clock time before it falls in
// the year (as the zone's clocks count it), in time order. Years 1 to 9999; others raise as
// ComposeDate does.
std::vector<ZoneChange> ChangesInYear(const ZoneRules& rules, int year);

// The change after and the change at or before an instant (seconds), if any.
std::optional<ZoneChange> NextZoneChange(const ZoneRules& rules, std::int64_t instant);
std::optional<ZoneChange> PreviousZoneChange(const ZoneRules& rules, std::int64_t instant);

// "28 March 2027" and "02:00" (":ss" when not 0) of a wall-clock time in seconds.
std::string WallDateText(std::int64_t localSeconds);
std::string WallTimeText(std::int64_t localSeconds);

}  // namespace quillory
