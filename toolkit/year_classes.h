#pragma once
// The years as holiday rules see them: 70 classes of year, by the date of Easter Sunday
// (22 March .. 25 April, 35 dates) and whether the year is a leap year.
//
// Model: Easter is a Sunday, so its date and the year's length fix the weekday of 1 January and
// with it the day of every rule of toolkit/holiday_rules.h in that year. Two years of one class
// therefore have their holidays on the same days of the year and the same weekdays, and a count
// over many years is a count over the classes, each weighed by how many of the years are of it.
// The class of each year 1..9999 is computed once (from EasterSunday) and kept.
//
// Nothing here raises; years outside 1..9999 are the caller's to keep out.

#include <array>
#include <cstdint>

namespace quillory {

constexpr int kYearClassCount = 70;

// How the rules see one year. For a real year `jan1` is the serial day of 1 January; for a class
// it is a day of the same weekday, so that day numbers have the right weekdays.
struct YearShape {
    std::int32_t jan1;
    bool leap;
    std::int16_t easter;  // Easter Sunday as a day of the year counted from 0: [80, 115]
};

// 2 × (days from 22 March to Easter) + 1 for a leap year: [0, 69].
int YearClassOf(int year);

YearShape ShapeOfYear(int year);
YearShape ShapeOfClass(int yearClass);
// The class of a shape (of a year or of a class).
int ClassOfShape(const YearShape& shape);

// A year of the class (the first of 1..9999; every class has one): the year in which a class's
// holidays are dated (toolkit/holiday_placement.h, RuleClassDays).
int RepresentativeYear(int yearClass);

// How many of the years from `first` to `last` (both 1..9999) are of each class.
std::array<std::int32_t, kYearClassCount> YearClassCounts(int first, int last);

}  // namespace quillory
