// The "Time" tab: the local zone for the picked day, the universal time, the clock in the six
// number boxes with two digits, and the span between two times of day.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QSignalBlocker>
#include <QTest>

#include <ctime>

#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "datetime/date_time.h"
#include "services/event_relay.h"
#include "services/text.h"
#include "app/handlers/handlers.h"

using namespace quillory;
using controls::NumberBox;
using app::Form;

namespace {

// The readings are local wall-clock time, so the universal time expected from them depends on the
// zone a test opens with: 10:30:15 gives 09:30:15 in Berlin's winter and 03:30:15 pm in New York.
// The last field, 250, never shows in an expected text.
constexpr LocalClockReading kWinterMorning = {2013, 2, 5, 10, 30, 15, 250};
constexpr LocalClockReading kSummerNoon = {2013, 7, 5, 12, 30, 15, 0};

// Seconds and milliseconds are always zero, and without an hour the value is midnight of that day.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
    return ComposeDateTime(year, month, day, hour, minute, 0, 0);
}

// The C library takes up a changed TZ for its local time conversions through tzset, so the two
// calls belong together. The setting holds for the whole process, which is why close() puts the
// earlier zone back.
void UseZone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

// A window in a fixed zone and at a fixed "now"; the zone refresh is run directly so that the
// tab is tested on its own, whatever the passes before it do.
struct TimeTabTest : ::testing::Test {
    std::vector<std::u16string> shown;
    std::unique_ptr<MainWindow> window;
    // The clock source reads this member at each call, so a test can move the time under an open
    // window by assigning to it.
    LocalClockReading now = kWinterMorning;
    // Read while the fixture is constructed, before open() replaces TZ.
    QByteArray savedZone = qgetenv("TZ");

    // The zone and the clock are in place before the window is built, so whatever its construction
    // reads is already the fixed time. Messages shown during construction are dropped, leaving in
    // `shown` only what the test itself causes.
    void open(const char* zone, LocalClockReading clock) {
        UseZone(zone);
        now = clock;
        SetClockSource([this] { return now; });
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
        shown.clear();
    }
    // The window goes first, while the clock it may read is still set. The clock source must then
    // be cleared because its lambda holds this fixture. A loop closes after each case and TearDown
    // closes again, which works because resetting an empty pointer does nothing.
    void close() {
        window.reset();
        SetClockSource(nullptr);
        UseZone(savedZone);
    }
    void TearDown() override { close(); }
    Form& f() { return window->form(); }

    // The calendar's value without the chain its change starts.
    void pick(DateTime value) {
        const QSignalBlocker quiet(f().Calendar1);
        f().Calendar1->setValue(value);
    }
    void refresh() {
        services::RunHandler([this] { app::btnTimeZoneClick(f()); });
    }
    std::u16string text(const QLineEdit* edit) const { return services::u16(edit->text()); }
    // The texts, start time first and then end time, each as hour, minute, second. Texts and not
    // values are compared, because a value would hide a missing leading zero.
    std::vector<std::u16string> boxes() {
        std::vector<std::u16string> texts;
        for (const NumberBox* box : {f().HrStart, f().MinStart, f().SecStart, f().HrEnd, f().MinEnd, f().SecEnd})
            texts.push_back(services::u16(box->text()));
        return texts;
    }
};

