// Wall-clock times in named zones to instants, and the changes of a year, against the C library
// with TZ set to each zone.
#include <gtest/gtest.h>

#include <set>

#include "datetime/errors.h"
#include "toolkit/zone_time.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;

namespace {

NamedZone zone(const char* name) {
    std::optional<NamedZone> z = ReadNamedZone(name, kZoneFolder);
    if (!z) throw std::runtime_error(std::string("no zone ") + name);
    return std::move(*z);
}

std::string messageOf(const NamedZone& z, std::int64_t local) {
    try {
        AtWallClock(z, local * 1000);
    } catch (const ConversionError& e) {
        return e.what();
    }
    return "(no error)";
}

// Zones of every kind: half and quarter hours, Lord Howe's half-hour daylight time, the southern
// hemisphere, offsets changed without daylight time, negative daylight time, a skipped day.
const char* kZones[] = {"Asia/Kolkata",     "Asia/Kathmandu",    "Australia/Lord_Howe", "Australia/Adelaide",
                        "Pacific/Chatham",  "America/St_Johns",  "America/Sao_Paulo",   "America/Santiago",
                        "Europe/Moscow",    "Asia/Pyongyang",    "Europe/Dublin",       "Africa/Casablanca",
                        "Pacific/Apia",     "Pacific/Kiritimati", "America/New_York",   "Europe/Berlin",
                        "Asia/Tokyo",       "Antarctica/Troll",  "America/Caracas",     "Asia/Tehran"};

}  // namespace

