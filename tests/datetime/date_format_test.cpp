/*
 * Checks how FormatDateValue turns a pattern, a settings record and a date value into text. The
 * first tests are tables of pattern, value and expected text, run through ExpectRendered, and
 * cover tokens, the 12-hour form, minutes, quotes and nested patterns. Later ones check that
 * patterns kept between calls still follow the pattern's text, the record and the value, using a
 * newly compiled DatePattern as reference. The rest cover output into the caller's buffer and a
 * long walk over the calendar.
 */
#include "datetime/date_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "datetime/clock.h"
#include "datetime/date_pattern.h"
#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

using tests::English;

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return ComposeDateTime(year, month, day, hour, minute, second, ms);
}

// One row of a table: the pattern, the value it renders, the text expected and the reason shown
// when it fails.
struct PatternCase {
    std::u16string pattern;
    DateTime value;
    std::u16string text;
    const char* why;
};

// Both texts are compared as UTF-8 so that gtest prints them readably. A lone surrogate becomes
// U+FFFD on either side, so these tables do not tell one lone surrogate from another.
void ExpectRendered(const TFormatSettings& fs, const std::vector<PatternCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(FormatDateValue(fs, c.pattern, c.value)), ToUtf8(c.text))
            << c.why << " (pattern \"" << ToUtf8(c.pattern) << "\")";
}

// The fields differ from one another, so mixed-up tokens show: the month is 12 but the minute 5,
// and hour 13 reads differently in the 12-hour form.
const DateTime kMonday = At(2013, 12, 23, 13, 5, 9, 7);  // Monday 23 December 2013 13:05:09.007

}  // namespace

TEST(FormatDateValue, Tokens) {
    // A run is one character repeated in the same case. Runs longer than a token's longest form
    // mostly use that form: hhh gives 03 and zzzz gives 007. The a-forms differ twice: they match
    // in any case, and they take at most four letters, so AAAAA is the day name followed by a
    // copied A.
    ExpectRendered(English(), {
        {u"dddd d of mmmm yyyy", At(2013, 12, 23), u"Monday 23 of December 2013", "o and f are copied"},
        {u"YYY-MM-DD", At(2013, 7, 5), u"2013-07-05", "capitals; yyy is the full year"},
        {u"y|yy", At(2013, 7, 5), u"13|13", "one y still writes two digits"},
        {u"y yyyy yyyyy", At(99, 1, 2), u"99 0099 0099", "short years are zero-filled to four digits"},
        {u"y", At(2005, 1, 2), u"05", "two digits for year 5 of the century"},
        {u"d dd m mm", At(2013, 7, 5), u"5 05 7 07", "one or two digits"},
        {u"ddd dddd mmm mmmm", kMonday, u"Mon Monday Dec December", "names"},
        {u"mmmmm", kMonday, u"December", "more than four m are the long name"},
        {u"Dd", At(2013, 7, 5), u"55", "a capital and a small d are two runs"},
        {u"h hh hhh", At(2013, 1, 1, 3, 4, 5), u"3 03 03", "hours at most two digits"},
        {u"n nn nnn s ss sss", At(2013, 1, 1, 3, 4, 5), u"4 04 04 5 05 05", "minutes and seconds"},
        {u"z zz zzz zzzz", kMonday, u"7 07 007 007", "milliseconds at most three digits"},
        {u"AAAA AAA aaaA", kMonday, u"Monday Mon Monday", "day names of the a-forms, any case"},
        {u"AAAAA", kMonday, u"MondayA", "a fifth A is copied"},
        {u"Ax a", kMonday, u"Ax a", "a lone a is copied as written"},
        {u"b f i j k l o p q r u v w x B F I J K L O P Q R U V W X", kMonday,
         u"b f i j k l o p q r u v w x B F I J K L O P Q R U V W X", "letters without a meaning"},
        {u"d/m/y h:n", kMonday, u"23/12/13 13:5", "separators"},
        {u"123 -_.,;!?()[]", kMonday, u"123 -_.,;!?()[]", "other characters"},
        {u"g ggg e ee eee eeee", At(2005, 1, 2), u"AD AD 5 05 2005 2005", "era name and era year"},
        {u"eee", At(99, 1, 2), u"99", "the era year in full is not filled"},
        {u"yyyy", 2958466.0, u"10000", "a year past 9999 is written whole"},
    });
}

