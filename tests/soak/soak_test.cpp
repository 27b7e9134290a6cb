// The long run: the real window, offscreen, driven round after round through the events a user
// makes (typed years, calendar picks, format changes, tab changes with the fly-in, clock ticks
// across midnight, the Go and Find buttons, offsets, times, the scale), the failing ones
// included. After a warm-up the heap in use, the resident set and the count of the window's
// objects stay flat; every failure shows its message once; at the end the window still gives
// the right texts. Under AddressSanitizer the heap figures mean nothing: there the run is
// short, and LeakSanitizer checks at exit that nothing was lost.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsScene>
#include <QMetaObject>
#include <QPixmapCache>
#include <QSignalBlocker>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/fly_in.h"
#include "datetime/date_time.h"
#include "services/text.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;
using app::Form;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasured = false;
constexpr int kWarmUpRounds = 1;
constexpr int kMeasuredRounds = 4;
#else
constexpr bool kHeapMeasured = true;
// Qt's font and style caches fill while the clock's days move on; after eight rounds the heap
// in use stays within a few kilobytes.
constexpr int kWarmUpRounds = 8;
constexpr int kMeasuredRounds = 40;
#endif

// Once warm, the heap in use moves by under 20 KB over the measured rounds (some 17,000
// events). One lost allocation per event (32 bytes at least), or 500 bytes lost per tab
// change, goes past this.
constexpr long kHeapBound = 128 * 1024;
// The resident set also moves with the pages the allocator keeps or returns, so its bound is
// looser.
constexpr long kResidentBound = 2 * 1024 * 1024;

constexpr int kShortFlyIn = 30;  // ms
constexpr int kDefaultPixmapCacheLimit = 10240;  // KB

using Messages = std::vector<std::u16string>;

const std::u16string kNoInteger = u"'''' is not a valid integer value.";
const std::u16string kBadEncode = u"Invalid argument to date encode.";

// Patterns a user might try: plain, quoted, unterminated, repeated letters, none at all.
const char* const kPatterns[] = {
    "dd.mm.yyyy", "dddd d mmmm yyyy hh:nn:ss", "yy/m/d ampm", "\"week\" ddd", "c", "ddddd tt",
    "\"open", "zzzz mmmmmm yyyyy", "", "d/m/y h:n:s.zzz a/p",
};

long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The smallest of a few samples: noise only ever adds to one sample, growth to all of them.
long Floor(const std::vector<long>& samples) { return *std::min_element(samples.begin(), samples.end()); }

struct SoakTest : FixedClockWindowTest {
    int events = 0;

    void SetUp() override {
        app::SetFlyInDuration(kShortFlyIn);
        // Qt keeps up to 10 MB of drawn pieces of widgets by design; without that cache the
        // heap shows the program's own memory.
        QPixmapCache::setCacheLimit(0);
        FixedClockWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (!f().cbAnimate->isChecked()) key(f().cbAnimate, Qt::Key_Space);
    }
    void TearDown() override {
        FixedClockWindowTest::TearDown();
        app::SetFlyInDuration(2000);
        QPixmapCache::setCacheLimit(kDefaultPixmapCacheLimit);
    }

