/*
 * Checks the conversions between serial day numbers and the world's calendars in both directions,
 * together with the key lists, locale defaults, texts and date reading built on them. The first
 * half runs hand-written tables of known days, refusals and texts; the second half walks long
 * ranges of days against month lengths computed here, data files, or the conversion's own inverse.
 * The serial day is the common currency: Gregorian dates become serials before a conversion and
 * are turned back into ISO text for comparison or failure messages. A walk steps an independent
 * year, month and day beside the serial, so the first day and the starting date given to it must
 * name the same day.
 */
#include "toolkit/world_calendars.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "toolkit/serial_days.h"
#include "datetime/utf8.h"

namespace quillory {

// Stays outside the unnamed namespace below: GoogleTest finds a printer by looking in the
// namespace of the printed type, and without it a failed comparison would show raw bytes.
void PrintTo(const CalendarDate& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day << (d.leapMonth ? " leap" : "") << " era " << d.era;
}

namespace {

using C = WorldCalendar;

// Takes a proleptic Gregorian date, whichever calendar a test is about. Day 0 is 30 December 1899,
// so 1 January 1970 is 25569.
std::int32_t Day(int y, int m, int d) { return SerialDayOf(y, m, d); }

// Pads the year to four digits, which the expected texts rely on: the year 622 comes out as 0622.
std::string Iso(std::int32_t serial) {
    // The serial is widened before the offset is added, so the sum is formed in 64 bits.
    const DateParts p = DateOfDayNumber(std::int64_t{serial} + kDayZeroOffset);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buffer;
}

// Reads by fixed columns, 0 to 3, 5 to 6 and 8 to 9, so month and day need their leading zeros.
// Text without digits there makes std::stoi throw, which ends the test.
std::int32_t DayOfIso(const std::string& iso) {
    return Day(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
}

// Turns a throwing call into a string that a table can list beside its input. Another type of
// exception is not caught and fails the test, and a call that succeeds gives a marker text that
// the tables use for dates that must be accepted.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const ConversionError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(WorldCalendars, KeysReadBackAndNothingElseReads) {
    for (const WorldCalendar c : kWorldCalendars) EXPECT_EQ(CalendarOfKey(CalendarKey(c)), c) << CalendarKey(c);
    // Keys are matched by exact case: hebrew reads above, Hebrew does not. The empty key is
    // refused too, rather than standing for a default.
    for (const char* key : {"gregorian", "islamic", "Hebrew", "", "iso8601"}) EXPECT_FALSE(CalendarOfKey(key)) << key;
}

// Each list is read and written back, so one comparison covers parsing and normalising. The second
// row goes in as persian before julian and comes out the other way round.
TEST(WorldCalendars, ListsOfKeysReadInTheTablesOrder) {
    const struct {
        const char* list;
        const char* read;  // as CalendarListOf writes it back
        const char* why;
    } cases[] = {
        {"julian,hebrew,islamic-civil", "julian,hebrew,islamic-civil", "the default"},
        {" persian , julian", "julian,persian", "blanks dropped, the table's order"},
        {"hebrew,nonsense,,hebrew,Islamic", "hebrew", "unknown keys and repeats left out"},
        {"", "", "none chosen"},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarListOf(CalendarsOfList(c.list)), c.read) << c.why;
}

// The encoding after a dot and the modifier after an at sign do not change the answer. A bare
// language is enough for zh, while the Taiwan locale gets two calendars; en_US, C and the empty
// locale all get the same three.
TEST(WorldCalendars, LocalesGetTheirCountrysCalendars) {
    const struct {
        const char* locale;
        const char* calendars;
    } cases[] = {
        {"fa_IR", "persian"},           {"he_IL.UTF-8", "hebrew"},         {"ar_SA", "islamic-umalqura"},
        {"zh_CN", "chinese"},           {"zh", "chinese"},                 {"zh_Hant_TW", "chinese,roc"},
        {"ja_JP.UTF-8@euro", "japanese"}, {"en_US", "julian,hebrew,islamic-civil"},
        {"C", "julian,hebrew,islamic-civil"}, {"", "julian,hebrew,islamic-civil"},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarListOf(LocaleCalendars(c.locale)), c.calendars) << c.locale;
}

TEST(WorldCalendars, KnownDaysBothWays) {
    const struct {
        // The Gregorian day of the row; the calendar's own date follows in the next member.
        C calendar;
        int y, m, d;
        // In the order year, month, day, leap month, era. Rows of the Coptic, Ethiopic, Japanese
        // and Minguo calendars spell out the era, because the conversion reports its number and
        // the comparison includes it; the others leave the defaults.
        CalendarDate date;
        const char* why;
    } cases[] = {
        // One day in every calendar.
        {C::Julian, 2026, 12, 16, {2026, 12, 3}, "13 days behind"},
        {C::Hebrew, 2026, 12, 16, {5787, 4, 6}, "6 Tevet"},
        {C::IslamicCivil, 2026, 12, 16, {1448, 7, 6}, "6 Rajab"},
        {C::IslamicUmmAlQura, 2026, 12, 16, {1448, 7, 7}, "Umm al-Qura a day ahead here"},
        {C::IslamicTabular, 2026, 12, 16, {1448, 7, 7}, "the astronomical epoch is a day earlier"},
        {C::Persian, 2026, 12, 16, {1405, 9, 25}, "25 Azar"},
        {C::Chinese, 2026, 12, 16, {2026, 11, 8}, "eleventh month, bing-wu"},
        {C::Dangi, 2026, 12, 16, {2026, 11, 8}, ""},
        {C::Coptic, 2026, 12, 16, {1743, 4, 7, false, 1}, "7 Kiahk"},
        {C::Ethiopic, 2026, 12, 16, {2019, 4, 7, false, 1}, "7 Tahsas"},
        {C::Indian, 2026, 12, 16, {1948, 9, 25}, "25 Agrahayana"},
        {C::Buddhist, 2026, 12, 16, {2569, 12, 16}, ""},
        {C::Japanese, 2026, 12, 16, {8, 12, 16, false, 236}, "Reiwa 8"},
        {C::Roc, 2026, 12, 16, {115, 12, 16, false, 1}, "Minguo 115"},
        // Epochs and the ends of the range.
        {C::Julian, 1, 1, 1, {1, 1, 3}, "the first day"},
        {C::Julian, 1582, 10, 15, {1582, 10, 5}, "the Gregorian reform"},
        {C::Julian, 9999, 12, 31, {9999, 10, 19}, "the last day"},
        {C::IslamicCivil, 622, 7, 19, {1, 1, 1}, "civil epoch, 16 July 622 Julian"},
        {C::IslamicTabular, 622, 7, 18, {1, 1, 1}, "astronomical epoch"},
        {C::IslamicUmmAlQura, 1882, 11, 12, {1300, 1, 1}, "ICU's table begins"},
        {C::IslamicUmmAlQura, 2026, 2, 18, {1447, 9, 1}, "1 Ramadan 1447"},
        {C::Persian, 622, 3, 21, {1, 1, 1}, "epoch of ICU's arithmetic rule, 18 March 622 Julian"},
        {C::Coptic, 284, 8, 29, {1, 1, 1, false, 1}, "era of the martyrs"},
        {C::Coptic, 284, 8, 28, {1, 13, 5, false, 0}, "the day before: era 0"},
        {C::Ethiopic, 8, 8, 27, {1, 1, 1, false, 1}, "Amete Mihret, 29 August 8 Julian"},
        {C::Ethiopic, 8, 8, 26, {5500, 13, 5, false, 0}, "Amete Alem"},
        {C::Indian, 79, 3, 22, {1, 1, 1}, "Saka epoch"},
        {C::Roc, 1912, 1, 1, {1, 1, 1, false, 1}, "Minguo 1"},
        {C::Roc, 1911, 12, 31, {1, 12, 31, false, 0}, "the year before"},
        {C::Buddhist, 1, 1, 1, {544, 1, 1}, "Gregorian all the way back"},
        {C::Buddhist, 960, 12, 27, {1503, 12, 27}, "no Julian switch before 1582"},
        // Turns of the year.
        {C::Hebrew, 2026, 9, 12, {5787, 1, 1}, "Rosh Hashanah 5787"},
        {C::Hebrew, 2046, 10, 1, {5807, 1, 1}, "Rosh Hashanah 5807 (ICU 72 says 2 October)"},
        {C::Hebrew, 2046, 9, 30, {5806, 13, 29}, "the last day of 5806, a leap year"},
        {C::Persian, 2025, 3, 20, {1403, 12, 30}, "1403 is a leap year"},
        {C::Persian, 2025, 3, 21, {1404, 1, 1}, "Nowruz 1404"},
        {C::Persian, 2026, 3, 20, {1404, 12, 29}, "1404 is not"},
        {C::Persian, 2026, 3, 21, {1405, 1, 1}, "Nowruz 1405"},
        {C::Coptic, 2026, 9, 11, {1743, 1, 1, false, 1}, "Nayrouz"},
        {C::Ethiopic, 2023, 9, 11, {2015, 13, 6, false, 1}, "Pagume 6 of a leap year"},
        {C::Ethiopic, 2023, 9, 12, {2016, 1, 1, false, 1}, "Enkutatash after it"},
        {C::Indian, 2024, 3, 21, {1946, 1, 1}, "Chaitra 1 in a Gregorian leap year"},
        {C::Indian, 2026, 3, 22, {1948, 1, 1}, "and in a common one"},
        {C::Chinese, 2026, 2, 17, {2026, 1, 1}, "Chinese new year 2026"},
        {C::Chinese, 2026, 2, 16, {2025, 12, 29}, "its eve"},
        {C::Dangi, 2026, 2, 17, {2026, 1, 1}, "Seollal 2026"},
        {C::Chinese, 2027, 2, 6, {2027, 1, 1}, "new year 2027 (ICU 72: 7 February)"},
        {C::Chinese, 2027, 2, 5, {2026, 12, 29}, "the twelfth month of 2026 has 29 days"},
        {C::Chinese, 2030, 2, 2, {2029, 12, 30}, "new year 2030 is on 3 February (ICU 72: 2 February)"},
        {C::Chinese, 1917, 3, 23, {1917, 2, 1, true}, "the leap second month of 1917 (ICU 72: none)"},
        // Hebrew leap years: Adar I and Adar II.
        {C::Hebrew, 2024, 2, 10, {5784, 6, 1}, "1 Adar I 5784"},
        {C::Hebrew, 2024, 3, 24, {5784, 7, 14}, "Purim 5784, in Adar II"},
        {C::Hebrew, 2025, 3, 14, {5785, 6, 14}, "Purim 5785, Adar of a common year"},
        {C::Hebrew, 2025, 4, 13, {5785, 7, 15}, "Pesach 5785: Nisan is 7 in a common year"},
        {C::Hebrew, 2024, 4, 23, {5784, 8, 15}, "Pesach 5784: Nisan is 8 in a leap year"},
        // The Chinese leap months.
        {C::Chinese, 2020, 5, 23, {2020, 4, 1, true}, "leap fourth month 2020"},
        {C::Chinese, 2020, 6, 20, {2020, 4, 29, true}, "its last day"},
        {C::Chinese, 2020, 6, 21, {2020, 5, 1}, "the fifth month after it"},
        {C::Chinese, 2023, 3, 22, {2023, 2, 1, true}, "leap second month 2023"},
        {C::Chinese, 2025, 7, 25, {2025, 6, 1, true}, "leap sixth month 2025"},
        {C::Chinese, 2028, 6, 23, {2028, 5, 1, true}, "leap fifth month 2028"},
        // The Japanese era changes.
        {C::Japanese, 1989, 1, 7, {64, 1, 7, false, 234}, "the last day of Showa"},
        {C::Japanese, 1989, 1, 8, {1, 1, 8, false, 235}, "Heisei 1"},
        {C::Japanese, 2019, 4, 30, {31, 4, 30, false, 235}, "the last day of Heisei"},
        {C::Japanese, 2019, 5, 1, {1, 5, 1, false, 236}, "Reiwa 1"},
        {C::Japanese, 1868, 9, 8, {1, 9, 8, false, 232}, "Meiji 1, as ICU begins it"},
        {C::Japanese, 645, 6, 19, {1, 6, 19, false, 0}, "Taika 1, ICU's first era"},
    };
    // Each row is used in both directions, so a conversion that is wrong but consistent with its
    // inverse still fails against the written date.
    for (const auto& c : cases) {
        const std::int32_t day = Day(c.y, c.m, c.d);
        EXPECT_EQ(ToCalendarDate(c.calendar, day), c.date) << CalendarKey(c.calendar) << " " << Iso(day) << ": " << c.why;
        // Compared as ISO text, so that a failure shows two dates and not two serial numbers.
        EXPECT_EQ(Iso(FromCalendarDate(c.calendar, c.date)), Iso(day)) << CalendarKey(c.calendar) << ": " << c.why;
    }
}

// A date without an era must mean the calendar's newest one. Year 8 of the Japanese calendar is
// then Reiwa 8, 2019 + 7 = 2026, and year 115 of the Minguo calendar is 1911 + 115 = 2026, not a
// year counted back from 1912.
TEST(WorldCalendars, TheLatestEraIsTakenWhenNoneIsGiven) {
    EXPECT_EQ(Iso(FromCalendarDate(C::Japanese, {8, 12, 16})), "2026-12-16");
    EXPECT_EQ(Iso(FromCalendarDate(C::Japanese, {8, 12, 16, false, kLatestEra})), "2026-12-16");
    EXPECT_EQ(Iso(FromCalendarDate(C::Roc, {115, 12, 16})), "2026-12-16");
    EXPECT_EQ(Iso(FromCalendarDate(C::Ethiopic, {2019, 4, 7})), "2026-12-16");
}

// Most rows are the day just before a calendar's first day in the table of known days, so the two
// tables together pin each edge to the day. Umm al-Qura is bounded at both ends, with a message
// for each.
TEST(WorldCalendars, DaysACalendarCannotExpressAreErrors) {
    const struct {
        C calendar;
        int y, m, d;
        const char* message;
    } cases[] = {
        {C::IslamicCivil, 622, 7, 18, "0622-07-18 is before the epoch of the Islamic (civil) calendar."},
        {C::IslamicTabular, 622, 7, 17, "0622-07-17 is before the epoch of the Islamic (tabular) calendar."},
        {C::Persian, 622, 3, 20, "0622-03-20 is before the epoch of the Persian calendar."},
        {C::Indian, 79, 3, 21, "0079-03-21 is before the epoch of the Indian calendar."},
        {C::Japanese, 645, 6, 18, "0645-06-18 is before the epoch of the Japanese calendar."},
        {C::IslamicUmmAlQura, 1882, 11, 11, "1882-11-11 is before the epoch of the Islamic (Umm al-Qura) calendar."},
        {C::IslamicUmmAlQura, 2200, 1, 1,
         "2200-01-01 is after the end of the Islamic (Umm al-Qura) calendar's table of months."},
    };
    for (const auto& c : cases) {
        const std::int32_t day = Day(c.y, c.m, c.d);
        // The throwing form and the optional form must refuse the same days; here the lambda's
        // result is dropped, as the message is what counts.
        EXPECT_EQ(ErrorOf([&] { ToCalendarDate(c.calendar, day); }), c.message);
        EXPECT_FALSE(TryToCalendarDate(c.calendar, day));
    }
    // One past 31 December 9999 is refused for its serial number, before any calendar's own limits
    // come into it.
    EXPECT_EQ(ErrorOf([] { ToCalendarDate(C::Hebrew, kLastSerialDay + 1); }), "Day 2958466 lies outside the years 1 to 9999.");
}

// The messages tell apart what was wrong: the month, the day, the era or the whole date. Day 32 is
// refused because no month of the calendar is that long, while day 30 of Esfand 1404 is refused by
// the length of that month in that year.
TEST(WorldCalendars, DatesThatDoNotExistAreErrorsThatSayWhy) {
    const struct {
        C calendar;
        // For Japanese dates the era bounds the date as well as the year: Heisei 32 would be 2020,
        // after Reiwa began on 1 May 2019, and 7 January of Heisei 1 is the day before Heisei
        // began.
        CalendarDate date;
        const char* message;
    } cases[] = {
        {C::Hebrew, {5786, 2, 30}, "Day 30 out of range: Heshvan 5786 has 29 days."},
        {C::Hebrew, {5787, 2, 30}, "(no error)"},  // 5787 has 385 days: a long Heshvan
        {C::Hebrew, {5786, 13, 1}, "Month 13 out of range: the Hebrew year 5786 has 12 months."},
        {C::Hebrew, {5784, 7, 30}, "Day 30 out of range: Adar II 5784 has 29 days."},
        {C::Hebrew, {0, 1, 1}, "Year 0 out of range: Hebrew years begin with 1."},
        {C::Hebrew, {13761, 1, 1}, "The date lies outside the years 1 to 9999."},
        {C::Chinese, {2026, 11, 1, true}, "The Chinese year 2026 has no leap month 11."},
        {C::Chinese, {2020, 4, 30, true}, "Day 30 out of range: leap Fourth Month 2020 has 29 days."},
        {C::Chinese, {2026, 12, 30}, "Day 30 out of range: Twelfth Month 2026 has 29 days."},
        {C::Chinese, {1899, 12, 30}, "(no error)"},
        {C::Ethiopic, {2018, 13, 6}, "Day 6 out of range: Pagumen 2018 has 5 days."},
        {C::Coptic, {1743, 14, 1}, "Month 14 out of range: the Coptic year has 13 months."},
        {C::Persian, {1404, 12, 30}, "Day 30 out of range: Esfand 1404 has 29 days."},
        {C::Persian, {1404, 1, 32}, "Day 32 out of range: no Persian month has 32 days."},
        {C::IslamicCivil, {0, 12, 1}, "0622-06-20 is before the epoch of the Islamic (civil) calendar."},
        {C::IslamicUmmAlQura, {1601, 1, 1}, "2174-11-26 is after the end of the Islamic (Umm al-Qura) calendar's table of months."},
        {C::Persian, {1404, 1, 1, true}, "The Persian calendar has no leap months."},
        {C::Japanese, {32, 1, 1, false, 235}, "Year 32 out of range: 32-1-1 is not a day of the era 235 of the Japanese calendar."},
        {C::Japanese, {1, 1, 7, false, 235}, "Year 1 out of range: 1-1-7 is not a day of the era 235 of the Japanese calendar."},
        {C::Japanese, {1, 2, 30, false, 236}, "Day 30 out of range: February 1 has 28 days."},
        {C::Japanese, {8, 1, 1, false, 237}, "Era 237 out of range: the Japanese eras are 0 to 236."},
        {C::Roc, {115, 2, 29}, "Day 29 out of range: February 115 has 28 days."},
        // Months that begin before 1 January 0001 or end after 31 December 9999 are measured too.
        {C::Coptic, {284, 5, 31, false, 0}, "Day 31 out of range: Toba 284 has 30 days."},
        {C::Coptic, {284, 5, 30, false, 0}, "(no error)"},
        {C::Julian, {1, 1, 1}, "The date lies outside the years 1 to 9999."},
        {C::Julian, {9999, 12, 31}, "The date lies outside the years 1 to 9999."},
        {C::Julian, {9999, 10, 32}, "Day 32 out of range: no Julian month has 32 days."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { FromCalendarDate(c.calendar, c.date); }), c.message) << CalendarKey(c.calendar);
        // The optional form must be empty exactly for the rows whose message is an error, so rows
        // marked as having no error check that a value comes back.
        EXPECT_EQ(TryFromCalendarDate(c.calendar, c.date).has_value(), std::string(c.message) == "(no error)");
    }
}

// The texts against ICU's own formatter, in locales of three scripts and numbering systems.
TEST(WorldCalendars, TextsAreCldrsLongDates) {
    // One book serves all the English texts here, so later readings also run on whatever earlier
    // ones left in it.
    CalendarBook book("en_US");
    const std::int32_t day = Day(2026, 12, 16);
    const struct {
        C calendar;
        const char16_t* text;
    } cases[] = {
        {C::Hebrew, u"6 Tevet 5787"},
        {C::IslamicCivil, u"Rajab 6, 1448 AH"},
        {C::Persian, u"Azar 25, 1405 AP"},
        {C::Chinese, u"Eleventh Month 8, 2026(bing-wu)"},
        {C::Japanese, u"December 16, 8 Reiwa"},
        {C::Julian, u"December 3, 2026"},
        {C::Buddhist, u"December 16, 2569 BE"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(book.Text(c.calendar, day)), ToUtf8(c.text)) << CalendarKey(c.calendar);
    EXPECT_EQ(ToUtf8(book.Text(C::Hebrew, Day(2024, 3, 24))), "14 Adar II 5784");
    EXPECT_EQ(ToUtf8(book.Text(C::Hebrew, Day(2024, 2, 23))), "14 Adar I 5784");
    EXPECT_EQ(ToUtf8(book.Text(C::Hebrew, Day(2025, 3, 14))), "14 Adar 5785");
    // A day on which ICU 72 begins the year a day later: the text must follow the conversion's
    // date, not ICU's.
    EXPECT_EQ(ToUtf8(book.Text(C::Hebrew, Day(2046, 10, 1))), "1 Tishri 5807");

    const CalendarReading chinese = book.Read(C::Chinese, day);
    EXPECT_EQ(ToUtf8(chinese.cyclicYear), "bing-wu");
    // The cyclic name has to change together with the year number. ICU 72 puts this new year on 7
    // February, so a name taken from ICU for the 6th would still be that of 2026.
    EXPECT_EQ(ToUtf8(book.Text(C::Chinese, Day(2027, 2, 6))), "First Month 1, 2027(ding-wei)");
    EXPECT_EQ(ToUtf8(book.Read(C::Chinese, Day(2027, 2, 6)).cyclicYear), "ding-wei");
    EXPECT_EQ(ToUtf8(book.Text(C::Chinese, Day(2027, 2, 5))), "Twelfth Month 29, 2026(bing-wu)");
    // ICU has no leap month in 1917: the text is made of the month's name and the numbers.
    EXPECT_EQ(ToUtf8(book.Text(C::Chinese, Day(1917, 3, 23))), "leap Second Month 1, 1917");
    // A Chinese year counts as leap when it has a leap month: 2026 has none, while 2025 repeats
    // its sixth month.
    EXPECT_FALSE(chinese.leapYear);
    EXPECT_TRUE(book.Read(C::Chinese, Day(2025, 7, 25)).leapYear);
    EXPECT_EQ(ToUtf8(book.Read(C::Japanese, day).eraName), "Reiwa");
    EXPECT_EQ(ToUtf8(book.Read(C::Roc, day).eraName), "Minguo");
    EXPECT_TRUE(book.Read(C::Hebrew, day).leapYear);  // 5787 has 13 months
    EXPECT_FALSE(book.Read(C::Persian, day).leapYear);
    EXPECT_TRUE(book.Read(C::Persian, Day(2025, 1, 1)).leapYear);  // 1403
    EXPECT_TRUE(book.Read(C::Ethiopic, Day(2023, 1, 1)).leapYear);  // 2015
    EXPECT_TRUE(book.Read(C::Julian, Day(1900, 6, 1)).leapYear);   // a Julian leap year, not a Gregorian one
    EXPECT_EQ(ToUtf8(book.DisplayName(C::Hebrew)), "Hebrew Calendar");
    EXPECT_EQ(ToUtf8(book.DisplayName(C::Julian)), "Julian Calendar");
    // Other locales change the digits as well as the names: Hebrew letters for the numbers here,
    // Persian digits below.
    EXPECT_EQ(ToUtf8(CalendarBook("he_IL").Text(C::Hebrew, day)), "ו׳ בטבת תשפ״ז");
    EXPECT_EQ(ToUtf8(CalendarBook("fa_IR").Text(C::Persian, day)), "۲۵ آذر ۱۴۰۵");
}

// A date is recognised either by a calendar key and a colon or by a month name that belongs to one
// of the calendars. The name settles the calendar, and for Adar and Nisan the year settles the
// month number: Nisan is 8 in 5784, a leap year, but 7 in 5785.
TEST(WorldCalendars, DatesOfOtherCalendarsRead) {
    CalendarBook book("en_US");
    const struct {
        const char16_t* text;
        int y, m, d;
        const char* why;
    } cases[] = {
        {u"hebrew:5787-04-06", 2026, 12, 16, "the explicit form"},
        {u"persian:1405-09-25", 2026, 12, 16, ""},
        {u"6 Tevet 5787", 2026, 12, 16, "a Hebrew month's name"},
        {u"14 Adar II 5784", 2024, 3, 24, "two words"},
        {u"14 Adar 5784", 2024, 3, 24, "Adar in a leap year is Adar II"},
        {u"14 Adar 5785", 2025, 3, 14, "and Adar in a common year"},
        {u"15 Nisan 5784", 2024, 4, 23, "Nisan is month 8 of a leap year"},
        {u"1 Ramadan 1447", 2026, 2, 18, "Islamic, civil"},
        {u"Rajab 6, 1448", 2026, 12, 16, "the name first"},
        {u"10 dhul-hijjah 1447", 2026, 5, 27, "any case, without the ʻayn mark"},
        {u"15 Farvardin 1405", 2026, 4, 4, "Persian"},
        {u"7 Kiahk 1743", 2026, 12, 16, "Coptic"},
        {u"  25 Agrahayana 1948 ", 2026, 12, 16, "Indian, blanks around"},
    };
    // A text that is not read falls back to day 0, so the failure shows 1899-12-30 instead of
    // ending the test on an empty optional.
    for (const auto& c : cases) EXPECT_EQ(Iso(book.ReadDate(c.text).value_or(0)), Iso(Day(c.y, c.m, c.d))) << c.why;
    // The second argument says which Islamic calendar a shared month name means; without it the
    // civil one is used.
    EXPECT_EQ(Iso(book.ReadDate(u"1 Ramadan 1447", C::IslamicUmmAlQura).value_or(0)), "2026-02-18");
    EXPECT_EQ(Iso(CalendarBook("he_IL").ReadDate(u"6 טבת 5787").value_or(0)), "2026-12-16");
    // The book keeps its month names once read: each look-up still takes its own Islamic
    // variant, and a book of another locale still reads the English names after its own.
    EXPECT_EQ(Iso(book.ReadDate(u"1 Ramadan 1447", C::IslamicTabular).value_or(0)), "2026-02-17");
    // Asked after the tabular look-up on purpose: that one gives the 17th, and the default must
    // still be civil and give the 18th.
    EXPECT_EQ(Iso(book.ReadDate(u"1 Ramadan 1447").value_or(0)), "2026-02-18");
    CalendarBook hebrewBook("he_IL");
    // The first text comes again after the English one, so the names in the book's own language
    // must still work once the English names have been looked up.
    for (const char16_t* text : {u"6 טבת 5787", u"6 Tevet 5787", u"6 טבת 5787"})
        EXPECT_EQ(Iso(hebrewBook.ReadDate(text).value_or(0)), "2026-12-16") << ToUtf8(text);
    // Text that is not a date of these calendars gives an empty result, not an error. That
    // includes plain Gregorian dates, an unknown key before the colon and a month name without a
    // year.
    for (const char16_t* none : {u"2026-12-16", u"16 December 2026", u"next friday", u"gregorian:2026-12-16", u"6 Tevet", u""})
        EXPECT_FALSE(book.ReadDate(none)) << ToUtf8(none);
    // Once the calendar has been recognised, a day that does not exist is an error with its reason
    // rather than an empty result; the next check holds the same for a known key with an
    // incomplete date.
    EXPECT_EQ(ErrorOf([&] { book.ReadDate(u"30 Heshvan 5786"); }), "Day 30 out of range: Heshvan 5786 has 29 days.");
    EXPECT_EQ(ErrorOf([&] { book.ReadDate(u"hebrew:5787"); }),
              "'hebrew:5787': a date of the Hebrew calendar is written Y-M-D, such as hebrew:1448-09-01.");
}

// The Hebrew texts are written here, from ICU's patterns and names: on every day of years in
// which ICU's Hebrew dates are right they must be ICU's texts.
TEST(WorldCalendars, HebrewTextsAreIcusWhereIcuIsRight) {
    for (const char* locale : {"en_US", "he_IL", "fa_IR", "ar_EG", "ru_RU", "zh_CN"}) {
        CalendarBook book(locale);
        UErrorCode status = U_ZERO_ERROR;
        // The keyword in the locale name makes ICU use its Hebrew calendar for both the calendar
        // object and the formatter.
        const std::string name = std::string(locale) + "@calendar=hebrew";
        // createInstance takes ownership of the zone passed to it, while getGMT returns a shared
        // object that must not be deleted, hence the clone.
        std::unique_ptr<icu::Calendar> icuCalendar(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(name.c_str()), status));
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.c_str())));
        // The formatter starts with the machine's default time zone; giving it this calendar puts
        // it on GMT, so the text does not depend on where the test runs.
        format->setCalendar(*icuCalendar);
        int compared = 0;
        for (std::int32_t day = Day(2020, 1, 1); day <= Day(2030, 12, 31); ++day) {
            // Milliseconds since 1970 at noon GMT: 25569 is the serial of 1 January 1970. For 1
            // January 2020, serial 43831, that is 18262 days and 12 hours, or 1,577,880,000,000.
            const UDate time = (day - 25569.0) * 86'400'000.0 + 43'200'000.0;
            icuCalendar->setTime(time, status);
            const CalendarDate ours = ToCalendarDate(C::Hebrew, day);
            // Days that ICU places in a different Hebrew year are left out of the comparison; on
            // the others the whole text must agree.
            if (icuCalendar->get(UCAL_EXTENDED_YEAR, status) != ours.year) continue;
            // Both ICU calls below append to their target, so the two strings are made anew for
            // each day.
            icu::UnicodeString text;
            format->format(time, text);
            std::string expected;
            text.toUTF8String(expected);
            ASSERT_EQ(ToUtf8(book.Text(C::Hebrew, day)), expected) << locale << " " << Iso(day);
            ++compared;
        }
        // The eleven years hold 4018 days. Without this floor the loop would pass even if the skip
        // above had left out nearly all of them.
        EXPECT_GT(compared, 3000) << locale;
    }
}

