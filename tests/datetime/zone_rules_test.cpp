/*
 * Checks ZoneRules against fixed tables of expected readings and, in the last test, against itself
 * over long stretches of time. The rules come either from the system's zone files, through the
 * cache in zone(), or from a POSIX rule string, which gives a zone without stored transitions.
 * Wall-clock times go in as the seconds they would count if they were UTC, and AtLocal finds the
 * offset, if there is one, that makes them real. The span test then ties SpanAt, AtInstant and
 * NextChange together, so that a disagreement between them shows. The cache fills on demand, so
 * the tests may run alone or in any order.
 */
#include "datetime/zone_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;
using enum quillory::LocalTimeKind;

namespace {

// Reads a zone's file on first use and keeps the result for the whole run. The reference stays
// good while other zones are added, because inserting into a std::map does not move its elements;
// tests rely on this when they hold one zone and ask for another.
const ZoneRules& zone(const std::string& name) {
    static std::map<std::string, ZoneRules> zones;
    auto found = zones.find(name);
    if (found == zones.end()) {
        std::optional<ZoneRules> rules = DatabaseZone(name);
        // A reference cannot say "none", so a zone that cannot be had ends the test with its name.
        // Nothing is stored in that case, and a later call tries again.
        if (!rules) throw std::runtime_error("no zone file " + name);
        found = zones.emplace(name, std::move(*rules)).first;
    }
    return found->second;
}

}  // namespace

