// The "Settings" tab and the presentation: the custom pattern with its preview, the display
// format, the clock, the scale slider, tab changes with the fly-in, the about panel, the links.
#include "app/presentation/status_clock.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>

#include <cmath>

#include "app/presentation/about_panel.h"
#include "app/presentation/fly_in.h"
#include "app/presentation/fly_in_layer.h"
#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "datetime/errors.h"
#include "services/event_relay.h"
#include "services/shell.h"
#include "services/text.h"
#include "app/handlers/display_format.h"

using namespace quillory;
using app::Form;

namespace {

// 5 February 2013, 10:30:15.250, a Tuesday.

constexpr int kShortFlyIn = 300;  // ms

// The fixture replaces what the window reaches outside itself: the clock, the desktop's opener of
// links and the display of errors. The last two are recorded in opened and shown. Each test then
// works the controls through the form, mostly with Animate switched by hand, because a tab change
// with it on blocks until the fly-in ends.
struct PresentationTest : ::testing::Test {
    // TearDown() fails the test if anything is left here, so a test that provokes an error has to
    // check it and then clear the list.
    std::vector<std::u16string> shown;
    std::vector<QString> opened;
    bool desktopTakesLinks = true;  // what the desktop answers the links
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // Set before the window is built, so that its first picked day and time are the fixed
        // ones.
        SetClockSource(FixedNow);
        services::SetShellOpener([this](const QString& address) {
            opened.push_back(address);
            return desktopTakesLinks;
        });
        // The duration is set outside the window and outlives it, so TearDown() puts 2000 ms back
        // for whatever runs next.
        app::SetFlyInDuration(kShortFlyIn);
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    }
    void TearDown() override {
        // The window goes first, while the opener and the clock it may call are still in place.
        // The check for errors comes last and so covers its destruction too.
        window.reset();
        app::SetFlyInDuration(2000);
        services::SetShellOpener(nullptr);
        SetClockSource(nullptr);
        EXPECT_TRUE(shown.empty()) << "an error was shown";
    }
    Form& f() { return window->form(); }

    // Sends real key events. The preview depends on them: text removed by the clear button leaves
    // it unchanged.
    void typeCustom(const char* keys) { QTest::keyClicks(f().ceCustomFormat, QString::fromLatin1(keys)); }
    void pressEnter() { QTest::keyClick(f().ceCustomFormat, Qt::Key_Return); }
    void setAnimate(bool on) { f().cbAnimate->setChecked(on); }
    // The caption has to match exactly, including a leading space as in " Standards". The result
    // is -1 when no tab has it.
    int tabIndex(const char* caption) {
        for (int i = 0; i < f().TabControl1->count(); ++i) {
            if (f().TabControl1->tabText(i) == QLatin1String(caption)) return i;
        }
        return -1;
    }
    void showTab(const char* caption) { f().TabControl1->setCurrentIndex(tabIndex(caption)); }
    // The committed pattern, as opposed to the one being typed, whose preview is in
    // edCustomFormat.
    std::u16string customEntry() { return app::CustomFormatText(f()); }
    QGraphicsScene* tabAreaScene() { return f().ScaleRoot->scene(); }
};

std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

// --- Display format and the custom pattern -------------------------------------------------

TEST_F(PresentationTest, TypingPreviewsThePatternWithoutCommittingIt) {
    const std::u16string entryBefore = customEntry();
    const int selected = f().cbDateFormat->currentIndex();
    // The keys add up from step to step: after the third the edit holds "dd.mm." and the preview
    // reads 05.02.
    const struct {
        const char* keys;
        const char* preview;
    } steps[] = {
        {"dd", "05"},
        {".", "05."},
        {"mm.", "05.02."},
        {"yyyy", "05.02.2013"},
    };
    for (const auto& step : steps) {
        typeCustom(step.keys);
        EXPECT_EQ(text(f().edCustomFormat), step.preview) << "after " << step.keys;
    }
    EXPECT_EQ(customEntry(), entryBefore);
    EXPECT_EQ(f().cbDateFormat->currentIndex(), selected);
}

