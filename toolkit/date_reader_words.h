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
    {u"january", 1}, {u"february", 2}, {u"march", 3},     {u"april", 4},    {u"may", 5},
    {u"june", 6},    {u"july", 7},     {u"august", 8},    {u"september", 9}, {u"october", 10},
    {u"november", 11}, {u"december", 12},
    {u"jan", 1},     {u"feb", 2},      {u"mar", 3},       {u"apr", 4},      {u"jun", 6},
    {u"jul", 7},     {u"aug", 8},      {u"sep", 9},       {u"sept", 9},     {u"oct", 10},
    {u"nov", 11},    {u"dec", 12},
};

// Weekdays 1 = Monday .. 7 = Sunday.
inline constexpr NumberedName kEnglishWeekdays[] = {
    {u"monday", 1}, {u"tuesday", 2}, {u"wednesday", 3}, {u"thursday", 4}, {u"friday", 5},
    {u"saturday", 6}, {u"sunday", 7},
    {u"mon", 1},    {u"tue", 2},     {u"tues", 2},      {u"wed", 3},      {u"thu", 4},
    {u"thur", 4},   {u"thurs", 4},   {u"fri", 5},       {u"sat", 6},      {u"sun", 7},
    {u"weds", 3},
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

struct UnitName {
    std::u16string_view name;  // one word; "working day" is read as "working" and "day"
    Unit unit;
};

inline constexpr UnitName kUnits[] = {
    {u"y", Unit::Years},        {u"yr", Unit::Years},         {u"yrs", Unit::Years},
    {u"year", Unit::Years},     {u"years", Unit::Years},
    {u"m", Unit::Months},       {u"mo", Unit::Months},        {u"mos", Unit::Months},
    {u"month", Unit::Months},   {u"months", Unit::Months},
    {u"w", Unit::Weeks},        {u"wk", Unit::Weeks},         {u"wks", Unit::Weeks},
    {u"week", Unit::Weeks},     {u"weeks", Unit::Weeks},
    {u"d", Unit::Days},         {u"day", Unit::Days},         {u"days", Unit::Days},
    {u"wd", Unit::WorkingDays}, {u"workday", Unit::WorkingDays}, {u"workdays", Unit::WorkingDays},
    {u"h", Unit::Hours},        {u"hr", Unit::Hours},         {u"hrs", Unit::Hours},
    {u"hour", Unit::Hours},     {u"hours", Unit::Hours},
    {u"min", Unit::Minutes},    {u"mins", Unit::Minutes},     {u"minute", Unit::Minutes},
    {u"minutes", Unit::Minutes},
    {u"s", Unit::Seconds},      {u"sec", Unit::Seconds},      {u"secs", Unit::Seconds},
    {u"second", Unit::Seconds}, {u"seconds", Unit::Seconds},
    {u"working", Unit::WorkingDays},  // must be followed by day or days
};

}  // namespace quillory::reader_words