// Most rows sit on the last second before a change or the first one after it, where an error of
// one second shows. In New York on 2038-03-14 the change comes at 07:00 UTC: at -18000 that
// instant reads 02:00, at -14400 it reads 03:00, so 02:00:00 to 02:59:59 do not occur.
TEST(ZoneRules, ReadsWallClockTimesAroundChanges) {
    const struct {
        const char* zone;
        std::int64_t wall;
        LocalTimeKind kind;
        // A skipped time has no reading, so its rows expect offset 0 and an empty abbreviation. A
        // repeated time has two, and the standard one is expected even where it comes first, as in
        // Dublin, where IST at 3600 precedes GMT at 0. Where both are standard, as in Moscow in
        // 2014, the later one counts: 10800, not 14400.
        std::int32_t offset;
        const char* abbreviation;
        const char* why;
    } cases[] = {
        {"America/New_York", Wall(2038, 3, 14, 1, 59, 59), Standard, -18000, "EST", "before the skipped hour, 2038"},
        {"America/New_York", Wall(2038, 3, 14, 2), Invalid, 0, "", "first skipped second"},
        {"America/New_York", Wall(2038, 3, 14, 2, 59, 59), Invalid, 0, "", "last skipped second"},
        {"America/New_York", Wall(2038, 3, 14, 3), Daylight, -14400, "EDT", "after the skipped hour"},
        {"America/New_York", Wall(2038, 11, 7, 0, 59, 59), Daylight, -14400, "EDT", "before the repeated hour"},
        {"America/New_York", Wall(2038, 11, 7, 1), Ambiguous, -18000, "EST", "repeated: the standard reading"},
        {"America/New_York", Wall(2038, 11, 7, 1, 59, 59), Ambiguous, -18000, "EST", "last repeated second"},
        {"America/New_York", Wall(2038, 11, 7, 2), Standard, -18000, "EST", "after the repeated hour"},
        {"America/New_York", Wall(2013, 3, 10, 2, 30), Invalid, 0, "", "skipped, stored transition"},
        {"America/New_York", Wall(2013, 11, 3, 1, 30), Ambiguous, -18000, "EST", "repeated, stored transition"},
        {"America/New_York", Wall(1800, 1, 1), Standard, -17762, "LMT", "before the first transition"},
        {"Europe/Berlin", Wall(2038, 3, 28, 2, 30), Invalid, 0, "", "skipped, 2038"},
        {"Europe/Berlin", Wall(2038, 10, 31, 2, 30), Ambiguous, 3600, "CET", "repeated, 2038"},
        {"Australia/Lord_Howe", Wall(2023, 4, 2, 1, 29, 59), Daylight, 39600, "+11", "before the repeated half hour"},
        {"Australia/Lord_Howe", Wall(2023, 4, 2, 1, 30), Ambiguous, 37800, "+1030", "repeated half hour"},
        {"Australia/Lord_Howe", Wall(2023, 4, 2, 2), Standard, 37800, "+1030", "after the repeated half hour"},
        {"Australia/Lord_Howe", Wall(2023, 10, 1, 2), Invalid, 0, "", "skipped half hour"},
        {"Australia/Lord_Howe", Wall(2023, 10, 1, 2, 29, 59), Invalid, 0, "", "end of the skipped half hour"},
        {"Australia/Lord_Howe", Wall(2023, 10, 1, 2, 30), Daylight, 39600, "+11", "after the skipped half hour"},
        {"Australia/Lord_Howe", Wall(2038, 4, 4, 1, 45), Ambiguous, 37800, "+1030", "repeated half hour, 2038"},
        {"Australia/Lord_Howe", Wall(2038, 4, 4, 2), Standard, 37800, "+1030", "after it, 2038"},
        {"Australia/Lord_Howe", Wall(2038, 10, 3, 2, 15), Invalid, 0, "", "skipped half hour, 2038"},
        {"Europe/Dublin", Wall(2023, 1, 15, 12), Daylight, 0, "GMT", "negative daylight saving in winter"},
        {"Europe/Dublin", Wall(2023, 7, 15, 12), Standard, 3600, "IST", "Irish standard time in summer"},
        {"Europe/Dublin", Wall(2023, 3, 26, 1, 30), Invalid, 0, "", "skipped when winter time ends"},
        {"Europe/Dublin", Wall(2023, 10, 29, 1, 30), Ambiguous, 3600, "IST", "repeated: the standard reading is IST"},
        {"Europe/Dublin", Wall(2038, 3, 28, 1, 30), Invalid, 0, "", "skipped, 2038"},
        {"Europe/Dublin", Wall(2038, 10, 31, 1, 30), Ambiguous, 3600, "IST", "repeated, 2038"},
        {"Africa/Casablanca", Wall(2023, 3, 19, 2, 30), Ambiguous, 3600, "+01", "Ramadan: back to +00"},
        {"Africa/Casablanca", Wall(2023, 4, 1, 12), Daylight, 0, "+00", "during Ramadan"},
        {"Africa/Casablanca", Wall(2023, 4, 23, 2, 30), Invalid, 0, "", "after Ramadan: forward to +01"},
        {"Africa/Casablanca", Wall(2090, 1, 1), Standard, 3600, "+01", "after the last stored change"},
        {"Antarctica/Troll", Wall(2038, 3, 28, 0, 59, 59), Standard, 0, "+00", "before two skipped hours"},
        {"Antarctica/Troll", Wall(2038, 3, 28, 1), Invalid, 0, "", "two hours skipped"},
        {"Antarctica/Troll", Wall(2038, 3, 28, 2, 59, 59), Invalid, 0, "", "end of the two skipped hours"},
        {"Antarctica/Troll", Wall(2038, 3, 28, 3), Daylight, 7200, "+02", "two hours of daylight saving"},
        {"Antarctica/Troll", Wall(2038, 10, 31, 1), Ambiguous, 0, "+00", "two hours repeated"},
        {"Antarctica/Troll", Wall(2038, 10, 31, 2, 59, 59), Ambiguous, 0, "+00", "end of the two repeated hours"},
        {"Antarctica/Troll", Wall(2038, 10, 31, 3), Standard, 0, "+00", "after the two repeated hours"},
        {"Pacific/Apia", Wall(2011, 12, 29, 23, 59, 59), Daylight, -36000, "-10", "before the skipped day"},
        {"Pacific/Apia", Wall(2011, 12, 30, 12), Invalid, 0, "", "a whole day skipped"},
        {"Pacific/Apia", Wall(2011, 12, 31), Daylight, 50400, "+14", "after the skipped day"},
        {"Europe/Moscow", Wall(2014, 10, 26, 1, 30), Ambiguous, 10800, "MSK", "both standard: the later reading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ": " + c.why);
        const ZoneRules::LocalReading r = zone(c.zone).AtLocal(c.wall);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.reading.utcOffset, c.offset);
        // Only the kind Daylight may carry the daylight flag: a repeated time gives its standard
        // reading, and a skipped one leaves the flag false.
        EXPECT_EQ(r.reading.isDaylight, c.kind == Daylight);
        EXPECT_EQ(r.reading.abbreviation, c.abbreviation);
    }
}