TEST_F(PresentationTest, ThePreviewUsesTheCalendarsTimeOfDay) {
    // Minutes are nn, since mm is the month.
    typeCustom("hh:nn:ss");
    EXPECT_EQ(text(f().edCustomFormat), "10:30:15");
}

TEST_F(PresentationTest, AnEmptyPatternPreviewsAsPatternC) {
    // An edit never typed in would raise no key event, so a character is typed and removed to get
    // a preview of the empty pattern.
    typeCustom("x");
    QTest::keyClick(f().ceCustomFormat, Qt::Key_Backspace);
    EXPECT_EQ(text(f().edCustomFormat), "2/5/13 10:30:15 am");
}

TEST_F(PresentationTest, EnterCommitsThePatternAsTheCustomEntryOnly) {
    f().cbDateFormat->setCurrentIndex(2);
    typeCustom("dd.mm.yyyy");
    pressEnter();
    EXPECT_EQ(customEntry(), u"dd.mm.yyyy");
    // Committing replaces the text of the custom entry and adds none, so the count stays at 11.
    EXPECT_EQ(f().cbDateFormat->count(), 11);
    EXPECT_EQ(f().cbDateFormat->currentIndex(), 2) << "the selection does not move";
    EXPECT_EQ(app::DisplayFormat(f()), u"ddd d of mmm yyyy");
}

TEST_F(PresentationTest, ACommittedPatternIsTheDisplayFormatWhenTheCustomEntryIsSelected) {
    f().cbDateFormat->setCurrentIndex(kCustomFormatIndex);
    typeCustom("dd.mm.yyyy");
    pressEnter();
    EXPECT_EQ(app::DisplayFormat(f()), u"dd.mm.yyyy");
    EXPECT_EQ(f().cbDateFormat->currentText(), QStringLiteral("dd.mm.yyyy")) << "the closed list shows it";
}

TEST_F(PresentationTest, TheClearButtonCommitsAnEmptyEntryAndKeepsThePreview) {
    f().cbDateFormat->setCurrentIndex(kCustomFormatIndex);
    typeCustom("yyyy");
    pressEnter();
    ASSERT_EQ(customEntry(), u"yyyy");
    auto* clearButton = f().ceCustomFormat->findChild<QToolButton*>();
    ASSERT_NE(clearButton, nullptr);
    // One click both empties the edit and commits the empty pattern; no Enter is needed.
    clearButton->click();
    EXPECT_EQ(customEntry(), u"");
    EXPECT_EQ(app::DisplayFormat(f()), u"");
    EXPECT_EQ(text(f().edCustomFormat), "2013") << "the clear button raises no key event";
}

TEST_F(PresentationTest, TheExampleAndThePreviewBothShowThePickedDay) {
    typeCustom("yyyy-mm-dd");
    EXPECT_EQ(text(f().edCustomFormat), "2013-02-05");
    f().Calendar1->setValue(ComposeDate(2014, 3, 14));  // today stays 5 February 2013
    EXPECT_EQ(text(f().edExample), "Friday 14 of March 2014");
    EXPECT_EQ(text(f().edCustomFormat), "2014-03-14") << "the preview follows the pick";
}

TEST_F(PresentationTest, PickingAnotherFormatReRendersTheViews) {
    ASSERT_EQ(text(f().edExample), "Tuesday 5 of February 2013");
    // A key press counts as the user's pick and emits activated(), which setCurrentIndex() does
    // not.
    QTest::keyClick(f().cbDateFormat, Qt::Key_Up);  // picks index 2
    EXPECT_EQ(text(f().edExample), "Tue 5 of Feb 2013");
    // The first day of the year is checked as well, to show that views beyond the example are
    // rendered again.
    EXPECT_EQ(text(f().edFirst), "Tue 1 of Jan 2013");
}