TEST(FormatDateValue, TwelveHourForm) {
    // An hour token must know whether a 12-hour marker follows, so it looks ahead in the pattern;
    // a marker already rendered switches it too. In "h a h AMPM" the first h meets the plain a,
    // stops and writes 13, while the second reaches AMPM and writes 1. For the case with mixed
    // quotes, the look-ahead treats the double quote as opening and the single quote as closing,
    // so it finds AMPM and h writes 1. The text itself stays quoted to the end, so AMPM is copied.
    ExpectRendered(English(), {
        {u"   HH:NN:SS  AMPM", At(2013, 1, 1, 0, 5, 9), u"   12:05:09  AM", "hour 0 is 12"},
        {u"   HH:NN:SS  AMPM", At(2013, 1, 1, 13, 5, 9), u"   01:05:09  PM", "hour 13 is 1"},
        {u"hh AMPM", At(2013, 1, 1, 12), u"12 PM", "noon"},
        {u"hh:nn", At(2013, 1, 1, 13, 5), u"13:05", "24-hour form without a marker"},
        {u"am/pm", At(2013, 1, 1, 12), u"pm", "AM/PM copies its letters from the pattern"},
        {u"Am/pM", At(2013, 1, 1, 13), u"pM", "mixed case"},
        {u"Am/pM", At(2013, 1, 1, 1), u"Am", "morning half"},
        {u"A/P", At(2013, 1, 1, 11, 59), u"A", "A/P before noon"},
        {u"a/p", At(2013, 1, 1, 23), u"p", "A/P after noon"},
        {u"AMPM h", At(2013, 1, 1, 13), u"PM 1", "a marker rendered before the hour"},
        {u"A/P h", At(2013, 1, 1, 13), u"P 1", "A/P rendered before the hour"},
        {u"hh 'a.m.' nn", At(2013, 1, 1, 13, 5), u"13 a.m. 05", "a quoted a is not seen by the look-ahead"},
        {u"hh 'h' AMPM", At(2013, 1, 1, 13), u"13 h PM", "a quoted h ends the look-ahead"},
        {u"h 'a' am/pm", At(2013, 1, 1, 13), u"1 a pm", "look-ahead passes the quoted a"},
        {u"h a h AMPM", At(2013, 1, 1, 13), u"13 a 1 PM", "look-ahead stops at any a outside quotes"},
        {u"h aaa AMPM", At(2013, 1, 1, 13), u"13 Tue PM", "AAA stops the look-ahead and does not switch"},
        {u"h aaaa", At(2013, 1, 1, 13), u"13 Tuesday", "AAAA does not switch"},
        {u"h \"x' AMPM", At(2013, 1, 1, 13), u"1 x' AMPM",
         "the look-ahead's one quote flag is toggled by both quote kinds, the text is not"},
        {u"h:mm a/p", At(2013, 1, 1, 0, 30), u"12:30 a", "look-ahead across the minutes"},
    });
}

TEST(FormatDateValue, MinutesAfterAnHour) {
    // Whether m means month or minute depends on the last letter seen outside quotes: after h it
    // is the minute. With month 12 and minute 5 the result tells which was chosen. In "h:m:m" the
    // first m is the minute and then counts as n, so the second is the month, giving 13:5:12.
    ExpectRendered(English(), {
        {u"hh:mm:ss", kMonday, u"13:05:09", "m after h are minutes"},
        {u"hh 'at' mm", kMonday, u"13 at 05", "a quoted word is not seen"},
        {u"hh o mm", kMonday, u"13 o 12", "a copied letter is seen: month"},
        {u"h/mm", kMonday, u"13/05", "separators are not letters"},
        {u"h mmmm", kMonday, u"13 05", "minutes have at most two digits"},
        {u"HMM", kMonday, u"1305", "capitals"},
        {u"h:m:m", kMonday, u"13:5:12", "a minute counts as n for the next m"},
        {u"mm", kMonday, u"12", "m alone is the month"},
        {u"h😀mm", kMonday, u"13😀12", "a surrogate pair clears the last letter"},
        {u"h\xD800mm", kMonday, u"13\xD800" u"05", "a lone surrogate is just a character"},
        {u"h ſ ı mm", kMonday, u"13 ſ ı 05", "non-ASCII letters are neither folded nor seen"},
    });
}

