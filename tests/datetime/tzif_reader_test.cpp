/*
 * Feeds ReadTzif with small files built in memory and checks the rules that come out. A
 * TzifContent describes a file, BuildTzif turns it into bytes, and expectReadings asks the
 * resulting ZoneRules for offset, daylight flag and abbreviation at chosen instants. Several tests
 * start from newYorkLike and change one part of it. Malformed input must give an empty optional,
 * so each test asserts that there is a result before using it.
 */
#include "datetime/tzif_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/datetime/tzif_builder.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;

namespace {

// New York's last two stored changes of 2037 and its rule from then on.
TzifContent newYorkLike() {
    TzifContent c;
    // The order matters: transitions name a type by its index here, and index 0 also covers the
    // time before the first transition. LMT is 4:56:02 behind, which is 14400 + 3360 + 2 = 17762
    // seconds.
    c.types = {{-17762, false, "LMT"}, {-14400, true, "EDT"}, {-18000, false, "EST"}};
    // The first time is below -2^31, so only the section with 8-byte times can hold it. The others
    // are 2:00 local time: 7:00 UTC while EST is in force and 6:00 UTC under EDT.
    c.transitions = {{-2717650800, 2}, {Utc(2037, 3, 8, 7), 1}, {Utc(2037, 11, 1, 6), 2}};
    // The rule takes over after the last stored transition, in November 2037.
    c.footer = "EST5EDT,M3.2.0,M11.1.0";
    return c;
}

struct Expected {
    std::int64_t instant;
    std::int32_t offset;
    bool daylight;
    const char* abbreviation;
};

// The instant is put in the trace because one call checks many readings, and a failed line alone
// would not tell which.
void expectReadings(const ZoneRules& zone, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.instant);
        const ZoneRules::Reading r = zone.AtInstant(e.instant);
        EXPECT_EQ(r.utcOffset, e.offset);
        EXPECT_EQ(r.isDaylight, e.daylight);
        EXPECT_EQ(r.abbreviation, e.abbreviation);
    }
}

}  // namespace

TEST(TzifReader, ReadsTheSixtyFourBitSectionAndTheFooterRule) {
    const std::optional<ZoneRules> zone = ReadTzif(BuildTzif(newYorkLike()));
    ASSERT_TRUE(zone);
    // Changes are probed from both sides: one second earlier the old type must still hold, and at
    // the instant itself the new one. The rule's March change is 2:00 EST, so 7:00 UTC.
    expectReadings(*zone, {
        {-2717650801, -17762, false, "LMT"},         // before the first transition: the first type
        {-2717650800, -18000, false, "EST"},
        {Utc(2037, 7, 1), -14400, true, "EDT"},
        {Utc(2037, 11, 1, 6), -18000, false, "EST"},  // the last stored transition
        {Utc(2038, 3, 14, 6, 59, 59), -18000, false, "EST"},
        {Utc(2038, 3, 14, 7), -14400, true, "EDT"},   // the rule's first change after 2^31 seconds
        {Utc(2038, 11, 7, 5, 59, 59), -14400, true, "EDT"},
        {Utc(2038, 11, 7, 6), -18000, false, "EST"},
        {Utc(30827, 7, 1), -14400, true, "EDT"},
    });
}

TEST(TzifReader, ReadsVersionOneAndEveryLaterVersion) {
    TzifContent c = newYorkLike();
    // For this version BuildTzif writes just the section with 4-byte times and leaves the footer
    // out, although c.footer is still filled.
    c.version = '\0';
    // The first transition of newYorkLike does not fit in 32 bits, so the list is replaced.
    c.transitions = {{Utc(1920, 1, 1), 2}, {Utc(2037, 3, 8, 7), 1}};  // 32-bit times
    const std::optional<ZoneRules> v1 = ReadTzif(BuildTzif(c));
    ASSERT_TRUE(v1);
    expectReadings(*v1, {{Utc(1919, 12, 31), -17762, false, "LMT"},
                         {Utc(1950, 1, 1), -18000, false, "EST"},
                         {Utc(2037, 3, 8, 7), -14400, true, "EDT"},
                         {Utc(2100, 1, 1), -14400, true, "EDT"}});  // no footer: the last type stays

    // The layout is the same for all of these, so a later version digit alone must not make the
    // reader refuse a file.
    for (const char version : {'2', '3', '4', '5'}) {
        SCOPED_TRACE(version);
        TzifContent later = newYorkLike();
        later.version = version;
        const std::optional<ZoneRules> zone = ReadTzif(BuildTzif(later));
        ASSERT_TRUE(zone);
        expectReadings(*zone, {{Utc(2038, 7, 1), -14400, true, "EDT"}});
    }
}

