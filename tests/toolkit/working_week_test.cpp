#include "toolkit/working_week.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

int walkCount(std::int32_t first, std::int32_t last, WorkingWeek week) {
    int count = 0;
    for (std::int32_t day = first; day <= last; ++day) count += week.isWorkingDay(day) ? 1 : 0;
    return count;
}

}  // namespace

TEST(WorkingWeek, SetsOfWeekdays) {
    const WorkingWeek mondayToFriday = WorkingWeek::MondayToFriday();
    EXPECT_EQ(mondayToFriday.size(), 5);
    for (int weekday = 1; weekday <= 7; ++weekday) EXPECT_EQ(mondayToFriday.contains(weekday), weekday <= 5) << weekday;
    EXPECT_FALSE(mondayToFriday.contains(0));
    EXPECT_FALSE(mondayToFriday.contains(8));

    // Friday and Saturday off, as in much of the Middle East.
    const WorkingWeek sundayToThursday = mondayToFriday.with(5, false).with(7, true);
    EXPECT_EQ(sundayToThursday.bits(), 0b1001111);
    EXPECT_EQ(sundayToThursday.with(9, true), sundayToThursday);
    EXPECT_TRUE(WorkingWeek().empty());
    EXPECT_EQ(WorkingWeek::FromBits(0xFF).size(), 7);  // the eighth bit is dropped
    EXPECT_TRUE(mondayToFriday.isWorkingDay(2));       // Monday 1 January 1900
    EXPECT_FALSE(mondayToFriday.isWorkingDay(0));      // Saturday 30 December 1899
    EXPECT_TRUE(mondayToFriday.isWorkingDay(kFirstSerialDay));  // Monday 1 January 0001
}

// Every week of the 128 against a walk, for spans of every length up to three weeks from every
// weekday, on both sides of day 0 and at the ends of the calendar.
TEST(WorkingWeek, WeekdaysInAgreesWithAWalk) {
    for (unsigned bits = 0; bits < 128; ++bits) {
        const WorkingWeek week = WorkingWeek::FromBits(bits);
        for (std::int32_t start : {-10, 0, 3, kFirstSerialDay, kLastSerialDay - 30})
            for (std::int32_t first = start; first < start + 7; ++first)
                for (std::int32_t length = 0; length <= 22; ++length)
                    ASSERT_EQ(WorkingWeekdaysIn(first, first + length - 1, week), walkCount(first, first + length - 1, week))
                        << bits << " " << first << " " << length;
    }
    EXPECT_EQ(WorkingWeekdaysIn(kFirstSerialDay, kLastSerialDay, WorkingWeek::MondayToFriday()),
              walkCount(kFirstSerialDay, kLastSerialDay, WorkingWeek::MondayToFriday()));
}

TEST(WorkingWeek, StepsOverWorkingWeekdays) {
    for (unsigned bits = 1; bits < 128; ++bits) {
        const WorkingWeek week = WorkingWeek::FromBits(bits);
        for (std::int32_t from = -7; from < 7; ++from)
            for (std::int64_t count = 0; count <= 30; ++count) {
                const std::int64_t after = AfterWorkingWeekdays(from, count, week);
                ASSERT_EQ(walkCount(from, static_cast<std::int32_t>(after - 1), week), count) << bits << " " << from;
                // The smallest such end: the day before it is the count-th working weekday.
                if (count > 0) {
                    ASSERT_TRUE(week.isWorkingDay(static_cast<std::int32_t>(after - 1))) << bits << " " << from;
                }
                const std::int64_t before = BeforeWorkingWeekdays(from, count, week);
                ASSERT_EQ(walkCount(static_cast<std::int32_t>(before), from - 1, week), count) << bits << " " << from;
                if (count > 0) {
                    ASSERT_TRUE(week.isWorkingDay(static_cast<std::int32_t>(before))) << bits << " " << from;
                }
            }
    }
}