// --- Whole-range walks against independent computations ---------------------------------

// A calendar of fixed month lengths stepped month by month from a known first day.
struct Stepper {
    // A running year that may be zero or negative, as in the Coptic walk, which starts at -283.
    // Calendars with eras map it to their own numbering through the walk's expected function.
    std::int64_t year;
    int month, day;
    // Asked for each year, since a Hebrew year has 12 or 13 months.
    std::function<int(std::int64_t year)> months;
    std::function<int(std::int64_t year, int month)> length;
    // The number of months is taken from the old year, before the year moves on. Month 12 of a
    // Hebrew leap year steps to 13 of the same year, and month 12 of a common one to month 1 of
    // the next.
    void nextMonth() {
        day = 1;
        if (++month <= months(year)) return;
        month = 1;
        ++year;
    }
};

// Walks from `first` to `last`, a month at a time: every day of the month converts to the
// stepper's date, and back, the month's first and last days convert back to their days, and
// the day after its last is no date of it. `expected` maps the stepper's extended year, month and
// day to the calendar's numbering (asked for every day where eras begin within a month). The
// days go through one book, and each day costs a comparison, so that the walk over the years 1
// to 9999 takes about a second in the sanitizer build.
void Walk(C calendar, std::int32_t first, Stepper step,
          const std::function<CalendarDate(const Stepper&)>& expected = nullptr, bool firstIsEpoch = true,
          std::int32_t last = kLastSerialDay) {
    CalendarBook book;
    const char* key = CalendarKey(calendar).data();
    // The day before an epoch must be refused. The check is dropped where the walk starts later
    // than the calendar does, and on the first serial day, before which there is no day to ask
    // about.
    if (firstIsEpoch && first > kFirstSerialDay) {
        EXPECT_FALSE(book.TryToCalendar(calendar, first - 1)) << key;
    }
    // Heisei began on 8 January 1989, so the first seven days of that month are Showa 64 and the
    // rest Heisei 1. A date worked out once for the month would be wrong for part of it.
    const bool erasWithinMonths = calendar == C::Japanese;
    const auto want = [&](const Stepper& s) {
        return expected ? expected(s) : CalendarDate{static_cast<std::int32_t>(s.year), s.month, s.day};
    };
    // The header advances the stepper alone; the serial is advanced by the inner loop, which
    // leaves it on the first day of the next month.
    for (std::int32_t day = first; day <= last; step.nextMonth()) {
        const int length = step.length(step.year, step.month);
        // The walk may begin inside a month: the Julian one starts on 3 January, so 31 - 3 = 28
        // more days belong to it. The last month is cut at the end of the range.
        const std::int32_t monthLast = std::min<std::int32_t>(last, day + (length - step.day));
        CalendarDate wanted = want(step);
        ASSERT_EQ(book.TryFromCalendar(calendar, wanted), day) << key << " " << Iso(day);
        for (; day <= monthLast; ++day, ++step.day) {
            if (erasWithinMonths) wanted = want(step);
            wanted.day = step.day;
            const std::optional<CalendarDate> got = book.TryToCalendar(calendar, day);
            // A plain comparison comes first and the assertions run on a mismatch alone, which
            // keeps each day cheap. The emptiness check precedes the one that looks into the
            // value.
            if (!got || !(*got == wanted)) {
                ASSERT_TRUE(got) << key << " " << Iso(day);
                ASSERT_EQ(*got, wanted) << key << " " << Iso(day);
            }
        }
        // The loop leaves the day one past the last one converted; stepping back lets it be
        // compared with the month's length below. The serial is not stepped back, hence the day -
        // 1 that follows.
        --step.day;
        ASSERT_EQ(book.TryFromCalendar(calendar, wanted), day - 1) << key << " " << Iso(day - 1);
        // A refused date costs an exception: the first month, and February and the last month of
        // every eighth year (leap and common years of every calendar here), try the day after.
        const bool tryAfter = day - 1 - first < 31 || (step.year % 8 == 0 && (step.month == 2 || step.month == step.months(step.year)));
        // A month cut short by the end of the range stops before its full length. Its next day is
        // a real date, so the refusal is not tried there.
        if (step.day == length && tryAfter) {
            wanted.day = length + 1;
            ASSERT_FALSE(book.TryFromCalendar(calendar, wanted)) << key << " " << Iso(day - 1) << " has a day after it";
        }
    }
}

