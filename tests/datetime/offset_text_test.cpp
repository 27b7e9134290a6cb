/*
 * Feeds offsets in seconds to the two formatters: -17762 is 4 h 56 min 2 s behind, so the span
 * keeps the seconds and the abbreviation drops them.
 */
#include "datetime/offset_text.h"

#include <gtest/gtest.h>

using namespace quillory;

TEST(OffsetTexts, AbbreviationAndSpanOfAnOffset) {
    const struct {
        std::int64_t offset;
        // Zero gives a bare "GMT", but 45 seconds gives "GMT+00".
        std::u16string abbreviation;
        std::u16string span;
    } cases[] = {
        {36000, u"GMT+10", u"10:00:00"},      {-18000, u"GMT-05", u"-05:00:00"},
        {19800, u"GMT+05:30", u"05:30:00"},   {-12600, u"GMT-03:30", u"-03:30:00"},
        {0, u"GMT", u"00:00:00"},             {-17762, u"GMT-04:56", u"-04:56:02"},
        {50400, u"GMT+14", u"14:00:00"},      {45, u"GMT+00", u"00:00:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(AbbreviationText(c.offset), c.abbreviation);
        EXPECT_EQ(OffsetSpanText(c.offset), c.span);
    }
}