TEST_F(PresentationTest, CommittingAPatternReRendersWithItOnlyWhenTheCustomEntryIsSelected) {
    typeCustom("dd.mm.yyyy");
    EXPECT_EQ(text(f().edExample), "Tuesday 5 of February 2013") << "typing changes no view";
    pressEnter();
    EXPECT_EQ(text(f().edExample), "Tuesday 5 of February 2013") << "another entry is selected";

    f().cbDateFormat->setCurrentIndex(kCustomFormatIndex);
    // Without this the keys would be added to the pattern left from above, giving
    // "dd.mm.yyyydd.mm.yyyy".
    f().ceCustomFormat->clear();
    typeCustom("dd.mm.yyyy");
    pressEnter();
    EXPECT_EQ(text(f().edExample), "05.02.2013");
    EXPECT_EQ(text(f().edFirst), "01.01.2013");
}

TEST_F(PresentationTest, AnEmptyCustomEntryRendersLikePatternC) {
    f().cbDateFormat->setCurrentIndex(kCustomFormatIndex);
    typeCustom("yyyy");
    pressEnter();
    ASSERT_EQ(text(f().edExample), "2013");
    f().ceCustomFormat->findChild<QToolButton*>()->click();
    // The example shows the date alone, where the preview of an empty pattern also carries
    // 10:30:15 am.
    EXPECT_EQ(text(f().edExample), "2/5/13");
}

// --- The clock --------------------------------------------------------------------------------

TEST_F(PresentationTest, TheClockIsEmptyUntilItsFirstTickThenShowsDateAndTime) {
    EXPECT_EQ(f().lblDateTime->text(), QString());
    QSignalSpy ticks(f().Timer1, &QTimer::timeout);
    // wait() runs the event loop and returns at the first timeout, or false after 1.5 s. The clock
    // is fixed, so the text does not depend on when the tick comes.
    ASSERT_TRUE(ticks.wait(1500));
    EXPECT_EQ(f().lblDateTime->text().toStdString(), " Date: 2/5/13        Time: 10:30:15 am");
}

TEST_F(PresentationTest, TheClockShowsTheNewDayAtTheFirstTickAfterMidnight) {
    // The handler is called directly, so no real second has to pass. The 900 ms are dropped, not
    // rounded: 23:59:59.900 still shows 11:59:59 pm of the old day.
    SetClockSource([] { return LocalClockReading{2013, 12, 31, 23, 59, 59, 900}; });
    app::Timer1Timer(f());
    EXPECT_EQ(f().lblDateTime->text().toStdString(), " Date: 12/31/13        Time: 11:59:59 pm");
    // Hour 0 is written as 12 am, and the date changes in the same tick.
    SetClockSource([] { return LocalClockReading{2014, 1, 1, 0, 0, 0, 900}; });
    app::Timer1Timer(f());
    EXPECT_EQ(f().lblDateTime->text().toStdString(), " Date: 1/1/14        Time: 12:00:00 am");
}

// --- The scale --------------------------------------------------------------------------------

TEST_F(PresentationTest, EveryScaleStepShowsItsRoundedPerCentAndScalesAboutTheTopLeft) {
    QGraphicsProxyWidget* item = f().ControlRootItem;
    // Both are taken before the first change. size() is in the item's own units and does not
    // change with the scale, so it serves as the base for every step.
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    const QSizeF size = item->size();
    // Counting in whole tenths keeps rounding errors from adding up. Step 11 sets 1.1, whose
    // product with 100 is slightly above 110 in binary, and the label still has to read 110%.
    for (int step = 20; step >= 5; --step) {
        f().ScaleTrack->setValue(step / 10.0);
        const double scale = step / 10.0;
        EXPECT_EQ(f().TextScale->text(), QString::number(step * 10) + QLatin1Char('%'));
        EXPECT_DOUBLE_EQ(item->scale(), scale);
        EXPECT_EQ(item->mapToScene(QPointF(0, 0)), topLeft);
        // The far corner shows that the size really follows: at 0.5, an area 600 wide ends 300 to
        // the right of the fixed top left.
        const QPointF corner = item->mapToScene(QPointF(size.width(), size.height()));
        EXPECT_NEAR(corner.x(), topLeft.x() + scale * size.width(), 1e-9);
        EXPECT_NEAR(corner.y(), topLeft.y() + scale * size.height(), 1e-9);
    }
}

