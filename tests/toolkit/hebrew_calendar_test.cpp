/*
 * Checks the Hebrew calendar from three sides: its new years against a reference list, its year
 * lengths against known values and the postponement rule, and its dates by a round trip over ten
 * thousand years of days. NewYear, FixedOf and DateOfFixed work on one running day number. The
 * program's serial days differ from that number by kDayZeroOffset, which is added or subtracted
 * wherever the two meet.
 */
#include "toolkit/hebrew_calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/serial_days.h"

namespace quillory::hebrew {
namespace {

// Puts a Gregorian date on the day count that NewYear returns, so the two can be compared.
std::int64_t Fixed(int y, int m, int d) { return SerialDayOf(y, m, d) + kDayZeroOffset; }

// hebcal's Rosh Hashanah of every year that begins in the Gregorian years 1..9999.
TEST(HebrewCalendar, NewYearsAreHebcals) {
    std::ifstream in(std::string(QUILLORY_TEST_DATA_DIR) + "/calendars/hebrew_new_years.txt");
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::int64_t year;
        std::string iso;
        fields >> year >> iso;
        // The date is cut by position as YYYY-MM-DD: 2024-10-03 gives 2024, 10 and 3. Years below
        // 1000 need their leading zeros.
        ASSERT_EQ(NewYear(year), Fixed(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))))
            << year;
        ++rows;
    }
    // If the file did not open, the loop would run no row and fail nothing; the count catches
    // that.
    EXPECT_EQ(rows, 9999);
}

TEST(HebrewCalendar, YearLengthsAndPostponements) {
    const struct {
        std::int64_t year;
        int days;
        const char* why;
    } cases[] = {
        {5806, 384, "ICU 72 makes it 385"},
        {5807, 355, "ICU 72 makes it 354"},
        {5784, 383, "a deficient leap year"},
        {5785, 355, "a complete common year"},
        {5786, 354, "a regular common year"},
        {5787, 385, "a complete leap year"},
        {5781, 353, "a deficient common year"},
        {5776, 385, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DaysInYear(c.year), c.days) << c.year << " " << c.why;
    // 1 Tishri never falls on a Sunday, Wednesday or Friday (lo ADU Rosh), in any year.
    for (std::int64_t year = 3761; year <= 13761; ++year) {
        const int weekday = IsoWeekdayOf(static_cast<std::int32_t>(NewYear(year) - kDayZeroOffset));
        ASSERT_TRUE(weekday != 7 && weekday != 3 && weekday != 5) << year;
        int sum = 0;
        for (int m = 1; m <= MonthsInYear(year); ++m) sum += DaysInMonth(year, m);
        ASSERT_EQ(sum, DaysInYear(year)) << year;
        // Common years have 353 to 355 days and leap years 383 to 385, so 380 lies in the gap.
        ASSERT_EQ(IsLeapYear(year), DaysInYear(year) > 380) << year;
    }
}

TEST(HebrewCalendar, DatesAndDaysBothWays) {
    // The loop passes over some 3.6 million days, so it stops at the first failure.
    for (std::int64_t fixed = NewYear(3761); fixed < NewYear(13761); ++fixed) {
        const Date date = DateOfFixed(fixed);
        ASSERT_EQ(FixedOf(date), fixed) << fixed;
        ASSERT_GE(date.day, 1);
        ASSERT_LE(date.day, DaysInMonth(date.year, date.month));
    }
    EXPECT_EQ(FixedOf({1, 1, 1}), kEpoch);
    const Date epoch = DateOfFixed(kEpoch);
    // Packs three fields into one comparison: 1 * 10000 + 1 * 100 + 1 = 10101.
    EXPECT_EQ(epoch.year * 10000 + epoch.month * 100 + epoch.day, 10101);
}

}  // namespace
}  // namespace quillory::hebrew
