/*
 * Checks DatePattern, a pattern compiled once with a settings record and then rendered for many
 * values into the caller's buffers, as UTF-16 or UTF-8. Its texts are compared with
 * FormatDateValue over a grid of records, patterns and values, and with literals. Further tests
 * cover the promised buffer sizes, cut output, independence from the source record, surrogates
 * that meet across texts, and rendering from DateFields that are stepped day by day.
 */
#include "datetime/date_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return ComposeDateTime(year, month, day, hour, minute, second, ms);
}

using tests::English;

// The texts of one value, rendered into buffers of exactly the sizes the pattern asks for (so
// that the sanitizer build sees a write past them).
std::u16string Rendered(const DatePattern& pattern, DateTime value) {
    // The vector is not padded, because a spare unit would hide a write just past the promised
    // size.
    std::vector<char16_t> buffer(pattern.BufferSize());
    return {buffer.data(), pattern.Render(value, buffer)};
}

std::string RenderedUtf8(const DatePattern& pattern, DateTime value) {
    std::vector<char> buffer(pattern.Utf8BufferSize());
    return {buffer.data(), pattern.RenderUtf8(value, buffer)};
}

}  // namespace

TEST(DatePattern, WritesTheTextsOfFormatDateValue) {
    TFormatSettings nesting = English();  // record patterns that nest again, absent separators
    // The short date refers to itself through ddddd, and C nests once more, so compiling has to
    // stop at the same depth as FormatDateValue.
    nesting.ShortDateFormat = u"d/m C t ddddd|";
    nesting.LongTimeFormat = u"hh 'h' AMPM";
    nesting.ShortTimeFormat = u"mm";
    nesting.DateSeparator = u'\0';
    nesting.TimeSeparator = u'\0';
    TFormatSettings foreign;  // non-ASCII and empty names, a long month name, other separators
    foreign.DateSeparator = u'.';
    foreign.TimeSeparator = u'h';
    foreign.ShortDateFormat = u"dd/mm/yyyy";
    foreign.LongDateFormat = u"d. MMMM yyyy 'г.'";
    // An empty December name and one of 300 Cyrillic letters, 600 bytes in UTF-8, test both ends
    // of the size calculation.
    foreign.ShortMonthNames[12] = u"";
    foreign.LongMonthNames[12] = std::u16string(300, u'д');
    foreign.LongDayNames[2] = u"понедельник";
    foreign.TimeAMString = u"午前";
    foreign.EraName = u"😀";
    const TFormatSettings records[] = {English(), nesting, foreign};

    const std::u16string patterns[] = {
        u"dddd d of mmmm yyyy", u"yyyy-mm-dd hh:nn:ss", u"d/m/y", u"ddd d of mmm yyyy", u"yy/mm/dd", u"",
        u"C", u"c", u"ddddd|dddddd", u"t|tt|ttt", u"AMPM tt", u"h t",
        u"   HH:NN:SS  AMPM", u"am/pm A/P a/p hh", u"hh 'a.m.' nn", u"hh 'h' AMPM", u"h a h AMPM",
        u"h aaa AMPM aaaa AAAAA", u"h \"x' AMPM", u"h:mm a/p", u"hh o mm", u"h:m:m",
        u"z zz zzz zzzz", u"y yyyy yyyyy", u"g ggg e ee eee eeee", u"Dd b f i j k l o p q r u v w x",
        u"yyyy\"-\"mm\"-\"dd", u"'abc", u"dd''dd", u"'It''s'", u"h😀mm", u"h\xD800mm", u"h ſ ı mm",
        u"yyyy年m月d日", u"ｄｄ", u"123 -_.,;!?()[]",
    };
    const DateTime values[] = {
        At(2013, 12, 23, 13, 5, 9, 7), At(2013, 12, 23), At(2013, 12, 23, 0, 0, 0, 500), At(2005, 7, 5, 0, 5, 9),
        At(1, 1, 1), At(9999, 12, 31, 23, 59, 59, 999), At(99, 2, 3, 12), -1.25, 2958466.0,
    };
    for (const TFormatSettings& fs : records)
        for (const std::u16string& text : patterns) {
            // Compiled once outside the loop over values, so anything one rendering left behind,
            // such as a 12-hour state or a skipped time, would spoil the next.
            const DatePattern pattern(fs, text);
            for (const DateTime value : values) {
                const std::u16string want = FormatDateValue(fs, text, value);
                EXPECT_EQ(ToUtf8(Rendered(pattern, value)), ToUtf8(want)) << "pattern \"" << ToUtf8(text) << "\"";
                EXPECT_EQ(RenderedUtf8(pattern, value), ToUtf8(want)) << "pattern \"" << ToUtf8(text) << "\"";
            }
        }
}

