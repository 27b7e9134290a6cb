// The about panel: the pictures of each step of a turn, the repaints they cause, and the panel's
// clock, which turns the items only while the panel can be seen.
#include "app/presentation/about_panel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/presentation/fly_in.h"
#include "app/presentation/animate.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;
using app::TurnFrames;

namespace {

constexpr int kHalfTurn = TurnFrames::kPerTurn / 2;

TEST(TurnFrames, AnAngleShowsTheNearestStep) {
    const double step = 360.0 / TurnFrames::kPerTurn;
    const struct {
        double degrees;
        int step;
        const char* why;
    } cases[] = {
        {0, 0, "facing front"},
        {0.49 * step, 0, "below half a step"},
        {0.51 * step, 1, "above half a step"},
        {step, 1, "one step"},
        {360 - 0.4 * step, 0, "just short of a whole turn shows the front again"},
        {360, 0, "a stopped item"},
        {720 + step, 1, "whole turns do not count"},
        {-step, TurnFrames::kPerTurn - 1, "backwards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TurnFrames::StepOf(c.degrees), c.step);
    }
}

struct AboutPanelTest : FixedClockWindowTest {
    void SetUp() override {
        app::SetFlyInDuration(100);
        FixedClockWindowTest::SetUp();
    }
    void TearDown() override {
        FixedClockWindowTest::TearDown();
        app::SetFlyInDuration(2000);
    }
    app::TurningItem& text() { return dynamic_cast<app::TurningItem&>(*f().T3D); }
    app::TurningItem& logo() { return dynamic_cast<app::TurningItem&>(*f().Image3D1); }

    // A step's picture drawn with the item's origin at (50, 50) of a transparent image.
    static QImage Picture(app::TurningItem& item, int step) {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(50, 50);
        item.frames().paint(painter, step);
        return image;
    }
    // The largest difference of any channel of any pixel.
    static int Difference(const QImage& a, const QImage& b) {
        int most = a.size() == b.size() ? 0 : 255;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                    most = std::max(most, std::abs(d));
                }
            }
        }
        return most;
    }
    static int Opaque(const QImage& image, const QRect& within) {
        int count = 0;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
        }
        return count;
    }

    // Counts the repaints of the panel.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;

    // Shows the panel, painted, with both items facing front and counting from 0.
    void showSettingsTab() {
        f().cbAnimate->setChecked(false);  // no fly-in; the items stand at 360
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        f().VP->viewport()->installEventFilter(&counter);
        f().TabControl1->setCurrentWidget(f().TabItem7);
        QTRY_VERIFY(counter.paints > 0);
        QTest::qWait(50);
        counter.paints = 0;
    }
    void turnBoth(double degrees) {
        app::SetTurn(*f().T3D, degrees);
        app::SetTurn(*f().Image3D1, degrees);
        QTest::qWait(5);  // the repaint travels through two scenes
    }
    void animate(bool on) {
        f().cbAnimate->setChecked(on);
        QTest::qWait(250);  // past the delay, and a few frames
    }
    // The animations start after their delay, and the panel's clock takes them over (pauses
    // them) once the window is shown; on a busy machine that can take longer than the delay.
    void waitForTakeOver() {
        (void)QTest::qWaitFor([this] {
            return f().FloatAnimation1->state() == QAbstractAnimation::Paused &&
                   f().FloatAnimation2->state() == QAbstractAnimation::Paused;
        }, 5000);
    }
    void expectStill(const char* why) {
        SCOPED_TRACE(why);
        QSignalSpy text(f().FloatAnimation1, &QVariantAnimation::valueChanged);
        QSignalSpy logo(f().FloatAnimation2, &QVariantAnimation::valueChanged);
        QTest::qWait(200);
        EXPECT_EQ(text.count(), 0);
        EXPECT_EQ(logo.count(), 0);
        EXPECT_EQ(f().FloatAnimation1->state(), QAbstractAnimation::Paused);
        EXPECT_EQ(f().FloatAnimation2->state(), QAbstractAnimation::Paused);
    }
};

// --- The pictures -----------------------------------------------------------------------------

TEST_F(AboutPanelTest, TheLogoFacesFrontAtFirstAndShowsItsMirrorHalfwayRound) {
    const QImage face = f().Image3D1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect where(50, 50, face.width(), face.height());
    // Within rounding: the turn is computed in single precision.
    EXPECT_LE(Difference(Picture(logo(), 0).copy(where), face), 2);
    EXPECT_LE(Difference(Picture(logo(), kHalfTurn).copy(where), face.mirrored(true, false)), 2);
    const int edgeOn = Opaque(Picture(logo(), TurnFrames::kPerTurn / 4), QRect(0, 0, 300, 200));
    EXPECT_LT(edgeOn, face.height() * 10) << "a quarter turn shows the logo edge on";
}

