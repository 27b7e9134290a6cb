#pragma once
// A real main window under a clock that reads what the test says (by default 5 February 2013,
// 10:30:15.250) and the user's locale, with the messages it shows collected instead of boxed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "datetime/clock.h"
#include "services/user_locale.h"

namespace quillory {

inline LocalClockReading FixedNow() { return {2013, 2, 5, 10, 30, 15, 250}; }

struct FixedClockWindowTest : ::testing::Test {
    // What the clock reads; a test may move it.
    static inline LocalClockReading clockReading;
    std::vector<std::u16string> shown;
    std::unique_ptr<MainWindow> window;

    void SetUp() override { openWindow(FixedNow()); }
    void openWindow(LocalClockReading now) {
        clockReading = now;
        SetClockSource([] { return clockReading; });
        services::InstallUserLocale();
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    }
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    app::Form& f() { return window->form(); }

    // Shows the window as the active one, as keyboard tests need it.
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // Gives a control the keyboard focus; one of the embedded tab area through its view.
    void focusOn(QWidget* w) {
        if (f().ControlRoot->isAncestorOf(w)) f().ScaleRoot->setFocus(Qt::TabFocusReason);
        w->setFocus(Qt::TabFocusReason);
    }
    // The widget with the keyboard focus, inside the embedded tab area too.
    QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        return w == f().ScaleRoot ? f().ControlRoot->focusWidget() : w;
    }
};

}  // namespace quillory