TEST(DatePattern, Texts) {
    // Literal texts, because the comparison above would not notice an error that both ways of
    // rendering share.
    const struct {
        std::u16string pattern;
        DateTime value;
        std::u16string text;
        const char* why;
    } cases[] = {
        {u"dddd d of mmmm yyyy", At(2013, 12, 23), u"Monday 23 of December 2013", "the long date"},
        {u"yyyy-mm-dd hh:nn:ss", At(2013, 7, 5, 13, 5, 9), u"2013-07-05 13:05:09", "the ISO date-time"},
        {u"", At(2013, 12, 23), u"12/23/13", "empty: the short date at midnight"},
        {u"", At(2013, 12, 23, 0, 0, 1), u"12/23/13 12:00:01 AM", "empty: and the long time after it"},
        {u"C|C", At(2013, 12, 23, 13), u"12/23/13 1:00:00 PM|12/23/13 1:00:00 PM", "the time is written each time"},
        {u"C|C", At(2013, 12, 23), u"12/23/13|12/23/13", "and skipped each time"},
        {u"h AMPM", At(2013, 1, 1, 0), u"12 AM", "hour 0 in the 12-hour form"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Rendered(DatePattern(English(), c.pattern), c.value)), ToUtf8(c.text)) << c.why;
}

// A buffer of BufferSize() takes every text: the names of every month and weekday, markers, the
// record's patterns, years past 9999, all at once, and nothing is written past it.
TEST(DatePattern, BufferSizeHoldsEveryText) {
    // The names grow with their index, up to 36 units for December and 35 plus an emoji for
    // Saturday, so a size taken from any shorter name would be too small.
    TFormatSettings fs = English();
    for (size_t k = 1; k <= 12; ++k) fs.LongMonthNames[k] = std::u16string(k * 3, u'é');
    for (size_t k = 1; k <= 7; ++k) fs.ShortDayNames[k] = std::u16string(k * 5, u'x') + u"😀";
    fs.TimePMString = u"post meridiem";
    // The quoted lone surrogate is one unit but three bytes in UTF-8, as U+FFFD, which the byte
    // size has to allow for.
    const DatePattern pattern(fs, u"mmmm ddd AMPM yyyy zzz C ddddd dddddd t tt '\xDE00' am/pm");
    constexpr unsigned char kGuard = 0xA5;
    DateTime value = At(9999, 1, 1, 13, 5, 9, 999);
    // 400 days from 1 January 9999 pass through each month and weekday. From day 365 on the year
    // is 10000, one digit longer than yyyy usually writes.
    for (int day = 0; day < 400; ++day, value += 1) {
        const size_t size = pattern.BufferSize();
        // Two bytes for each unit and then 64 guard bytes, which must still hold their pattern
        // after rendering.
        std::vector<unsigned char> memory(size * 2 + 64, kGuard);  // new's alignment suits char16_t
        const size_t length = pattern.Render(value, std::span(reinterpret_cast<char16_t*>(memory.data()), size));
        EXPECT_LE(length, size);
        EXPECT_TRUE(std::all_of(memory.end() - 64, memory.end(), [](unsigned char b) { return b == kGuard; })) << day;

        const size_t bytes = pattern.Utf8BufferSize();
        std::vector<char> utf8(bytes + 64, static_cast<char>(kGuard));
        EXPECT_LE(pattern.RenderUtf8(value, std::span(utf8.data(), bytes)), bytes);
        EXPECT_TRUE(std::all_of(utf8.end() - 64, utf8.end(), [](char b) { return b == static_cast<char>(kGuard); })) << day;
    }
}

TEST(DatePattern, ShortBuffersGetTheStartOfTheText) {
    const DatePattern pattern(English(), u"dddd d of mmmm yyyy");
    const DateTime value = At(2013, 12, 23);
    const std::u16string text = u"Monday 23 of December 2013";
    // The text has 26 units, so the sizes are 0, 1, 7, 25, 26 and 27: nothing, cuts, an exact fit
    // and one to spare. The result is 26 each time.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{7}, text.size() - 1, text.size(), text.size() + 1}) {
        std::u16string buffer(size + 8, u'#');
        EXPECT_EQ(pattern.Render(value, std::span(buffer.data(), size)), text.size()) << size;
        // With 27 units the expected tail has nine # signs: the unused unit inside the buffer must
        // stay untouched as well as the eight behind it.
        EXPECT_EQ(ToUtf8(buffer), ToUtf8(text.substr(0, size) + std::u16string(size + 8 - std::min(size, text.size()), u'#')))
            << "the text's first units and nothing past the buffer, size " << size;

        std::string bytes(size + 8, '#');
        EXPECT_EQ(pattern.RenderUtf8(value, std::span(bytes.data(), size)), text.size()) << size;
        EXPECT_EQ(bytes, ToUtf8(text).substr(0, size) + std::string(size + 8 - std::min(size, text.size()), '#')) << size;
    }
}