// The fraction of a second must be dropped, not rounded. Rounded up, 01:59:59 with 999 would
// become 02:00:00 and count as skipped, and 02:59:59 with 999 would become 03:00:00 and count as
// daylight time.
TEST(ZoneRules, ReadsADateTimeToTheSecond) {
    const ZoneRules& newYork = zone("America/New_York");
    EXPECT_EQ(newYork.AtLocal(ComposeDateTime(2038, 3, 14, 1, 59, 59, 999)).kind, Standard);
    EXPECT_EQ(newYork.AtLocal(ComposeDateTime(2038, 3, 14, 2, 0, 0, 0)).kind, Invalid);
    EXPECT_EQ(newYork.AtLocal(ComposeDateTime(2038, 3, 14, 2, 59, 59, 999)).kind, Invalid);
    EXPECT_EQ(newYork.AtLocal(ComposeDateTime(2038, 3, 14, 3, 0, 0, 0)).kind, Daylight);
    EXPECT_EQ(newYork.AtLocal(ComposeDateTime(1850, 1, 1, 12, 0, 0, 0)).reading.utcOffset, -17762);  // before day 0
}

TEST(ZoneRules, ARuleAloneGovernsAllTime) {
    const struct {
        // POSIX offsets count westwards, so EST5 is -18000 and <+0330>-3:30 is 12600. In
        // "0/0,J365/25" daylight time ends at 25:00 on 31 December, which is 01:00 daylight time
        // on 1 January, or 00:00 standard time: the very moment the next year's begins, so no
        // standard time is left between them.
        const char* rule;
        std::int64_t wall;
        LocalTimeKind kind;
        std::int32_t offset;
        const char* why;
    } cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", Wall(1602, 7, 1), Daylight, -14400, "early years"},
        {"EST5EDT,M3.2.0,M11.1.0", Wall(30827, 3, 14, 2, 30), Invalid, 0, "late years (30827 has the calendar of 2027)"},
        {"EST5EDT,0/0,J365/25", Wall(2039, 12, 31, 23, 59, 59), Daylight, -14400, "daylight time all year"},
        {"EST5EDT,0/0,J365/25", Wall(2040, 1, 1), Daylight, -14400, "no gap at new year"},
        {"<+0330>-3:30", Wall(2040, 1, 1), Standard, 12600, "no daylight time"},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", Wall(2038, 9, 26, 2, 45), Invalid, 0,
         "Chatham: skipped at 02:45"},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", Wall(2038, 4, 4, 3), Ambiguous, 45900,
         "Chatham: repeated from 02:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The parsed rule is dereferenced unchecked, so each string in the table has to be a valid
        // rule.
        const ZoneRules rules(*ParsePosixZoneRule(c.rule));
        const ZoneRules::LocalReading r = rules.AtLocal(c.wall);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.reading.utcOffset, c.offset);
    }
}

// Near the limits of int64 there is no room left to add or subtract an offset. Both lookups must
// therefore answer there as they do at the bound of the same sign.
TEST(ZoneRules, MomentsFarAwayReadAsAtTheBoundOfTenToTheFifteenSeconds) {
    constexpr std::int64_t kBound = 1'000'000'000'000'000;
    const ZoneRules& newYork = zone("America/New_York");
    for (const std::int64_t far : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        const std::int64_t bound = far > 0 ? kBound : -kBound;
        SCOPED_TRACE(far);
        EXPECT_EQ(newYork.AtInstant(far).utcOffset, newYork.AtInstant(bound).utcOffset);
        EXPECT_EQ(newYork.AtLocal(far).kind, newYork.AtLocal(bound).kind);
    }
}