// Takes any running year, so callers shift their own first, such as by 78 for the Indian calendar.
// 2000 is leap through the 400 rule, 1900 is not.
bool GregorianLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int GregorianLength(std::int64_t y, int m) { return DaysInMonth(m, GregorianLeap(y)); }
int Twelve(std::int64_t) { return 12; }

TEST(WorldCalendarWalk, Julian) {
    // The first serial day, 1 January 0001, is 3 January in the Julian calendar. Each fourth year
    // is leap with no exception for centuries, so 1900 has a 29 February here.
    Walk(C::Julian, kFirstSerialDay, {1, 1, 3, Twelve, [](std::int64_t y, int m) { return DaysInMonth(m, y % 4 == 0); }});
}

// Tabular Islamic months: 30 and 29 days in turn, Dhu al-Hijja 30 in the 11 leap years of 30.
int IslamicLength(std::int64_t y, int m) { return m % 2 == 1 || (m == 12 && (14 + 11 * y) % 30 < 11) ? 30 : 29; }

// For the year 2 the leap rule gives 14 + 22 = 36, which leaves 6 when divided by 30; that is
// below 11, so the twelfth month has 30 days. The year 1 leaves 25, so it has 29. The tabular walk
// uses the same months from a day earlier.
TEST(WorldCalendarWalk, IslamicCivil) { Walk(C::IslamicCivil, Day(622, 7, 19), {1, 1, 1, Twelve, IslamicLength}); }
TEST(WorldCalendarWalk, IslamicTabular) { Walk(C::IslamicTabular, Day(622, 7, 18), {1, 1, 1, Twelve, IslamicLength}); }

