/*
 * Checks the functions that give today, the time of day and the present moment as date values,
 * first against fixed readings and then against the real clock. The fixture's tests install a
 * reading through SetClockSource, which the free functions then draw on, and TearDown puts the
 * system clock back. The last test works without the fixture: it sets TZ and compares the local
 * reading with the UTC clock.
 */
#include "datetime/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/datetime/zone_test_support.h"

using namespace quillory;

namespace {

// Fixes the clock at a reading; the system clock comes back after each test.
class FixedClock : public ::testing::Test {
protected:
    // The source is shared by the whole program, and gtest runs this even after a failed
    // assertion, so no reading leaks into the next test.
    void TearDown() override { SetClockSource({}); }
    static void setReading(LocalClockReading reading) {
        // The reading is captured by value because the source is called after setReading has
        // returned.
        SetClockSource([reading] { return reading; });
    }
};

}  // namespace

TEST_F(FixedClock, ReadsDateAndTimeFromOneReading) {
    setReading({2013, 12, 23, 12, 30, 45, 678});
    const DateTime today = ComposeDate(2013, 12, 23);
    const DateTime time = ComposeTime(12, 30, 45, 678);
    EXPECT_EQ(TodayValue(), today);
    EXPECT_EQ(TimeNowValue(), time);
    EXPECT_EQ(NowValue(), today + time);
    const DateTimeParts now = SplitDateTime(NowValue());
    EXPECT_EQ(now.hour, 12);
    EXPECT_EQ(now.minute, 30);
    EXPECT_EQ(now.second, 45);
    EXPECT_EQ(now.millisecond, 678);
}

TEST_F(FixedClock, NowBeforeDayZeroCarriesTheTimeNegatively) {
    setReading({1850, 1, 1, 6, 0, 0, 0});
    // 06:00 is 0.25 of a day. Before day 0 the time is subtracted from the whole day, yet HourPart
    // must still give 6.
    EXPECT_EQ(NowValue(), ComposeDate(1850, 1, 1) - 0.25);
    EXPECT_EQ(HourPart(NowValue()), 6);
    EXPECT_EQ(TimeNowValue(), 0.25);
}

TEST_F(FixedClock, ALeapSecondReadsAsTheLastSecondOfTheMinute) {
    // Second 60 is taken as 59 and the 500 milliseconds stay, so the day remains the 31st.
    setReading({2016, 12, 31, 23, 59, 60, 500});
    EXPECT_EQ(TimeNowValue(), ComposeTime(23, 59, 59, 500));
    EXPECT_EQ(DayPart(NowValue()), 31);
}

TEST_F(FixedClock, TodayCoversTheWholeDay) {
    // The reading is one millisecond past midnight, so comparing moments instead of days would
    // fail for midnight and noon.
    setReading({2013, 12, 23, 0, 0, 0, 1});
    const DateTime today = ComposeDate(2013, 12, 23);
    const struct {
        DateTime value;
        bool expected;
        const char* why;
    } cases[] = {
        {today, true, "midnight"},
        {today + 0.5, true, "noon"},
        {today + 0.99999, true, "the last moment of the day"},
        {today + 1, false, "the next midnight"},
        {today - 0.00001, false, "the moment before"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTodayValue(c.value), c.expected) << c.why;
}

TEST_F(FixedClock, EmptySourceRestoresTheSystemClock) {
    setReading({1629, 4, 15, 0, 0, 0, 0});
    EXPECT_EQ(YearPart(TodayValue()), 1629);
    SetClockSource({});
    const LocalClockReading system = SystemClockReading();
    const DateTime today = TodayValue();
    // Allow for midnight passing between the two readings.
    EXPECT_LE(today - ComposeDate(system.year, system.month, system.day), 1);
    EXPECT_GE(YearPart(today), 2024);
    EXPECT_GE(NowValue(), today);
    EXPECT_LT(TimeNowValue(), 1.0);
}

namespace {

// Local seconds since 1970 of a reading.
std::int64_t localSeconds(const LocalClockReading& r) {
    using namespace std::chrono;
    // The local date is counted as if it were UTC, which leaves the zone's offset in the result.
    const sys_days day{year{r.year} / r.month / r.day};
    return day.time_since_epoch().count() * std::int64_t{86400} + r.hour * 3600 + r.minute * 60 + r.second;
}

std::int64_t utcNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST(SystemClock, ReadsTheLocalTimeOfTheZoneTzNames) {
    // POSIX offsets are what must be added to local time to reach UTC, so their sign is reversed:
    // -5:30 means 5 * 3600 + 30 * 60 = 19800 seconds ahead.
    const struct {
        const char* tz;
        std::int64_t offset;
        const char* why;
    } cases[] = {
        {"<+0530>-5:30", 19800, "a POSIX rule east of Greenwich"},
        {"<-1015>10:15", -36900, "and west"},
        {"Nowhere/Else", 0, "an unusable value: universal time"},
        {"", 0, "empty: universal time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const quillory::testing::ScopedTz tz(c.tz);
        // Two UTC readings bracket the local one, so a second that ticks over in between does not
        // fail the test.
        const std::int64_t before = utcNow();
        const std::int64_t local = localSeconds(SystemClockReading());
        const std::int64_t after = utcNow();
        EXPECT_GE(local - c.offset, before);
        EXPECT_LE(local - c.offset, after);
    }
}
