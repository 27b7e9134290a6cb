#pragma once
// The English words the date reader knows besides the locale record's names: month and weekday
// names, ordinals, offset units. All are written in small letters; the reader compares folded
// text with them.

#include <array>
#include <string_view>

namespace quillory::reader_words {

struct NumberedName {
    std::u16string_view name;
    int number;
};

// Months 1 = January .. 12 = December.
inline constexpr NumberedName kEnglishMonths[] = {
    {u"january", 1}, {u"february", 2}, {u"march", 3},     {u"april", 4},    {u"may", 5},       {u"june", 6},
    {u"july", 7},    {u"august", 8},   {u"september", 9}, {u"october", 10}, {u"november", 11}, {u"december", 12},
    {u"jan", 1},     {u"feb", 2},      {u"mar", 3},       {u"apr", 4},      {u"jun", 6},       {u"jul", 7},
    {u"aug", 8},     {u"sep", 9},      {u"sept", 9},      {u"oct", 10},     {u"nov", 11},      {u"dec", 12},
};

// Weekdays 1 = Monday .. 7 = Sunday.
inline constexpr NumberedName kEnglishWeekdays[] = {
    {u"monday", 1}, {u"tuesday", 2}, {u"wednesday", 3}, {u"thursday", 4}, {u"friday", 5}, {u"saturday", 6},
    {u"sunday", 7}, {u"mon", 1},     {u"tue", 2},       {u"tues", 2},     {u"wed", 3},    {u"thu", 4},
    {u"thur", 4},   {u"thurs", 4},   {u"fri", 5},       {u"sat", 6},      {u"sun", 7},    {u"weds", 3},
};

// "first monday of march": the n-th weekday of a month; last is 0.
inline constexpr NumberedName kOrdinals[] = {
    {u"first", 1}, {u"second", 2}, {u"third", 3}, {u"fourth", 4}, {u"fifth", 5}, {u"last", 0},
};

// Written right after a day or a year: "16th", "16日", "2026年".
inline constexpr std::u16string_view kDaySuffixes[] = {u"st", u"nd", u"rd", u"th", u"\u65E5", u"\uC77C"};
inline constexpr std::u16string_view kYearSuffixes[] = {u"\u5E74", u"\uB144"};

// English names of the months and weekdays in messages.
inline constexpr std::array<std::u16string_view, 13> kMonthNamesInMessages = {
    u"",     u"January", u"February",  u"March",   u"April",    u"May",     u"June",
    u"July", u"August",  u"September", u"October", u"November", u"December"};
inline constexpr std::array<std::u16string_view, 8> kWeekdayNamesInMessages = {
    u"", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"};

enum class Unit { Years, Months, Weeks, Days, WorkingDays, Hours, Minutes, Seconds };

// The names of each unit; "working" is read with a day or days after it.
struct UnitNames {
    Unit unit;
    std::array<std::u16string_view, 5> names;  // empty ones fill the row
};

inline constexpr UnitNames kUnits[] = {
    {Unit::Years, {u"y", u"yr", u"yrs", u"year", u"years"}},
    {Unit::Months, {u"m", u"mo", u"mos", u"month", u"months"}},
    {Unit::Weeks, {u"w", u"wk", u"wks", u"week", u"weeks"}},
    {Unit::Days, {u"d", u"day", u"days"}},
    {Unit::WorkingDays, {u"wd", u"workday", u"workdays", u"working"}},
    {Unit::Hours, {u"h", u"hr", u"hrs", u"hour", u"hours"}},
    {Unit::Minutes, {u"min", u"mins", u"minute", u"minutes"}},
    {Unit::Seconds, {u"s", u"sec", u"secs", u"second", u"seconds"}},
};

}  // namespace quillory::reader_words
