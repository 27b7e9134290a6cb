/*
 * Checks that free text is read as the right date, and that a failure says what was expected and
 * at which column. The tests build a context from a format record, a fixed clock and a first day
 * of the week, and run tables of cases through ExpectReads, which compares values as full text, or
 * ExpectErrors, which compares message and column. Where a text leaves out the year or counts from
 * today, the expected date follows from the context's clock, by default Wednesday 16 December
 * 2026. Two tests need no hand-written results: one compares the reader with ParseShortDate, the
 * other reads back dates it has formatted.
 */
#include "toolkit/date_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/short_date.h"
#include "tests/datetime/datetime_test_support.h"
#include "toolkit/date_format_presets.h"
#include "toolkit/working_days.h"
#include "datetime/utf8.h"

using namespace quillory;

namespace {

// Month-day-year, "/" and the markers "AM" and "PM".
TFormatSettings English() {
    TFormatSettings fs = tests::English();
    fs.LongDateFormat = u"dddd, mmmm d, yyyy";  // with the weekday
    return fs;
}

// Day-month-year with "." and names that end in a full stop.
TFormatSettings German() {
    TFormatSettings fs;
    fs.DateSeparator = u'.';
    // The "/" in a pattern stands for the record's DateSeparator, so this one writes 16 December
    // 2026 as "16.12.26".
    fs.ShortDateFormat = u"dd/mm/yy";
    // The "/" after the day gives the full stop of a German ordinal: "Mittwoch, 16. Dezember
    // 2026".
    fs.LongDateFormat = u"dddd, d/ mmmm yyyy";
    fs.ShortTimeFormat = u"hh:mm";
    fs.LongTimeFormat = u"hh:mm:ss";
    // Month names are indexed from 1 and day names from 1 for Sunday; the empty entry at 0 only
    // fills the unused place.
    fs.LongMonthNames = {u"",     u"Januar", u"Februar",   u"März",    u"April",    u"Mai",     u"Juni",
                         u"Juli", u"August", u"September", u"Oktober", u"November", u"Dezember"};
    // Some of these names end in a full stop and some do not, so the reader meets both kinds in
    // one record. The cases below also write "Dez" without the stop that the record has.
    fs.ShortMonthNames = {u"",     u"Jan.", u"Feb.",  u"März", u"Apr.", u"Mai", u"Juni",
                          u"Juli", u"Aug.", u"Sept.", u"Okt.", u"Nov.", u"Dez."};
    fs.LongDayNames = {u"", u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"};
    fs.ShortDayNames = {u"", u"So.", u"Mo.", u"Di.", u"Mi.", u"Do.", u"Fr.", u"Sa."};
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    return fs;
}

// Year-month-day with "/", month names that are numbers with 月, and markers written first.
TFormatSettings Japanese() {
    TFormatSettings fs;
    fs.ShortDateFormat = u"yyyy/mm/dd";
    fs.LongDateFormat = u"yyyy年m月d日dddd";
    fs.ShortTimeFormat = u"h:mm";
    fs.LongTimeFormat = u"h:mm:ss";
    fs.TimeAMString = u"午前";
    fs.TimePMString = u"午後";
    // The names become "1月" to "12月", long and short alike. "1月" is thus the tail of "11月", and a
    // month name can begin with digits, which is what makes this record hard to read: in
    // "2026年11月5日" the reader must take the whole number.
    for (int k = 1; k <= 12; ++k) {
        fs.LongMonthNames[k] = FromUtf8(std::to_string(k)) + u"月";
        fs.ShortMonthNames[k] = fs.LongMonthNames[k];
    }
    fs.LongDayNames = {u"", u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};
    fs.ShortDayNames = {u"", u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    return fs;
}

// Wednesday 16 December 2026, 09:41:30.500; the century window starts in 1976.
const DateTime kNow = ComposeDateTime(2026, 12, 16, 9, 41, 30, 500);

// The first day of the week counts from Monday as 1, so 6 is Saturday and 7 is Sunday, unlike the
// day-name arrays, which start with Sunday. No working-days function is set here; a test that
// wants the unit wd assigns one to the returned context, and without it such an offset is an
// error.
DateReaderContext Context(TFormatSettings fs, DateTime now = kNow, int firstDayOfWeek = 1) {
    DateReaderContext context;
    context.settings = std::move(fs);
    context.now = now;
    context.firstDayOfWeek = firstDayOfWeek;
    return context;
}

// A value as yyyy-mm-dd hh:nn:ss.zzz, so that a wrong time of day shows too.
std::string Text(DateTime value) { return ToUtf8(FormatDateValue(English(), u"yyyy-mm-dd hh:nn:ss.zzz", value)); }

// "2026-12-16", "2026-12-16 14:30" and "2026-12-16 14:30:05" stand for their full form.
std::string Full(std::string expected) {
    // The three steps build on each other and must stay in this order: 10 characters grow to 16,
    // 16 to 19 and 19 to 23, so a bare date passes through all of them. A text of another length,
    // such as one that already has milliseconds, is left as it is.
    if (expected.size() == 10) expected += " 00:00";
    if (expected.size() == 16) expected += ":00";
    if (expected.size() == 19) expected += ".000";
    return expected;
}

// One text that must be read, with its expected value in any of the shortened forms that Full
// completes. The value says nothing of whether a time was written, since "2026-12-16" and
// "2026-12-16 00:00" complete to the same text; hasTime is checked in tests of its own.
struct Reads {
    std::u16string text;
    std::string value;
    const char* why;
};

void ExpectReads(const DateReaderContext& context, const std::vector<Reads>& cases) {
    for (const auto& c : cases) {
        // The error is caught for each case, so one text that is refused is reported with its
        // reason and the rest of the table still runs.
        try {
            EXPECT_EQ(Text(ReadDate(c.text, context).value), Full(c.value))
                << c.why << " (\"" << ToUtf8(c.text) << "\")";
        } catch (const DateReadError& e) {
            ADD_FAILURE() << c.why << " (\"" << ToUtf8(c.text) << "\"): " << e.what();
        }
    }
}

// One text that must be refused. Columns count from 1, and an error about something lacking at the
// end points one past the last character: three blanks alone give column 4.
struct Fails {
    std::u16string text;
    int column;
    std::u16string message;
    const char* why;
};

void ExpectErrors(const DateReaderContext& context, const std::vector<Fails>& cases) {
    for (const auto& c : cases) {
        try {
            // A reading that succeeds is the failure here, and the value it gave is reported,
            // because it shows how the text was misunderstood.
            const DateReading reading = ReadDate(c.text, context);
            ADD_FAILURE() << c.why << " (\"" << ToUtf8(c.text) << "\" read as " << Text(reading.value) << ")";
        } catch (const DateReadError& e) {
            EXPECT_EQ(ToUtf8(e.message()), ToUtf8(c.message)) << c.why;
            // The message already holds the column in words; checking the number as well keeps the
            // two from drifting apart.
            EXPECT_EQ(e.column(), c.column) << c.why;
        }
    }
}

}  // namespace

TEST(DateReader, IsoDatesAndTimesUnderEveryRecord) {
    // The three records put day, month and year in three different orders and use different
    // separators, yet a text in an ISO form must give the same date under each of them.
    for (const TFormatSettings& fs : {English(), German(), Japanese()}) {
        // The week and ordinal cases can be checked by hand. 1 January 2026 is a Thursday, so ISO
        // week 1 starts on Monday 29 December 2025, and a common year starting on a Thursday has
        // 53 weeks. The 350th day of 2026 is 16 December, as November ends on day 334. In 2024 day
        // 60 is 31 + 29, the leap day. Digits after the millisecond are cut, not rounded.
        ExpectReads(
            Context(fs),
            {
                {u"2026-12-16", "2026-12-16", "calendar date"},
                {u"2026-12-16T14:30", "2026-12-16 14:30", "hours and minutes after a T"},
                {u"2026-12-16t14:30", "2026-12-16 14:30", "the T in a small letter"},
                {u"2026-12-16 14:30:05.250", "2026-12-16 14:30:05.250", "a blank, seconds and milliseconds"},
                {u"2026-12-16 14:30:05,5", "2026-12-16 14:30:05.500", "a decimal comma and one digit"},
                {u"2026-12-16 14:30:05.123456", "2026-12-16 14:30:05.123", "digits after the millisecond dropped"},
                {u"2026-1-5", "2026-01-05", "one-digit month and day"},
                {u"2026-W51-3", "2026-12-16", "week date"},
                {u"2026-W51", "2026-12-14", "a week alone is its Monday"},
                {u"2026-w01-1", "2025-12-29", "week 1 starts in the year before"},
                {u"2026-W53-7", "2027-01-03", "2026 has 53 weeks, the last ending in 2027"},
                {u"2026-350", "2026-12-16", "ordinal date"},
                {u"2024-060", "2024-02-29", "the leap day as an ordinal date"},
                {u"2024-366", "2024-12-31", "a leap year has 366 days"},
                {u"2024-02-29", "2024-02-29", "leap day"},
                {u"2026-12-31T23:59:59.999", "2026-12-31 23:59:59.999", "the last millisecond of a year"},
                {u"0001-01-01", "0001-01-01", "the first day"},
                {u"0001-W01-1", "0001-01-01", "1 January 0001 was a Monday, the first of ISO week 1"},
                {u"9999-12-31 23:59:59.999", "9999-12-31 23:59:59.999", "the last millisecond"},
                {u"9999-W52-5", "9999-12-31", "the last week date"},
                {u" \t2026-12-16\u3000 ", "2026-12-16", "blanks around the text"},
            });
    }
}

// The plain ISO forms are read without the grammar; led by their weekday's name they go through
// it, and both must agree, as must the texts near those forms that only the grammar reads.
TEST(DateReader, PlainIsoFormsReadAsTheGrammarReadsThem) {
    // Indexed by WeekdaySundayFirst, which gives 1 for Sunday to 7 for Saturday, so entry 0 is
    // never used.
    static const char16_t* const kWeekdays[] = {u"", u"Sunday", u"Monday", u"Tuesday", u"Wednesday",
                                                u"Thursday", u"Friday", u"Saturday"};
    const DateReaderContext context = Context(English());
    // The list mixes the plain forms with close neighbours of them: an hour of one digit, two
    // blanks before the time, a "pm" after it and a month and day of one digit. A shortcut that
    // took one of these by mistake, for instance by ignoring the "pm", would differ from the
    // grammar's reading.
    for (const std::u16string text : {u"2026-12-16", u"2026-12-16T14:30", u"2026-12-16t14:30:05", u"2026-12-16 00:00:00",
                                      u"2026-12-16 23:59:59,5", u"2026-12-16 14:30:05.1234", u"2024-02-29 12:00",
                                      u"0001-01-01 00:00", u"9999-12-31 23:59:59.999", u"2026-12-16 9:05",
                                      u"2026-12-16  14:30", u"2026-12-16 10:00 pm", u"2026-1-5 10:00"}) {
        const DateReading plain = ReadDate(text, context);
        // The name has to be the date's own weekday, since the reader refuses one that does not
        // match. It is therefore taken from the plain reading: "2026-12-16T14:30" is read again as
        // "Wednesday 2026-12-16T14:30".
        const DateReading led = ReadDate(kWeekdays[WeekdaySundayFirst(plain.value)] + (u" " + text), context);
        EXPECT_EQ(Text(plain.value), Text(led.value)) << ToUtf8(text);
        // The value alone would not show a lost time in "2026-12-16 00:00:00", because midnight
        // equals the bare date; the flag does.
        EXPECT_EQ(plain.hasTime, led.hasTime) << ToUtf8(text);
    }
    // Values out of range are left to the grammar, which says what is wrong.
    ExpectErrors(context, {
                              {u"2026-02-29 10:00", 9, u"Day 29 out of range at column 9: February 2026 has 28 days",
                               "a day the month lacks"},
                              {u"2026-12-16 24:00", 12, u"Hour 24 out of range at column 12: use 0 to 23", "hour 24"},
                              {u"2026-12-16 10:60", 15, u"Minute 60 out of range at column 15: use 0 to 59", "minute 60"},
                              {u"2026-12-16 14:30:05.", 20,
                               u"Unexpected '.' at column 20: expected an offset such as +3d, or the end",
                               "a fraction without digits"},
                          });
}

TEST(DateReader, ShortDatesInTheRecordsOrder) {
    // Each record comes with texts in its own order. Years of two digits fall in the hundred years
    // from 1976, fifty before the clock's year, so 75 is 2075 and 76 is 1976. A reading is
    // ambiguous when another order would give a different valid date: 5/6/2026 is, while 5/5/2026
    // is the same day either way and 12/16/2026 has no month 16.
    const struct {
        TFormatSettings fs;
        std::vector<std::pair<Reads, bool>> cases;  // and whether the reading says it is ambiguous
    } records[] = {
        {English(),
         {
             {{u"12/16/2026", "2026-12-16", "month, day, year"}, false},
             {{u"12/16", "2026-12-16", "two numbers: this year"}, false},
             {{u"5/6/2026", "2026-05-06", "6 May would read as well"}, true},
             {{u"5/6", "2026-05-06", "two numbers, both at most 12"}, true},
             {{u"5/5/2026", "2026-05-05", "the same date in either order"}, false},
             {{u"1/2/3", "2003-01-02", "one-digit year; every order reads a date"}, true},
             {{u"12/16/75", "2075-12-16", "a two-digit year before the window's start 1976"}, false},
             {{u"12/16/76", "1976-12-16", "the window's first year"}, false},
             {{u"2/29/2024", "2024-02-29", "leap day"}, false},
             {{u"12/31/9999", "9999-12-31", "the last day"}, false},
             {{u"2026/12/16", "2026-12-16", "four digits first: a year in every order"}, false},
             {{u" 12 / 16 / 2026 / ", "2026-12-16", "blanks around the separators, one after"}, false},
             {{u"5/6/2026 +1d", "2026-05-07", "an offset keeps the note"}, true},
         }},
        {German(),
         {
             {{u"16.12.2026", "2026-12-16", "day, month, year"}, false},
             {{u"16.12.", "2026-12-16", "day and month with the closing full stop"}, false},
             {{u"16.12", "2026-12-16", "day and month"}, false},
             {{u"5.6.26", "2026-06-05", "5 June; 6 May would read as well"}, true},
             {{u"31.12.99", "1999-12-31", "99 is within the window from 1976"}, false},
             {{u"1.3.00", "2000-03-01", "00 is after it; 3 January would read as well"}, true},
             {{u"029.02.2024", "2024-02-29", "a leading zero on the day"}, false},
             {{u"2026.12.16", "2026-12-16", "four digits first"}, false},
             {{u"16.12.2026.", "2026-12-16", "a full stop after the year"}, false},
             {{u"01.01.0001", "0001-01-01", "the first day; four digits can only be the year"}, false},
         }},
        {Japanese(),
         {
             {{u"2026/12/16", "2026-12-16", "year, month, day"}, false},
             {{u"26/12/16", "2026-12-16", "a two-digit year first; 26 December 2016 would read as well"}, true},
             {{u"12/16", "2026-12-16", "two numbers: month and day"}, false},
             {{u"5/6", "2026-05-06", "two numbers, both at most 12"}, true},
             {{u"9999/12/31", "9999-12-31", "the last day"}, false},
         }},
    };
    for (const auto& record : records) {
        const DateReaderContext context = Context(record.fs);
        // An ambiguous reading reports the order it used, which has to be the one the record's own
        // short pattern shows.
        const DateOrder order = ShortDateOrder(record.fs.ShortDateFormat);
        for (const auto& [c, ambiguous] : record.cases) {
            ExpectReads(context, {c});
            // ExpectReads checks only the value and gives no reading back, so the text is read a
            // second time for its note.
            const auto reading = ReadDate(c.text, context);
            // No order at all is expected when the text is unambiguous; a note on such a reading
            // would be as wrong as a missing one on "5/6".
            EXPECT_EQ(reading.shortDateOrder, ambiguous ? std::optional(order) : std::nullopt) << c.why;
        }
    }
}

// Two or three numbers in every combination read as ParseShortDate reads them under the same
// clock, or fail as it fails, unless the first number has four digits (then it is a year).
TEST(DateReader, ShortDatesAgreeWithParseShortDate) {
    // ParseShortDate takes no clock as an argument, while ReadDate finds its own in the context.
    // Setting the source to the same moment as kNow gives both the same current year and the same
    // century window; otherwise "5/6" or "5/6/76" could differ with the day on which the test
    // runs.
    SetClockSource([] { return LocalClockReading{2026, 12, 16, 9, 41, 30, 500}; });
    // The numbers sit at the edges of the rules: zero with one and two digits, a leading zero, 12
    // and 13 around the last month, 29 and 31 for the ends of months, 76 and 26 on both sides of
    // the century's turn in the window, and years of three, four and five digits.
    const std::vector<std::u16string> numbers = {u"0",  u"1",  u"5",  u"07", u"12",  u"13",   u"29",   u"31",
                                                 u"00", u"26", u"76", u"99", u"100", u"0026", u"2024", u"10000"};
    int read = 0;
    for (const TFormatSettings& fs : {English(), German(), Japanese()}) {
        const DateReaderContext context = Context(fs);
        const std::u16string separator(1, fs.DateSeparator);
        // One blank before the separator and two after it, so uneven spacing is covered for every
        // combination of three numbers.
        const std::u16string spaced = u" " + separator + u"  ";
        std::vector<std::u16string> texts;
        for (const auto& a : numbers) {
            // The reader takes a first number of four digits as the year whatever the record's
            // order, which ParseShortDate need not do, so those texts are left out, along with the
            // one of five digits. The 13 first numbers that remain give 13 * 16 * (1 + 2 * 16) =
            // 6864 texts for each record.
            if (a.size() >= 4) continue;
            for (const auto& b : numbers) {
                texts.push_back(a + separator + b);
                for (const auto& c : numbers) {
                    texts.push_back(a + separator + b + separator + c);
                    texts.push_back(a + spaced + b + spaced + c);
                }
            }
        }
        // Each parser's refusal leaves its result empty, so comparing the two optionals demands
        // the same date or a refusal from both. The wording of the errors is not compared, as the
        // two report them differently.
        for (const auto& text : texts) {
            std::optional<DateTime> expected;
            try {
                expected = ParseShortDate(fs, text);
            } catch (const ConversionError&) {
            }
            std::optional<DateTime> actual;
            try {
                actual = ReadDate(text, context).value;
            } catch (const DateReadError&) {
            }
            EXPECT_EQ(actual, expected) << ToUtf8(text);
            // Counts the texts that ParseShortDate accepts. Without this count the test would also
            // pass if both parsers refused everything.
            read += expected.has_value();
        }
    }
    // The clock source is global, so the fixed one has to be taken away again before other tests
    // run.
    SetClockSource(nullptr);
    EXPECT_GT(read, 1000);  // the combinations are not all refused
}

TEST(DateReader, MonthAndWeekdayNames) {
    // A missing year is the clock's, so "dec 16" is in 2026. In "Dec 16 14:30" the 14 stands where
    // a year could, but the colon after it makes it an hour. Where a weekday is written it must
    // fit the date, and 16 December 2026 is a Wednesday.
    ExpectReads(Context(English()),
                {
                    {u"16 Dec 2026", "2026-12-16", "day, short month name, year"},
                    {u"December 16, 2026", "2026-12-16", "month name first, a comma before the year"},
                    {u"dec 16", "2026-12-16", "small letters, no year: this year"},
                    {u"DECEMBER 16", "2026-12-16", "capitals"},
                    {u"16th of December 2026", "2026-12-16", "an ordinal suffix and of"},
                    {u"16-Dec-2026", "2026-12-16", "hyphens"},
                    {u"Dec. 16, 2026", "2026-12-16", "a full stop after the abbreviation"},
                    {u"Sept 1 2026", "2026-09-01", "Sept besides Sep"},
                    {u"1 may 26", "2026-05-01", "a two-digit year falls in the window"},
                    {u"29 Feb 2024", "2024-02-29", "leap day"},
                    {u"1 Jan 0001", "0001-01-01", "the first day"},
                    {u"31 December 9999", "9999-12-31", "the last day"},
                    {u"31 Dec 2026 23:59", "2026-12-31 23:59", "a time after the year"},
                    {u"Dec 16 14:30", "2026-12-16 14:30", "a time where the year could be"},
                    {u"2026 December 16", "2026-12-16", "the year first"},
                    {u"Wednesday, December 16, 2026", "2026-12-16", "the record's long date"},
                    {u"Wed 16 of Dec 2026", "2026-12-16", "a preset's date"},
                    {u"2026-12-16 Wed", "2026-12-16", "a weekday after an ISO date"},
                    {u"12/16/2026 wednesday", "2026-12-16", "a weekday after the short date"},
                });
    // The record's names are accepted with or without their full stop and in any case, including
    // letters beyond ASCII such as "Ä". English names stay valid beside them, so a text does not
    // become unreadable when the record changes.
    ExpectReads(Context(German()), {
                                       {u"16. Dezember 2026", "2026-12-16", "day with a full stop, month name, year"},
                                       {u"Mittwoch, 16. Dezember 2026", "2026-12-16", "the record's long date"},
                                       {u"16. Dez. 2026", "2026-12-16", "the short name with its full stop"},
                                       {u"16. Dez 2026", "2026-12-16", "and without it"},
                                       {u"16 MÄRZ 2026", "2026-03-16", "capitals beyond ASCII"},
                                       {u"16 December 2026", "2026-12-16", "English names under a German record"},
                                       {u"Mi. 16 of Dez. 2026", "2026-12-16", "a preset's date"},
                                       {u"Mi., 16.12.2026", "2026-12-16", "a weekday before the short date"},
                                   });
    // These texts have no blanks to divide them, so the reader has to split "2026年12月16日水曜日" by
    // the names and markers alone. The month name brings its own digits, and the weekday follows
    // the day's marker directly.
    ExpectReads(Context(Japanese()),
                {
                    {u"2026年12月16日", "2026-12-16", "year, month name and day with their markers"},
                    {u"2026年12月16日水曜日", "2026-12-16", "the record's long date"},
                    {u"12月16日", "2026-12-16", "month name and day: this year"},
                    {u"2026年1月5日", "2026-01-05", "1月 is not read in 11月 or 12月"},
                    {u"水 16 of 12月 2026", "2026-12-16", "a preset's date"},
                    {u"16 Dec 2026", "2026-12-16", "English names under a Japanese record"},
                });
}

TEST(DateReader, Words) {
    const DateReaderContext mondayFirst = Context(English());
    // From Wednesday the 16th, "this" includes today while "next" and "last" leave it out: this,
    // next and last Wednesday are the 16th, the 23rd and the 9th. "next week" simply adds seven
    // days and does not go to the start of a week. The words give midnight except for "now", which
    // keeps the clock's time of day down to the half second.
    ExpectReads(mondayFirst, {
                                 {u"today", "2026-12-16", "midnight of the clock's day"},
                                 {u"  ToDay ", "2026-12-16", "any case, blanks around"},
                                 {u"tomorrow", "2026-12-17", ""},
                                 {u"yesterday", "2026-12-15", ""},
                                 {u"now", "2026-12-16 09:41:30.500", "the clock reading itself"},
                                 {u"next friday", "2026-12-18", "the first Friday after today"},
                                 {u"next wednesday", "2026-12-23", "today is a Wednesday: a week on"},
                                 {u"next Fri", "2026-12-18", "a short name"},
                                 {u"last monday", "2026-12-14", "the last Monday before today"},
                                 {u"last wednesday", "2026-12-09", "a week back"},
                                 {u"this sunday", "2026-12-20", "the coming Sunday"},
                                 {u"this monday", "2026-12-21", "never before today"},
                                 {u"this wednesday", "2026-12-16", "today"},
                                 {u"monday", "2026-12-21", "a weekday alone is the coming one"},
                                 {u"Wednesday", "2026-12-16", "today when today is one"},
                                 {u"friday +1w", "2026-12-25", "an offset after it"},
                                 {u"next week", "2026-12-23", "a week on"},
                                 {u"last week", "2026-12-09", "a week back"},
                                 {u"next month", "2027-01-16", "a month on"},
                                 {u"last month", "2026-11-16", ""},
                                 {u"next year", "2027-12-16", ""},
                                 {u"last year", "2025-12-16", ""},
                                 {u"next week 9:00", "2026-12-23 09:00", "a time after it"},
                                 {u"start of week", "2026-12-14", "the week starts on Monday"},
                                 {u"end of week", "2026-12-20", ""},
                                 {u"start of month", "2026-12-01", ""},
                                 {u"end of month", "2026-12-31", ""},
                                 {u"start of year", "2026-01-01", ""},
                                 {u"end of year", "2026-12-31", ""},
                                 {u"first monday of march 2027", "2027-03-01", "1 March 2027 is a Monday"},
                                 {u"second tuesday of feb", "2026-02-10", "this year when none is given"},
                                 {u"fifth monday of march 2026", "2026-03-30", "a month with five Mondays"},
                                 {u"last friday of december", "2026-12-25", ""},
                                 {u"last sunday of february 2024", "2024-02-25", "leap February"},
                                 {u"easter", "2026-04-05", "Easter Sunday of this year"},
                                 {u"easter 2027", "2027-03-28", ""},
                                 {u"easter -2d", "2026-04-03", "Good Friday"},
                                 {u"tomorrow 14:30", "2026-12-17 14:30", "a time after a word"},
                                 {u"next friday 9:05 am", "2026-12-18 09:05", ""},
                             });
    // The words that steer the reading, such as "next", "first" and "of", stay English, while the
    // weekday and month names may come from the record.
    ExpectReads(Context(German()), {
                                       {u"next Freitag", "2026-12-18", "the record's weekday names"},
                                       {u"first Montag of März 2027", "2027-03-01", "and month names"},
                                   });
    // With Sunday first the week around Wednesday the 16th runs from the 13th to the 19th, a day
    // earlier than with Monday first. "this sunday" still means the coming one, the 20th, and not
    // the Sunday that began this week.
    ExpectReads(Context(English(), kNow, 7), {
                                                 {u"start of week", "2026-12-13", "the week starts on Sunday"},
                                                 {u"end of week", "2026-12-19", ""},
                                                 {u"this sunday", "2026-12-20", "the first day of the week is no matter"},
                                                 {u"this saturday", "2026-12-19", ""},
                                             });
    // With Saturday first, the latest Saturday up to Wednesday the 16th is the 12th.
    ExpectReads(Context(English(), kNow, 6), {{u"start of week", "2026-12-12", "the week starts on Saturday"}});
    // On Saturday 2 January 2027, as GNU date reads these words.
    ExpectReads(Context(English(), ComposeDateTime(2027, 1, 2, 10, 0, 0, 0)),
                {
                    {u"next week", "2027-01-09", ""},
                    {u"next month", "2027-02-02", ""},
                    {u"this friday", "2027-01-08", "the coming Friday, not yesterday"},
                    {u"friday", "2027-01-08", ""},
                    {u"saturday", "2027-01-02", "today"},
                    {u"last friday", "2027-01-01", ""},
                });
    // February 2027 has no day 31, so the day is clamped to 28 and does not run over into March.
    ExpectReads(Context(English(), ComposeDateTime(2027, 1, 31, 10, 0, 0, 0)),
                {{u"next month", "2027-02-28", "the month's end, as the m unit counts"}});
    // 31 December 2026 is a Thursday, so its week runs from Monday 28 December to Sunday 3 January
    // 2027. One hour from 23:00 lands exactly on midnight of the new year. "12/31" needs the clock
    // as well, but only for its year, and stays in 2026.
    ExpectReads(Context(English(), ComposeDateTime(2026, 12, 31, 23, 0, 0, 0)),
                {
                    {u"tomorrow", "2027-01-01", "the turn of the year"},
                    {u"next friday", "2027-01-01", ""},
                    {u"end of week", "2027-01-03", "a week across the turn"},
                    {u"now +1h", "2027-01-01 00:00", ""},
                    {u"12/31", "2026-12-31", "two numbers: this year"},
                });
    // The clock stands on a leap day. A year on there is no 29 February, so "+1y" gives the 28th,
    // by the same clamping that month offsets use.
    ExpectReads(Context(English(), ComposeDate(2024, 2, 29)), {
                                                                  {u"end of month", "2024-02-29", "leap February"},
                                                                  {u"tomorrow", "2024-03-01", ""},
                                                                  {u"+1y", "2025-02-28", "a year on from a leap day"},
                                                              });
    // At the lower end "start of week" works only because 1 January 0001 is itself a Monday;
    // nothing before that day can be expressed.
    ExpectReads(Context(English(), ComposeDate(1, 1, 1)), {
                                                              {u"today", "0001-01-01", "the first day"},
                                                              {u"start of week", "0001-01-01", "a Monday"},
                                                              {u"start of year", "0001-01-01", ""},
                                                          });
    // From noon on the last day, 11 h 59 min 59 s reaches 23:59:59, still inside the range. "end
    // of year" is the same day and needs no step beyond it.
    ExpectReads(Context(English(), ComposeDateTime(9999, 12, 31, 12, 0, 0, 0)),
                {
                    {u"end of year", "9999-12-31", "the last day"},
                    {u"now +11h 59min 59s", "9999-12-31 23:59:59.000", "up to the last second"},
                });
}

TEST(DateReader, Offsets) {
    // A sign governs every term up to the next sign. Within such a group years and months are
    // added together first, then weeks and days: from 2024-02-29, "+1y 6m" is 18 months and gives
    // 2025-08-29, but "+1y +6m" is clamped to 2025-02-28 on the way and ends on 2025-08-28. An
    // offset standing alone counts from midnight today if it has only units of a day or longer,
    // and from the present moment once it has a time unit, so "+1d" has no time while "+1h" is
    // 10:41:30.500.
    ExpectReads(Context(English()),
                {
                    {u"+3w 2d", "2027-01-08", "one sign for several terms"},
                    {u"- 1y 6m", "2025-06-16", "a blank after the sign"},
                    {u"+90d", "2027-03-16", ""},
                    {u"in 3 weeks", "2027-01-06", "in and a spelled-out unit"},
                    {u"3 days ago", "2026-12-13", ""},
                    {u"+1 Year 1 MONTH 1 Week 1 day", "2028-01-24", "units spelled out, any case"},
                    {u"+1mo", "2027-01-16", "mo for months"},
                    {u"+1y -2d", "2027-12-14", "groups, each with its sign"},
                    {u"today +1d", "2026-12-17", "after a word"},
                    {u"next friday +1w", "2026-12-25", ""},
                    {u"2026-01-31 +1m", "2026-02-28", "the day clamped to the month's end"},
                    {u"2024-01-31 +1m", "2024-02-29", "in a leap year"},
                    {u"2026-03-31 -1m", "2026-02-28", "backwards"},
                    {u"2024-02-29 +1y 6m", "2025-08-29", "years and months of a group added together"},
                    {u"2024-02-29 +1y +6m", "2025-08-28", "groups added one after the other"},
                    {u"2026-02-28 +1m 1d", "2026-03-29", "months before days"},
                    {u"2026-12-31 +1d", "2027-01-01", "the turn of the year"},
                    {u"2026-12-31 23:30 +1h", "2027-01-01 00:30", "an hour across it"},
                    {u"2026-12-16 +45s", "2026-12-16 00:00:45", "seconds from midnight of a date"},
                    {u"today +90min", "2026-12-16 01:30", "minutes"},
                    {u"+1h", "2026-12-16 10:41:30.500", "a time unit alone counts from now"},
                    {u"in 2 hours", "2026-12-16 11:41:30.500", ""},
                    {u"3d2h ago", "2026-12-13 07:41:30.500", "terms without blanks"},
                    {u"9999-12-31 -9998y", "0001-12-31", "down to year 1"},
                    {u"0001-01-01 +9998y 11m 30d", "9999-12-31", "up to the last day"},
                    {u"0001-01-01 +0d", "0001-01-01", "a zero offset on the first day"},
                });
}

TEST(DateReader, WorkingDaysComeFromTheContext) {
    DateReaderContext context = Context(English());
    // The reader knows nothing of weekends or holidays itself: it hands the date reached so far
    // and a signed count to this function and goes on from the result. Here Monday to Friday are
    // working days and there are no holidays.
    context.addWorkingDays = [](DateTime from, std::int64_t count) {
        return AddWorkingDays(from, count, WorkingWeek::MondayToFriday(), HolidaySet{});
    };
    // From Wednesday the 16th three working days are Thursday, Friday and Monday the 21st. In "+1w
    // 1wd" the week is added first, giving the 23rd, and the working day then leads to the 24th.
    // "ago" turns the count negative, so two working days back is Monday the 14th.
    ExpectReads(context, {
                             {u"+3wd", "2026-12-21", "from Wednesday over the weekend"},
                             {u"in 2 working days", "2026-12-18", ""},
                             {u"2 workdays ago", "2026-12-14", ""},
                             {u"2026-12-18 +1wd", "2026-12-21", "Friday to Monday"},
                             {u"+1w 1wd", "2026-12-24", "days before working days"},
                             {u"now +1wd", "2026-12-17 09:41:30.500", "the time of day stays"},
                         });
    // The list of units in the message depends on the context: wd is offered only while a function
    // for it is set, as the errors without one show further down.
    ExpectErrors(context, {{u"today +3q", 9, u"Unknown unit 'q' at column 9: use y, m, w, d, wd, h, min or s",
                            "the hint names wd when it is available"}});
    // A working week made without arguments has no working day, so the calculation can never
    // finish and reports an error. The reader has to pass that on as its own kind of error, with
    // the column of the term "2wd", which is 12.
    context.addWorkingDays = [](DateTime from, std::int64_t count) {
        return AddWorkingDays(from, count, WorkingWeek(), HolidaySet{});
    };
    ExpectErrors(context, {{u"today + 1d 2wd", 12, u"The working week has no working day at column 12",
                            "the function's error at its term"}});
    // This function returns the day after the last valid one. The reader must check what it is
    // given, because the limit of year 9999 is otherwise kept only by its own arithmetic. The
    // column is that of the sign, not of the number.
    context.addWorkingDays = [](DateTime, std::int64_t) { return ComposeDate(9999, 12, 31) + 1; };
    ExpectErrors(context, {{u"+1wd", 1, u"Date out of range at column 1: years 1 to 9999 only",
                            "a result after 9999 is refused"}});
}

TEST(DateReader, TimesAndWhetherAReadingHasOne) {
    // A reading has a time when the text gives one, even midnight, when it says "now", or when an
    // offset uses a time unit, even "+0h". "today", a bare date and "+1d" have none, although
    // their values also hold midnight. The 12-hour cases cover the exception at twelve: 12:00 am
    // is 00:00, while 12:15 pm stays 12:15.
    const struct {
        const char16_t* text;
        const char* value;
        bool hasTime;
    } cases[] = {
        {u"14:30", "2026-12-16 14:30", true},           {u"2:30 pm", "2026-12-16 14:30", true},
        {u"2:30PM", "2026-12-16 14:30", true},          {u"12:00 am", "2026-12-16 00:00", true},
        {u"12:15 pm", "2026-12-16 12:15", true},        {u"0:00", "2026-12-16 00:00", true},
        {u"23:59:59", "2026-12-16 23:59:59.000", true}, {u"today", "2026-12-16", false},
        {u"now", "2026-12-16 09:41:30.500", true},      {u"+1d", "2026-12-17", false},
        {u"+0h", "2026-12-16 09:41:30.500", true},      {u"2026-12-16", "2026-12-16", false},
        {u"2026-12-16 00:00", "2026-12-16", true},      {u"easter 2027 10:00", "2027-03-28 10:00", true},
    };
    const DateReaderContext context = Context(English());
    for (const auto& c : cases) {
        // The expected error here is none, so a refusal is not caught as it is in ExpectReads but
        // ends the test.
        const DateReading reading = ReadDate(c.text, context);
        EXPECT_EQ(Text(reading.value), Full(c.value)) << ToUtf8(c.text);
        EXPECT_EQ(reading.hasTime, c.hasTime) << ToUtf8(c.text);
    }
    // Japanese writes this marker before the time, but after it, where am and pm stand, it has to
    // work as well: 2:30 becomes 14:30.
    ExpectReads(Context(Japanese()), {{u"2:30 午後", "2026-12-16 14:30", "the record's marker"}});
}

TEST(DateReader, ErrorsSayWhatWasExpectedAndWhere) {
    // The column points at the part to correct: the number that is out of range, the unknown unit
    // or the misspelt word, and for an offset that leaves the range the sign of its group. Limits
    // are worked out from the text itself: February 2024 allows day 29 and February 2026 does not,
    // and week 53 exists in 2026 but not in 2025. A marker changes the limits too, so hour 13 is
    // valid alone but refused with "pm".
    ExpectErrors(
        Context(English()),
        {
            {u"", 1, u"Expected a date at column 1: such as 2026-12-16, 16 Dec 2026, today or +3d", "empty"},
            {u"   ", 4, u"Expected a date at column 4: such as 2026-12-16, 16 Dec 2026, today or +3d", "blanks only"},
            {u"today +3q", 9, u"Unknown unit 'q' at column 9: use y, m, w, d, h, min or s", "an unknown unit"},
            {u"today +3", 9, u"Expected a unit after 3 at column 9: use y, m, w, d, h, min or s", "no unit"},
            {u"+3 ago", 4, u"Expected a unit after 3 at column 4: use y, m, w, d, h, min or s", "ago is no unit"},
            {u"+3wd", 3, u"Working days are not available at column 3", "no working-days function"},
            {u"+3 working", 11, u"Expected 'days' after 'working' at column 11", ""},
            {u"+", 2, u"Expected a number at column 2: such as +3d", ""},
            {u"in weeks", 4, u"Expected a number at column 4: such as +3d", ""},
            {u"3d", 1, u"Offset without a sign at column 1: write +3d, -3d, in 3 days or 3 days ago", ""},
            {u"today 3d", 7, u"Offset without a sign at column 7: write +3d, -3d, in 3 days or 3 days ago", ""},
            {u"+1d ago", 5, u"Unexpected 'ago' at column 5: expected an offset such as +3d, or the end", ""},
            {u"today +3d \U0001F600", 11,
             u"Unexpected '\U0001F600' at column 11: expected an offset such as +3d, or the end",
             "a character outside the BMP is quoted whole"},
            {u"* 3", 1,
             u"Unexpected '*' at column 1: expected a date, a word such as today or next friday, or an offset such as "
             u"+3d",
             ""},
            {u"foo", 1,
             u"Unknown word 'foo' at column 1: expected a date, a word such as today or next friday, or an offset such "
             u"as "
             u"+3d",
             ""},
            {u"16 Decmber", 4,
             u"Unknown month or unit 'Decmber' at column 4: use a month name, or y, m, w, d, h, min or s",
             "a misspelt month"},
            {u"today +3qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", 9,
             u"Unknown unit 'qqqqqqqqqqqqqqqqqqqqqqqq...' at column 9: use y, m, w, d, h, min or s",
             "a long word is cut"},
            {u"2026-02-29", 9, u"Day 29 out of range at column 9: February 2026 has 28 days", "no leap day"},
            {u"2/30/2024", 3, u"Day 30 out of range at column 3: February 2024 has 29 days", ""},
            {u"4/31", 3, u"Day 31 out of range at column 3: April 2026 has 30 days", "this year's April"},
            {u"13/1/2026", 1, u"Month 13 out of range at column 1: use 1 to 12", ""},
            {u"0000-01-01", 1, u"Year 0 out of range at column 1: use 1 to 9999", "no year 0"},
            {u"10000-01-01", 1, u"Year 10000 out of range at column 1: use 1 to 9999", "no year 10000"},
            {u"12/31/10000", 7, u"Year 10000 out of range at column 7: use 1 to 9999", ""},
            {u"1 Jan 0000", 7, u"Year 0 out of range at column 7: use 1 to 9999", ""},
            {u"easter 10000", 8, u"Year 10000 out of range at column 8: use 1 to 9999", ""},
            {u"2026-W54", 7, u"Week 54 out of range at column 7: 2026 has 53 weeks", ""},
            {u"2025-W53", 7, u"Week 53 out of range at column 7: 2025 has 52 weeks", ""},
            {u"2026-W51-8", 10, u"Weekday 8 out of range at column 10: use 1 (Monday) to 7 (Sunday)", ""},
            {u"2026-W", 7, u"Expected a week number at column 7: such as 2026-W51", ""},
            {u"2026-366", 6, u"Day 366 out of range at column 6: 2026 has 365 days", ""},
            {u"2026-12", 6,
             u"Expected a month and day, a week or a day of the year at column 6: such as 2026-12-16, 2026-W51-3 or "
             u"2026-350",
             ""},
            {u"2026-12-16T1", 12, u"Expected a time at column 12: such as 14:30", ""},
            {u"2026-12-16 24:00", 12, u"Hour 24 out of range at column 12: use 0 to 23", ""},
            {u"2026-12-16 13:00 pm", 12, u"Hour 13 out of range at column 12: use 1 to 12 with am or pm", ""},
            {u"2026-12-16 12:60", 15, u"Minute 60 out of range at column 15: use 0 to 59", ""},
            {u"2026-12-16 12:00:60", 18, u"Second 60 out of range at column 18: use 0 to 59", ""},
            {u"2026-12-16 2:5", 14, u"Expected two digits of minutes at column 14: such as 14:05", ""},
            {u"2026-12-16 14:", 15, u"Expected two digits of minutes at column 15: such as 14:05", "a time cut short"},
            {u"14:", 4, u"Expected two digits of minutes at column 4: such as 14:05", "a time alone, cut short"},
            {u"9999-12-31 +1d", 12, u"Date out of range at column 12: years 1 to 9999 only", "past the last day"},
            {u"9999-12-31 23:59:59.999 +1s", 25, u"Date out of range at column 25: years 1 to 9999 only", ""},
            {u"0001-01-01 -1s", 12, u"Date out of range at column 12: years 1 to 9999 only", "before the first day"},
            {u"0001-01-01 -1m", 12, u"Date out of range at column 12: years 1 to 9999 only", "by months"},
            {u"+10001y", 2, u"Offset out of range at column 2: years 1 to 9999 only", "a count too large"},
            {u"+99999999999999999999s", 2, u"Offset out of range at column 2: years 1 to 9999 only", ""},
            {u"Fri 16 Dec 2026", 1,
             u"Weekday 'Fri' does not match the date at column 1: 16 December 2026 is a Wednesday", ""},
            {u"2026-12-16 Thu", 12,
             u"Weekday 'Thu' does not match the date at column 12: 16 December 2026 is a Wednesday", ""},
            {u"friday foo", 8, u"Expected a date after 'friday' at column 8: such as friday 16 Dec 2026", ""},
            {u"next", 5, u"Expected a weekday after 'next' at column 5: such as next friday", ""},
            {u"end month", 5, u"Expected 'of' after 'end' at column 5: such as end of month", ""},
            {u"start of decade", 10, u"Expected week, month or year after 'of' at column 10: such as start of month",
             ""},
            {u"first monday", 13, u"Expected 'of' and a month at column 13: such as first monday of march", ""},
            {u"first monday of foo", 17, u"Expected a month name at column 17: such as March or Mar", ""},
            {u"fifth friday of february 2026", 1, u"No fifth Friday in February 2026 at column 1", ""},
            {u"march", 6, u"Expected a day after 'march' at column 6: such as march 16", ""},
        });
    // At the ends of the range the words fail as offsets do.
    ExpectErrors(
        Context(English(), ComposeDate(1, 1, 1)),
        {
            {u"yesterday", 1, u"Date out of range at column 1: years 1 to 9999 only", ""},
            {u"last monday", 1, u"Date out of range at column 1: years 1 to 9999 only", "1 January 0001 is a Monday"},
            {u"-1d", 1, u"Date out of range at column 1: years 1 to 9999 only", "an offset alone"},
        });
    // With Sunday first, the week of Monday 1 January 0001 would start on the day before, which
    // lies outside the range; with Monday first the same words succeed in the test of words above.
    ExpectErrors(
        Context(English(), ComposeDate(1, 1, 1), 7),
        {
            {u"start of week", 1, u"Date out of range at column 1: years 1 to 9999 only", "a Sunday before year 1"},
        });
    // 31 December 9999 is a Friday, so the Sunday that ends its week falls in year 10000. Twelve
    // hours from noon give the midnight just after the last day, one second more than the offset
    // that is still accepted above. An error from a word points at the word, one from an offset at
    // its sign.
    ExpectErrors(
        Context(English(), ComposeDateTime(9999, 12, 31, 12, 0, 0, 0)),
        {
            {u"tomorrow", 1, u"Date out of range at column 1: years 1 to 9999 only", ""},
            {u"end of week", 1, u"Date out of range at column 1: years 1 to 9999 only", "a Sunday in 10000"},
            {u"now +12h", 5, u"Date out of range at column 5: years 1 to 9999 only", "midnight after the last day"},
        });
}

TEST(DateReader, AClockOutsideTheRangeFailsOnlyWhereItIsRead) {
    // The clock stands at noon on 1 January 10000. Building the context does not check it, and it
    // matters only to a text that counts from the present: a full date with an offset reads
    // normally.
    const DateReaderContext context = Context(English(), ComposeDate(9999, 12, 31) + 1.5);
    ExpectErrors(context, {{u"today", 1, u"Date out of range at column 1: years 1 to 9999 only", ""}});
    ExpectReads(context, {{u"2026-12-16 +1d", "2026-12-17", "a date that needs no clock"}});
}

// Every date that a preset of the date-format list, or the record's own long or short pattern,
// writes reads back as itself wherever it can be read unambiguously: names, a four-digit year
// first, or the numbers in the record's order with the year in four digits or in the window.
TEST(DateReader, DatesWrittenByThePresetsReadBack) {
    // Days are counted with 1 January 0001 as 1, so 3,652,059 is 31 December 9999. The step of 331
    // leaves a remainder of 2 when divided by 7, so successive samples move on by two weekdays and
    // any seven of them cover the whole week; the loop gives 11,034 days.
    std::vector<std::int64_t> days;
    for (std::int64_t day = 1; day <= 3'652'059; day += 331) days.push_back(day);
    // Four years are added day by day: the first and the last of the range, the leap year 2000 and
    // the clock's own year. The ordinal starts at 0, and kDayZeroOffset moves the count from the
    // date value's zero, 30 December 1899, to the one used above.
    for (const int year : {1, 2000, 2026, 9999})
        for (int ordinal = 0; ordinal < YearLength(year); ++ordinal)
            days.push_back(static_cast<std::int64_t>(ComposeDate(year, 1, 1)) + kDayZeroOffset + ordinal);

    for (const TFormatSettings& fs : {English(), German(), Japanese()}) {
        const DateReaderContext context = Context(fs);
        // Only the entries before kCustomFormatIndex are taken. The record's long and short
        // patterns are added to them, so that what the record itself writes is covered too.
        std::vector<std::u16string> patterns(kDateFormatPresets.begin(),
                                             kDateFormatPresets.begin() + kCustomFormatIndex);
        patterns.push_back(fs.LongDateFormat);
        patterns.push_back(fs.ShortDateFormat);
        const DateOrder recordOrder = ShortDateOrder(fs.ShortDateFormat);
        for (const auto& pattern : patterns) {
            const bool names =
                pattern.find(u"mmm") != std::u16string::npos || pattern.find(u"月") != std::u16string::npos;
            // Three letters are enough to match, so "yyy" counts as a full year as well as "yyyy";
            // "yy" does not.
            const bool fullYear = pattern.find(u"yyy") != std::u16string::npos;
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the pattern begins with the year.
            const bool yearFirst = pattern.rfind(u"yyyy", 0) == 0;
            // A pattern of numbers alone in another order than the record's cannot read back: 5
            // June written day first as 05/06/2026 is 6 May to the English record. Patterns with a
            // month name, or with a full year in front, do not depend on the order and are kept
            // for all three records.
            if (!names && !(fullYear && yearFirst) && ShortDateOrder(pattern) != recordOrder) continue;
            int checked = 0;
            for (const std::int64_t day : days) {
                const DateTime value = FromMillisecondCount(day * kMsPerDay);
                const int year = YearPart(value);
                // A year of two digits comes back only if it lies in the window, 1976 to 2075 for
                // a clock in 2026. 0001 written as "01" would be read as 2001.
                if (!fullYear && (year < 1976 || year > 2075)) continue;
                const std::u16string text = FormatDateValue(fs, pattern, value);
                try {
                    // Stops at the first date that does not come back, since a broken pattern
                    // would otherwise fail for thousands of days with the same cause. The message
                    // shows the pattern and the text it wrote.
                    ASSERT_EQ(ReadDate(text, context).value, value) << ToUtf8(pattern) << " wrote " << ToUtf8(text);
                } catch (const DateReadError& e) {
                    FAIL() << ToUtf8(pattern) << " wrote " << ToUtf8(text) << ": " << e.what();
                }
                ++checked;
            }
            // Guards against a filter that skips nearly everything. Even with two digits for the
            // year, all 366 days of 2000 and 365 of 2026 are checked, besides the samples that
            // fall in the window.
            EXPECT_GT(checked, 300) << ToUtf8(pattern);
        }
    }
}
