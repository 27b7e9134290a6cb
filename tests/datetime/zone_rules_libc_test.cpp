// The zone rules against the C library's localtime_r under the same TZ: every hour of 1970 to
// 2100 for zones with every kind of change.
#include <gtest/gtest.h>

#include <set>

#include "datetime/zone_rules.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;
using enum quillory::LocalTimeKind;

namespace {

// Every hour; the sanitizer build takes one hour in eleven (all hours of the day in turn), as
// it looks for faults of memory rather than of rules and runs ten times slower.
#ifndef QUILLORY_ZONE_WALK_HOURS
#define QUILLORY_ZONE_WALK_HOURS 1
#endif
constexpr std::int64_t kStep = QUILLORY_ZONE_WALK_HOURS * 3600;

// The C library's change of offset within (from, to], where the offsets at both ends differ.
std::int64_t changeWithin(std::int64_t from, std::int64_t to) {
    const std::int32_t before = LibcAt(from).utcOffset;
    while (to - from > 1) {
        const std::int64_t middle = from + (to - from) / 2;
        (LibcAt(middle).utcOffset == before ? from : to) = middle;
    }
    return to;
}

// The offsets under which a wall-clock time occurs, by the C library: each offset it has within
// a day and a bit of the instant is tried.
std::set<std::int32_t> libcReadingsOf(std::int64_t wall, std::int64_t near) {
    std::set<std::int32_t> offsets, readings;
    for (int hour = -30; hour <= 30; ++hour) offsets.insert(LibcAt(near + hour * 3600).utcOffset);
    for (const std::int32_t offset : offsets)
        if (LibcAt(wall - offset).utcOffset == offset) readings.insert(offset);
    return readings;
}

struct Walk {
    const char* zone;
    int firstYear;
};

class EveryHour : public ::testing::TestWithParam<Walk> {
protected:
    int failures = 0;
    bool tooMany() const { return failures > 10; }
    void fail(const std::string& what) {
        ++failures;
        ADD_FAILURE() << GetParam().zone << ": " << what;
    }

    // Around a change at `at` from offset `before` to `after`: the wall-clock times between the
    // two readings of that instant are skipped (clocks forward) or repeated (clocks back).
    void checkChange(const ZoneRules& zone, std::int64_t at, std::int32_t before, std::int32_t after) {
        const std::int32_t low = std::min(before, after), high = std::max(before, after);
        const LocalTimeKind inside = after > before ? Invalid : Ambiguous;
        for (const std::int64_t wall : {at + low, at + high - 1}) {
            if (zone.AtLocal(wall).kind != inside)
                fail("change at " + UtcText(at) + ": wall time " + UtcText(wall) + " (as UTC) should be " +
                     (inside == Invalid ? "skipped" : "repeated"));
        }
        const struct {
            std::int64_t wall;
            std::int32_t offset;
        } outside[] = {{at + low - 1, before}, {at + high, after}};
        for (const auto& o : outside) {
            const ZoneRules::LocalReading r = zone.AtLocal(o.wall);
            if (r.kind == Invalid || r.kind == Ambiguous || r.reading.utcOffset != o.offset)
                fail("change at " + UtcText(at) + ": wall time " + UtcText(o.wall) + " (as UTC) should read " +
                     std::to_string(o.offset));
        }
    }
};

TEST_P(EveryHour, UpTo2100TheZoneSaysWhatTheCLibrarySays) {
    const ScopedTz tz(GetParam().zone);
    const std::optional<ZoneRules> zone = DatabaseZone(GetParam().zone);
    ASSERT_TRUE(zone);
    const std::int64_t first = Utc(GetParam().firstYear, 1, 1), end = Utc(2101, 1, 1);
    std::int32_t previousOffset = LibcAt(first - kStep).utcOffset;
    int changes = 0;
    for (std::int64_t instant = first; instant < end && !tooMany(); instant += kStep) {
        const LibcReading libc = LibcAt(instant);
        const ZoneRules::Reading ours = zone->AtInstant(instant);
        if (ours.utcOffset != libc.utcOffset || ours.isDaylight != libc.isDaylight ||
            ours.abbreviation != libc.abbreviation)
            fail(UtcText(instant) + ": " + std::to_string(ours.utcOffset) + " " + std::string(ours.abbreviation) +
                 (ours.isDaylight ? " daylight" : "") + ", the C library " + std::to_string(libc.utcOffset) + " " +
                 libc.abbreviation + (libc.isDaylight ? " daylight" : ""));

        // The wall-clock time of this instant reads back as it, or as one of its readings.
        const std::int64_t wall = instant + libc.utcOffset;
        const ZoneRules::LocalReading local = zone->AtLocal(wall);
        if (local.kind == Invalid) {
            fail(UtcText(instant) + ": its wall-clock time reads as skipped");
        } else if (local.kind != Ambiguous) {
            if (local.reading.utcOffset != libc.utcOffset || local.reading.isDaylight != libc.isDaylight)
                fail(UtcText(instant) + ": its wall-clock time reads as offset " +
                     std::to_string(local.reading.utcOffset));
        } else {
            const std::set<std::int32_t> readings = libcReadingsOf(wall, instant);
            if (readings.size() < 2 || !readings.contains(local.reading.utcOffset))
                fail(UtcText(instant) + ": its wall-clock time reads as repeated, the C library has " +
                     std::to_string(readings.size()) + " readings");
        }

        if (libc.utcOffset != previousOffset) {
            ++changes;
            checkChange(*zone, changeWithin(instant - kStep, instant), previousOffset, libc.utcOffset);
            previousOffset = libc.utcOffset;
        }
    }
    RecordProperty("changes", changes);
}

// Every kind of change: half-hour and 45-minute offsets and daylight saving, negative daylight
// saving (Dublin, Casablanca), two hours of it (Troll), changes at 24:00 (Santiago), in the
// southern hemisphere, and none at all; from 1970 on. Gaza's changes 50 hours after a Thursday
// and Nuuk's at -01:00 come from their rules, which govern from 2037 on.
INSTANTIATE_TEST_SUITE_P(Zones, EveryHour,
                         ::testing::Values(Walk{"Australia/Lord_Howe", 1970}, Walk{"Pacific/Chatham", 1970},
                                           Walk{"Asia/Kathmandu", 1970}, Walk{"America/St_Johns", 1970},
                                           Walk{"Antarctica/Troll", 1970}, Walk{"Africa/Casablanca", 1970},
                                           Walk{"America/New_York", 1970}, Walk{"Europe/Berlin", 1970},
                                           Walk{"Europe/Dublin", 1970}, Walk{"Australia/Sydney", 1970},
                                           Walk{"America/Santiago", 1970}, Walk{"Asia/Tokyo", 1970},
                                           Walk{"Asia/Gaza", 2037}, Walk{"America/Nuuk", 2037}),
                         [](const ::testing::TestParamInfo<Walk>& walk) {
                             std::string name = walk.param.zone;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

}  // namespace
