// The rule grammar of the world's holidays, form by form, and the equinoxes and solstices.
#include "toolkit/world_holiday_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/serial_days.h"
#include "toolkit/solar_events.h"
#include "toolkit/world_calendars.h"
#include "toolkit/world_holidays.h"

namespace quillory {
namespace {

// Checks the holiday rules from the grammar up to the finished holidays of a country. Most tests
// are tables of rule, year and expected days: daysOf() parses the rule, asks for its days in that
// year and writes them with iso() as one string to compare. Islamic and Vietnamese dates have
// tables of their own, and the lengths of rules are tested apart from their days. The solar
// instants are held against published times, and the last test loads whole divisions and looks at
// their holidays, names and working weeks.
std::string iso(std::int32_t day) {
    // Widened to 64 bits before the offset is added, so the sum can't overflow the 32-bit day.
    const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

// The days of a rule in a year, "2027-01-06 2027-05-27*" (* a substitute day).
std::string daysOf(const char* rule, int year) {
    // Three outcomes stay apart: "unread" when the rule doesn't parse, "undated" when its days
    // can't be worked out, and an empty string when the year simply has none, as 02-29 in 2027.
    const auto form = ParseWorldRule(rule);
    if (!form) return "unread";
    std::vector<WorldRuleDay> days;
    if (!WorldRuleDaysOf(*form, year, nullptr, days)) return "undated";
    std::string out;
    // The days are joined in the order they come, so the tables check that order too.
    for (const auto& d : days) out += (out.empty() ? "" : " ") + iso(d.day) + (d.moved ? "*" : "");
    return out;
}

// A rule belongs to the year its day lands in, not that of its base date. For "sunday before
// 01-03" in 2023, the base of 2023 gives 1 January and that of 2024 gives 31 December, so both are
// listed. In 2021 the base is itself a Sunday and goes back to 27 December 2020, while the base of
// 2022 gives 2 January 2022: nothing is left for 2021.
TEST(WorldHolidayRule, GivesTheDaysOfEachForm) {
    // The star marks a substitute, not every move. 1 January 2023 is a Sunday: "and if" keeps it
    // and adds the 2nd with a star, and "substitutes" gives the 2nd alone. A plain "if" shifts the
    // holiday itself, so 31 December 2021 has no star.
    const struct {
        const char* rule;
        int year;
        const char* days;
        const char* why;
    } cases[] = {
        {"01-06", 2027, "2027-01-06", "a fixed date"},
        {"02-29", 2027, "", "29 February only in leap years"},
        {"2019-05-01", 2019, "2019-05-01", "a one-off date"},
        {"2019-05-01", 2020, "", "in its year only"},
        {"easter 60", 2027, "2027-05-27", "Corpus Christi"},
        {"easter -2", 2027, "2027-03-26", "Good Friday"},
        {"3rd monday in January", 2027, "2027-01-18", "the n-th weekday in a month"},
        {"monday before 06-01", 2027, "2027-05-31", "'before' never the day itself"},
        {"monday after 05-31", 2027, "2027-05-31", "'after' the day itself when it is one"},
        {"sunday before 01-03", 2023, "2023-01-01 2023-12-31", "a base day of the next year ending in this one"},
        {"sunday before 01-03", 2021, "", "and one whose day lies in the year before"},
        {"friday after 4th thursday after 11-01", 2027, "2027-11-26", "steps chained outward"},
        {"6th sunday before 12-25", 2027, "2027-11-14", "counted back six Sundays"},
        {"3 days after 12-30", 2021, "2021-01-02", "days of an offset crossing the year"},
        {"November", 2027, "2027-11-01", "a month's first day"},
        {"01-01 if saturday then previous friday", 2021, "2021-01-01 2021-12-31", "2022's moved into 2021: kept there"},
        {"01-01 and if sunday then next monday", 2023, "2023-01-01 2023-01-02*", "the day and its substitute"},
        {"substitutes 01-01 if sunday then next monday", 2023, "2023-01-02*", "the substitute alone"},
        {"substitutes 01-01 if sunday then next monday", 2022, "", "no substitute when the day stays"},
        {"12-04 if thursday,friday then next monday and if tuesday then previous monday", 2029, "2029-12-03* 2029-12-04",
         "'and if' between moves keeps the day for the moves after it"},
        {"04-28 since 2022 and if sunday then next monday", 2024, "2024-04-29",
         "after 'since' the word joins: a plain move"},
        {"03-02 in even years", 2027, "", "even years only"},
        {"07-01 every 5 years since 2014", 2009, "2009-07-01", "the years before count back"},
        {"12-26 not on friday, monday", 2025, "", "not on those weekdays"},
        {"06-19 since 2021", 2020, "", "in force from its year"},
        {"1st monday in June prior to 2023", 2023, "", "before its year only"},
        {"march equinox in +09:00", 2027, "2027-03-21", "the day in Japan's zone (20:25 UT on the 20th)"},
        {"march equinox", 2027, "2027-03-20", "universal time without a zone"},
        {"december solstice", 2027, "2027-12-22", "a solstice"},
        {"12-24 14:00 if sunday then 00:00", 2027, "2027-12-24", "a start time moves no day"},
        {"12-31 P3D", 2021, "2021-12-31", "a holiday of three days belongs to its first day's year"},
        {"Saturdayif", 2027, "unread", "outside the grammar"},
    };
    for (const auto& c : cases) EXPECT_EQ(daysOf(c.rule, c.year), c.days) << c.rule << " " << c.year << ": " << c.why;
}

// The Islamic dates are the Umm al-Qura months by the rules of their years, as the holiday data's
// source reckons them (its dates here); ICU's Umm al-Qura table gives the day after in each case.
TEST(WorldHolidayRule, IslamicDatesByTheRulesOfTheirYears) {
    // Twelve lunar months are about 11 days shorter than a solar year, so one year can hold the
    // same Islamic date twice: in 2033, 1 Shawwal falls on 2 January and again 355 days later.
    const struct {
        const char* rule;
        int year;
        const char* days;
        const char* why;
    } cases[] = {
        {"1 Shawwal", 1985, "1985-06-19", "1405 AH: the new moon before 0 h UT of the 19th"},
        {"10 Dhu al-Hijjah", 1996, "1996-04-27", "1416 AH: the same rule"},
        {"1 Shawwal", 2033, "2033-01-02 2033-12-23", "1454 and 1455 AH: the moon sets after the sun at Mecca"},
        {"10 Dhu al-Hijjah", 2057, "2057-06-12", "1479 AH"},
        {"1 Shawwal", 2027, "2027-03-09", "1448 AH, where ICU's table agrees"},
    };
    for (const auto& c : cases) EXPECT_EQ(daysOf(c.rule, c.year), c.days) << c.rule << " " << c.year << ": " << c.why;
    // Outside the rules' table (1356..1600 AH) the calendar layer's Umm al-Qura calendar.
    CalendarDate muharram;
    // 1340 AH lies before the table's first year, so this date must come from the fallback.
    muharram.year = 1340;
    muharram.month = 1;
    const auto start = TryFromCalendarDate(WorldCalendar::IslamicUmmAlQura, muharram);
    ASSERT_TRUE(start);
    // Searched for within the string, not compared with all of it, since the year could hold a
    // second 1 Muharram.
    EXPECT_NE(daysOf("1 Muharram", YearOfSerialDay(*start)).find(iso(*start)), std::string::npos) << iso(*start);
}

// Vietnam reckons the Chinese rules at UTC+7 since 1968 (the holiday data's source's days here).
TEST(WorldHolidayRule, VietnameseMonthsAnHourWestOfBeijing) {
    // A lunar month starts on the local day of its new moon, so an hour's difference around
    // midnight shifts the whole month by a day, as in 2030. When it changes which month is the
    // leap one, the new year moves by a month: 21 January 1985 here, 20 February in China.
    const struct {
        const char* rule;
        int year;
        const char* days;
        const char* why;
    } cases[] = {
        {"vietnamese 1-0-1", 2030, "2030-02-02", "the new moon at 23:07 in Hanoi, 00:07 in Beijing"},
        {"chinese 01-0-01", 2030, "2030-02-03", "China's new year the day after"},
        {"vietnamese 1-0-1", 1985, "1985-01-21", "Vietnam's leap month after the second month of 1985, China's in 1984"},
        {"vietnamese 3-0-10", 2009, "2009-04-04", "a day earlier than China's tenth of the third month"},
        {"vietnamese 1-0-1", 1960, "1960-01-28", "before 1968 China's calendar"},
    };
    for (const auto& c : cases) EXPECT_EQ(daysOf(c.rule, c.year), c.days) << c.rule << " " << c.year << ": " << c.why;
}

TEST(WorldHolidayRule, LengthsInDays) {
    // Part of a day counts as a whole one: P1DT12H is 36 hours and gives 2, while five hours from
    // 14:00 end the same evening and give 1.
    const struct {
        const char* rule;
        int days;
    } cases[] = {{"01-01", 1}, {"12-24 14:00", 1}, {"16 Nisan P5D", 5}, {"easter P1DT12H", 2}, {"12-31 14:00 PT5H", 1}};
    for (const auto& c : cases) EXPECT_EQ(WorldRuleLengthDays(*ParseWorldRule(c.rule)), c.days) << c.rule;
}

// Published instants (USNO, to the minute) against Meeus' method.
TEST(SolarEvents, AgreeWithPublishedInstantsToAFewMinutes) {
    const struct {
        int year;
        SolarEvent event;
        int month, day, hour, minute;
    } cases[] = {
        {2000, SolarEvent::MarchEquinox, 3, 20, 7, 35},      {2000, SolarEvent::JuneSolstice, 6, 21, 1, 48},
        {2000, SolarEvent::SeptemberEquinox, 9, 22, 17, 28}, {2000, SolarEvent::DecemberSolstice, 12, 21, 13, 37},
        {2024, SolarEvent::MarchEquinox, 3, 20, 3, 6},       {2024, SolarEvent::DecemberSolstice, 12, 21, 9, 20},
        {1970, SolarEvent::MarchEquinox, 3, 21, 0, 56},
    };
    for (const auto& c : cases) {
        // Seconds since the start of 1970, in universal time. For 21 March 1970 at 00:56 that is
        // 79 days and 56 minutes: 79 * 86400 + 3360 = 6828960.
        const std::int64_t expected =
            (std::int64_t{SerialDayOf(c.year, c.month, c.day)} - YearStartDay(1970)) * 86400 + c.hour * 3600 + c.minute * 60;
        // Three minutes either way leave room for the rounding of the published times and for the
        // method's own error.
        EXPECT_NEAR(static_cast<double>(SolarEventInstant(c.year, c.event)), static_cast<double>(expected), 180.0)
            << c.year << " " << static_cast<int>(c.event);
    }
}

TEST(WorldHolidays, BavariaJapanAndTheWeekends) {
    // Lower case on purpose: a division's code is found in either case.
    const auto by = HolidayDivision::Load("de-by");
    ASSERT_TRUE(by);
    std::vector<std::string> got;
    for (const auto& h : by->HolidaysOfYear(2027))
        got.push_back(iso(h.day) + " " + std::string(HolidayTypeName(h.type)) + " " + by->NameUtf8(h));
    // Compares the whole line, so day, type and name must all fit.
    auto has = [&](const std::string& s) { return std::find(got.begin(), got.end(), s) != got.end(); };
    EXPECT_TRUE(has("2027-01-06 public Heilige Drei Könige"));
    EXPECT_TRUE(has("2027-05-27 public Fronleichnam"));
    EXPECT_TRUE(has("2027-08-15 observance Mariä Himmelfahrt"));

    const auto jp = HolidayDivision::Load("JP");
    ASSERT_TRUE(jp);
    std::vector<std::string> march;
    // The languages to name holidays in; Bavaria's above are asked for without such a list and
    // come in German.
    const std::string_view english[] = {"en"};
    for (const auto& h : jp->HolidaysOfYear(2027))
        if (iso(h.day).substr(0, 7) == "2027-03") march.push_back(iso(h.day) + " " + jp->NameUtf8(h, english));
    // The full list for March, in order. The 21st is a Sunday in 2027, which brings the substitute
    // on Monday the 22nd.
    EXPECT_EQ(march, (std::vector<std::string>{"2027-03-21 Spring Equinox Day", "2027-03-22 Spring Equinox Day (substitute day)"}));

    const auto il = HolidayDivision::Load("IL");
    ASSERT_TRUE(il);
    std::vector<std::string> tishrei;
    for (const auto& h : il->HolidaysOfYear(2027))
        if (h.type == HolidayType::Public && iso(h.day).substr(0, 7) == "2027-10") tishrei.push_back(iso(h.day) + " " + il->NameUtf8(h, english));
    // Stops the test here if nothing was found, as front() needs an element.
    ASSERT_FALSE(tishrei.empty());
    EXPECT_EQ(tishrei.front(), "2027-10-02 Rosh Hashanah (Yom Teruah)") << "1 Tishrei 5788, by the calendar layer";

    // Monday is bit 0 and Sunday bit 6: bits 0 to 3 and bit 6 are set, leaving Friday and Saturday
    // free.
    EXPECT_EQ(HolidayDivision::Load("SA")->workingWeek().bits(), 0b1001111) << "Sunday to Thursday";
    EXPECT_EQ(HolidayDivision::Load("DE")->workingWeek(), WorkingWeek::MondayToFriday());
    EXPECT_FALSE(HolidayDivision::Load("XX"));
    // An unknown region fails as a whole and doesn't fall back to its country, though DE alone
    // loads.
    EXPECT_FALSE(HolidayDivision::Load("DE-XX"));
    EXPECT_GT(HolidayCountries().size(), 200u);
}

}  // namespace
}  // namespace quillory