TEST(FormatDateValue, QuotesAndOtherText) {
    // There is no escape for a quote inside quotes. In 'It''s' the second quote closes the text
    // and the third opens a new one, so the two parts join as Its. The other kind of quote is
    // ordinary text while one is open.
    ExpectRendered(English(), {
        {u"yyyy\"-\"mm\"-\"dd", At(2013, 12, 23), u"2013-12-23", "double quotes are dropped"},
        {u"'dd/mm' dd", kMonday, u"dd/mm 23", "quoted text is copied unchanged"},
        {u"'abc", kMonday, u"abc", "an unclosed quote runs to the end"},
        {u"dd''dd", kMonday, u"2323", "two quotes produce nothing"},
        {u"'It''s'", kMonday, u"Its", "a quote cannot be produced inside quotes"},
        {u"\"'\"", kMonday, u"'", "a single quote inside double quotes"},
        {u"'\"d", kMonday, u"\"d", "a double quote inside an unclosed single quote"},
        {u"😀dd😀", kMonday, u"😀23😀", "surrogate pairs are copied whole"},
        {u"d. MMMM yyyy 'г.'", kMonday, u"23. December 2013 г.", "non-ASCII text"},
        {u"yyyy年m月d日", kMonday, u"2013年12月23日", "CJK text between tokens"},
        {u"ｄｄ", kMonday, u"ｄｄ", "full-width letters are not tokens"},
    });
}

TEST(FormatDateValue, NestedPatterns) {
    TFormatSettings fs = English();  // "m/d/yy", "mmmm d, yyyy", "h:mm AMPM", "h:mm:ss AMPM"
    // C and an empty pattern add the long time only when the hour, minute or second is nonzero, so
    // 500 ms past midnight still gives the date alone.
    ExpectRendered(fs, {
        {u"", At(2013, 12, 23), u"12/23/13", "empty pattern at midnight: the short date"},
        {u"", kMonday, u"12/23/13 1:05:09 PM", "empty pattern: short date, space, long time"},
        {u"C", At(2013, 12, 23, 0, 0, 0, 500), u"12/23/13", "milliseconds alone do not count"},
        {u"c", At(2013, 12, 23, 0, 0, 1), u"12/23/13 12:00:01 AM", "a second counts"},
        {u"ddddd|dddddd", kMonday, u"12/23/13|December 23, 2013", "short and long date"},
        {u"t|tt|ttt", kMonday, u"1:05 PM|1:05:09 PM|1:05:09 PM", "short and long time"},
        {u"AMPM tt", At(2013, 1, 1, 13), u"PM 1:00:00 PM", "nested patterns"},
    });

    // This short date pattern refers to itself, which would never end if nesting were unlimited.
    // From ddddd, one level is rendered: 23/12, then C, t and the inner ddddd write nothing,
    // leaving their three spaces and the bar.
    fs.ShortDateFormat = u"d/m C t ddddd|";
    // Neither this pattern nor the next shows a marker or an hour before its minutes, so the
    // results reveal whether state from the outer pattern leaks in: AMPM would turn 13 into 1, and
    // the outer h would turn month 12 into minute 05.
    fs.LongTimeFormat = u"hh";
    fs.ShortTimeFormat = u"mm";
    ExpectRendered(fs, {
        {u"ddddd", kMonday, u"23/12   |", "a second level writes nothing"},
        {u"AMPM tt", kMonday, u"PM 13", "own 12-hour state: the marker outside does not count"},
        {u"h t", kMonday, u"13 12", "own last letter: the m inside is the month"},
    });
}

TEST(FormatDateValue, AbsentSeparators) {
    TFormatSettings fs = English();
    // A slash or colon in a pattern stands for the record's separator. A null one must vanish from
    // the text instead of being written as a character.
    fs.DateSeparator = u'\0';
    fs.TimeSeparator = u'\0';
    ExpectRendered(fs, {{u"d/m/yy h:nn", kMonday, u"231213 1305", "null separators write nothing"}});
    fs.DateSeparator = u'.';
    fs.TimeSeparator = u'.';
    ExpectRendered(fs, {{u"d/m/yy h:nn", kMonday, u"23.12.13 13.05", "the record's separators"}});
}

TEST(FormatDateValue, ShortDateAndLongTimeShortcuts) {
    TFormatSettings fs = English();
    fs.ShortDateFormat = u"dd/mm/yyyy";
    fs.LongTimeFormat = u"hh:mm:ss";
    fs.DateSeparator = u'.';
    // The slashes of dd/mm/yyyy come out as the record's dots.
    EXPECT_EQ(ShortDateText(fs, kMonday), u"23.12.2013");
    EXPECT_EQ(LongTimeText(fs, kMonday), u"13:05:09");
    // A default-constructed record is usable as it is: month first, two-digit year, and a
    // lower-case pm unlike the English test record.
    EXPECT_EQ(ShortDateText(TFormatSettings{}, kMonday), u"12/23/13");
    EXPECT_EQ(LongTimeText(TFormatSettings{}, kMonday), u"1:05:09 pm");
}