// Instants through 1900, 1970, the years of offset changes, 2038 and 2100, every 7 hours and 13
// minutes and every 10 minutes within two hours of each change: the reading there is the C library's, and the wall-clock time the C library shows
// reads back as the earliest (or latest) instant the C library shows it at.
TEST(ZoneTime, WallClockAndInstantAgreeWithTheCLibrary) {
    const int years[] = {1900, 1970, 2011, 2014, 2015, 2018, 2026, 2038, 2100};
    // Every hour of the day in turn; the sanitizer build, ten times slower, takes one instant in five.
#ifndef QUILLORY_ZONE_TIME_SPARSER
#define QUILLORY_ZONE_TIME_SPARSER 1
#endif
    constexpr std::int64_t kStep = (7 * 3600 + 13 * 60) * QUILLORY_ZONE_TIME_SPARSER;
    int compared = 0, repeated = 0;
    for (const char* name : kZones) {
        const NamedZone z = zone(name);
        const ScopedTz tz(name);
        for (const int year : years) {
            std::vector<std::int64_t> instants;
            for (std::int64_t t = Utc(year, 1, 1); t < Utc(year + 1, 1, 1); t += kStep) instants.push_back(t);
            for (const ZoneChange& c : ChangesInYear(z.rules, year))
                for (std::int64_t t = c.instant - 7200; t <= c.instant + 7200; t += 600) instants.push_back(t);
            for (const std::int64_t t : instants) {
                const LibcReading libc = LibcAt(t);
                const ZonedInstant at = AtInstant(z.rules, t * 1000 + 250);
                ASSERT_EQ(at.reading.utcOffset, libc.utcOffset) << name << " " << UtcText(t);
                ASSERT_EQ(at.reading.abbreviation, libc.abbreviation) << name << " " << UtcText(t);
                ASSERT_EQ(at.reading.isDaylight, libc.isDaylight) << name << " " << UtcText(t);
                ASSERT_EQ(at.localMs, (t + libc.utcOffset) * 1000 + 250);
                // Every instant within a day and a bit that the C library shows this wall time at.
                const std::int64_t wall = t + libc.utcOffset;
                std::set<std::int32_t> offsets;
                for (int h = -30; h <= 30; h += 2) offsets.insert(LibcAt(t + h * 3600).utcOffset);
                std::set<std::int64_t> showing;
                for (const std::int32_t o : offsets)
                    if (LibcAt(wall - o).utcOffset == o) showing.insert(wall - o);
                const ZonedInstant earlier = AtWallClock(z, wall * 1000 + 250);
                const ZonedInstant later = AtWallClock(z, wall * 1000 + 250, RepeatedTime::Later);
                ASSERT_EQ(earlier.instantMs, *showing.begin() * 1000 + 250) << name << " " << UtcText(t);
                ASSERT_EQ(later.instantMs, *showing.rbegin() * 1000 + 250) << name << " " << UtcText(t);
                ASSERT_EQ(earlier.ambiguous, showing.size() > 1) << name << " " << UtcText(t);
                ++compared;
                repeated += showing.size() > 1;
            }
        }
    }
    EXPECT_GT(compared, 20'000);
    EXPECT_GT(repeated, 500);  // the walk does meet repeated hours
}

// The changes of a year are the C library's, with the readings on either side.
TEST(ZoneTime, ChangesOfAYearAgreeWithTheCLibrary) {
    for (const char* name : kZones) {
        const NamedZone z = zone(name);
        const ScopedTz tz(name);
        for (const int year : {1970, 2014, 2026, 2027, 2038, 2100}) {
            for (const ZoneChange& c : ChangesInYear(z.rules, year)) {
                const LibcReading before = LibcAt(c.instant - 1), after = LibcAt(c.instant);
                EXPECT_EQ(c.before.utcOffset, before.utcOffset) << name;
                EXPECT_EQ(c.after.utcOffset, after.utcOffset) << name;
                EXPECT_EQ(c.after.abbreviation, after.abbreviation) << name;
                EXPECT_EQ(c.after.isDaylight, after.isDaylight) << name;
                std::tm tm{};
                const std::time_t local = c.localBefore();
                gmtime_r(&local, &tm);
                EXPECT_EQ(tm.tm_year + 1900, year) << name << " " << UtcText(c.instant);
            }
        }
    }
    const std::vector<ZoneChange> berlin = ChangesInYear(zone("Europe/Berlin").rules, 2027);
    ASSERT_EQ(berlin.size(), 2u);
    EXPECT_EQ(berlin[0].instant, Utc(2027, 3, 28, 1));
    EXPECT_EQ(berlin[1].instant, Utc(2027, 10, 31, 1));
    EXPECT_EQ(berlin[0].after.abbreviation, "CEST");
    EXPECT_EQ(WallTimeText(berlin[0].localBefore()), "02:00");
    EXPECT_EQ(WallTimeText(berlin[0].localAfter()), "03:00");
    EXPECT_TRUE(ChangesInYear(zone("Asia/Tokyo").rules, 2027).empty());
    // Lord Howe moves by half an hour; the south has its summer at the turn of the year.
    const std::vector<ZoneChange> lordHowe = ChangesInYear(zone("Australia/Lord_Howe").rules, 2026);
    ASSERT_EQ(lordHowe.size(), 2u);
    EXPECT_EQ(lordHowe[0].before.utcOffset - lordHowe[0].after.utcOffset, 1800);
    EXPECT_FALSE(lordHowe[0].after.isDaylight);
    EXPECT_TRUE(lordHowe[1].after.isDaylight);
}

TEST(ZoneTime, SkippedTimesNameTheChange) {
    const struct {
        const char* zone;
        std::int64_t local;
        const char* message;
    } cases[] = {
        {"Europe/Berlin", Wall(2027, 3, 28, 2, 30),
         "02:30 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00"},
        {"America/New_York", Wall(2026, 3, 8, 2, 0),
         "02:00 does not exist in America/New_York on 8 March 2026: clocks go from 02:00 to 03:00"},
        {"Australia/Lord_Howe", Wall(2026, 10, 4, 2, 15),
         "02:15 does not exist in Australia/Lord_Howe on 4 October 2026: clocks go from 02:00 to 02:30"},
        {"Europe/Berlin", Wall(2027, 3, 28, 2, 59, 59),
         "02:59:59 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00"},
        {"Pacific/Apia", Wall(2011, 12, 30, 12, 0),
         "12:00 does not exist in Pacific/Apia on 30 December 2011: clocks go from 30 December 2011 00:00 to 31 "
         "December 2011 00:00"},
    };
    for (const auto& k : cases) EXPECT_EQ(messageOf(zone(k.zone), k.local), k.message);
    // Either side of the gap reads.
    EXPECT_EQ(messageOf(zone("Europe/Berlin"), Wall(2027, 3, 28, 1, 59, 59)), "(no error)");
    EXPECT_EQ(messageOf(zone("Europe/Berlin"), Wall(2027, 3, 28, 3, 0)), "(no error)");
}

TEST(ZoneTime, RepeatedTimesAreTheEarlierUnlessTheLaterIsAsked) {
    const NamedZone berlin = zone("Europe/Berlin");
    const ZonedInstant earlier = AtWallClock(berlin, Wall(2027, 10, 31, 2, 30) * 1000);
    const ZonedInstant later = AtWallClock(berlin, Wall(2027, 10, 31, 2, 30) * 1000, RepeatedTime::Later);
    EXPECT_TRUE(earlier.ambiguous);
    EXPECT_TRUE(later.ambiguous);
    EXPECT_EQ(earlier.instantMs, Utc(2027, 10, 31, 0, 30) * 1000);
    EXPECT_EQ(earlier.reading.abbreviation, "CEST");
    EXPECT_EQ(later.instantMs, Utc(2027, 10, 31, 1, 30) * 1000);
    EXPECT_EQ(later.reading.abbreviation, "CET");
    const ZonedInstant plain = AtWallClock(berlin, Wall(2027, 10, 31, 3, 0) * 1000, RepeatedTime::Later);
    EXPECT_FALSE(plain.ambiguous);
    EXPECT_EQ(plain.instantMs, Utc(2027, 10, 31, 2, 0) * 1000);
}