// A span holds one reading from its start to its end: the reading at the start is the
// instant's, and the zone's next change after the start is after its end. Walked every 397 hours
// (a different hour of the day each time; the sanitizer build, ten times slower, every 1999)
// over 1900-2100 and 9990-9999, for zones with stored transitions, with a rule after them, and
// with a rule alone (daylight time all year less often: its next change is a thousand years of
// changes of nothing away).
#ifndef QUILLORY_SPAN_WALK_HOURS
#define QUILLORY_SPAN_WALK_HOURS 397
#endif
TEST(ZoneRules, ASpanHoldsOneReading) {
    constexpr std::int64_t kStep = QUILLORY_SPAN_WALK_HOURS * 3600;
    std::vector<std::tuple<std::string, ZoneRules, std::int64_t>> zones;
    for (const char* name : {"America/New_York", "Australia/Lord_Howe", "Europe/Dublin", "Antarctica/Troll",
                             "Africa/Casablanca", "Pacific/Apia", "Asia/Tokyo", "UTC"})
        zones.emplace_back(name, zone(name), kStep);
    // The third rule pushes its changes into the neighbouring years: 167 hours before 1 January is
    // 25 December 01:00, and 167 hours after the start of 31 December is 6 January 23:00. One
    // year's daylight time thus starts before the previous year's has ended.
    for (const char* rule : {"EST5EDT,M3.2.0,M11.1.0", "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
                             "XXX3YYY,J1/-167,J365/167", "<+0330>-3:30"})
        zones.emplace_back(rule, ZoneRules(*ParsePosixZoneRule(rule)), kStep);
    // The extra 7 seconds move the samples off the full hour, where a step of whole hours would
    // keep them.
    zones.emplace_back("EST5EDT,0/0,J365/25", ZoneRules(*ParsePosixZoneRule("EST5EDT,0/0,J365/25")), 25 * kStep + 7);
    for (const auto& [name, rules, step] : zones) {
        SCOPED_TRACE(name);
        // Counted per zone over both ranges, so a broken zone stops after five messages and the
        // next one still gets its turn.
        int failures = 0;
        for (const auto& [from, to] : {std::pair{Utc(1900, 1, 1), Utc(2100, 12, 31)}, {Utc(9990, 1, 1), Utc(9999, 12, 31)}}) {
            for (std::int64_t t = from; t < to && failures < 5; t += step) {
                const ZoneRules::Span span = rules.SpanAt(t);
                const ZoneRules::Reading at = rules.AtInstant(t), first = rules.AtInstant(span.from);
                const std::optional<std::int64_t> next = rules.NextChange(span.from);
                // Both ends of a span belong to it, so a change may come at last + 1 at the
                // earliest. It may also come later, since a span can end without a change, or not
                // at all, when NextChange is empty. Reading the zone again at span.from catches a
                // start that is set too early.
                const bool holds = span.from <= t && t <= span.last && span.reading.utcOffset == at.utcOffset &&
                                   span.reading.abbreviation == at.abbreviation && first.utcOffset == at.utcOffset &&
                                   first.isDaylight == at.isDaylight && first.abbreviation == at.abbreviation &&
                                   (!next || *next > span.last);
                if (!holds) {
                    ++failures;
                    ADD_FAILURE() << "at " << t << ": span [" << span.from << ", " << span.last << "]";
                }
            }
        }
    }
    // It reaches from one change to the next, within the year where the rule governs.
    const ZoneRules& newYork = zone("America/New_York");
    // The limits of int64 stand for a span without a beginning or an end.
    constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min(), kLast = std::numeric_limits<std::int64_t>::max();
    // New York's clocks change at 02:00 local time, which is 07:00 UTC in March and 06:00 UTC in
    // November; the last second is one less, 05:59:59. Under the rule a span also stops at the UTC
    // year: on 15 January 2050 it starts on 1 January, though EST has held since November. Beyond
    // 10^15 seconds either way, all the remaining time is one span.
    const struct {
        std::int64_t at, from, last;
        const char* why;
    } cases[] = {
        {Utc(2026, 7, 1), Utc(2026, 3, 8, 7), Utc(2026, 11, 1, 6) - 1, "stored transitions"},
        {Utc(2050, 7, 1), Utc(2050, 3, 13, 7), Utc(2050, 11, 6, 6) - 1, "the rule"},
        {Utc(2050, 1, 15), Utc(2050, 1, 1), Utc(2050, 3, 13, 7) - 1, "the rule, from the year's start"},
        {Utc(1800, 1, 1), kFirst, Utc(1883, 11, 18, 17) - 1, "before the first transition"},
        {kLast, 1'000'000'000'000'000, kLast, "beyond the reach"},
        {kFirst, kFirst, -1'000'000'000'000'000, "before the reach"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ZoneRules::Span span = newYork.SpanAt(c.at);
        EXPECT_EQ(span.from, c.from);
        EXPECT_EQ(span.last, c.last);
    }
    // A zone without changes has a single span over the whole range, cut neither at new year nor
    // at the bound.
    const ZoneRules::Span utc = zone("UTC").SpanAt(0);
    EXPECT_TRUE(utc.from == kFirst && utc.last == kLast);
}