TEST_F(AboutPanelTest, TheTextShowsItsMidnightBlueEdgeOnlyWhenTurned) {
    const auto blue = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(25, 25, 112);
        }
        return count;
    };
    EXPECT_EQ(blue(Picture(text(), 0)), 0) << "facing front, the face hides the edge";
    EXPECT_GT(blue(Picture(text(), TurnFrames::kPerTurn / 10)), 20);
    EXPECT_GT(blue(Picture(text(), kHalfTurn + TurnFrames::kPerTurn / 10)), 20) << "and from behind";
}

// The picture of each step is made within the area the item repaints for it: a ring of
// transparent pixels just inside that area shows that nothing was cut off.
TEST_F(AboutPanelTest, EveryPictureLiesWithinItsArea) {
    for (app::TurningItem* item : {&text(), &logo()}) {
        for (int step = 0; step < TurnFrames::kPerTurn; ++step) {
            SCOPED_TRACE(step);
            const QImage picture = Picture(*item, step);
            const QRect area = item->frames().area(step).toRect().translated(50, 50);
            ASSERT_TRUE(QRect(0, 0, 300, 200).contains(area));
            const int inside = Opaque(picture, area.adjusted(1, 1, -1, -1));
            EXPECT_GT(inside, 0);
            EXPECT_EQ(Opaque(picture, area) - inside, 0) << "drawn up to the area's edge";
        }
    }
}

// --- Repaints ---------------------------------------------------------------------------------

TEST_F(AboutPanelTest, ThePanelRepaintsOnlyWhenAPictureChangesAndOnlyWhenSeen) {
    showSettingsTab();
    turnBoth(0);  // from 360: the same picture
    EXPECT_EQ(counter.paints, 0);

    const double step = 360.0 / TurnFrames::kPerTurn;
    for (int quarter = 0; quarter <= 8; ++quarter) turnBoth(step / 8 + quarter * step / 4);
    EXPECT_EQ(counter.paints, 2) << "nine small moves, two new pictures";

    f().TabControl1->setCurrentWidget(f().TabItem1);
    QTest::qWait(20);
    counter.paints = 0;
    for (int steps = 2; steps <= 6; ++steps) turnBoth(steps * step);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(app::Turn(*f().T3D), 6 * step) << "the angle is kept all the same";
    f().TabControl1->setCurrentWidget(f().TabItem7);
    QTRY_VERIFY(counter.paints > 0);  // shown again, with the angle it has now
}

// --- The panel's clock ------------------------------------------------------------------------

TEST_F(AboutPanelTest, TheClockTurnsTheItemsOnlyWhileThePanelCanBeSeen) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    waitForTakeOver();
    expectStill("the first tab showing");

    f().TabControl1->setCurrentWidget(f().TabItem7);  // returns after the fly-in
    const double before = app::Turn(*f().Image3D1);
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(300);
    const double turned = std::fmod(app::Turn(*f().Image3D1) - before + 360, 360);
    EXPECT_GT(turned, 0) << "the panel turns while it can be seen";
    EXPECT_LE(turned, 0.18 * static_cast<double>(elapsed.elapsed()) + 360.0 / TurnFrames::kPerTurn)
        << "at 180° a second, by one clock only";

    window->showMinimized();
    QTest::qWait(100);
    expectStill("minimised");
    window->showNormal();
    QTest::qWait(150);
    EXPECT_NE(app::Turn(*f().Image3D1), before) << "turning again";
}

TEST_F(AboutPanelTest, SwitchingStillWorksAsBeforeOnceTheClockHasTakenOver) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    waitForTakeOver();
    ASSERT_EQ(f().FloatAnimation2->state(), QAbstractAnimation::Paused);

    const int time = f().FloatAnimation2->currentTime();
    app::SwitchAboutAnimations(f(), true);  // on already: nothing restarts
    QTest::qWait(250);
    EXPECT_EQ(f().FloatAnimation2->state(), QAbstractAnimation::Paused);
    EXPECT_EQ(f().FloatAnimation2->currentTime(), time);
    animate(false);
    for (QVariantAnimation* a : {f().FloatAnimation1, f().FloatAnimation2}) {
        EXPECT_EQ(a->state(), QAbstractAnimation::Stopped);
    }
    EXPECT_EQ(app::Turn(*f().T3D), 360);
    EXPECT_EQ(app::Turn(*f().Image3D1), 360);

    animate(true);
    waitForTakeOver();
    for (QVariantAnimation* a : {f().FloatAnimation1, f().FloatAnimation2}) {
        EXPECT_EQ(a->state(), QAbstractAnimation::Paused) << "taken over again, and still unseen";
        EXPECT_EQ(a->startValue().toDouble(), 0);
        EXPECT_EQ(a->endValue().toDouble(), 360);
        EXPECT_EQ(a->duration(), 2000);
        EXPECT_EQ(a->loopCount(), -1);
        EXPECT_EQ(a->easingCurve().type(), QEasingCurve::Linear);
    }
}

}  // namespace
