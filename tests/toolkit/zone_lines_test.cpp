// The lines of a stream of moments: a plain ISO line (with Z or an offset after its time, or
// none) converted directly gives the bytes the date reader and AtWallClock give for it, in zones
// with every kind of change, and is left to them only within a day of a change of its zone.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "tests/datetime/zone_test_support.h"
#include "toolkit/plain_iso.h"
#include "toolkit/zone_lines.h"
#include "toolkit/zone_time.h"
#include "toolkit/zoned_reader.h"

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr std::int64_t kUnixEpochCount = 719'163LL * kMsPerDay;

NamedZone zone(const char* name) {
    std::optional<NamedZone> z = ReadNamedZone(name, kZoneFolder);
    if (!z) throw std::runtime_error(std::string("no zone ") + name);
    return std::move(*z);
}

std::string iso(std::int64_t ms, bool millis, char between = 'T') {
    char text[kIsoDateTimeBytes];
    return std::string(text, WriteIsoDateTime(text, ms, millis, between));
}

// A line of each plain form, in turn: seconds, minutes, a date alone, fractions, blanks around.
std::string lineOf(std::int64_t seconds, int form) {
    const std::int64_t day = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    std::string text = iso(seconds * 1000, false, form % 2 ? 'T' : ' ');  // 2026-12-16 09:00:05
    switch (form % 12) {
        case 0: return text;
        case 1: return text.substr(0, 16);                 // 2026-12-16T09:00
        case 2: return iso(day * 86400 * 1000, false).substr(0, 10);  // 2026-12-16
        case 3: return text + ".250";
        case 4: return text + ",5";
        case 5: return " \t" + text + ".1234567 ";
        case 6: return text + ".000";
        case 7: return text.substr(0, 16) + "\t";
        // A zone right after the time.
        case 8: return text + "Z";
        case 9: return text + ".5+05:30";
        case 10: return text.substr(0, 16) + "-0800";
        default: return text + "+13";
    }
}

}  // namespace

TEST(ZoneLines, IsoDateTimes) {
    const struct {
        std::int64_t ms;
        bool millis;
        char between;
        const char* text;
    } cases[] = {
        {0, false, 'T', "1970-01-01T00:00:00"},
        {-1, true, 'T', "1969-12-31T23:59:59.999"},
        {Utc(2026, 12, 16, 9, 0, 5) * 1000 + 250, true, ' ', "2026-12-16 09:00:05.250"},
        {Utc(2026, 12, 16, 9, 0, 5) * 1000 + 7, true, 'T', "2026-12-16T09:00:05.007"},
        {Utc(1, 1, 1) * 1000, false, 'T', "0001-01-01T00:00:00"},
        {Utc(0, 12, 31, 19, 3, 58) * 1000, false, 'T', "0000-12-31T19:03:58"},  // 1 January 0001 west of UTC
        {Utc(9999, 12, 31, 23, 59, 59) * 1000 + 999, true, 'T', "9999-12-31T23:59:59.999"},
        {Utc(10000, 1, 1, 4) * 1000, false, 'T', "10000-01-01T04:00:00"},  // the end of 9999 east of it
    };
    for (const auto& c : cases) EXPECT_EQ(iso(c.ms, c.millis, c.between), c.text);
}

