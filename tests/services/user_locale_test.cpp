/*
 * Checks that a user's locale, turned by FormatSettingsFromLocale into a TFormatSettings record,
 * gives the same dates as QLocale itself, and the expected times, numbers and names. Most tests
 * build a record from a named locale and pass it to the formatting functions, or read its fields
 * directly. The last test goes through InstallUserLocale instead, which changes state that
 * outlives a test: the record behind WindowLocale and the source behind CurrentUserLocale. The
 * fixture therefore pins the clock before each test and puts clock and locale back afterwards.
 */
#include "services/user_locale.h"

#include <gtest/gtest.h>

#include <QDate>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "datetime/number_text.h"
#include "datetime/short_date.h"
#include "toolkit/date_lists.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::services;

namespace {

std::string utf8(const std::u16string& s) { return ToUtf8(s); }
std::string utf8(const QString& s) { return s.toStdString(); }

QLocale Locale(const char* name) { return QLocale(QString::fromLatin1(name)); }

// Dates across the months, the weekdays and the window of two-digit years around 2013.
std::vector<QDate> SampleDates() {
    // The remainder by 28 keeps the day within 1 to 28, so it exists in every month: for February
    // 2013, 10 + 2013 = 2023 leaves 7, which gives 8 February. The two dates added at the end
    // bring a two-digit day and month together, and a leap day.
    std::vector<QDate> dates;
    for (int year : {1964, 1999, 2000, 2013, 2024, 2061})
        for (int month = 1; month <= 12; ++month) dates.emplace_back(year, month, 1 + (month * 5 + year) % 28);
    dates.emplace_back(2013, 12, 23);
    dates.emplace_back(2012, 2, 29);
    return dates;
}

DateTime Value(QDate date) { return ComposeDate(date.year(), date.month(), date.day()); }

struct UserLocaleTest : ::testing::Test {
    void SetUp() override {
        // Two-digit years are read relative to the current year, so a fixed 15 June 2013 keeps the
        // read-back checks independent of the day they run.
        SetClockSource([] { return LocalClockReading{2013, 6, 15, 10, 0, 0, 0}; });
    }
    void TearDown() override {
        SetClockSource(nullptr);
        // Without this, a locale installed by one test would still be there in the next, and the
        // check that the defaults show "am" before installation would depend on test order.
        InstallUserLocale(TFormatSettings{}, nullptr);
    }
};

}  // namespace

// The translated patterns render every date as the locale itself does (these locales write
// ASCII digits, as we always do), and the short date reads back.
TEST_F(UserLocaleTest, DatePatternsRenderAsTheLocaleDoes) {
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "hi_IN", "es_ES", "ru_RU", "ko_KR",
                             "hu_HU", "bg_BG", "lt_LT", "he_IL", "fi_FI", "sv_SE"}) {
        const QLocale locale = Locale(name);
        // The comparisons below expect ASCII digits, so a locale with other digits stops the test
        // here, not in a mismatch for every date.
        ASSERT_EQ(locale.zeroDigit(), QStringLiteral("0")) << name;
        const TFormatSettings fs = FormatSettingsFromLocale(locale);
        for (const QDate& date : SampleDates()) {
            const DateTime value = Value(date);
            EXPECT_EQ(utf8(ShortDateText(fs, value)), utf8(locale.toString(date, QLocale::ShortFormat)))
                << name << " short date, pattern " << utf8(fs.ShortDateFormat);
            EXPECT_EQ(utf8(FormatDateValue(fs, fs.LongDateFormat, value)),
                      utf8(locale.toString(date, QLocale::LongFormat)))
                << name << " long date, pattern " << utf8(fs.LongDateFormat);
            // Only the read-back is skipped; both rendering checks above have already run for this
            // date.
            if (std::string_view(name) == "bg_BG") continue;  // its short date ends in a word ("г.")
            // A pattern with a two-digit year drops the century, and parsing has to restore it: in
            // en_US, 10 January 1964 becomes "1/10/64" and must come back as 1964, while "61" must
            // come back as 2061.
            EXPECT_EQ(ParseShortDate(fs, ShortDateText(fs, value)), value)
                << name << " reads back " << utf8(ShortDateText(fs, value));
        }
    }
}