// ICU's Persian rule: the 33-year arithmetic cycle of eight leap years.
TEST(WorldCalendarWalk, PersianArithmetic) {
    auto length = [](std::int64_t y, int m) {
        if (m <= 6) return 31;
        if (m <= 11) return 30;
        // 25 * 1403 + 11 = 35086 leaves 7 when divided by 33, so 1403 is leap; 1404 leaves 32 and
        // is not.
        return (25 * y + 11) % 33 < 8 ? 30 : 29;
    };
    Walk(C::Persian, Day(622, 3, 21), {1, 1, 1, Twelve, length});
}

// Coptic and Ethiopic: twelve months of 30 days and five epagomenal days, six before a Julian
// leap year; ICU counts the years before the epoch in era 0.
int CopticLength(std::int64_t y, int m) { return m <= 12 ? 30 : ((y % 4 + 4) % 4 == 3 ? 6 : 5); }
int Thirteen(std::int64_t) { return 13; }

// The shared length rule must work below zero, where the remainder in C++ is negative: -283 % 4 is
// -3, and adding 4 before taking the remainder again gives 1, a year with five epagomenal days.
TEST(WorldCalendarWalk, Coptic) {
    // 1 January 0001 (3 January Julian) is 8 Toba of the Coptic year -283 (era 0, year 284).
    Walk(C::Coptic, kFirstSerialDay, {-283, 5, 8, Thirteen, CopticLength}, [](const Stepper& s) {
        // Era 0 counts backwards from the epoch: the running year 0 is its year 1, and -283 is its
        // year 284.
        return s.year >= 1 ? CalendarDate{static_cast<std::int32_t>(s.year), s.month, s.day, false, 1}
                           : CalendarDate{static_cast<std::int32_t>(1 - s.year), s.month, s.day, false, 0};
    });
}