TEST(FormatDateValue, ValuesBeforeDayZero) {
    // Day -1 is 29 December 1899 and the fraction 0.25 is added as 06:00, although the value is
    // negative.
    EXPECT_EQ(FormatDateValue(English(), u"yyyy-mm-dd hh:nn", -1.25), u"1899-12-29 06:00");
    EXPECT_EQ(FormatDateValue(English(), u"yyyy-mm-dd dddd", -693593), u"0001-01-01 Monday");
    // This value lies before 1 January 0001, so rendering throws instead of returning a text.
    EXPECT_THROW(FormatDateValue(English(), u"yyyy", -693594.5), InvalidOperationError);
}

// Patterns are read once and kept; what is rendered must follow the pattern's text and the value,
// however many patterns and values come in turn and whatever the record holds now.
TEST(FormatDateValue, KeptPatternsFollowTheirTextAndTheValue) {
    // The pattern d appears with two dates, giving 23 and 3, so a kept text instead of a kept
    // pattern would fail. The same holds for yyyy.
    const std::vector<PatternCase> cases = {
        {u"d", kMonday, u"23", "1"},          {u"dd", kMonday, u"23", "2"},
        {u"ddd", kMonday, u"Mon", "3"},       {u"dddd", kMonday, u"Monday", "4"},
        {u"m", kMonday, u"12", "5"},          {u"mmm", kMonday, u"Dec", "6"},
        {u"yy", kMonday, u"13", "7"},         {u"yyyy", kMonday, u"2013", "8"},
        {u"h", kMonday, u"13", "9"},          {u"h AM/PM", kMonday, u"1 PM", "10"},
        {u"d", At(2001, 2, 3), u"3", "11"},   {u"yyyy", At(2001, 2, 3), u"2001", "12"},
        {u"ddddd", kMonday, u"12/23/13", "the record's pattern"},
    };
    // The first round may read the patterns anew; the later rounds repeat them after others have
    // come between.
    for (int round = 0; round < 3; ++round) ExpectRendered(English(), cases);

    TFormatSettings fs = English();
    std::u16string pattern = u"dd/mm";
    EXPECT_EQ(FormatDateValue(fs, pattern, kMonday), u"23/12");
    // The string keeps its address and length, so recognising a kept pattern by either would
    // wrongly return 23/12 again.
    pattern[0] = pattern[1] = u'y';  // the same string, another text
    EXPECT_EQ(FormatDateValue(fs, pattern, kMonday), u"13/12");
    // The pattern's text says only ddddd, but what it renders comes from the record, so the
    // changed record must count as well.
    fs.ShortDateFormat = u"yyyy";
    EXPECT_EQ(FormatDateValue(fs, u"ddddd", kMonday), u"2013");
}