TEST(ZoneLines, PlainLinesAsTheReaderReadsThem) {
    const std::vector<NamedZone> sources = {zone("UTC"), zone("America/New_York"), zone("Australia/Lord_Howe"),
                                            zone("Europe/Dublin"), zone("Pacific/Apia")};
    const std::vector<NamedZone> targetZones = {zone("America/New_York"), zone("Australia/Lord_Howe"),
                                                zone("Asia/Kathmandu"), zone("UTC"), zone("America/St_Johns")};
    std::vector<const NamedZone*> targets;
    for (const NamedZone& z : targetZones) targets.push_back(&z);

    // Sorted runs through changes (stored ones and the rule's, 2040), random moments of 1900 to
    // 2100, and the ends of the years 1 and 9999.
    std::vector<std::string> lines;
    int form = 0;
    for (const std::int64_t start : {Utc(2011, 12, 28), Utc(2026, 3, 6), Utc(2026, 10, 3), Utc(2040, 3, 9), Utc(2040, 10, 30)})
        for (std::int64_t t = start; t < start + 6 * 86400; t += 23 * 60 + 7) lines.push_back(lineOf(t, form++));
    std::mt19937_64 random(27);
    for (int i = 0; i < 3000; ++i)
        lines.push_back(lineOf(Utc(1900, 1, 1) + static_cast<std::int64_t>(random() % 6'311'433'600), form++));
    for (const char* edge : {"0001-01-01", "0001-01-01 00:00", "9999-12-31 23:59:59.999", "9999-12-31T20:00"})
        lines.emplace_back(edge);

    DateReaderContext context;
    const ZoneOfWords noZones = [](std::string_view, bool) -> std::optional<std::string> { return std::nullopt; };
    for (const NamedZone& source : sources) {
        SCOPED_TRACE(source.name);
        const NamedZone utc = zone("UTC");
        ZoneLineWriter plain(source, targets, [&utc] { return &utc.rules; }), reference(source, targets);
        std::vector<char> a(plain.MaxLineBytes()), b(reference.MaxLineBytes());
        int failures = 0, plainLines = 0;
        for (const std::string& line : lines) {
            if (failures > 5) break;
            const ZonedDateReading read = ReadZonedDate(FromUtf8(line), context, noZones);
            const std::int64_t wallMs = MillisecondCount(read.reading.value) - kUnixEpochCount;
            std::string expected;
            const NamedZone fixed{"offset", ZoneRules({{read.utcOffset.value_or(0), false, "+00"}}, {}, std::nullopt)};
            const NamedZone& from = read.zone == "UTC" ? utc : read.utcOffset ? fixed : source;
            try {
                const ZonedInstant at = AtWallClock(from, wallMs);
                expected.assign(b.data(), reference.Write(at.instantMs, wallMs % 1000 != 0, b.data()));
            } catch (const ZoneError&) {
                expected = "(skipped)";
            }
            const std::size_t n = plain.WritePlain(line, a.data());
            if (n > 0) {
                ++plainLines;
                if (std::string(a.data(), n) != expected) {
                    ++failures;
                    ADD_FAILURE() << "'" << line << "': " << std::string(a.data(), n) << " instead of " << expected;
                }
                continue;
            }
            // Left to the reader only near a change, or near a new year where the rule governs.
            const std::int64_t local = wallMs >= 0 ? wallMs / 1000 : (wallMs - 999) / 1000;
            const std::optional<std::int64_t> next = from.rules.NextChange(local - 26 * 3600);
            const auto year = [](std::int64_t t) { return DateOfDayNumber((t - (t < 0) * 86399) / 86400 + 719'163).year; };
            const bool newYear = local > Utc(2037, 1, 1) && year(local - 26 * 3600) != year(local + 26 * 3600);
            if ((!next || *next > local + 26 * 3600) && !newYear) {
                ++failures;
                ADD_FAILURE() << "'" << line << "' went to the reader far from any change";
            }
        }
        EXPECT_GT(plainLines, static_cast<int>(lines.size()) * 9 / 10);
    }
}

TEST(ZoneLines, OtherTextsAreTheReaders) {
    const NamedZone utc = zone("UTC");
    ZoneLineWriter writer(utc, {&utc});
    std::vector<char> out(writer.MaxLineBytes());
    for (const char* text : {"", "   ", "2026-12-16 9:05", "2026-12-16  14:30", "2026-1-5 10:00", "2026-12-16T14:00Z",
                             "2026-12-16 14:00 +05:30", "2026-12-16 09:00 Asia/Tokyo", "2026-12-16 10:00 pm",
                             "2026-02-29", "2026-13-01", "0000-01-01", "12026-01-01", "2026-12-16 24:00",
                             "2026-12-16 10:60", "2026-12-16 14:30:60", "2026-12-16 14:30:05.", "2026-12-16T",
                             "2026-12-16 14:3", "2026-12-16 14:30:5", "2026-12-16 14:30:05.12a",
                             "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x96-12-16", "2026-12-16\xc2\xa0" "14:30"}) {
        EXPECT_EQ(writer.WritePlain(text, out.data()), 0u) << text;
        // As the date reader's own reading of the plain forms: none of these is one.
        EXPECT_FALSE(ReadPlainIso(std::u16string_view(FromUtf8(text)))) << text;
    }
    const std::size_t n = writer.WritePlain(" 2026-12-16 14:30:05,25\t", out.data());
    EXPECT_EQ(std::string(out.data(), n), "2026-12-16T14:30:05.250 UTC\n");
    // Without the zone of Z, and with offsets the zoned reader does not take, the reader's too.
    for (const char* text : {"2026-12-16T14:30Z", "2026-12-16Z", "2026-12-16+05", "2026-12-16T14:30 +05:30",
                             "2026-12-16T14:30+24", "2026-12-16T14:30+05:60", "2026-12-16T14:30+5", "2026-12-16T14:30+1:",
                             "2026-12-16T14:30+05:3", "2026-12-16T14:30+0530Z", "2026-12-16T14:30-05-00"})
        EXPECT_EQ(writer.WritePlain(text, out.data()), 0u) << text;
}