TEST(WorldCalendarWalk, Ethiopic) {
    // 1 January 0001 is 8 Ter of the Ethiopic year -7 (Amete Alem 5493).
    Walk(C::Ethiopic, kFirstSerialDay, {-7, 5, 8, Thirteen, CopticLength}, [](const Stepper& s) {
        // Here the older era counts forwards, unlike the Coptic one: the running year -7 is 5493,
        // and 0 is 5500, the last before year 1 of the next era.
        return s.year >= 1 ? CalendarDate{static_cast<std::int32_t>(s.year), s.month, s.day, false, 1}
                           : CalendarDate{static_cast<std::int32_t>(s.year + 5500), s.month, s.day, false, 0};
    });
}

// The Indian national calendar: Chaitra 30 days (31 in a Gregorian leap year), five months of
// 31, six of 30; Saka year y begins in the Gregorian year y + 78.
TEST(WorldCalendarWalk, Indian) {
    // Saka 1946 begins in 1946 + 78 = 2024, a leap year, so its first month has 31 days.
    auto length = [](std::int64_t y, int m) { return m == 1 ? (GregorianLeap(y + 78) ? 31 : 30) : m <= 6 ? 31 : 30; };
    Walk(C::Indian, Day(79, 3, 22), {1, 1, 1, Twelve, length});
}