TEST_F(PresentationTest, ScaledControlsStayLive) {
    // With the fly-in off, the tab change is complete when the click returns.
    setAnimate(false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    f().ScaleTrack->setValue(0.5);
    QTabBar* bar = f().TabControl1->tabBar();
    const int target = tabIndex("Dates");
    // The tab's centre, through the half scale, in the view's coordinates.
    const QPoint inRoot = bar->mapTo(f().ControlRoot, bar->tabRect(target).center());
    // This step applies the half scale. The view then turns scene coordinates into those of its
    // viewport, which is the widget that receives the mouse.
    const QPointF inScene = f().ControlRootItem->mapToScene(QPointF(inRoot));
    QTest::mouseClick(f().ScaleRoot->viewport(), Qt::LeftButton, {}, f().ScaleRoot->mapFromScene(inScene));
    EXPECT_EQ(f().TabControl1->currentIndex(), target);
}

// --- Tab changes ------------------------------------------------------------------------------

TEST_F(PresentationTest, FirstVisitOfRangeCalcsPrefillsBothDatesButNoTimes) {
    setAnimate(false);
    showTab("Range Calcs");
    // The picked day carries 10:30:15, yet the time boxes have to stay at 0.
    const struct {
        controls::SpinBox* box;
        double value;
    } expected[] = {
        {f().sbStartYr, 2013}, {f().sbStartMth, 2}, {f().sbStartDay, 5}, {f().sbStartHr, 0},
        {f().sbStartMin, 0},   {f().sbStartSec, 0}, {f().sbEndYr, 2013}, {f().sbEndMth, 2},
        {f().sbEndDay, 5},     {f().SbEndHr, 0},    {f().sbEndMin, 0},   {f().sbEndSec, 0},
    };
    for (const auto& e : expected) EXPECT_EQ(e.box->value(), e.value) << e.box->objectName().toStdString();
}

TEST_F(PresentationTest, LaterVisitsPrefillOnlyTheDatesWhoseYearReadsZero) {
    setAnimate(false);
    showTab("Range Calcs");
    // The two dates are decided separately by their year. The start has 2000 and keeps its month
    // 7; the end has 0 and is replaced whole, so the 9 entered as its month becomes 11.
    f().sbStartYr->setValue(2000);
    f().sbStartMth->setValue(7);
    f().sbEndYr->setValue(0);
    f().sbEndMth->setValue(9);
    showTab("Date");
    // A day unlike the one of the first visit, so that a new prefill can be told from values left
    // over.
    f().Calendar1->setValue(ComposeDateTime(2020, 11, 22, 8, 0, 0, 0));
    showTab("Range Calcs");
    EXPECT_EQ(f().sbStartYr->value(), 2000);
    EXPECT_EQ(f().sbStartMth->value(), 7);
    EXPECT_EQ(f().sbEndYr->value(), 2020);
    EXPECT_EQ(f().sbEndMth->value(), 11);
    EXPECT_EQ(f().sbEndDay->value(), 22);
}

TEST_F(PresentationTest, OtherTabsPrefillNothing) {
    setAnimate(false);
    // A prefill would write the year, so a year still at 0 after all these visits shows that none
    // ran.
    for (const char* caption : {"Dates", "Calculations", "Time", "Settings", " Standards"}) showTab(caption);
    EXPECT_EQ(f().sbStartYr->value(), 0);
    EXPECT_EQ(f().sbEndYr->value(), 0);
}

TEST_F(PresentationTest, EnteringCalculationsRecomputesItsResultWithTheCurrentTime) {
    setAnimate(false);
    const struct {
        LocalClockReading now;
        const char* result;
    } visits[] = {
        {{2013, 2, 5, 11, 45, 0, 0}, "Tuesday 5 of February 2013   11:45:00  am"},
        {{2013, 2, 5, 14, 5, 9, 0}, "Tuesday 5 of February 2013   02:05:09  pm"},
    };
    for (const auto& visit : visits) {
        showTab("Date");
        // The marker has to be overwritten. Without it, a result left from an earlier visit could
        // pass for a new one.
        f().edAddSub->setText(QStringLiteral("stale"));
        SetClockSource([&visit] { return visit.now; });
        showTab("Calculations");
        EXPECT_EQ(text(f().edAddSub), visit.result);
    }
}

// --- The fly-in -------------------------------------------------------------------------------

// What the tab area looked like at one moment of a fly-in.
struct Sighting {
    // Stays false if the timer's callback never ran, which would leave the other fields at their
    // defaults and prove nothing.
    bool seen = false;
    const QGraphicsItem* carrier = nullptr;
    bool perspective = false;
    // Starts at -1 because 0 is a real reading: the box before its prefill.
    double startYear = -1;
};

Sighting Look(Form& f) {
    Sighting s;
    s.seen = true;
    s.carrier = f.ControlRootItem->parentItem();
    // A transform that only moves, scales, turns or shears is affine; a tilt in perspective is
    // not.
    s.perspective = !f.ControlRootItem->sceneTransform().isAffine();
    s.startYear = f.sbStartYr->value();
    return s;
}

TEST_F(PresentationTest, WithAnimateOnTheFlyInRunsFirstThenTheTabWork) {
    setAnimate(true);
    const QTransform before = f().ControlRootItem->sceneTransform();
    Sighting during;
    // Due a quarter of the way in, at 75 of 300 ms. showTab() does not return until the fly-in
    // ends, so this callback can run only inside the event loop that the fly-in itself keeps
    // going.
    QTimer::singleShot(kShortFlyIn / 4, window.get(), [&] { during = Look(f()); });
    QElapsedTimer clock;
    clock.start();
    showTab("Range Calcs");
    // The 20 ms allow for timers that fire a little early.
    EXPECT_GE(clock.elapsed(), kShortFlyIn - 20);
    ASSERT_TRUE(during.seen) << "the event loop ran during the fly-in";
    EXPECT_NE(during.carrier, nullptr) << "the tab area was carried by a layer";
    EXPECT_TRUE(during.perspective) << "tilted in perspective";
    EXPECT_EQ(during.startYear, 0) << "the prefill waits for the fly-in";
    EXPECT_EQ(f().sbStartYr->value(), 2013);
    EXPECT_EQ(f().ControlRootItem->parentItem(), nullptr);
    // Compared exactly, so the area has to be put back and not merely close to its place.
    EXPECT_EQ(f().ControlRootItem->sceneTransform(), before);
    // The one item left is the tab area itself.
    EXPECT_EQ(tabAreaScene()->items().size(), 1) << "the layer is gone";
}

TEST_F(PresentationTest, WithAnimateOffTheTabWorkRunsAtOnce) {
    setAnimate(false);
    bool loopRan = false;
    // A timer of 0 ms fires as soon as an event loop runs, so a flag still false shows that the
    // tab change never entered one.
    QTimer::singleShot(0, window.get(), [&] { loopRan = true; });
    showTab("Range Calcs");
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(f().sbStartYr->value(), 2013);
}

TEST_F(PresentationTest, ATabChangeDuringAFlyInNestsASecondOneAndLeavesTheTabAreaInPlace) {
    setAnimate(true);
    const QTransform before = f().ControlRootItem->sceneTransform();
    Sighting outer, inner;
    double startYearAfterInner = -1;
    // Runs inside the outer fly-in. The tab change made here blocks this callback until the inner
    // fly-in is over, and only then does the outer one go on.
    QTimer::singleShot(kShortFlyIn / 4, window.get(), [&] {
        outer = Look(f());
        QTimer::singleShot(kShortFlyIn / 4, window.get(), [&] { inner = Look(f()); });
        showTab("Range Calcs");
        // Read after the inner change returned but before the outer one has, which shows that the
        // inner tab work does not wait for the outer fly-in.
        startYearAfterInner = f().sbStartYr->value();
    });
    showTab("Dates");
    ASSERT_TRUE(outer.seen && inner.seen);
    EXPECT_NE(outer.carrier, nullptr);
    EXPECT_NE(inner.carrier, nullptr);
    EXPECT_NE(inner.carrier, outer.carrier) << "the inner fly-in carries the tab area in its own layer";
    EXPECT_EQ(inner.startYear, 0);
    EXPECT_EQ(startYearAfterInner, 2013) << "the inner tab work runs when the inner fly-in ends";
    EXPECT_EQ(f().ControlRootItem->parentItem(), nullptr);
    EXPECT_EQ(f().ControlRootItem->sceneTransform(), before);
    // Checked after both fly-ins: neither may leave the item cached, carried by a layer or moved.
    EXPECT_EQ(f().ControlRootItem->cacheMode(), QGraphicsItem::NoCache);
    EXPECT_EQ(tabAreaScene()->items().size(), 1);
}

TEST_F(PresentationTest, AnErrorDuringAFlyInIsShownWhenItsOwnEventEnds) {
    setAnimate(true);
    std::vector<std::u16string> shownAtOnce;
    bool laterEventAbandoned = true;
    QTimer::singleShot(kShortFlyIn / 4, window.get(), [&] {
        services::RunHandler([] { throw DateError(u"Invalid argument to date encode"); });
        // Copied while the fly-in still runs, to prove that the message did not wait for the tab
        // change to end.
        shownAtOnce = shown;
        // A later event's pass is not abandoned by the earlier event's error.
        services::RunHandler([&] {
            // The flag starts true and is cleared only if this call returns normally, so an error
            // carried over from the handler above would leave it set.
            services::Propagate();
            laterEventAbandoned = false;
        });
    });
    showTab("Dates");
    EXPECT_EQ(shownAtOnce, std::vector<std::u16string>{u"Invalid argument to date encode."});
    EXPECT_FALSE(laterEventAbandoned);
    EXPECT_EQ(shown.size(), 1u) << "shown once";
    // The error was expected, and TearDown() accepts none.
    shown.clear();
}

TEST(FlyInEasing, IsTheBackInOutEquationWithItsOvershoot) {
    const double s = 2.5949095f;  // 1.70158 × 1.525 in single precision
    // The reference curve, in two halves that meet at 0.5. At fraction 0.24, u is 0.48 and the
    // result is 0.1152 × (1.7256 − 2.5949) ≈ −0.1001, which is −36.05° of a full turn.
    const auto penner = [s](double fraction) {
        const double u = 2 * fraction;
        if (u < 1) return 0.5 * u * u * ((s + 1) * u - s);
        const double v = u - 2;
        return 0.5 * (v * v * ((s + 1) * v + s) + 2);
    };
    const QEasingCurve easing = app::FlyInTurnEasing();
    // The points include both ends, the meeting of the halves and the neighbourhood of both
    // overshoots.
    for (double fraction : {0.0, 0.1, 0.24, 0.4, 0.5, 0.6, 0.76, 0.9, 1.0}) {
        EXPECT_NEAR(easing.valueForProgress(fraction), penner(fraction), 1e-6) << fraction;
    }
    // The turn tilts back to about −36° at 0.48 s and overshoots to about 396° at 1.52 s.
    EXPECT_NEAR(360 * easing.valueForProgress(0.24), -36.05, 0.01);
    EXPECT_NEAR(360 * easing.valueForProgress(0.76), 396.05, 0.01);
}

TEST(FlyInLayer, ProjectsDepthAndTurnAboutTheAreasCentre) {
    const QRectF area(0, 0, 400, 300);
    const QPointF centre = area.center();
    app::FlyInLayer layer(area);
    EXPECT_TRUE(layer.transform().isIdentity()) << "depth 0, no turn: pixel for pixel";

    layer.setDepth(500);
    // The eye is 150 / 0.4142 ≈ 362 away. At depth 500 lengths shrink to 362 / 862 ≈ 0.42, so the
    // corner at (0, 0) moves to about (116, 87) while the centre stays.
    const double eye = 150 / std::tan(M_PI / 8);  // 45° field of view over the area's height
    const double shrink = eye / (eye + 500);
    const QPointF corner = layer.transform().map(QPointF(0, 0));
    EXPECT_NEAR(layer.transform().map(centre).x(), centre.x(), 1e-3);
    EXPECT_NEAR(corner.x(), centre.x() - 200 * shrink, 1e-3);
    EXPECT_NEAR(corner.y(), centre.y() - 150 * shrink, 1e-3);

    // Depth goes back to 0 so that the turn is tested alone.
    layer.setDepth(0);
    layer.setTurn(180);
    // Half a turn takes (200, 0) to (200, 300). The x does not change, so the axis is the
    // horizontal line through the centre.
    const QPointF topMiddle = layer.transform().map(QPointF(200, 0));
    EXPECT_NEAR(topMiddle.x(), 200, 1e-3);
    EXPECT_NEAR(topMiddle.y(), 300, 1e-3) << "half a turn shows it upside down";

    layer.setTurn(-36);
    const QTransform t = layer.transform();
    // In perspective the edge farther from the eye is drawn shorter, so comparing the two widths
    // tells which way the area leans.
    const double topWidth = t.map(QPointF(400, 0)).x() - t.map(QPointF(0, 0)).x();
    const double bottomWidth = t.map(QPointF(400, 300)).x() - t.map(QPointF(0, 300)).x();
    EXPECT_LT(topWidth, bottomWidth) << "a negative angle tilts the top away";
}

// --- The about panel --------------------------------------------------------------------------

TEST_F(PresentationTest, SwitchingAnimateOffStopsBothItemsFacingFront) {
    setAnimate(true);
    // Leaves time for the delayed start, so that there is a running animation to stop.
    QTest::qWait(250);
    ASSERT_EQ(f().FloatAnimation1->state(), QAbstractAnimation::Running);
    setAnimate(false);
    for (QVariantAnimation* a : {f().FloatAnimation1, f().FloatAnimation2}) {
        EXPECT_EQ(a->state(), QAbstractAnimation::Stopped);
    }
    // They stop at a whole turn, 360, which looks the same as 0.
    EXPECT_EQ(app::Turn(*f().T3D), 360);
    EXPECT_EQ(app::Turn(*f().Image3D1), 360);
    // Away from the front the turn would shift this corner sideways, so its x matches the item's
    // position only when the logo faces front.
    const QPointF logoCorner = f().Image3D1->mapToParent(QPointF(0, 0));
    EXPECT_NEAR(logoCorner.x(), f().Image3D1->pos().x(), 1e-6) << "the logo faces front";
}

TEST_F(PresentationTest, SwitchingAnimateOnTurnsBothAgainAfterTheDelay) {
    // Switching off first leaves both at 360, so a start value of 0 below has to come from the new
    // start.
    setAnimate(false);
    setAnimate(true);
    EXPECT_EQ(f().FloatAnimation1->state(), QAbstractAnimation::Stopped) << "waits for its delay";
    EXPECT_EQ(f().FloatAnimation1->startValue().toDouble(), 0) << "the text turns again, from front";
    EXPECT_EQ(f().FloatAnimation2->startValue().toDouble(), 0);
    QTest::qWait(400);
    for (QVariantAnimation* a : {f().FloatAnimation1, f().FloatAnimation2}) {
        EXPECT_EQ(a->state(), QAbstractAnimation::Running);
    }
    // Whole turns are taken off first, because 360 would look like the front; more than 1° left
    // over means it has really moved.
    EXPECT_GT(std::fmod(app::Turn(*f().T3D), 360), 1) << "the text has turned";
    EXPECT_GT(std::fmod(app::Turn(*f().Image3D1), 360), 1);
}

TEST_F(PresentationTest, SwitchingOffDuringTheDelayCancelsTheStart) {
    setAnimate(false);
    setAnimate(true);
    setAnimate(false);
    // The same wait after which SwitchingAnimateOffStopsBothItemsFacingFront finds the animation
    // running, so a start still pending would show up here.
    QTest::qWait(250);
    EXPECT_EQ(f().FloatAnimation1->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(f().FloatAnimation2->state(), QAbstractAnimation::Stopped);
}

// --- The links --------------------------------------------------------------------------------

TEST_F(PresentationTest, HomeAndEmailHandTheirAddressesToTheDesktop) {
    f().Button2->click();
    f().Button3->click();
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("https://quillory.example.com/"),
                                            QStringLiteral("mailto:brindlewick@example.com?Subject=Quillory")}));
}

