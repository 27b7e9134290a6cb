// The date reader with a zone after the time: each form of zone, the texts that stay as the date
// reader reads them, and which fault is reported.
#include <gtest/gtest.h>

#include "datetime/date_time.h"
#include "toolkit/zoned_reader.h"
#include "datetime/utf8.h"

using namespace quillory;

namespace {

DateReaderContext context() {
    DateReaderContext c;
    c.settings = TFormatSettings{};
    c.now = ComposeDateTime(2026, 12, 16, 10, 0, 0, 0);
    return c;
}

// Zones the fake search knows; anything else is unknown.
std::optional<std::string> zoneOf(std::string_view words, bool strict) {
    for (const char* known : {"America/New_York", "Tokyo", "New York", "UTC"})
        if (words == known) return std::string(words == "Tokyo" ? "Asia/Tokyo" : words == "New York" ? "America/New_York" : known);
    if (strict) return std::nullopt;
    throw ConversionError(u"unknown zone " + FromUtf8(words));
}

}  // namespace

TEST(ZonedReader, ZonesAfterTheTime) {
    const struct {
        const char* text;
        DateTime wall;
        const char* zone;
        std::optional<std::int32_t> offset;
    } cases[] = {
        {"2026-12-16 09:00 America/New_York", ComposeDateTime(2026, 12, 16, 9, 0, 0, 0), "America/New_York", {}},
        {"2026-12-16 09:00 New York", ComposeDateTime(2026, 12, 16, 9, 0, 0, 0), "America/New_York", {}},
        {"9:00 Tokyo", ComposeDateTime(2026, 12, 16, 9, 0, 0, 0), "Asia/Tokyo", {}},
        {"2026-12-16 14:00 UTC", ComposeDateTime(2026, 12, 16, 14, 0, 0, 0), "UTC", {}},
        {"2026-12-16T14:00:00Z", ComposeDateTime(2026, 12, 16, 14, 0, 0, 0), "UTC", {}},
        {"2026-12-16T14:00+05:30", ComposeDateTime(2026, 12, 16, 14, 0, 0, 0), "", 19800},
        {"2026-12-16 14:00:30 -0800", ComposeDateTime(2026, 12, 16, 14, 0, 30, 0), "", -28800},
        {"2026-12-16T14:00-03", ComposeDateTime(2026, 12, 16, 14, 0, 0, 0), "", -10800},
        // The date reader's own texts stay as they were.
        {"16 Dec 2026 9:00 pm", ComposeDateTime(2026, 12, 16, 21, 0, 0, 0), "", {}},
        {"3 days ago", ComposeDate(2026, 12, 13), "", {}},
        {"2026-12-16 14:00 +3h", ComposeDateTime(2026, 12, 16, 17, 0, 0, 0), "", {}},
    };
    for (const auto& k : cases) {
        const ZonedDateReading r = ReadZonedDate(FromUtf8(k.text), context(), zoneOf);
        EXPECT_DOUBLE_EQ(r.reading.value, k.wall) << k.text;
        EXPECT_EQ(r.zone, k.zone) << k.text;
        EXPECT_EQ(r.utcOffset, k.offset) << k.text;
    }
}

TEST(ZonedReader, TheFaultIsTheZoneOnlyWhenTheDateReads) {
    try {
        ReadZonedDate(u"2026-12-16 09:00 Tokio", context(), zoneOf);
        FAIL();
    } catch (const DateReadError&) {
        FAIL() << "the date reads; the zone is the fault";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "unknown zone Tokio");
    }
    EXPECT_THROW(ReadZonedDate(u"2026-13-16 09:00 Tokyo", context(), zoneOf), DateReadError);
    EXPECT_THROW(ReadZonedDate(u"2026-12-16T25:00Z", context(), zoneOf), DateReadError);
    EXPECT_THROW(ReadZonedDate(u"", context(), zoneOf), DateReadError);
    // Two characters after the sign are an offset only when both are digits ("+1:" is no +20:00).
    EXPECT_THROW(ReadZonedDate(u"2026-12-16T14:30+1:", context(), zoneOf), DateReadError);
    EXPECT_THROW(ReadZonedDate(u"2026-12-16T14:30-:5", context(), zoneOf), DateReadError);
}
