// The window's default error display: one modal message box with one button, the message with
// its "." rule, shown once at the outermost handler even when the error arose in a handler that
// a program change of a control ran.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "datetime/errors.h"
#include "services/event_relay.h"

using namespace quillory;
using app::Form;

namespace {

struct ShownBox {
    QString title, text;
    int buttons = 0;
};

struct ErrorDisplayTest : ::testing::Test {
    std::unique_ptr<MainWindow> window;
    std::vector<ShownBox> boxes;
    QTimer watcher;

    void SetUp() override {
        SetClockSource(FixedNow);
        window = std::make_unique<MainWindow>();  // with the default display
        // Reads and closes each modal box as soon as the nested event loop runs.
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxes.push_back({box->windowTitle(), box->text(), static_cast<int>(box->buttons().size())});
            box->accept();
        });
        watcher.start();
    }
    void TearDown() override {
        watcher.stop();
        window.reset();
        SetClockSource(nullptr);
    }
    Form& f() { return window->form(); }
};

}  // namespace

TEST_F(ErrorDisplayTest, ShowsTheMessageInAModalBoxWithOneButton) {
    const struct {
        const char16_t* raised;
        const char* shown;
    } cases[] = {
        {u"Invalid argument to date encode", "Invalid argument to date encode."},
        {u"''1x'' is not a valid integer value", "''1x'' is not a valid integer value."},
        {u"already ends in a full stop.", "already ends in a full stop."},
        {u"ends in a blank ", "ends in a blank "},
    };
    for (const auto& c : cases) {
        boxes.clear();
        services::RunHandler([&] { throw ConversionError(c.raised); });
        ASSERT_EQ(boxes.size(), 1u) << c.shown;
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(boxes[0].buttons, 1);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Quillory"));
    }
}

TEST_F(ErrorDisplayTest, AnInputCheckMessageIsShownAsItStands) {
    services::RunHandler([] { services::ShowMessage(u"Nothing was changed"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Nothing was changed"));
}

// A program change runs the control's handlers nested; their error abandons the pass that made
// the change and reaches the display once, from the outermost handler.
TEST_F(ErrorDisplayTest, AnErrorOfANestedHandlerAbandonsTheOuterPass) {
    const struct {
        const char* control;
        QMetaObject::Connection (*connectTo)(Form&, std::function<void()>);
        void (*change)(Form&);
    } cases[] = {
        {"month calendar",
         [](Form& f, std::function<void()> h) {
             return QObject::connect(f.Calendar2, &controls::MonthCalendar::valueChanged, h);
         },
         [](Form& f) { f.Calendar2->setDate(ComposeDate(2020, 1, 1)); }},
        {"spin box",
         [](Form& f, std::function<void()> h) {
             return QObject::connect(f.sbsaDay, &controls::SpinBox::valueChanged, h);
         },
         [](Form& f) { f.sbsaDay->setValue(3); }},
        {"number box value",
         [](Form& f, std::function<void()> h) {
             return QObject::connect(f.HrEnd, &controls::NumberBox::valueChanged, h);
         },
         [](Form& f) { f.HrEnd->setValue(9); }},
        {"number box text",
         [](Form& f, std::function<void()> h) {
             return QObject::connect(f.HrEnd, &controls::NumberBox::valueChanged, h);
         },
         [](Form& f) { f.HrEnd->setText(QStringLiteral("17")); }},
        {"track bar",
         [](Form& f, std::function<void()> h) {
             return QObject::connect(f.ScaleTrack, &controls::TrackBar::valueChanged, h);
         },
         [](Form& f) { f.ScaleTrack->setValue(1.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        boxes.clear();
        const QMetaObject::Connection nested = c.connectTo(
            f(), [] { services::RunHandler([] { throw ConversionError(u"Invalid argument to time encode"); }); });
        bool passedOn = false;
        services::RunHandler([&] {
            c.change(f());
            passedOn = true;  // must not be reached
        });
        QObject::disconnect(nested);
        EXPECT_FALSE(passedOn);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid argument to time encode."));
        EXPECT_EQ(services::Depth(), 0);
    }
}