TEST(DatePattern, KeepsItsOwnCopyOfTheRecord) {
    auto fs = std::make_unique<TFormatSettings>(English());
    fs->ShortDateFormat = u"yyyy/mm/dd";
    const DatePattern pattern(*fs, u"ddddd dddd AMPM");
    // Changes the record and then destroys it before rendering. A pattern that held a reference
    // would show "Lundi" or read freed memory.
    fs->ShortDateFormat = u"d";
    fs->LongDayNames[2] = u"Lundi";
    fs.reset();
    EXPECT_EQ(Rendered(pattern, At(2013, 12, 23, 13)), u"2013/12/23 Monday PM");
}

// UTF-8 is the form of the whole text: a surrogate pair split between a name and the pattern's
// own text is one character, lone surrogates are U+FFFD.
TEST(DatePattern, Utf8OfSurrogatesAcrossTexts) {
    // U+1F600 is the pair D83D DE00. Converting the name and the quoted text separately would give
    // two U+FFFD, six bytes, instead of the emoji's four.
    TFormatSettings fs = English();
    fs.LongDayNames[2] = u"Mon\xD83D";  // the first half of 😀
    const struct {
        std::u16string pattern;
        const char* utf8;
        const char* why;
    } cases[] = {
        {u"dddd'\xDE00'", "Mon😀", "the pair forms where the name meets the quoted text"},
        {u"dddd d", "Mon\xEF\xBF\xBD 23", "a lone high surrogate"},
        {u"'\xDE00'dddd", "\xEF\xBF\xBDMon\xEF\xBF\xBD", "a low surrogate before the name"},
        {u"'\xD83D''\xDE00'", "😀", "two quoted texts"},
    };
    for (const auto& c : cases) {
        const DatePattern pattern(fs, c.pattern);
        EXPECT_EQ(RenderedUtf8(pattern, At(2013, 12, 23)), c.utf8) << c.why;
        // The UTF-8 form cuts at a byte, even inside a character: for the emoji alone the two
        // bytes hold half of it, while the result is still 4.
        std::string shortBuffer(4, '#');
        EXPECT_EQ(pattern.RenderUtf8(At(2013, 12, 23), std::span(shortBuffer.data(), 2)), std::string(c.utf8).size()) << c.why;
        EXPECT_EQ(shortBuffer.substr(0, 2) + "##", std::string(c.utf8).substr(0, 2) + "##") << c.why;
        EXPECT_EQ(shortBuffer.substr(2), "##") << c.why;
    }
}

TEST(DatePattern, FieldsSplitOnceOrSteppedRenderAsTheValue) {
    const DatePattern pattern(English(), u"dddd d mmmm yyyy hh:nn:ss.zzz");
    DateFields fields(At(2024, 2, 27, 6, 7, 8, 9));
    // The fields and the value advance together from 27 February to 2 March 2024, across the leap
    // day and the change of month.
    for (DateTime value = At(2024, 2, 27, 6, 7, 8, 9); value < At(2024, 3, 3); value += 1, fields.NextDay()) {
        std::u16string buffer(pattern.BufferSize(), u'\0');
        // Render fills the buffer while substr's argument is evaluated, before substr copies from
        // it.
        EXPECT_EQ(ToUtf8(buffer.substr(0, pattern.Render(fields, buffer))), ToUtf8(FormatDateValue(English(), u"dddd d mmmm yyyy hh:nn:ss.zzz", value)));
    }
    std::u16string buffer(pattern.BufferSize(), u'\0');
    // Both forms that take a value must refuse one before year 1, even with a buffer of full size.
    EXPECT_THROW(pattern.Render(-693594.5, buffer), InvalidOperationError);
    std::string bytes(pattern.Utf8BufferSize(), '\0');
    EXPECT_THROW(pattern.RenderUtf8(-693594.5, bytes), InvalidOperationError);
}