// Two inputs drive each case: `now` decides the zone's name and the universal time, `picked` the
// abbreviation, the offset and the daylight mark. With Berlin at 12:30:15 in July and a day in
// February picked, the universal time is 12:30:15 less two hours, 10:30:15, while the offset reads
// 01:00:00. In Brisbane 03:00 on 1 January less ten hours is 17:00 on 31 December.
TEST_F(TimeTabTest, ShowsTheZoneOfThePickedDayAndTheUniversalTimeOfNow) {
    const struct {
        const char* zone;
        LocalClockReading now;
        DateTime picked;
        std::u16string name, abbreviation, offset;
        bool daylight;
        std::u16string universal;
        const char* why;
    } cases[] = {
        {"UTC", kWinterMorning, At(2013, 7, 5, 12), u"UTC", u"GMT", u"00:00:00", false,
         u"Tuesday 5 of February 2013   10:30:15  am", "universal time itself"},
        {"Europe/Berlin", kWinterMorning, At(2013, 2, 5, 10, 30), u"Central European Standard Time", u"GMT+01",
         u"01:00:00", false, u"Tuesday 5 of February 2013   09:30:15  am", "winter"},
        {"Europe/Berlin", kSummerNoon, At(2013, 7, 5, 12, 30), u"Central European Summer Time", u"GMT+02",
         u"02:00:00", true, u"Friday 5 of July 2013   10:30:15  am", "summer"},
        {"Europe/Berlin", kSummerNoon, At(2013, 2, 5), u"Central European Summer Time", u"GMT+01", u"01:00:00",
         false, u"Friday 5 of July 2013   10:30:15  am", "the name is now's, the offset the picked day's"},
        {"Europe/Berlin", kWinterMorning, At(2013, 10, 27, 2, 30), u"Central European Standard Time", u"GMT+01",
         u"01:00:00", false, u"Tuesday 5 of February 2013   09:30:15  am", "the repeated hour counts as standard time"},
        {"Europe/Berlin", kWinterMorning, At(2013, 3, 31, 3), u"Central European Standard Time", u"GMT+02",
         u"02:00:00", true, u"Tuesday 5 of February 2013   09:30:15  am", "just after the skipped hour"},
        {"Europe/Berlin", kSummerNoon, At(1601, 7, 5, 12), u"Central European Summer Time", u"GMT", u"00:00:00",
         false, u"Friday 5 of July 2013   10:30:15  am", "no rules before 1602"},
        {"Asia/Kolkata", kWinterMorning, At(2013, 2, 5), u"India Standard Time", u"GMT+05:30", u"05:30:00", false,
         u"Tuesday 5 of February 2013   05:00:15  am", "half-hour zone"},
        {"Australia/Brisbane", {2013, 1, 1, 3, 0, 0, 0}, At(2013, 1, 1), u"Australian Eastern Standard Time",
         u"GMT+10", u"10:00:00", false, u"Monday 31 of December 2012   05:00:00  pm", "universal time on the day before"},
        {"America/New_York", kWinterMorning, At(2013, 2, 5), u"Eastern Standard Time", u"GMT-05", u"-05:00:00",
         false, u"Tuesday 5 of February 2013   03:30:15  pm", "west of Greenwich"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        open(c.zone, c.now);
        // Starts the mark at the opposite of the expected state, so the case passes only if the
        // refresh really sets it.
        f().cbDLSavings->setChecked(!c.daylight);
        pick(c.picked);
        refresh();
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(text(f().edTZName), c.name);
        EXPECT_EQ(text(f().edTZNameAbb), c.abbreviation);
        EXPECT_EQ(text(f().edTZLocTimeType), c.offset);
        EXPECT_EQ(f().cbDLSavings->isChecked(), c.daylight);
        EXPECT_EQ(text(f().edUT), c.universal);
        close();
    }
}

// A first refresh in summer fills the fields with known values. The second one fails, and only the
// name has changed to winter's; the abbreviation, offset, mark, universal time and boxes still
// hold summer's values.
TEST_F(TimeTabTest, TheSkippedHourFailsAfterTheNameAndLeavesTheRest) {
    open("Europe/Berlin", kSummerNoon);
    pick(At(2013, 7, 5));
    refresh();
    const std::vector<std::u16string> summerBoxes = boxes();
    ASSERT_EQ(summerBoxes, std::vector<std::u16string>({u"12", u"30", u"15", u"12", u"30", u"15"}));

    now = kWinterMorning;
    // In Berlin the clocks went from 2:00 straight to 3:00 on this day, so 2:30 never occurred.
    pick(At(2013, 3, 31, 2, 30));
    refresh();
    EXPECT_EQ(shown, std::vector<std::u16string>({u"The given \"3/31/13 2:30:00 am\" local time is invalid "
                                                  u"(situated within the missing period prior to DST)."}));
    EXPECT_EQ(text(f().edTZName), u"Central European Standard Time");
    EXPECT_EQ(text(f().edTZNameAbb), u"GMT+02");
    EXPECT_EQ(text(f().edTZLocTimeType), u"02:00:00");
    EXPECT_TRUE(f().cbDLSavings->isChecked());
    EXPECT_EQ(text(f().edUT), u"Friday 5 of July 2013   10:30:15  am");
    EXPECT_EQ(boxes(), summerBoxes);
}

// The click toggles the box, yet afterwards it must again show the state of the picked day. The
// refresh comes first, since it is what brings the mark to that state.
TEST_F(TimeTabTest, TheDaylightMarkSpringsBack) {
    for (const bool summer : {false, true}) {
        SCOPED_TRACE(summer ? "summer" : "winter");
        open("Europe/Berlin", kWinterMorning);
        pick(summer ? At(2013, 7, 5) : At(2013, 2, 5));
        refresh();
        f().cbDLSavings->click();
        EXPECT_EQ(f().cbDLSavings->isChecked(), summer);
        close();
    }
}

// Setting a box to the value it already holds may change nothing, so the case of all ones checks
// that the padding is there even then. The 999 milliseconds must not round 59 seconds up.
TEST_F(TimeTabTest, TheBoxesShowTheClockWithTwoDigits) {
    const struct {
        LocalClockReading now;
        std::vector<std::u16string> texts;
        const char* why;
    } cases[] = {
        {{2013, 2, 5, 1, 1, 1, 0}, {u"01", u"01", u"01", u"01", u"01", u"01"}, "the values the boxes already hold"},
        {{2013, 2, 5, 0, 5, 59, 999}, {u"00", u"05", u"59", u"00", u"05", u"59"}, "changed values"},
        {{2013, 2, 5, 23, 59, 0, 0}, {u"23", u"59", u"00", u"23", u"59", u"00"}, "the largest hour and minute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        open("UTC", c.now);
        refresh();
        EXPECT_EQ(boxes(), c.texts);
        close();
    }
}

TEST_F(TimeTabTest, ABoxSetOrTypedReadsTwoDigits) {
    open("UTC", kWinterMorning);
    f().MinStart->setValue(7);
    EXPECT_EQ(f().MinStart->text(), QStringLiteral("07"));
    f().MinStart->setValue(0);
    EXPECT_EQ(f().MinStart->text(), QStringLiteral("00"));
    EXPECT_EQ(f().MinStart->value(), 0);

    // Selecting all makes the typed digit replace the old text instead of joining it.
    f().SecEnd->selectAll();
    QTest::keyClicks(f().SecEnd, QStringLiteral("5"));
    EXPECT_EQ(f().SecEnd->text(), QStringLiteral("05"));
    EXPECT_EQ(f().SecEnd->value(), 5);
    // Typed as a user types a time: the box shows what was typed, not "009".
    f().HrStart->selectAll();
    // The keys arrive one at a time, and a single digit is already padded, as the "5" above shows.
    // The second key must still end in "09" with the value 9.
    QTest::keyClicks(f().HrStart, QStringLiteral("09"));
    EXPECT_EQ(f().HrStart->text(), QStringLiteral("09"));
    EXPECT_EQ(f().HrStart->value(), 9);
    EXPECT_TRUE(shown.empty());
}

// One window serves all the cases, since each sets all six boxes. From 9:59:59 to 10:00:00 the
// difference carries through seconds, minutes and hours to a single second. Equal times are
// accepted and give a span of zero.
TEST_F(TimeTabTest, GoShowsTheSpanBetweenTwoTimesOfDay) {
    struct Time {
        int hour, minute, second;
    };
    const struct {
        Time start, end;
        std::u16string result;
    } cases[] = {
        {{10, 0, 0}, {12, 5, 7}, u"02 hours, 05 minutes, 07 seconds"},
        {{9, 59, 59}, {10, 0, 0}, u"00 hours, 00 minutes, 01 seconds"},
        {{0, 0, 0}, {23, 59, 59}, u"23 hours, 59 minutes, 59 seconds"},
        {{17, 45, 30}, {17, 45, 30}, u"00 hours, 00 minutes, 00 seconds"},
    };
    open("UTC", kWinterMorning);
    for (const auto& c : cases) {
        SCOPED_TRACE(services::qs(c.result).toStdString());
        f().HrStart->setValue(c.start.hour);
        f().MinStart->setValue(c.start.minute);
        f().SecStart->setValue(c.start.second);
        f().HrEnd->setValue(c.end.hour);
        f().MinEnd->setValue(c.end.minute);
        f().SecEnd->setValue(c.end.second);
        f().btnTimeGo->click();
        EXPECT_EQ(text(f().edTime), c.result);
    }
    // Nothing clears `shown` between the cases, so this covers them all.
    EXPECT_TRUE(shown.empty());
}

// The start is later by one second only, and the end has the larger minute and second, so the
// times have to be compared as a whole or by the hour first.
TEST_F(TimeTabTest, GoRefusesAStartAfterTheEnd) {
    open("UTC", kWinterMorning);
    // A marker text, to show that a refused span leaves the earlier result in place.
    f().edTime->setText(QStringLiteral("before"));
    f().HrStart->setValue(10);
    f().MinStart->setValue(0);
    f().SecStart->setValue(0);
    f().HrEnd->setValue(9);
    f().MinEnd->setValue(59);
    f().SecEnd->setValue(59);
    f().btnTimeGo->click();
    EXPECT_EQ(shown, std::vector<std::u16string>({u"Start Time must be before the End Time"}));
    EXPECT_EQ(f().edTime->text(), QStringLiteral("before"));
}

}  // namespace
