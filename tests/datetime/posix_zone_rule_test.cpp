/*
 * Checks POSIX TZ texts in two stages: parsed into a rule, then resolved to instants. A rule is
 * flattened to one string, so a single comparison covers its names, offsets and changes. The
 * changes hold wall-clock times, so ChangeInstant needs the offset in force just before: the
 * standard one for the start of daylight time, the daylight one for its end.
 */
#include "datetime/posix_zone_rule.h"

#include <gtest/gtest.h>

#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;
using Form = PosixZoneRule::Change::Form;

namespace {

// The text of a change, to compare whole rules in one line: "M3.2.0/7200", "J60/0", "0/-3600".
std::string changeText(const PosixZoneRule::Change& c) {
    // The J keeps two day counts apart: in a leap year J59 is 28 February, while plain 59, counted
    // from zero, is 29 February.
    std::string day = c.form == Form::Julian      ? "J" + std::to_string(c.day)
                      : c.form == Form::DayOfYear ? std::to_string(c.day)
                                                  : "M" + std::to_string(c.month) + "." + std::to_string(c.week) +
                                                        "." + std::to_string(c.day);
    return day + "/" + std::to_string(c.time);
}

// The rule as "std offset[ dst offset start end]", offsets in seconds east.
std::string ruleText(const PosixZoneRule& rule) {
    std::string text = rule.standard.abbreviation + " " + std::to_string(rule.standard.utcOffset);
    // A rejected daylight part shows as a shorter text: "ABC -18000" with nothing after it.
    if (rule.daylight)
        text += " " + rule.daylight->time.abbreviation + " " + std::to_string(rule.daylight->time.utcOffset) + " " +
                changeText(rule.daylight->start) + " " + changeText(rule.daylight->end);
    return text;
}

}  // namespace

// The text counts offsets positive to the west, the rule positive to the east, so "EST5" becomes
// -18000. A daylight name without an offset is one hour ahead of standard time: -18000 + 3600 =
// -14400. A change without a time happens at 02:00, the 7200 in the expected texts.
TEST(PosixZoneRule, ReadsEveryPartOfARule) {
    const struct {
        const char* text;
        const char* rule;
        // Values out of range are treated in two ways. Offsets are clamped: "ABC-24:99:99" gives
        // 24 * 3600 + 59 * 60 + 59 = 89999. A bad change drops the daylight part and keeps the
        // standard time.
        const char* why;
    } cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", "EST -18000 EDT -14400 M3.2.0/7200 M11.1.0/7200", "US rule, default times"},
        {"UTC0", "UTC 0", "no daylight time"},
        {"<+0330>-3:30", "+0330 12600", "quoted name, east of Greenwich with minutes"},
        {"<-03>3<-02>,M3.2.0,M11.1.0", "-03 -10800 -02 -7200 M3.2.0/7200 M11.1.0/7200", "quoted names with signs"},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", "IST 3600 GMT 0 M10.5.0/7200 M3.5.0/3600", "Dublin: daylight time behind"},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "+1030 37800 +11 39600 M10.1.0/7200 M4.1.0/7200",
         "Lord Howe: half an hour of daylight time"},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "-02 -7200 -01 -3600 M3.5.0/-3600 M10.5.0/0", "negative time"},
        {"EET-2EEST,M3.4.4/50,M10.4.4/50", "EET 7200 EEST 10800 M3.4.4/180000 M10.4.4/180000", "hours beyond 24"},
        {"XXX3YYY,J60/+1:30:15,300/-167", "XXX -10800 YYY -7200 J60/5415 300/-601200", "Jn, n, signed times"},
        {"ABC+1DEF", "ABC -3600 DEF 0 M3.2.0/7200 M11.1.0/7200", "no rule: the US one"},
        {"ABC+1DEF,", "ABC -3600 DEF 0 M3.2.0/7200 M11.1.0/7200", "empty rule: the US one"},
        {"ABC+1DEF,M4.1.0", "ABC -3600 DEF 0 M4.1.0/7200 M11.1.0/7200", "end left out: the US one"},
        {"ABC+1DEF0M4.1.0,M10.1.0", "ABC -3600 DEF 0 M4.1.0/7200 M10.1.0/7200", "first comma optional"},
        {"ABC+1DEF,M4.1.0,M10.1.0;junk", "ABC -3600 DEF 0 M4.1.0/7200 M10.1.0/7200", "text after the rule ignored"},
        {"UTC+99", "UTC -86400", "hours above 24 read as 24"},
        {"ABC-24:99:99", "ABC 89999", "minutes and seconds above 59 read as 59"},
        {"ABC5DEF,M13.1.0,M11.1.0", "ABC -18000", "month 13: daylight part left out"},
        {"ABC5DEF,M3.6.0,M11.1.0", "ABC -18000", "week 6"},
        {"ABC5DEF,M3.2.7,M11.1.0", "ABC -18000", "weekday 7"},
        {"ABC5DEF,J0,J365", "ABC -18000", "J0"},
        {"ABC5DEF,366,J365", "ABC -18000", "day 366"},
        {"ABC5DEF,M3.2.0/168,M11.1.0", "ABC -18000", "time of 168 hours"},
        {"ABC5DEF,M3.2.0/,M11.1.0", "ABC -18000", "time left empty after the slash"},
        {"ABC5D", "ABC -18000", "daylight name too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<PosixZoneRule> rule = ParsePosixZoneRule(c.text);
        ASSERT_TRUE(rule) << c.text;
        EXPECT_EQ(ruleText(*rule), c.rule) << c.text;
    }
}

