/*
 * Checks what the zone functions answer for a local wall-clock moment: its kind, UTC offset,
 * display name, abbreviation, and whether it is daylight time. Each test sets TZ through the
 * fixture, asks its questions and compares the answers with literal values; the fixture writes the
 * earlier TZ value back afterwards. The zone belongs to the whole process, so UseZone has to come
 * before the questions of a row. Moments that a clock change skips have tests of their own,
 * because three of the functions throw there.
 */
#include "services/local_zone.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>

#include "datetime/date_time.h"

using namespace quillory;
using namespace quillory::services;
using enum quillory::services::LocalTimeType;

namespace {

// The record the messages write a moment with: the defaults.
const TFormatSettings kDefaults;

// Switches the process's zone the way a user's TZ would, and restores it afterwards.
class ZoneTest : public ::testing::Test {
protected:
    // The C library keeps the zone it has worked out, so a new TZ value is sure to count only
    // after tzset(). With the variable alone, a row could be answered for the zone of the row
    // before.
    static void UseZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    void SetUp() override { saved_ = qgetenv("TZ"); }
    void TearDown() override { UseZone(saved_.constData()); }

private:
    QByteArray saved_;
};

DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return ComposeDateTime(year, month, day, hour, minute, 0, 0);
}

// 1 January 30828, past the last year with rules; built from its day number because
// ComposeDate stops at 9999.
constexpr DateTime kJanuary30828 = 10565737;

}  // namespace