// A link that no program took is told in the status bar, in the clock's place, for a few
// seconds, with the address to copy; one that was taken says nothing.
TEST_F(PresentationTest, ALinkThatNoProgramTookIsToldInTheStatusBarForAFewSeconds) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(window->minimumWidth(), window->height());  // the least room for the notice
    const struct {
        // A pointer to member lets the table name a button without a form; it is applied to the
        // form at the click.
        QPushButton* Form::*button;
        bool taken;
        // The mail case expects the bare address: the scheme and the subject of the link are not
        // part of what the user copies.
        const char* address;  // shown in the notice; nullptr: no notice
    } cases[] = {
        {&Form::Button2, false, "https://quillory.example.com/"},
        {&Form::Button3, false, "brindlewick@example.com"},
        {&Form::Button2, true, nullptr},
        {&Form::Button3, true, nullptr},
    };
    controls::StatusNotice* notice = f().lblLinkNotice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address ? c.address : "taken");
        // The opener reads this at the click, so it has to be set first.
        desktopTakesLinks = c.taken;
        (f().*c.button)->click();
        EXPECT_EQ(notice->isVisible(), c.address != nullptr);
        EXPECT_EQ(f().lblDateTime->isVisible(), c.address == nullptr) << "the notice stands in the clock's place";
        if (!c.address) continue;
        EXPECT_TRUE(notice->text().contains(QString::fromLatin1(c.address))) << notice->text().toStdString();
        EXPECT_TRUE(notice->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QApplication::processEvents();  // the status bar's layout
        EXPECT_GE(f().TextScale->width(), f().TextScale->minimumWidth()) << "the scale keeps its room";
        EXPECT_TRUE(f().StatusBar1->rect().contains(f().TextScale->geometry()));
        EXPECT_TRUE(notice->timer()->isActive());
        EXPECT_GE(notice->timer()->interval(), 3000);
        EXPECT_LE(notice->timer()->interval(), 15000);
        // Setting the interval of a running timer starts it afresh with the new one, so the notice
        // goes after 20 ms. Waiting for that also keeps it from still showing in the next case.
        notice->timer()->setInterval(20);  // the few seconds, shortened
        EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 1000));
        EXPECT_TRUE(f().lblDateTime->isVisible()) << "the clock is back";
    }
}

// The about panel's home page is the one that software centres show from the metainfo.
TEST_F(PresentationTest, TheHomePageIsTheMetainfosHomepage) {
    // The source directory is fixed when the test is built, so the path does not depend on where
    // the test is run.
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../dist/com.example.Quillory.metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString homepage;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("url") &&
            xml.attributes().value(QStringLiteral("type")) == QStringLiteral("homepage")) {
            // Reads on to the closing tag. If several elements matched, the last would be kept.
            homepage = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so this check tells a finished document from a
    // broken one.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    f().Button2->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], homepage);
}

}  // namespace