// A kept pattern was compiled from a copy of the record: a record changed in place since, in any
// part the text takes, renders by its new contents, and so does another record that differs.
TEST(FormatDateValue, KeptPatternsFollowTheRecordsParts) {
    // The pattern takes each part of the record that the cases change, apart from the last one.
    // With kMonday the day names come from index 2, as days count from Sunday = 1, and the month
    // names from index 12.
    const std::u16string pattern = u"d/m h:nn|ddd|dddd|mmm|mmmm|AMPM|g|ddddd|dddddd|t|tt";
    const struct {
        // The changes are lambdas without captures, so they convert to plain function pointers and
        // can be applied to more than one record.
        void (*change)(TFormatSettings&);
        const char* why;
    } cases[] = {
        {[](TFormatSettings& fs) { fs.DateSeparator = u'.'; }, "date separator"},
        {[](TFormatSettings& fs) { fs.TimeSeparator = u'\0'; }, "time separator, now absent"},
        {[](TFormatSettings& fs) { fs.ShortDayNames[2] = u"Mo"; }, "Monday's short name"},
        {[](TFormatSettings& fs) { fs.LongDayNames[2][0] = u'm'; }, "Monday's long name, one letter"},
        {[](TFormatSettings& fs) { fs.ShortMonthNames[12] = u"Dez"; }, "December's short name"},
        {[](TFormatSettings& fs) { fs.LongMonthNames[12] = u"Dezember"; }, "December's long name, as long"},
        {[](TFormatSettings& fs) { fs.TimePMString = u"nachm."; }, "the afternoon's marker"},
        {[](TFormatSettings& fs) { fs.EraName = u"n. Chr."; }, "the era"},
        {[](TFormatSettings& fs) { fs.ShortDateFormat = u"yyyy-mm-dd"; }, "the short date pattern"},
        {[](TFormatSettings& fs) { fs.LongDateFormat = u"d mmmm"; }, "the long date pattern"},
        {[](TFormatSettings& fs) { fs.ShortTimeFormat = u"hh"; }, "the short time pattern"},
        {[](TFormatSettings& fs) { fs.LongTimeFormat = u"hh:nn:ss.zzz"; }, "the long time pattern"},
        {[](TFormatSettings& fs) { fs.LongDayNames[3] = u"?"; }, "a name the text does not take"},
    };
    // Compiles the pattern anew on each call and so bypasses whatever FormatDateValue keeps, which
    // makes it the reference. The buffer starts at the largest size the pattern asks for and is
    // then cut to the length Render returns.
    const auto fresh = [&](const TFormatSettings& fs) {
        const DatePattern compiled(fs, pattern);
        std::u16string text(compiled.BufferSize(), u'\0');
        text.resize(compiled.Render(kMonday, text));
        return text;
    };
    for (const auto& c : cases) {
        TFormatSettings fs = English();
        // This call comes before the change on purpose: it gives FormatDateValue the chance to
        // keep a pattern for the unchanged record.
        const std::u16string before = FormatDateValue(fs, pattern, kMonday);
        EXPECT_EQ(ToUtf8(before), ToUtf8(fresh(fs))) << c.why;
        c.change(fs);
        EXPECT_EQ(ToUtf8(FormatDateValue(fs, pattern, kMonday)), ToUtf8(fresh(fs))) << c.why << ", changed in place";
        // A second record with the same changed contents lies at another address, so contents must
        // decide, not identity.
        TFormatSettings other = English();
        c.change(other);
        EXPECT_EQ(ToUtf8(FormatDateValue(other, pattern, kMonday)), ToUtf8(fresh(other))) << c.why << ", another record";
        // Going back to the original contents must bring back the original text, not the one
        // rendered last.
        EXPECT_EQ(FormatDateValue(English(), pattern, kMonday), before) << c.why << ", the first record again";
    }
}

// A kept pattern's check of the record compares the names it takes whole, whatever their length:
// a name changed in place in any one unit renders by its new contents.
TEST(FormatDateValue, KeptPatternsSeeAChangeInAnyUnitOfAName) {
    // Lengths 1 to 9 lie on both sides of 2, 4 and 8 units, where a comparison in larger blocks
    // could miss a tail. Trying each position gives 45 combinations.
    for (size_t length = 1; length <= 9; ++length) {
        for (size_t at = 0; at < length; ++at) {
            TFormatSettings fs = English();
            fs.LongDayNames[2] = std::u16string(length, u'a');
            // Renders the name before it changes, so that the next call has a kept pattern to
            // check against the record.
            EXPECT_EQ(FormatDateValue(fs, u"dddd", kMonday), fs.LongDayNames[2]);
            fs.LongDayNames[2][at] = u'b';
            EXPECT_EQ(FormatDateValue(fs, u"dddd", kMonday), fs.LongDayNames[2])
                << "a name of " << length << " units changed at " << at;
        }
    }
}

