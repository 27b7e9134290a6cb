/*
 * Checks the sorting of years into classes against plain calendar facts for the whole range of
 * years. A year's shape (its 1 January, leap or not, and the days from there to Easter) is
 * compared with the shape made from its class number, and both shapes must lead back to that
 * number. The representative years and the counts over spans are then held against simple searches
 * and loops.
 */
#include "toolkit/year_classes.h"

#include <gtest/gtest.h>

#include <random>

#include "toolkit/calendar_facts.h"
#include "toolkit/serial_days.h"

using namespace quillory;

// Every year of the calendar: its class says its Easter and its length, and the class's shape
// has the year's weekdays.
TEST(YearClasses, EveryYearAgreesWithItsClass) {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const YearShape shape = ShapeOfYear(year);
        ASSERT_EQ(shape.jan1, YearStartDay(year));
        ASSERT_EQ(shape.leap, IsLeapYear(year));
        ASSERT_EQ(shape.jan1 + shape.easter, static_cast<std::int32_t>(EasterSunday(year))) << year;
        const YearShape byClass = ShapeOfClass(YearClassOf(year));
        ASSERT_EQ(byClass.leap, shape.leap);
        ASSERT_EQ(byClass.easter, shape.easter);
        // Only the weekday is compared, because a class stands for many years and its 1 January
        // need not be this year's day.
        ASSERT_EQ(IsoWeekdayOf(byClass.jan1), IsoWeekdayOf(shape.jan1)) << year;
        ASSERT_EQ(ClassOfShape(shape), YearClassOf(year));
        ASSERT_EQ(ClassOfShape(byClass), YearClassOf(year));
    }
}

// The year a class's holidays are dated in: one of the class, the first.
TEST(YearClasses, EveryClassHasItsRepresentativeYear) {
    for (int c = 0; c < kYearClassCount; ++c) {
        const int year = RepresentativeYear(c);
        ASSERT_GE(year, kFirstYear) << c;
        ASSERT_LE(year, kLastYear) << c;
        EXPECT_EQ(YearClassOf(year), c);
        for (int before = kFirstYear; before < year; ++before) ASSERT_NE(YearClassOf(before), c) << c;
    }
}

TEST(YearClasses, CountsAgreeWithCountingEachYear) {
    // The fixed seed gives the same sequence of random numbers on each run. Of the fixed spans,
    // 2000 to 1999 is empty and must count zero for each class.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> yearOf(kFirstYear, kLastYear);
    std::vector<std::pair<int, int>> spans = {{1, 9999}, {1, 1}, {9999, 9999}, {64, 64}, {63, 65}, {1, 128}, {2000, 1999}};
    for (int i = 0; i < 200; ++i) {
        const int a = yearOf(random);
        const int b = yearOf(random);
        spans.emplace_back(std::min(a, b), std::max(a, b));
    }
    for (const auto& [first, last] : spans) {
        std::array<std::int32_t, kYearClassCount> expected{};
        for (int year = first; year <= last; ++year) ++expected[YearClassOf(year)];
        ASSERT_EQ(YearClassCounts(first, last), expected) << first << ".." << last;
    }
}