TEST_F(UserLocaleTest, RecordsOfTheSixLocales) {
    const struct {
        const char* locale;
        char16_t dateSeparator;
        // A slash in a pattern stands for DateSeparator, not for itself: with the German dot,
        // "dd/mm/yy" renders 23 December 2013 as "23.12.13".
        const char16_t* shortDate;
        const char16_t* longDate;
        // AMPM in a time pattern also switches the hours to the 12-hour clock, which is why
        // 13:05:09 is expected as "1:05:09 PM" in those rows.
        const char16_t* shortTime;
        const char16_t* longTime;
        const char16_t* longTimeAt1305;  // LongTimeText of 13:05:09
        const char16_t* grouped;         // GroupedText of 1234567.5 with 2 decimals
        const char16_t* longMonth3;
        const char16_t* shortDay1;  // Sunday
    } cases[] = {
        {"en_US", u'/', u"m/d/yy", u"dddd, mmmm d, yyyy", u"h:mm AMPM", u"h:mm:ss AMPM", u"1:05:09 PM",
         u"1,234,567.50", u"March", u"Sun"},
        {"en_GB", u'/', u"dd/mm/yyyy", u"dddd, d mmmm yyyy", u"hh:mm", u"hh:mm:ss", u"13:05:09", u"1,234,567.50",
         u"March", u"Sun"},
        {"de_DE", u'.', u"dd/mm/yy", u"dddd, d/ mmmm yyyy", u"hh:mm", u"hh:mm:ss", u"13:05:09", u"1.234.567,50",
         u"März", u"So."},
        {"fr_FR", u'/', u"dd/mm/yyyy", u"dddd d mmmm yyyy", u"hh:mm", u"hh:mm:ss", u"13:05:09",
         u"1\u202F234\u202F567,50", u"mars", u"dim."},
        {"ja_JP", u'/', u"yyyy/mm/dd", u"yyyy年m月d日dddd", u"h:mm", u"h:mm:ss", u"13:05:09", u"1,234,567.50",
         u"3月", u"日"},
        {"hi_IN", u'/', u"d/m/yy", u"dddd, d mmmm yyyy", u"h:mm AMPM", u"h:mm:ss AMPM", u"1:05:09 PM",
         u"1,234,567.50", u"मार्च", u"रवि"},
    };
    // An afternoon hour tells the 12-hour and 24-hour patterns apart, and the one-digit minute and
    // second show that both are padded with a zero.
    const DateTime afternoon = ComposeDateTime(2013, 12, 23, 13, 5, 9, 0);
    for (const auto& c : cases) {
        const TFormatSettings fs = FormatSettingsFromLocale(Locale(c.locale));
        EXPECT_EQ(fs.DateSeparator, c.dateSeparator) << c.locale;
        EXPECT_EQ(fs.TimeSeparator, u':') << c.locale;
        EXPECT_EQ(utf8(fs.ShortDateFormat), utf8(c.shortDate)) << c.locale;
        EXPECT_EQ(utf8(fs.LongDateFormat), utf8(c.longDate)) << c.locale;
        EXPECT_EQ(utf8(fs.ShortTimeFormat), utf8(c.shortTime)) << c.locale;
        EXPECT_EQ(utf8(fs.LongTimeFormat), utf8(c.longTime)) << c.locale;
        EXPECT_EQ(utf8(LongTimeText(fs, afternoon)), utf8(c.longTimeAt1305)) << c.locale;
        // Digits are grouped by threes in every row, hi_IN included, and the single decimal of
        // 1234567.5 is padded to two.
        EXPECT_EQ(utf8(GroupedText(fs, 1234567.5, 2)), utf8(c.grouped)) << c.locale;
        EXPECT_EQ(utf8(fs.LongMonthNames[3]), utf8(c.longMonth3)) << c.locale;
        EXPECT_EQ(utf8(fs.ShortDayNames[1]), utf8(c.shortDay1)) << c.locale;
        EXPECT_EQ(fs.TwoDigitYearCenturyWindow, 50) << c.locale;
        // The name arrays are used from index 1, so slot 0 is left out of the check.
        for (int k = 1; k <= 12; ++k) EXPECT_FALSE(fs.ShortMonthNames[k].empty() || fs.LongMonthNames[k].empty());
        for (int k = 1; k <= 7; ++k) EXPECT_FALSE(fs.ShortDayNames[k].empty() || fs.LongDayNames[k].empty());
    }
}

TEST_F(UserLocaleTest, DayNamesStartOnSunday) {
    // Qt numbers the days from Monday as 1 to Sunday as 7, while the record has Sunday at 1, so
    // the names must be shifted by one place and Sunday wrapped round to the front.
    const TFormatSettings fs = FormatSettingsFromLocale(Locale("de_DE"));
    EXPECT_EQ(fs.LongDayNames[1], u"Sonntag");
    EXPECT_EQ(fs.LongDayNames[2], u"Montag");
    EXPECT_EQ(fs.LongDayNames[7], u"Samstag");
    // 23 December 2013 was a Monday, so this also checks that the formatter looks names up with
    // the same numbering.
    EXPECT_EQ(FormatDateValue(fs, u"dddd", ComposeDate(2013, 12, 23)), u"Montag");
}

