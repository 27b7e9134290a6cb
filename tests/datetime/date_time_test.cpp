#include "datetime/date_time.h"

#include <gtest/gtest.h>

#include "datetime/errors.h"

using namespace quillory;

TEST(ComposeDate, CountsDaysFromDayZero) {
    EXPECT_EQ(ComposeDate(1899, 12, 30), 0);
    EXPECT_EQ(ComposeDate(1900, 1, 1), 2);
    EXPECT_EQ(ComposeDate(1970, 1, 1), 25569);
    EXPECT_EQ(ComposeDate(2000, 1, 1), 36526);
    EXPECT_EQ(ComposeDate(2000, 2, 29), 36585);
    EXPECT_EQ(ComposeDate(1, 1, 1), -693593);
    EXPECT_EQ(ComposeDate(9999, 12, 31), 2958465);
}