    // --- The user's hands ---------------------------------------------------------------------

    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        ++events;
    }
    void key(QWidget* widget, Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(widget, k);
        events += times;
    }
    // Replaces a box's text keystroke by keystroke.
    void type(QWidget* widget, const char* text) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Backspace);
        QTest::keyClicks(widget, QString::fromUtf8(text));
        events += 2 + static_cast<int>(std::char_traits<char>::length(text));
    }
    void showTab(const char* caption) {
        QTabBar* bar = f().TabControl1->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == QLatin1String(caption)) click(bar, bar->tabRect(i).center());
        }
    }
    static QTableView* dayGrid(controls::MonthCalendar* calendar) {
        return calendar->grid()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    }
    // A cell of the day grid (row 0 holds the day names; a column may hold week numbers).
    void pickCell(controls::MonthCalendar* calendar, int row, int column) {
        QTableView* view = dayGrid(calendar);
        click(view->viewport(), view->visualRect(view->model()->index(row, column)).center());
    }
    void calendarButton(controls::MonthCalendar* calendar, const char* name) {
        click(calendar->findChild<QToolButton*>(QLatin1String(name)));
    }
    void calendarKey(controls::MonthCalendar* calendar, Qt::Key k) {
        key(dayGrid(calendar), k);
    }
    // Picks an entry of a closed list with the keyboard, which raises the list's activation.
    void choose(QComboBox* box, int index) {
        key(box, Qt::Key_Home);
        key(box, Qt::Key_Down, index);
    }
    void tick() {
        QMetaObject::invokeMethod(f().Timer1, "timeout");
        ++events;
    }

    // --- One round: every kind of event, in the order a user might make them ----------------

    // The clock passes midnight into a day that moves on by a month and a bit each round.
    void tickAcrossMidnight(int round) {
        const DateParts day = SplitDate(ComposeDate(2013, 2, 5) + 33.0 * round);
        clockReading = {day.year, day.month, day.day, 23, 59, 58, 500};
        tick();
        clockReading.second = 59;
        tick();
        const DateParts next = SplitDate(ComposeDate(day.year, day.month, day.day) + 1);
        clockReading = {next.year, next.month, next.day, 0, 0, 0, 500};
        tick();
        clockReading.second = 1;
        tick();
    }

    // Years typed and stepped, refused ones, and the three that fail.
    void changeYears(Messages& expected) {
        type(f().spYear, "2013");
        key(f().spYear, Qt::Key_Up, 3);
        key(f().spYear, Qt::Key_Down, 2);
        type(f().spYear, "1628");  // refused: nothing happens
        type(f().spYear, "");
        key(f().cbLeapYear, Qt::Key_Space);
        expected.push_back(kNoInteger);
        f().Calendar1->setValue(ComposeDate(2012, 2, 29));  // set up as a pick would
        type(f().spYear, "2013");  // 29 February into a common year
        expected.push_back(kBadEncode);
        f().Calendar1->setValue(ComposeDate(2013, 2, 5));
        type(f().spYear, "9999");  // next year's holidays lie beyond the last year
        expected.push_back(kBadEncode);
        type(f().spYear, "2013");
    }

    void pickOnCalendar(controls::MonthCalendar* calendar, int round) {
        pickCell(calendar, 1 + round % 6, 1 + round % 7);
        pickCell(calendar, 6 - round % 5, 7 - round % 6);
        calendarKey(calendar, Qt::Key_Right);
        calendarKey(calendar, Qt::Key_PageDown);
        calendarButton(calendar, "nextMonth");
        calendarButton(calendar, "prevMonth");
        calendarButton(calendar, "prevMonth");
        click(calendar->todayButton());
    }

    // Every entry of the format list, every pattern committed as the custom entry, every first
    // day of the week, the week numbers off and on.
    void changeFormats() {
        key(f().cbDateFormat, Qt::Key_Home);
        key(f().cbDateFormat, Qt::Key_Down, kCustomFormatIndex);
        for (const char* pattern : kPatterns) {
            type(f().ceCustomFormat, pattern);
            key(f().ceCustomFormat, Qt::Key_Return);
        }
        click(f().ceCustomFormat->clearButton());
        key(f().cbDateFormat, Qt::Key_Home);
        key(f().ceDayofWeek, Qt::Key_Home);
        key(f().ceDayofWeek, Qt::Key_Down, 8);
        key(f().cbweekNumbers, Qt::Key_Space, 2);
    }

    void goOnRangeCalcs(Messages& expected) {
        const std::array<controls::SpinBox*, 6> start = {f().sbStartYr, f().sbStartMth, f().sbStartDay,
                                                         f().sbStartHr, f().sbStartMin, f().sbStartSec};
        const std::array<controls::SpinBox*, 6> end = {f().sbEndYr, f().sbEndMth, f().sbEndDay,
                                                       f().SbEndHr, f().sbEndMin, f().sbEndSec};
        const char* const startTexts[] = {"2000", "2", "29", "6", "30", "15"};
        const char* const endTexts[] = {"2013", "5", "3", "1", "2", "3"};
        for (int i = 0; i < 6; ++i) type(start[i], startTexts[i]);
        for (int i = 0; i < 6; ++i) type(end[i], endTexts[i]);
        click(f().Button1);
        key(f().sbEndDay, Qt::Key_Up, 2);
        click(f().Button1);
        type(f().sbStartYr, "2014");  // 29 February of a common year
        click(f().Button1);
        expected.push_back(u"'2014/2/29 6:30:15.0' is not a valid date and time.");
        type(f().sbStartDay, "28");  // after the end
        click(f().Button1);
        expected.push_back(u"StartDate must be before the End Date");
        key(f().rbNowStart, Qt::Key_Space);
        key(f().rbNowEnd, Qt::Key_Space);
        click(f().Button1);
    }

    void workOnCalculations(Messages& expected, int round) {
        pickOnCalendar(f().Calendar2, round + 3);
        key(f().sbsaDay, Qt::Key_Up, 2);
        key(f().sbsaHour, Qt::Key_Down, 3);
        type(f().sbsaMonth, "-14");
        f().sbsaYear->setValue(9999);  // beyond the last year
        expected.push_back(kBadEncode);
        f().sbsaYear->setValue(0);
        key(f().nbHour, Qt::Key_Up);
        for (int day = 0; day < 7; ++day) {
            choose(f().cbNum, day % 6);
            choose(f().cbDay, day);
            click(f().btnFind);
        }
        type(f().spYear, "");
        click(f().btnFind);
        expected.push_back(kNoInteger);
        type(f().spYear, "2013");
    }

    void workOnTime(Messages& expected) {
        const struct {
            const char* start[3];
            const char* end[3];
        } spans[] = {{{"10", "0", "0"}, {"12", "5", "7"}}, {{"10", "0", "0"}, {"9", "59", "59"}}};
        for (const auto& span : spans) {
            type(f().HrStart, span.start[0]);
            type(f().MinStart, span.start[1]);
            type(f().SecStart, span.start[2]);
            type(f().HrEnd, span.end[0]);
            type(f().MinEnd, span.end[1]);
            type(f().SecEnd, span.end[2]);
            click(f().btnTimeGo);
        }
        expected.push_back(u"Start Time must be before the End Time");
        key(f().MinEnd, Qt::Key_Up, 2);
    }

    // Through the whole range by the keys; the round goes on at 80%.
    void changeScale() {
        key(f().ScaleTrack, Qt::Key_Home);
        key(f().ScaleTrack, Qt::Key_Right, 15);
        key(f().ScaleTrack, Qt::Key_Left, 12);
    }

    // Returns the messages the round should have shown, in their order.
    Messages runRound(int round) {
        Messages expected;
        tickAcrossMidnight(round);
        changeScale();
        showTab("Date");
        changeYears(expected);
        pickOnCalendar(f().Calendar1, round);
        showTab(" Standards");
        showTab("Dates");
        showTab("Range Calcs");
        goOnRangeCalcs(expected);
        showTab("Calculations");
        workOnCalculations(expected, round);
        showTab("Time");
        workOnTime(expected);
        showTab("Settings");
        changeFormats();
        f().ScaleTrack->setValue(1.0);
        tick();
        return expected;
    }

    // Lets deferred deletions and posted events run, as the idle event loop would. Qt's line
    // edits keep every keystroke for undo, as they should: their histories are dropped here
    // (the texts stay) so that what is measured is the program's own memory.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        for (QLineEdit* edit : window->findChildren<QLineEdit*>() + f().ControlRoot->findChildren<QLineEdit*>()) {
            const QSignalBlocker quiet(edit);
            edit->QLineEdit::setText(edit->text());
        }
    }
    int objectCount() {
        return static_cast<int>(window->findChildren<QObject*>().size() +
                                f().ControlRoot->findChildren<QObject*>().size() + QApplication::allWidgets().size());
    }

    // --- The texts at the end -----------------------------------------------------------------

    std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }
    std::vector<std::string> lines(const controls::Memo* memo) {
        std::vector<std::string> list;
        for (const std::u16string& line : memo->lines()) list.push_back(services::qs(line).toStdString());
        return list;
    }

    void expectRightTexts() {
        clockReading = FixedNow();
        tick();
        EXPECT_EQ(f().lblDateTime->text().toStdString(), " Date: 2/5/13        Time: 10:30:15 AM");

        showTab("Date");
        choose(f().cbDateFormat, 3);  // "dddd d of mmmm yyyy"
        f().Calendar1->setValue(ComposeDate(2013, 2, 5));
        EXPECT_EQ(text(f().edRoman), "MMXIII");
        EXPECT_EQ(text(f().edFirst), "Tuesday 1 of January 2013");
        EXPECT_EQ(text(f().edLast), "Tuesday 31 of December 2013");
        EXPECT_EQ(text(f().edD2NY), "330");
        EXPECT_EQ(text(f().edGFriday), "Friday 29 of March 2013");
        EXPECT_EQ(text(f().edExample), "Tuesday 5 of February 2013");
        EXPECT_EQ(text(f().edDate), "Tuesday, 05 February 2013");
        EXPECT_EQ(lines(f().mem13),
                  (std::vector<std::string>{"Friday 13 of September 2013", "Friday 13 of December 2013"}));
        EXPECT_EQ(lines(f().memQuarters).at(1), "1:   Tuesday 1 of January 2013 - Sunday 31 of March 2013");

        showTab("Range Calcs");
        const std::array<controls::SpinBox*, 12> boxes = {
            f().sbStartYr, f().sbStartMth, f().sbStartDay, f().sbStartHr, f().sbStartMin, f().sbStartSec,
            f().sbEndYr,   f().sbEndMth,   f().sbEndDay,   f().SbEndHr,   f().sbEndMin,   f().sbEndSec};
        const char* const moments[] = {"2013", "1", "1", "0", "0", "0", "2014", "1", "1", "0", "0", "0"};
        for (std::size_t i = 0; i < boxes.size(); ++i) type(boxes[i], moments[i]);
        click(f().Button1);
        EXPECT_EQ(text(f().edDaysBetween), "365");
        EXPECT_EQ(text(f().edHours), "8,760");
        EXPECT_EQ(text(f().edAge), "1 years  0 months  0 days 0 hours 0 minutes 0 seconds");

        showTab("Calculations");
        f().Calendar2->setValue(ComposeDate(2013, 2, 5));
        for (controls::SpinBox* box : {f().sbsaYear, f().sbsaMonth, f().sbsaHour, f().sbsaMinute, f().sbsaSecond})
            type(box, "0");
        type(f().sbsaDay, "1");
        EXPECT_EQ(text(f().edAddSub), "Wednesday 6 of February 2013   10:30:15  AM");

        showTab("Time");
        for (auto [box, typed] : {std::pair{f().HrStart, "10"}, {f().MinStart, "0"}, {f().SecStart, "0"},
                                  {f().HrEnd, "12"}, {f().MinEnd, "5"}, {f().SecEnd, "7"}})
            type(box, typed);
        click(f().btnTimeGo);
        EXPECT_EQ(text(f().edTime), "02 hours, 05 minutes, 07 seconds");

        f().ScaleTrack->setValue(1.0);
        EXPECT_EQ(f().TextScale->text(), QStringLiteral("100%"));
        EXPECT_EQ(f().ControlRootItem->parentItem(), nullptr) << "no fly-in left the tab area in its layer";
        EXPECT_EQ(f().ScaleRoot->scene()->items().size(), 1);
    }
};