TEST(TzifReader, WithoutAUsableFooterTheLastTypeStays) {
    // One footer is empty, one has month 13 and no end date, and one starts with a digit where a
    // name must stand. None of them may make the whole file fail.
    for (const char* footer : {"", "EST5EDT,M13.1.0", "5EST"}) {
        SCOPED_TRACE(footer);
        TzifContent c = newYorkLike();
        c.footer = footer;
        const std::optional<ZoneRules> zone = ReadTzif(BuildTzif(c));
        ASSERT_TRUE(zone);
        // July is the telling month: a working rule would give EDT at -14400, while the last
        // stored type gives EST.
        expectReadings(*zone, {{Utc(2038, 7, 1), -18000, false, "EST"}});
    }
    // "EST5EDT,M13.1.0" reads as standard time only: its daylight part is left out.
}

TEST(TzifReader, WithoutTransitionsTheFooterGovernsAllTime) {
    TzifContent c;
    // The type and the footer share the offset, 5.5 * 3600 = 19800, but not the abbreviation.
    // Reading "+0530" even for 1900 therefore shows that the footer was used and not the type.
    c.types = {{19800, false, "IST"}};
    c.footer = "<+0530>-5:30";
    const std::optional<ZoneRules> zone = ReadTzif(BuildTzif(c));
    ASSERT_TRUE(zone);
    expectReadings(*zone, {{Utc(1900, 1, 1), 19800, false, "+0530"}, {Utc(2500, 1, 1), 19800, false, "+0530"}});
}

TEST(TzifReader, BringsLeapSecondTimesBackToPosixSeconds) {
    TzifContent c;
    // Leap corrections are running totals and not steps, so the second entry says 2. Its time is
    // one second late because the file's own count already includes the first leap second.
    c.types = {{0, false, "GMT"}, {3600, true, "BST"}};
    // Two leap seconds before the transition: the file counts it two seconds later.
    c.leaps = {{Utc(1972, 7, 1), 1}, {Utc(1973, 1, 1) + 1, 2}};
    // The reader has to take the total of 2 off this time; otherwise the change would come at
    // 2:00:02.
    c.transitions = {{Utc(1973, 3, 18, 2) + 2, 1}};
    const std::optional<ZoneRules> zone = ReadTzif(BuildTzif(c));
    ASSERT_TRUE(zone);
    expectReadings(*zone, {{Utc(1973, 3, 18, 1, 59, 59), 0, false, "GMT"}, {Utc(1973, 3, 18, 2), 3600, true, "BST"}});
}

TEST(TzifReader, AnAbbreviationWithoutItsEndReadsToTheEndOfTheNames) {
    // One type whose abbreviation index points at the last byte of the names: "T" (its NUL cut
    // away by making the names one byte shorter).
    std::string bytes = BuildTzif({'\0', {{0, false, "UT"}}, {}, {}, {}});
    // With no transitions the type record follows the 44-byte header directly: four bytes of
    // offset, the daylight flag, then this index at byte 49.
    bytes[44 + 5] = 1;                        // abbreviation index: the "T"
    // The six counts fill bytes 20 to 43, and the count of name bytes comes last, so byte 43 is
    // its lowest byte. It must shrink together with the data below, or the file would be refused
    // as cut short.
    bytes[43] = 2;                            // charcnt 3 -> 2
    bytes.pop_back();                         // and without the NUL
    const std::optional<ZoneRules> zone = ReadTzif(bytes);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->AtInstant(0).abbreviation, "T");
}