// The forms that write into the caller's buffer give the text the string form returns (UTF-8:
// its UTF-8 bytes); a buffer too small gets the text's first units, nothing past its end, and
// the whole text's length.
TEST(FormatDateValue, IntoTheCallersBuffer) {
    const TFormatSettings english = English();
    TFormatSettings german = English();
    // The umlaut takes one UTF-16 unit but two UTF-8 bytes, and the emoji below two units but four
    // bytes, so mixing up the two lengths would show.
    german.LongMonthNames[3] = u"M\u00e4rz";
    german.LongDayNames[4] = u"Mittwoch";
    const struct {
        const TFormatSettings* fs;
        std::u16string pattern;
        DateTime value;
    } cases[] = {
        {&english, u"dddd d of mmmm yyyy", kMonday},
        {&english, u"yyyy-mm-dd hh:nn:ss.zzz", kMonday},
        {&english, u"", At(2013, 12, 23)},
        {&german, u"dddd, d. mmmm yyyy", At(2013, 3, 13)},
        {&german, u"\U0001F600 mmmm \U0001F600", At(2013, 3, 13)},
    };
    for (const auto& c : cases) {
        const std::u16string text = FormatDateValue(*c.fs, c.pattern, c.value);
        // 64 is well above the longest text here, 26 units. The arrays are left uninitialised, so
        // only the returned length says how much of them may be read.
        char16_t units[64];
        char bytes[64];
        EXPECT_EQ(ToUtf8(std::u16string(units, FormatDateValue(*c.fs, c.pattern, c.value, units))), ToUtf8(text));
        EXPECT_EQ(std::string(bytes, FormatDateValueUtf8(*c.fs, c.pattern, c.value, bytes)), ToUtf8(text));
    }

    char16_t small[8];
    std::fill(std::begin(small), std::end(small), u'#');
    // The span covers 5 of the 8 units. The call writes "Monda", leaves the three # signs alone
    // and returns 26, the length of the whole text, so a caller can tell that it was cut.
    EXPECT_EQ(FormatDateValue(English(), u"dddd d of mmmm yyyy", kMonday, std::span(small, 5)), 26u);
    EXPECT_EQ(std::u16string(small, 8), u"Monda###");
    char smallBytes[8];
    std::fill(std::begin(smallBytes), std::end(smallBytes), '#');
    EXPECT_EQ(FormatDateValueUtf8(English(), u"dddd d of mmmm yyyy", kMonday, std::span(smallBytes, 5)), 26u);
    EXPECT_EQ(std::string(smallBytes, 8), "Monda###");
}

// The renderer splits the value itself: walk every day of two 400-year cycles around day 0 and
// every 97th day of the years 1 to 9999, at varying times of day, against SplitDateTime and
// WeekdaySundayFirst.
TEST(FormatDateValue, SplitsEveryDayLikeTheDateTimeValue) {
    TFormatSettings fs;
    // Each short day name is its own number, Sunday "1" to Saturday "7", so ddd puts the weekday
    // into the text as a digit.
    for (int k = 1; k <= 7; ++k) fs.ShortDayNames[k] = std::u16string(1, static_cast<char16_t>(u'0' + k));
    // Fills a zero-padded number from the right. Digits beyond the width are dropped, which does
    // not arise here because years stop at 9999.
    const auto digits = [](int value, int width) {
        std::u16string text(static_cast<size_t>(width), u'0');
        for (size_t k = text.size(); k-- > 0; value /= 10) text[k] = static_cast<char16_t>(u'0' + value % 10);
        return text;
    };
    long long mismatches = 0;
    // The 800 years from 1601 to 2400 are two full periods of the Gregorian leap-year rule. Inside
    // them the loop moves by one day, outside by 97, which keeps the run short.
    const DateTime cycles = ComposeDate(1601, 1, 1), cyclesEnd = ComposeDate(2400, 12, 31);
    for (DateTime day = ComposeDate(1, 1, 1); day <= ComposeDate(9999, 12, 31);
         day += (day >= cycles && day < cyclesEnd) ? 1 : 97) {
        // Derives a time from the day number so that it varies: day 1 gives 7919 ms, or
        // 00:00:07.919. For negative days the remainder is negative too, so its sign is dropped on
        // the next line.
        const long long ms = static_cast<long long>(day) * 7919 % 86'400'000;  // [0, 86399999]
        const DateTime fraction = static_cast<double>(ms < 0 ? -ms : ms) / 86'400'000.0;
        // Before day 0 the time is subtracted, because the fraction's size is the time of day
        // there: day -1 at 06:00 is -1.25.
        const DateTime value = day >= 0 ? day + fraction : day - fraction;
        const DateTimeParts p = SplitDateTime(value);
        const std::u16string expected = digits(p.year, 4) + digits(p.month, 2) + digits(p.day, 2) + digits(p.hour, 2) +
                                        digits(p.minute, 2) + digits(p.second, 2) + digits(p.millisecond, 3) +
                                        fs.ShortDayNames[WeekdaySundayFirst(value)];
        // The counter rises only when the texts differ, since && skips it otherwise. The first
        // five differences are reported in detail, and the final check covers the full count.
        if (FormatDateValue(fs, u"yyyymmddhhnnsszzzddd", value) != expected && ++mismatches <= 5)
            ADD_FAILURE() << "day " << day << ": " << ToUtf8(FormatDateValue(fs, u"yyyymmddhhnnsszzzddd", value))
                          << " instead of " << ToUtf8(expected);
    }
    EXPECT_EQ(mismatches, 0);
}