TEST_F(SoakTest, ThousandsOfEventsLeaveMemoryFlatAndTheTextsRight) {
    std::vector<long> heap, resident;
    std::vector<int> objects;
    for (int round = 0; round < kWarmUpRounds + kMeasuredRounds; ++round) {
        shown.clear();
        const Messages expected = runRound(round);
        ASSERT_EQ(shown, expected) << "round " << round << ": each failure shows its message once";
        settle();
        if (round < kWarmUpRounds) continue;
        heap.push_back(HeapInUse());
        resident.push_back(ResidentBytes());
        objects.push_back(objectCount());
    }
    std::printf("%d events in %d rounds\n", events, kWarmUpRounds + kMeasuredRounds);

    EXPECT_EQ(*std::max_element(objects.begin(), objects.end()), objects.front()) << "objects pile up";
    EXPECT_EQ(*std::min_element(objects.begin(), objects.end()), objects.front());
    if (kHeapMeasured) {
        const std::vector<long> firstHeap(heap.begin(), heap.begin() + 3), lastHeap(heap.end() - 3, heap.end());
        const std::vector<long> firstResident(resident.begin(), resident.begin() + 3),
            lastResident(resident.end() - 3, resident.end());
        const long heapGrowth = Floor(lastHeap) - Floor(firstHeap);
        const long residentGrowth = Floor(lastResident) - Floor(firstResident);
        std::printf("growth over %d rounds: heap %ld bytes, resident %ld bytes\n", kMeasuredRounds, heapGrowth,
                    residentGrowth);
        EXPECT_LT(heapGrowth, kHeapBound);
        EXPECT_LT(residentGrowth, kResidentBound);
    }

    shown.clear();
    expectRightTexts();
    EXPECT_TRUE(shown.empty());
}

}  // namespace