// A rule needs a name of at least three characters and an offset after it. PosixZoneName reads
// just the leading name, so it can answer where the parser gives nothing: "Europe/Berlin" gives
// "Europe", but "ES5" is too short and "<ABC5" never closes its quote.
TEST(PosixZoneRule, TextsWithoutANameAndAnOffsetAreNoRule) {
    const struct {
        const char* text;
        const char* name;  // what the text still names
    } cases[] = {
        {"", ""},
        {"Nowhere/Else", "Nowhere"},
        {"Europe/Berlin", "Europe"},
        {"EST", "EST"},
        {"ES5", ""},
        {"<AB>5", ""},
        {"<ABC5", ""},
        {"/usr/share/zoneinfo/UTC", ""},
        {"EST+", "EST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(ParsePosixZoneRule(c.text));
        EXPECT_EQ(PosixZoneName(c.text), c.name);
    }
    EXPECT_EQ(PosixZoneName("<+0330>-3:30"), "+0330");
}

// The expected instants are local time minus offset. EST5EDT starts at 02:00 at -5 h, so 07:00
// UTC, and ends at 02:00 at -4 h, so 06:00 UTC. A time may leave its day: 50 hours after Thursday
// 25 March 2038 it is 02:00 on the 27th, which at +2 h is 00:00 UTC.
TEST(PosixZoneRule, ChangesFallOnTheRuleDaysInUniversalTime) {
    const struct {
        const char* text;
        int year;
        std::int64_t start, end;
        const char* why;
    } cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", 2038, Utc(2038, 3, 14, 7), Utc(2038, 11, 7, 6), "second Sunday, first Sunday"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2038, Utc(2038, 3, 28, 1), Utc(2038, 10, 31, 1), "last Sunday (week 5)"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2027, Utc(2027, 3, 28, 1), Utc(2027, 10, 31, 1),
         "week 5: the fourth Sunday of March, the fifth of October"},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2038, Utc(2038, 10, 2, 15, 30), Utc(2038, 4, 3, 15),
         "southern hemisphere"},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 2038, Utc(2038, 10, 31, 1), Utc(2038, 3, 28, 1), "daylight time in winter"},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2038, Utc(2038, 3, 28, 1), Utc(2038, 10, 31, 1), "the day before, at 23:00"},
        {"EET-2EEST,M3.4.4/50,M10.4.4/50", 2038, Utc(2038, 3, 27, 0), Utc(2038, 10, 29, 23),
         "50 hours after the fourth Thursday"},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2038, Utc(2038, 9, 5, 4), Utc(2038, 4, 4, 3), "24:00 of a Saturday"},
        {"XXX0YYY,J60,J365", 2040, Utc(2040, 3, 1, 2), Utc(2040, 12, 31, 1), "Jn skips 29 February"},
        {"XXX0YYY,59,365", 2040, Utc(2040, 2, 29, 2), Utc(2040, 12, 31, 1), "n counts 29 February"},
        {"XXX0YYY,0/-167,365/167", 2040, Utc(2039, 12, 25, 1), Utc(2041, 1, 6, 22), "times of a week either way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both dereferences rely on the row's text having a valid daylight part, so a new row must
        // have one too.
        const PosixZoneRule rule = *ParsePosixZoneRule(c.text);
        const PosixZoneRule::Daylight& summer = *rule.daylight;
        const std::int32_t standard = rule.standard.utcOffset;
        EXPECT_EQ(ChangeInstant(summer.start, standard, c.year), c.start);
        EXPECT_EQ(ChangeInstant(summer.end, summer.time.utcOffset, c.year), c.end);
        // Daylight time includes its start and excludes its end. This holds as well where the end
        // comes earlier in the year than the start, as with the October to April rule.
        EXPECT_FALSE(IsDaylightAt(summer, standard, c.start - 1));
        EXPECT_TRUE(IsDaylightAt(summer, standard, c.start));
        EXPECT_TRUE(IsDaylightAt(summer, standard, c.end - 1));
        EXPECT_FALSE(IsDaylightAt(summer, standard, c.end));
    }
}

TEST(PosixZoneRule, DaylightTimeAllYearHasNoGapAtNewYear) {
    // From 1 January 00:00 to 31 December 24:00 + 1 hour of daylight time (RFC 8536, 3.3.1): the
    // end of one year's daylight time is the start of the next one's.
    const PosixZoneRule rule = *ParsePosixZoneRule("EST5EDT,0/0,J365/25");
    // The second instant is the seam: 25 hours into 31 December 2039 at -4 h and 00:00 on 1
    // January 2040 at -5 h are both 05:00 UTC. The start has to win there over the end.
    for (const std::int64_t instant : {Utc(2040, 1, 1, 4, 59, 59), Utc(2040, 1, 1, 5), Utc(2040, 7, 1)}) {
        SCOPED_TRACE(instant);
        EXPECT_TRUE(IsDaylightAt(*rule.daylight, rule.standard.utcOffset, instant));
    }
}