TEST_F(UserLocaleTest, MarkersFollowTheLocalesOwnCase) {
    // hi_IN's own time pattern asks for capital markers ("h:mm AP") of its small "am"/"pm".
    const TFormatSettings hindi = FormatSettingsFromLocale(Locale("hi_IN"));
    EXPECT_EQ(hindi.TimeAMString, u"AM");
    EXPECT_EQ(hindi.TimePMString, u"PM");
    // A 24-hour locale keeps its markers as written.
    const TFormatSettings japanese = FormatSettingsFromLocale(Locale("ja_JP"));
    EXPECT_EQ(japanese.TimeAMString, u"午前");
    EXPECT_EQ(japanese.TimePMString, u"午後");
}

TEST_F(UserLocaleTest, ClockFlagsOfOtherLocales) {
    const TFormatSettings korean = FormatSettingsFromLocale(Locale("ko_KR"));  // "AP h:mm"
    // The marker keeps its place in front of the hours, and the long pattern follows the same
    // order.
    EXPECT_EQ(korean.ShortTimeFormat, u"AMPM h:mm");
    EXPECT_EQ(korean.LongTimeFormat, u"AMPM h:mm:ss");
    EXPECT_EQ(LongTimeText(korean, ComposeTime(13, 5, 9, 0)), u"오후 1:05:09");
    const TFormatSettings finnish = FormatSettingsFromLocale(Locale("fi_FI"));  // "H.mm"
    EXPECT_EQ(finnish.TimeSeparator, u'.');
    EXPECT_EQ(LongTimeText(finnish, ComposeTime(13, 5, 9, 0)), u"13.05.09");
    const TFormatSettings canadian = FormatSettingsFromLocale(Locale("fr_CA"));  // "HH 'h' mm"
    // The quoted letter and its spaces are text, not a one-character separator, so the colon is
    // used and the text does not reach the long time pattern.
    EXPECT_EQ(canadian.TimeSeparator, u':');
    EXPECT_EQ(canadian.LongTimeFormat, u"hh:mm:ss");
}

TEST_F(UserLocaleTest, LiteralTextStaysLiteral) {
    const TFormatSettings spanish = FormatSettingsFromLocale(Locale("es_ES"));
    // The quotes must survive translation: a bare "de" would have its "d" read as the day number.
    EXPECT_EQ(spanish.LongDateFormat, u"dddd, d 'de' mmmm 'de' yyyy");
    const TFormatSettings arabic = FormatSettingsFromLocale(Locale("ar_SA"));  // "d\u200F/M\u200F/yyyy"
    EXPECT_EQ(arabic.DateSeparator, u'/');
    // The right-to-left marks stay in the pattern, yet the separator above is still found as the
    // plain slash behind them.
    EXPECT_EQ(arabic.ShortDateFormat, u"d\u200F/m\u200F/yyyy");
    // The C locale gives nothing of a user's: the record's defaults stand, so that a date can
    // still be built from its day, month and year texts.
    const TFormatSettings plain = FormatSettingsFromLocale(QLocale::c());
    EXPECT_EQ(plain.DateSeparator, u'/');
    EXPECT_EQ(plain.ShortDateFormat, u"m/d/yy");
    EXPECT_EQ(plain.LongDateFormat, u"mmmm d, yyyy");
    EXPECT_EQ(plain.LongTimeFormat, TFormatSettings{}.LongTimeFormat);
    // The parts are passed as day, month, year, although the default pattern puts the month first.
    EXPECT_EQ(LocalDateFromParts(plain, plain, u"31", u"12", u"2013"), ComposeDate(2013, 12, 31));
}

TEST_F(UserLocaleTest, InstallUserLocaleFillsTheWindowsRecordAndTheSource) {
    // The tests run under LANG=en_US.UTF-8.
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("en_US"));
    EXPECT_EQ(WindowLocale().TimeAMString, u"am") << "the defaults before";
    EXPECT_EQ(CurrentUserLocale().TimeAMString, u"am");
    // Without an argument the system locale is used, hence the check of its name at the top.
    InstallUserLocale();
    EXPECT_EQ(WindowLocale().ShortDateFormat, u"m/d/yy");
    EXPECT_EQ(WindowLocale().TimeAMString, u"AM");
    EXPECT_EQ(ShortDateText(WindowLocale(), ComposeDate(2013, 12, 23)), u"12/23/13");
    TFormatSettings fresh = CurrentUserLocale();
    EXPECT_EQ(fresh.ShortDateFormat, u"m/d/yy");
    EXPECT_EQ(fresh.LongMonthNames[12], u"December");
    EXPECT_EQ(LocaleFirstDayOfWeek(), Qt::Sunday);

    // A second installation must replace both the window's record and the source, with no reset in
    // between.
    InstallUserLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(WindowLocale().DecimalSeparator, u',');
    EXPECT_EQ(CurrentUserLocale().LongMonthNames[12], u"Dezember");
}