TEST(WorldCalendarWalk, Buddhist) {
    // The year 544 is the Gregorian year 1, so 543 is taken off before asking for a month's
    // length: 2569 gives 2026.
    Walk(C::Buddhist, kFirstSerialDay, {544, 1, 1, Twelve, [](std::int64_t y, int m) { return GregorianLength(y - 543, m); }});
}

TEST(WorldCalendarWalk, Minguo) {
    Walk(C::Roc, kFirstSerialDay, {1, 1, 1, Twelve, GregorianLength}, [](const Stepper& s) {
        // 1912 becomes year 1 of era 1. Before it the count runs backwards in era 0, with 1911 as
        // year 1 and no year 0 between them.
        return s.year >= 1912 ? CalendarDate{static_cast<std::int32_t>(s.year - 1911), s.month, s.day, false, 1}
                              : CalendarDate{static_cast<std::int32_t>(1912 - s.year), s.month, s.day, false, 0};
    });
}

// The Japanese calendar from Meiji on: Gregorian days, the year counted from each era's start;
// before it every day from Taika on reads back.
TEST(WorldCalendarWalk, Japanese) {
    const struct {
        // The rows must stay in order of time, because the loop below keeps the last era that has
        // begun. On 7 January 1989 that is era 234, giving 1989 - 1926 + 1 = 64; a day later it is
        // 235, year 1.
        int era, y, m, d;
    } eras[] = {{232, 1868, 9, 8}, {233, 1912, 7, 30}, {234, 1926, 12, 25}, {235, 1989, 1, 8}, {236, 2019, 5, 1}};
    const auto expected = [&](const Stepper& s) {
        const std::int32_t day = Day(static_cast<int>(s.year), s.month, s.day);
        CalendarDate date;
        for (const auto& e : eras)
            if (day >= Day(e.y, e.m, e.d)) date = {static_cast<std::int32_t>(s.year - e.y + 1), s.month, s.day, false, e.era};
        return date;
    };
    // Every day to 2100, then every 17th (ICU reads Japanese days one by one: eras begin mid-month).
    Walk(C::Japanese, Day(1868, 9, 8), {1868, 9, 8, Twelve, GregorianLength}, expected, false, Day(2100, 12, 31));
    for (std::int32_t day = Day(2101, 1, 1); day <= kLastSerialDay; day += 17) {
        const DateParts g = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
        // Reiwa 1 is 2019, so the era's year is the Gregorian year less 2018, and 2101 is Reiwa
        // 83.
        const CalendarDate want{g.year - 2018, g.month, g.day, false, 236};
        ASSERT_EQ(ToCalendarDate(C::Japanese, day), want) << Iso(day);
        ASSERT_EQ(FromCalendarDate(C::Japanese, want), day) << Iso(day);
    }
    for (std::int32_t day = Day(645, 6, 19); day < Day(1868, 9, 8); day += 3) {
        const CalendarDate date = ToCalendarDate(C::Japanese, day);
        const DateParts g = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
        // The older eras are not listed here, so the year and era are checked through the way back
        // alone. Month and day are joined in one number, 619 for 19 June, and must be the
        // Gregorian ones.
        ASSERT_EQ(date.month * 100 + date.day, g.month * 100 + g.day) << Iso(day);
        ASSERT_EQ(FromCalendarDate(C::Japanese, date), day) << Iso(day);
    }
}

