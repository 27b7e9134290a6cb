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

#include "app/presentation/fly_in.h"
#include "datetime/date_time.h"
#include "services/text.h"
#include "tests/app/user_rounds.h"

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

long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

long ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The smallest of a few samples: noise only ever adds to one sample, growth to all of them.
long Floor(const std::vector<long>& samples) { return *std::min_element(samples.begin(), samples.end()); }

struct SoakTest : UserRoundsTest {
    void SetUp() override {
        app::SetFlyInDuration(kShortFlyIn);
        // Qt keeps up to 10 MB of drawn pieces of widgets by design; without that cache the
        // heap shows the program's own memory.
        QPixmapCache::setCacheLimit(0);
        UserRoundsTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (!f().cbAnimate->isChecked()) key(f().cbAnimate, Qt::Key_Space);
    }
    void TearDown() override {
        UserRoundsTest::TearDown();
        app::SetFlyInDuration(2000);
        QPixmapCache::setCacheLimit(kDefaultPixmapCacheLimit);
    }

    // Lets deferred deletions and posted events run, as the idle event loop would: also the
    // deletions those events schedule (a relayout of the main window leaves a finished geometry
    // animation of Qt's behind, which the next pass of the loop deletes). Qt's line edits keep
    // every keystroke for undo, as they should: their histories are dropped here (the texts
    // stay) so that what is measured is the program's own memory.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