// The rows around a change sit on its edges. On 3 November 2013 New York's clocks go from 02:00
// daylight time back to 01:00, so 00:30 occurs once, the times from 01:00 up to 02:00 occur twice,
// and 02:00 is plain standard time again.
TEST_F(ZoneTest, AnswersTheFourQuestionsForEachKindOfMoment) {
    const struct {
        const char* zone;
        DateTime moment;
        LocalTimeType type;
        // Seconds east of UTC, so New York is negative. The offset keeps the seconds that the
        // abbreviation drops: -17762 is 4 h 56 min 2 s behind, shown as GMT-04:56.
        std::int64_t offset;
        std::u16string name;
        std::u16string abbreviation;
        const char* why;
    } cases[] = {
        {"America/New_York", At(2013, 2, 5), lttStandard, -18000, u"Eastern Standard Time", u"GMT-05", "winter"},
        {"America/New_York", At(2013, 7, 5, 12), lttDaylight, -14400, u"Eastern Daylight Time", u"GMT-04",
         "summer"},
        {"America/New_York", At(2013, 3, 10, 3), lttDaylight, -14400, u"Eastern Daylight Time", u"GMT-04",
         "first moment after the skipped hour"},
        {"America/New_York", At(2013, 11, 3, 0, 30), lttDaylight, -14400, u"Eastern Daylight Time", u"GMT-04",
         "just before the repeated hour"},
        {"America/New_York", At(2013, 11, 3, 1), lttAmbiguous, -18000, u"Eastern Standard Time", u"GMT-05",
         "start of the repeated hour counts as standard time"},
        {"America/New_York", At(2013, 11, 3, 1, 30), lttAmbiguous, -18000, u"Eastern Standard Time", u"GMT-05",
         "repeated hour counts as standard time"},
        {"America/New_York", At(2013, 11, 3, 2), lttStandard, -18000, u"Eastern Standard Time", u"GMT-05",
         "just after the repeated hour"},
        {"America/New_York", At(1602, 1, 1), lttStandard, -17762, u"Eastern Standard Time", u"GMT-04:56",
         "first year with rules: local mean time, seconds dropped"},
        {"America/New_York", At(1601, 12, 31, 23, 59), lttStandard, 0, u"", u"GMT", "before 1602 no rules"},
        {"America/New_York", kJanuary30828, lttStandard, 0, u"", u"GMT", "after 30827 no rules"},
        {"Australia/Brisbane", At(2013, 7, 5), lttStandard, 36000, u"Australian Eastern Standard Time", u"GMT+10",
         "no daylight time"},
        {"Australia/Brisbane", At(2013, 1, 5), lttStandard, 36000, u"Australian Eastern Standard Time", u"GMT+10",
         "southern summer, still no daylight time"},
        {"Asia/Kolkata", At(2013, 2, 5), lttStandard, 19800, u"India Standard Time", u"GMT+05:30", "half hour"},
        {"UTC", At(2013, 7, 5), lttStandard, 0, u"UTC", u"GMT", "universal time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UseZone(c.zone);
        EXPECT_EQ(GetLocalTimeType(c.moment), c.type);
        EXPECT_EQ(GetUtcOffset(c.moment, kDefaults), c.offset);
        EXPECT_EQ(GetDisplayName(c.moment, kDefaults), c.name);
        EXPECT_EQ(GetAbbreviation(c.moment, kDefaults), c.abbreviation);
        // In the repeated hour the type is lttAmbiguous, so the answer must be false, in step with
        // the standard offset and name expected there.
        EXPECT_EQ(IsDaylightTime(c.moment), c.type == lttDaylight);
    }
}

// One less than the constant is midnight on 31 December 30827, winter in New York and so -18000; a
// day later the table above expects 0. The YearPart checks prove that the hand-written day number
// stands exactly on the turn of the year.
TEST_F(ZoneTest, TheLastYearWithRulesStillHasThem) {
    UseZone("America/New_York");
    EXPECT_EQ(GetUtcOffset(kJanuary30828 - 1, kDefaults), -18000);
    EXPECT_EQ(YearPart(kJanuary30828), 30828);
    EXPECT_EQ(YearPart(kJanuary30828 - 1), 30827);
}

// A skipped time has no offset to give, so GetUtcOffset, GetDisplayName and GetAbbreviation throw,
// while GetLocalTimeType answers lttInvalid and IsDaylightTime answers false without throwing.
TEST_F(ZoneTest, TheSkippedHourFailsExceptForTheDaylightQuestion) {
    const struct {
        const char* zone;
        DateTime moment;
        std::u16string shown;  // the moment by the "C" pattern of the default locale record
        const char* why;
    } cases[] = {
        {"America/New_York", At(2013, 3, 10, 2, 30), u"3/10/13 2:30:00 am", "an hour skipped at 02:00"},
        {"America/Sao_Paulo", At(2013, 10, 20), u"10/20/13", "midnight skipped: no time of day shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UseZone(c.zone);
        const std::u16string message =
            u"The given \"" + c.shown + u"\" local time is invalid (situated within the missing period prior to DST).";
        EXPECT_EQ(GetLocalTimeType(c.moment), lttInvalid);
        EXPECT_FALSE(IsDaylightTime(c.moment));
        try {
            GetUtcOffset(c.moment, kDefaults);
            ADD_FAILURE() << "GetUtcOffset did not fail";
        } catch (const InvalidLocalTimeError& e) {
            EXPECT_EQ(e.message(), message);
        }
        EXPECT_THROW(GetDisplayName(c.moment, kDefaults), InvalidLocalTimeError);
        // EXPECT_THROW also accepts a class derived from the one named. TheSkippedTimesOf2038Fail
        // catches InvalidLocalTimeError from this same function, so the two tests together need
        // that error to be a DateError as well.
        EXPECT_THROW(GetAbbreviation(c.moment, kDefaults), DateError);
    }

    // The message writes the moment with the record it is given, not with one of the process.
    TFormatSettings german;
    // The slash in the pattern stands for DateSeparator and nn for the minutes, so 10 March 2013
    // at 02:30 must come out as 10.03.13 02:30:00.
    german.DateSeparator = u'.';
    german.ShortDateFormat = u"dd/mm/yy";
    german.LongTimeFormat = u"hh:nn:ss";
    UseZone("America/New_York");
    try {
        GetDisplayName(At(2013, 3, 10, 2, 30), german);
        ADD_FAILURE() << "GetDisplayName did not fail";
    } catch (const InvalidLocalTimeError& e) {
        EXPECT_EQ(e.message(),
                  u"The given \"10.03.13 02:30:00\" local time is invalid (situated within the missing period prior to DST).");
    }
}

// These moments lie past 19 January 2038, where a signed 32-bit count of seconds since 1970 ends.
// Lord Howe shifts by half an hour only: at 02:00 daylight time its clocks go back to 01:30, so
// 02:00 is the first moment after the repeated stretch, at 37800 seconds or +10:30.
TEST_F(ZoneTest, TheFirstChangesAfter2038StartAreRight) {
    const struct {
        const char* zone;
        DateTime moment;
        LocalTimeType type;
        std::int64_t offset;
        std::u16string name;
        std::u16string abbreviation;
        const char* why;
    } cases[] = {
        {"America/New_York", At(2038, 3, 14, 3), lttDaylight, -14400, u"Eastern Daylight Time", u"GMT-04",
         "after the skipped hour"},
        {"America/New_York", At(2038, 11, 7, 1, 30), lttAmbiguous, -18000, u"Eastern Standard Time", u"GMT-05",
         "the repeated hour"},
        {"Australia/Lord_Howe", At(2038, 4, 4, 2), lttStandard, 37800, u"Lord Howe Standard Time", u"GMT+10:30",
         "after the repeated half hour"},
        {"Europe/Berlin", At(2038, 3, 28, 3), lttDaylight, 7200, u"Central European Summer Time", u"GMT+02",
         "after the skipped hour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UseZone(c.zone);
        EXPECT_EQ(GetLocalTimeType(c.moment), c.type);
        EXPECT_EQ(GetUtcOffset(c.moment, kDefaults), c.offset);
        EXPECT_EQ(GetDisplayName(c.moment, kDefaults), c.name);
        EXPECT_EQ(GetAbbreviation(c.moment, kDefaults), c.abbreviation);
        EXPECT_EQ(IsDaylightTime(c.moment), c.type == lttDaylight);
    }
}

// The width of the gap follows the zone: New York and Berlin skip 02:00 to 03:00, Lord Howe only
// 02:00 to 02:30, which is why its row asks for 02:15.
TEST_F(ZoneTest, TheSkippedTimesOf2038Fail) {
    const struct {
        const char* zone;
        DateTime moment;
        std::u16string shown;
    } cases[] = {
        {"America/New_York", At(2038, 3, 14, 2, 30), u"3/14/38 2:30:00 am"},
        {"Europe/Berlin", At(2038, 3, 28, 2, 30), u"3/28/38 2:30:00 am"},
        {"Australia/Lord_Howe", At(2038, 10, 3, 2, 15), u"10/3/38 2:15:00 am"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        UseZone(c.zone);
        EXPECT_EQ(GetLocalTimeType(c.moment), lttInvalid);
        EXPECT_FALSE(IsDaylightTime(c.moment));
        try {
            GetAbbreviation(c.moment, kDefaults);
            ADD_FAILURE() << "GetAbbreviation did not fail";
        } catch (const InvalidLocalTimeError& e) {
            EXPECT_EQ(e.message(), u"The given \"" + c.shown +
                                       u"\" local time is invalid (situated within the missing period prior to DST).");
        }
    }
}

// In a TZ rule the number counts westwards, the reverse of the offsets here: EST5 gives -18000,
// and UTC+99 is held to 24 hours, -86400. A rule carries its own short names, so the display name
// is EST or EDT and not the long name that a database zone has.
TEST_F(ZoneTest, EveryTzValueGivesAZoneAsTheCLibraryReadsIt) {
    const struct {
        const char* tz;
        DateTime moment;
        LocalTimeType type;
        std::int64_t offset;
        std::u16string name;
        std::u16string abbreviation;
        const char* why;
    } cases[] = {
        {"Nowhere/Else", At(2023, 7, 1, 12), lttStandard, 0, u"Nowhere", u"GMT",
         "no such zone: universal time under the name it begins with"},
        {"UTC+99", At(2023, 7, 1, 12), lttStandard, -86400, u"UTC", u"GMT-24", "hours above 24 read as 24"},
        {"", At(2023, 7, 1, 12), lttStandard, 0, u"Coordinated Universal Time", u"GMT", "empty: universal time"},
        {"EST5EDT,M3.2.0,M11.1.0", At(2023, 1, 15), lttStandard, -18000, u"EST", u"GMT-05", "a rule in winter"},
        {"EST5EDT,M3.2.0,M11.1.0", At(2038, 3, 14, 3), lttDaylight, -14400, u"EDT", u"GMT-04", "a rule in 2038"},
        {":Europe/Berlin", At(2023, 7, 1), lttDaylight, 7200, u"Central European Summer Time", u"GMT+02",
         "a database name after a colon"},
        {"/usr/share/zoneinfo/Asia/Kathmandu", At(2023, 7, 1), lttStandard, 20700, u"Nepal Time", u"GMT+05:45",
         "a path into the database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UseZone(c.tz);
        EXPECT_EQ(GetLocalTimeType(c.moment), c.type);
        EXPECT_EQ(GetUtcOffset(c.moment, kDefaults), c.offset);
        EXPECT_EQ(GetDisplayName(c.moment, kDefaults), c.name);
        EXPECT_EQ(GetAbbreviation(c.moment, kDefaults), c.abbreviation);
        EXPECT_EQ(IsDaylightTime(c.moment), c.type == lttDaylight);
    }
}

// The copy keeps Kathmandu's rules, hence 20700 (5 h 45 min), but its path gives no database name
// to look up. The display name falls back to the abbreviation in the file, +0545, where the path
// into the database gave Nepal Time.
TEST_F(ZoneTest, AZoneFileOutsideTheDatabaseIsNamedByItsAbbreviation) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("zone"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Kathmandu"), path));
    UseZone(QFile::encodeName(path).constData());
    EXPECT_EQ(GetUtcOffset(At(2023, 7, 1), kDefaults), 20700);
    EXPECT_EQ(GetDisplayName(At(2023, 7, 1), kDefaults), u"+0545");
}