TEST(TzifReader, RefusesMalformedFiles) {
    // A version 1 file: header (44 bytes), one transition (4 + 1 bytes), two types (6 bytes each).
    const TzifContent base{'\0', {{0, false, "UTC"}, {3600, true, "ONE"}}, {{0, 1}}, {}, {}};
    // The types start after the header and the single transition: 44 + 4 + 1 = 49. The second type
    // starts 6 bytes later.
    constexpr std::size_t kTypes = 44 + 5;
    // Most rows use the first value that is out of range. With types 0 and 1, index 2 is the first
    // that does not exist; the names "UTC" and "ONE" with their NULs take 8 bytes, so index 8 is
    // the first beyond them. The offset 0x00016da0 is 93600 seconds, or 26 * 3600.
    const struct {
        std::function<void(std::string&)> spoil;
        const char* why;
    } cases[] = {
        {[](std::string& b) { b[3] = 'g'; }, "not TZif"},
        {[](std::string& b) { b.clear(); }, "empty"},
        {[](std::string& b) { b.resize(43); }, "header cut short"},
        {[](std::string& b) { b.pop_back(); }, "data cut short"},
        {[](std::string& b) { b[44 + 4] = 2; }, "transition to a type that does not exist"},
        {[](std::string& b) { b[kTypes + 6 + 5] = 8; }, "abbreviation index beyond the names"},
        {[](std::string& b) { b[kTypes + 6 + 4] = 2; }, "daylight flag neither 0 nor 1"},
        {[](std::string& b) { b[kTypes + 1] = 0x01; b[kTypes + 2] = 0x6d; b[kTypes + 3] = static_cast<char>(0xa0); },
         "offset of 26 hours (0x00016da0 seconds)"},
        {[](std::string& b) { b[kTypes] = static_cast<char>(0x80); b[kTypes + 1] = 0; b[kTypes + 2] = 0;
                              b[kTypes + 3] = 0; },
         "offset -2^31"},
        {[](std::string& b) { b = BuildTzif({'\0', {}, {}, {}, {}}); }, "no type"},
        {[](std::string& b) { b = BuildTzif({'\0', {{0, false, "UTC"}}, {{10, 0}, {10, 0}}, {}, {}}); },
         "transitions not ascending"},
        {[](std::string& b) {
             // Taking the correction of 1 from the smallest 64-bit value would overflow, so the
             // reader has to notice this before it subtracts.
             constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
             b = BuildTzif({'2', {{0, false, "UTC"}}, {{kEarliest, 0}}, {{kEarliest, 1}}, ""});
         },
         "a leap second that carries a transition beyond the earliest time"},
        {[](std::string& b) { b[4] = '2'; }, "version 2 without its 64-bit section"},
        {[](std::string& b) {
             b = BuildTzif({'2', {{0, false, "UTC"}}, {}, {}, ""});
             // With an empty footer the file ends in two newlines. Four bytes remove both and two
             // bytes of the names, so the section itself is damaged and not only the footer.
             b.resize(b.size() - 4);
         },
         "64-bit section cut short"},
        {[](std::string& b) { b.resize(kMaxTzifBytes + 1, '\0'); },
         "larger than any zone file (the bytes after the data are otherwise not looked at)"},
    };
    // The untouched base must read, or the refusals below would prove nothing. The same base
    // filled up to the limit must read too, so that the last row fails for its size alone.
    ASSERT_TRUE(ReadTzif(BuildTzif(base)));
    std::string atTheLimit = BuildTzif(base);
    atTheLimit.resize(kMaxTzifBytes, '\0');
    ASSERT_TRUE(ReadTzif(atTheLimit));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row spoils a fresh copy, since some rows cut or replace the bytes altogether.
        std::string bytes = BuildTzif(base);
        c.spoil(bytes);
        EXPECT_FALSE(ReadTzif(bytes));
    }
}
