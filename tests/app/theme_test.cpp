// The theme through the real window: "System", "Light" or "Dark" chosen on the Settings tab,
// applied to the whole program, kept in a section of its own in the settings file (the section
// "Settings" written as before), and "System" following the desktop's dark preference.
#include "app/presentation/theme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>

#include "app/presentation/deferred_icons.h"
#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "services/settings_path.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;
using app::Form;
using app::Theme;

namespace {

struct ThemeTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
        SetClockSource(FixedNow);
        qunsetenv("GTK_THEME");
    }
    void TearDown() override {
        window.reset();
        qunsetenv("GTK_THEME");
        app::ApplyTheme(Theme::System, services::ColorScheme::Unknown);
        SetClockSource(nullptr);
    }
    Form& open() {
        window = std::make_unique<MainWindow>([](const std::u16string&) {});
        return window->form();
    }
    void closeWindow() {
        window->close();
        window.reset();
    }
    QByteArray load() const {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    // As the user picks an entry of the list.
    void choose(Theme theme) {
        const int index = static_cast<int>(theme);
        window->form().cbTheme->setCurrentIndex(index);
        Q_EMIT window->form().cbTheme->activated(index);
        QApplication::processEvents();
    }
    static bool darkNow() { return app::IsDark(QApplication::palette()); }
};

}  // namespace

TEST_F(ThemeTest, TheListOffersTheThreeThemesAndStartsAtSystem) {
    Form& f = open();
    ASSERT_EQ(f.cbTheme->count(), 3);
    EXPECT_EQ(f.cbTheme->itemText(0), QStringLiteral("System"));
    EXPECT_EQ(f.cbTheme->itemText(1), QStringLiteral("Light"));
    EXPECT_EQ(f.cbTheme->itemText(2), QStringLiteral("Dark"));
    EXPECT_EQ(f.cbTheme->currentIndex(), 0);
    EXPECT_EQ(f.lblTheme->text(), QStringLiteral("Theme:"));
    EXPECT_FALSE(darkNow()) << "the offscreen platform's palette is light";
}

TEST_F(ThemeTest, DarkAndLightAreFusionPalettesOfTheirKind) {
    open();
    for (const Theme theme : {Theme::Dark, Theme::Light, Theme::Dark, Theme::System}) {
        SCOPED_TRACE(app::ThemeName(theme).toStdString());
        choose(theme);
        EXPECT_EQ(darkNow(), theme == Theme::Dark);
        if (theme != Theme::System) {
            EXPECT_EQ(app::StyleName(QApplication::style()), QStringLiteral("fusion"));
        }
        EXPECT_EQ(app::IsDark(window->form().edFirst->palette()), theme == Theme::Dark) << "the controls follow";
    }
}

// Only a new section is added to the file; a file that never held a theme gets none while it is
// "System"; the choice comes back at the next start.
TEST_F(ThemeTest, TheThemeIsKeptInASectionOfItsOwn) {
    open();
    closeWindow();
    const QByteArray before = load();
    ASSERT_TRUE(before.startsWith("[Settings]")) << before.toStdString();
    EXPECT_FALSE(before.contains("Appearance")) << "System, never chosen, writes nothing";

    open();
    choose(Theme::Dark);
    closeWindow();
    const QByteArray after = load();
    ASSERT_TRUE(after.startsWith(before)) << "the section Settings stays as it was:\n" << after.toStdString();
    EXPECT_EQ(after.mid(before.size()).trimmed(), QByteArray("[Appearance]\nTheme=Dark")) << after.toStdString();

    Form& f = open();
    EXPECT_EQ(f.cbTheme->currentText(), QStringLiteral("Dark"));
    EXPECT_TRUE(darkNow()) << "applied at start";
    choose(Theme::System);
    closeWindow();
    EXPECT_TRUE(load().contains("[Appearance]\nTheme=System")) << "a key the file holds follows the choice";
}

TEST_F(ThemeTest, AnUnknownThemeInTheFileIsSystem) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[Appearance]\nTheme=Purple\n");
    out.close();
    EXPECT_EQ(open().cbTheme->currentText(), QStringLiteral("System"));
    EXPECT_FALSE(darkNow());
}

// GTK_THEME names the desktop's theme for this session; a dark one makes "System" dark where the
// platform's own palette is light. "Light" stays light.
TEST_F(ThemeTest, SystemFollowsADarkDesktop) {
    const struct {
        const char* gtkTheme;
        Theme theme;
        bool dark;
    } cases[] = {
        {"Adwaita:dark", Theme::System, true},
        {"Adwaita", Theme::System, false},
        {"Adwaita:dark", Theme::Light, false},
        {"Adwaita", Theme::Dark, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gtkTheme) + ", " + app::ThemeName(c.theme).toStdString());
        qputenv("GTK_THEME", c.gtkTheme);
        open();
        choose(c.theme);
        EXPECT_EQ(darkNow(), c.dark);
        window.reset();
    }
}