// Reads lines of a year and an ISO date, passing over blank lines and those starting with a hash
// sign. A file that cannot be opened gives an empty map, which the caller's check of the size
// reports.
std::map<std::int64_t, std::int32_t> NewYearsOf(const std::string& file) {
    std::ifstream in(std::string(QUILLORY_TEST_DATA_DIR) + "/calendars/" + file);
    std::map<std::int64_t, std::int32_t> starts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::int64_t year;
        std::string iso;
        fields >> year >> iso;
        starts[year] = DayOfIso(iso);
    }
    return starts;
}

// The Hebrew calendar against hebcal's Rosh Hashanah of every year: the months follow from the
// year's length (Heshvan long in 355- and 385-day years, Kislev short in 353- and 383-day ones).
TEST(WorldCalendarWalk, HebrewAgainstHebcal) {
    const auto starts = NewYearsOf("hebrew_new_years.txt");
    ASSERT_EQ(starts.size(), 9999u);
    // A year's length needs the start of the next one as well; at() throws for a year the table
    // does not have, instead of making up a start as operator[] would.
    auto yearLength = [&](std::int64_t y) { return starts.at(y + 1) - starts.at(y); };
    // Common years have 353 to 355 days and leap years 383 to 385, so 380 falls between the two.
    auto leap = [&](std::int64_t y) { return yearLength(y) > 380; };
    auto length = [&](std::int64_t y, int m) {
        // Indexed by month number, with entry 0 unused; months 2 and 3 are zero because the tests
        // below answer for them. With 29 and 30 days for those two, the leap table adds up to 384
        // and the common one to 354.
        static constexpr int kLeap[14] = {0, 30, 0, 0, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
        static constexpr int kCommon[13] = {0, 30, 0, 0, 29, 30, 29, 30, 29, 30, 29, 30, 29};
        // The last digit of the year's length tells the variant: 5 adds a day to month 2, and 3 in
        // the next line takes one from month 3. So 385 days have both months at 30, and 353 have
        // both at 29.
        if (m == 2) return yearLength(y) % 10 == 5 ? 30 : 29;
        if (m == 3) return yearLength(y) % 10 == 3 ? 29 : 30;
        return leap(y) ? kLeap[m] : kCommon[m];
    };
    // 1 January 0001 falls in 3761 and 31 December 9999 in 13760: the table has the years between.
    Walk(C::Hebrew, starts.at(3762), {3762, 1, 1, [&](std::int64_t y) { return leap(y) ? 13 : 12; }, length}, nullptr, false,
         starts.at(13760) - 1);
    // The table gives where the first year here ends but not where it began, so for these days the
    // year number is checked and not the month or day.
    for (std::int32_t day = kFirstSerialDay; day < starts.at(3762); ++day) ASSERT_EQ(ToCalendarDate(C::Hebrew, day).year, 3761);
    for (std::int32_t day = starts.at(13760); day <= kLastSerialDay; ++day) {
        const CalendarDate date = ToCalendarDate(C::Hebrew, day);
        ASSERT_EQ(date.year, 13760);
        ASSERT_EQ(FromCalendarDate(C::Hebrew, date), day);
    }
}

// The Chinese and Dangi calendars: every day reads back, and each day is the one after the day
// before it (the next day of the month, or day 1 of the next month, leap or not).
void WalkLunisolar(C calendar, std::int32_t first, std::int32_t last) {
    CalendarDate previous = ToCalendarDate(calendar, first);
    for (std::int32_t day = first; day <= last; ++day) {
        const CalendarDate date = ToCalendarDate(calendar, day);
        ASSERT_EQ(FromCalendarDate(calendar, date), day) << CalendarKey(calendar) << " " << Iso(day);
        // The first day has no day before it to compare with, but its way back has been tested
        // above.
        if (day == first) continue;
        const bool sameMonth = date.year == previous.year && date.month == previous.month &&
                               date.leapMonth == previous.leapMonth && date.day == previous.day + 1;
        // A leap month repeats the number of the month before it: on 23 May 2020 month 4 gives way
        // to leap month 4, day 1.
        const bool leapAfter = date.day == 1 && date.leapMonth && !previous.leapMonth && date.month == previous.month;
        // Holds from an ordinary month and from a leap one, since the previous leap flag is not
        // looked at: leap month 4 of 2020 is followed by month 5.
        const bool nextMonth = date.day == 1 && !date.leapMonth && date.month == previous.month + 1 && date.year == previous.year;
        const bool nextYear = date.day == 1 && date.month == 1 && !date.leapMonth && date.year == previous.year + 1 && previous.month == 12;
        ASSERT_TRUE(sameMonth || leapAfter || nextMonth || nextYear) << CalendarKey(calendar) << " " << Iso(day);
        // The conditions for a new month look at its first day alone. This one makes sure that the
        // month just left had 29 or 30 days and was not cut short.
        ASSERT_TRUE(sameMonth || previous.day == 29 || previous.day == 30) << CalendarKey(calendar) << " " << Iso(day);
        previous = date;
    }
}

// Every day of 1900..2100; from 1 to 2600 every 97th day reads back (ICU's astronomy is slow).
void WalkLunisolar(C calendar) {
    WalkLunisolar(calendar, Day(1900, 1, 1), Day(2100, 12, 31));
    for (std::int32_t day = kFirstSerialDay; day <= Day(2600, 12, 31); day += 97)
        ASSERT_EQ(FromCalendarDate(calendar, ToCalendarDate(calendar, day)), day) << CalendarKey(calendar) << " " << Iso(day);
    // The conversion stops after the year 2600 for these two calendars, and the first day beyond
    // must come back empty.
    EXPECT_FALSE(TryToCalendarDate(calendar, Day(2601, 1, 1)));
}

TEST(WorldCalendarWalk, ChineseAgainstLunardate) {
    std::ifstream in(std::string(QUILLORY_TEST_DATA_DIR) + "/calendars/chinese_new_years.txt");
    int rows = 0;
    std::set<int> differ;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int year, leap;
        std::string start, leapStart;
        // The columns are the year, its new year's day, the number of the leap month or 0 for
        // none, and the day that leap month begins. The last one is used only when the leap month
        // is not 0.
        fields >> year >> start >> leap >> leapStart;
        // The day before must belong to the previous year, so the new year is checked from both
        // sides.
        bool same = ToCalendarDate(C::Chinese, DayOfIso(start)) == CalendarDate{year, 1, 1} &&
                    ToCalendarDate(C::Chinese, DayOfIso(start) - 1).year == year - 1;
        if (leap) same = same && ToCalendarDate(C::Chinese, DayOfIso(leapStart)) == CalendarDate{year, leap, 1, true};
        // Differences are collected instead of stopping at the first, so a failure lists each year
        // that disagrees.
        if (!same) differ.insert(year);
        ++rows;
    }
    // Guards against a data file that is empty or cannot be opened, which would otherwise leave no
    // differences and pass.
    EXPECT_EQ(rows, 200);
    EXPECT_EQ(differ, (std::set<int>{}));
    WalkLunisolar(C::Chinese);
}

TEST(WorldCalendarWalk, Dangi) { WalkLunisolar(C::Dangi); }

// Umm al-Qura has no rule to compare with; its table's days read back and follow each other.
TEST(WorldCalendarWalk, UmmAlQuraReadsBack) {
    // Starts where ICU's table does and ends on day 29 of the last month of 1600. Islamic months
    // have 29 or 30 days, so that day surely exists, while a 30th might not.
    const std::int32_t first = Day(1882, 11, 12), last = FromCalendarDate(C::IslamicUmmAlQura, {1600, 12, 1}) + 28;
    for (std::int32_t day = first; day <= last; ++day) {
        const CalendarDate date = ToCalendarDate(C::IslamicUmmAlQura, day);
        ASSERT_EQ(FromCalendarDate(C::IslamicUmmAlQura, date), day) << Iso(day);
    }
}

}  // namespace
}  // namespace quillory
