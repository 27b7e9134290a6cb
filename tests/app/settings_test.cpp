// The settings file through a real window: what start-up restores and applies, what closing the
// window saves, and the readings of missing, odd and broken files.
#include "app/window/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "tests/app/scratch_settings_window.h"
#include "datetime/clock.h"
#include "services/settings_path.h"
#include "tests/services/file_test_support.h"

using namespace quillory;
using app::Form;

// Makes a failed comparison print file contents as text. It stays at global scope, QByteArray's
// own namespace, because gtest finds it by argument-dependent lookup.
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

namespace {

// The usual course of a test is Store() to lay down the file, Open() to restore from it, changes
// to the form, Close() to save, and Load() to compare the bytes. Store() and Load() follow the
// fixture's path, so a test that changes path must also renew the settings file override.
struct SettingsTest : ScratchSettingsWindowTest {
    void SetUp() override {
        // A fatal failure inside the base SetUp() only returns from that function; this wrapper
        // makes it stop here as well. The clock is set afterwards and given back by the base
        // TearDown().
        ASSERT_NO_FATAL_FAILURE(ScratchSettingsWindowTest::SetUp());
        SetClockSource(FixedNow);
    }
    // The assertion ends only this helper, so a test goes on after a failed write, though it is
    // already marked as failed.
    void Store(const QByteArray& bytes) { ASSERT_TRUE(tests::Store(path, bytes)); }
    QByteArray Load() const { return tests::Load(path); }
    // The form belongs to the window, so the reference dies with it. Opening again builds the new
    // window before the old one is destroyed, which is why tests that reopen call window.reset()
    // first.
    Form& Open() {
        openWindow();
        return window->form();
    }
    // Closing the window saves the settings.
    void Close() { window->close(); }
    // The custom format is kept as the text of the combo box's own entry, not in the
    // ceCustomFormat edit, so this is where a restored format shows.
    QString CustomEntry() { return window->form().cbDateFormat->itemText(kCustomFormatIndex); }
};

// The offscreen platform's primary screen is 800 x 800 and the window's outer size 580 x 635,
// so the centred position is ((800 - 580) / 2, (800 - 635) / 2) = (110, 82): 82.5 truncated.
constexpr int kCentredLeft = 110;
constexpr int kCentredTop = 82;

}  // namespace

// The last row is the telling one: 600 - 675 = -75, and integer division gives -37, whereas an
// arithmetic shift or a floor would give -38. Positive differences cannot tell these apart: 1366 -
// 597 = 769 gives 384 either way.
TEST(CentredPosition, HalvesTruncateTowardZero) {
    const struct {
        QSize screen, window;
        QPoint expected;
        const char* why;
    } cases[] = {
        {{1920, 1080}, {596, 674}, {662, 203}, "a common screen"},
        {{1366, 768}, {596, 674}, {385, 47}, "a small laptop screen"},
        {{1366, 768}, {597, 674}, {384, 47}, "an odd difference loses its half pixel"},
        {{800, 600}, {580, 675}, {110, -37}, "a screen lower than the window: -37, not -38"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::CentredPosition(c.screen, c.window), c.expected) << c.why;
}

// Checks the calendars as well as the controls, since restoring a check box or a combo index is
// not enough: the value must also reach both calendars.
TEST_F(SettingsTest, FirstRunRestoresTheDefaultsAndAppliesThem) {
    Form& f = Open();
    // Fatal checks of the two sizes that kCentredLeft and kCentredTop are worked out from; with
    // other sizes the position below would fail for a reason unrelated to the settings.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    ASSERT_EQ(window->frameGeometry().size(), QSize(580, 635));
    EXPECT_EQ(window->pos(), QPoint(kCentredLeft, kCentredTop));
    EXPECT_FALSE(f.cbweekNumbers->isChecked());
    EXPECT_FALSE(f.Calendar1->weekNumbersShown());
    EXPECT_FALSE(f.Calendar2->weekNumbersShown());
    EXPECT_EQ(f.ceDayofWeek->currentIndex(), 1);
    EXPECT_EQ(f.Calendar1->firstDayOfWeek(), Qt::Monday);  // not the locale's Sunday
    EXPECT_EQ(f.Calendar2->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(f.cbDateFormat->currentIndex(), 3);
    EXPECT_TRUE(f.cbAnimate->isChecked());
    EXPECT_EQ(CustomEntry(), QStringLiteral("d/m/y"));
    // The restored format goes into the combo box entry only; the edit stays empty.
    EXPECT_TRUE(f.ceCustomFormat->text().isEmpty());
    EXPECT_FALSE(QFile::exists(path));  // reading creates no file
    EXPECT_TRUE(shown.empty());
}

// Values are chosen to differ from the defaults, so a key that is ignored shows up. Both
// hexadecimal spellings are read: 0x1F is 31 and $20 is 32, and as Left is x and Top is y the
// position is (32, 31). The custom format's bytes C3 A9 are UTF-8 for é.
TEST_F(SettingsTest, RestoresEveryKeyAndAppliesItToTheCalendars) {
    Store("[Settings]\nTop=0x1F\nLeft=$20\nWeekNumbers=2\nFirstDayOfWeek=7\nDateFormat=9\nAnimate=0\n"
          "CustomFormat=yyyy mmm d \xC3\xA9t\xC3\xA9\n");
    Form& f = Open();
    EXPECT_EQ(window->pos(), QPoint(32, 31));
    EXPECT_TRUE(f.cbweekNumbers->isChecked());
    EXPECT_TRUE(f.Calendar1->weekNumbersShown());
    EXPECT_TRUE(f.Calendar2->weekNumbersShown());
    EXPECT_EQ(f.ceDayofWeek->currentIndex(), 7);
    EXPECT_EQ(f.Calendar1->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(f.Calendar2->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(f.cbDateFormat->currentIndex(), 9);
    EXPECT_FALSE(f.cbAnimate->isChecked());
    EXPECT_EQ(CustomEntry(), QStringLiteral("yyyy mmm d \u00E9t\u00E9"));
    // The first refresh ran once, for the current year, after everything was restored.
    EXPECT_EQ(f.spYear->value(), 2013);
    EXPECT_TRUE(shown.empty());
}

// Each row writes a file with a single key, so every other setting takes its default and the check
// can look at that one effect.
TEST_F(SettingsTest, OddValuesGiveDefaultsOrASoundRecovery) {
    const struct {
        const char* line;
        // A plain function pointer, so the lambdas cannot capture; they get the fixture and the
        // form passed in instead.
        void (*check)(SettingsTest&, Form&);
        const char* why;
    } cases[] = {
        {"Top=12px", [](SettingsTest& t, Form&) { EXPECT_EQ(t.window->y(), kCentredTop); }, "not a number"},
        {"Top=-50",
         [](SettingsTest& t, Form&) {
             // The expected y is the height of a title bar in the window's style, which leaves
             // room for the bar above it. Left is absent from the file, so x stays centred: only
             // the coordinate at fault is corrected.
             EXPECT_EQ(t.window->y(), t.window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
             EXPECT_EQ(t.window->x(), kCentredLeft);
         },
         "a title bar above every screen is brought back onto the primary one"},
        {"Left=0x", [](SettingsTest& t, Form&) { EXPECT_EQ(t.window->x(), kCentredLeft); }, "hex without digits"},
        {"Left=0x7FFFFFFF",
         [](SettingsTest& t, Form&) {
             const QRect free = t.window->screen()->availableGeometry();
             // QRect::right() is left + width - 1, so the 1 is added back to get the true edge.
             // The window keeps 100 pixels on the screen: with a free area 800 wide starting at 0,
             // x is 799 + 1 - 100 = 700.
             EXPECT_EQ(t.window->x(), free.right() + 1 - 100);
         },
         "far out: brought back so that the title bar can be grabbed"},
        {"WeekNumbers=-1", [](SettingsTest&, Form& f) { EXPECT_TRUE(f.cbweekNumbers->isChecked()); },
         "any integer but 0 is true"},
        {"WeekNumbers=yes", [](SettingsTest&, Form& f) { EXPECT_FALSE(f.cbweekNumbers->isChecked()); },
         "not an integer: the default"},
        {"Animate=abc", [](SettingsTest&, Form& f) { EXPECT_TRUE(f.cbAnimate->isChecked()); },
         "not an integer: the default"},
        {"DateFormat=11", [](SettingsTest&, Form& f) { EXPECT_EQ(f.cbDateFormat->currentIndex(), 3); },
         "no such entry: the default"},
        {"DateFormat=-1", [](SettingsTest&, Form& f) { EXPECT_EQ(f.cbDateFormat->currentIndex(), 3); },
         "no such entry: the default"},
        {"DateFormat=10", [](SettingsTest&, Form& f) { EXPECT_EQ(f.cbDateFormat->currentIndex(), 10); },
         "the custom entry"},
        {"FirstDayOfWeek=0",
         [](SettingsTest&, Form& f) {
             EXPECT_EQ(f.ceDayofWeek->currentIndex(), 0);
             EXPECT_EQ(f.Calendar1->firstDayOfWeek(), Qt::Sunday);  // en_US
         },
         "the locale's first day"},
        {"FirstDayOfWeek=8",
         [](SettingsTest&, Form& f) {
             // Index -1 means that nothing is selected. A value of 8 has no entry and yet sets the
             // calendars to the locale's first day as 0 does, while 0x10, the next row, leaves
             // them untouched.
             EXPECT_EQ(f.ceDayofWeek->currentIndex(), -1);
             EXPECT_EQ(f.Calendar1->firstDayOfWeek(), Qt::Sunday);
             EXPECT_EQ(f.Calendar2->firstDayOfWeek(), Qt::Sunday);
         },
         "no entry, but the locale's first day"},
        {"FirstDayOfWeek=0x10",
         [](SettingsTest&, Form& f) {
             EXPECT_EQ(f.ceDayofWeek->currentIndex(), -1);
             EXPECT_EQ(f.Calendar1->firstDayOfWeek(), QLocale().firstDayOfWeek());  // as created
         },
         "no entry: the calendars stay as they are"},
        {"CustomFormat=", [](SettingsTest& t, Form&) { EXPECT_EQ(t.CustomEntry(), QString()); }, "empty is a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Store(QByteArray("[Settings]\n") + c.line + "\n");
        Form& f = Open();
        c.check(*this, f);
        EXPECT_TRUE(shown.empty());
        // Destroyed before the next case writes its file and opens its own window, so two windows
        // never exist at once.
        window.reset();
    }
}

TEST_F(SettingsTest, BinaryGarbageGivesTheDefaults) {
    QByteArray garbage;
    // 7919 is odd, so i * 7919 modulo 256 runs through all 256 byte values before it repeats, zero
    // bytes, line breaks and brackets among them. The bytes are the same on each run, which keeps
    // a failure repeatable.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
    Store(garbage);
    Form& f = Open();
    EXPECT_EQ(window->pos(), QPoint(kCentredLeft, kCentredTop));
    EXPECT_EQ(f.ceDayofWeek->currentIndex(), 1);
    EXPECT_EQ(f.cbDateFormat->currentIndex(), 3);
    EXPECT_TRUE(f.cbAnimate->isChecked());
    EXPECT_EQ(CustomEntry(), QStringLiteral("d/m/y"));
}

// No file exists beforehand, so the comparison fixes the whole layout of a new one: the section
// header, the key order, the line ends, and switches written as 0 or 1.
TEST_F(SettingsTest, ClosingWritesAllSevenKeysInOrder) {
    Form& f = Open();
    // A negative Left is legitimate as long as the title bar can still be reached, so -40 must
    // survive both the save and the next start, unlike the out-of-reach positions in
    // OddValuesGiveDefaultsOrASoundRecovery.
    window->move(-40, 77);
    f.cbweekNumbers->setChecked(true);
    f.ceDayofWeek->setCurrentIndex(5);
    // The format is put into the entry's text, which is what gets saved as CustomFormat;
    // DateFormat saves only the index, here 10.
    f.cbDateFormat->setItemText(kCustomFormatIndex, QStringLiteral("dd mmm"));
    f.cbDateFormat->setCurrentIndex(kCustomFormatIndex);
    f.cbAnimate->setChecked(false);
    Close();
    EXPECT_EQ(Load(), QByteArray("[Settings]\nTop=77\nLeft=-40\nWeekNumbers=1\nFirstDayOfWeek=5\nDateFormat=10\n"
                                 "Animate=0\nCustomFormat=dd mmm\n"));
    EXPECT_TRUE(shown.empty());

    // And the next run starts where this one ended.
    window.reset();
    Form& again = Open();
    EXPECT_EQ(window->pos(), QPoint(-40, 77));
    EXPECT_TRUE(again.Calendar1->weekNumbersShown());
    EXPECT_EQ(again.Calendar1->firstDayOfWeek(), Qt::Friday);
    EXPECT_EQ(again.cbDateFormat->currentIndex(), 10);
    EXPECT_EQ(CustomEntry(), QStringLiteral("dd mmm"));
    EXPECT_FALSE(again.cbAnimate->isChecked());
}

// Another instance saved while this window stood open: closing writes this window's own change
// and leaves the other's, so the last change of each key wins, not the last window to close.
TEST_F(SettingsTest, ClosingKeepsWhatAnotherInstanceSavedMeanwhile) {
    Store("[Settings]\nWeekNumbers=0\nDateFormat=3\n[WorkingDays]\nSaturday=0\n");
    Form& f = Open();
    // The one change made in this window. Animate is absent from the file and defaults to on, so
    // switching it off must add the key.
    f.cbAnimate->setChecked(false);
    // Plays the other instance by replacing the file while the window is open. This window still
    // holds WeekNumbers 0 and DateFormat 3 from its start; writing all its values on closing would
    // undo the 1 and the 7.
    Store("[Settings]\nWeekNumbers=1\nDateFormat=7\n[WorkingDays]\nSaturday=1\n");
    Close();
    const QByteArray saved = Load();
    // The line breaks on both sides make each search match a whole line, not the tail of a longer
    // key or the start of a longer value.
    for (const char* line : {"\nWeekNumbers=1\n", "\nDateFormat=7\n", "\nSaturday=1\n", "\nAnimate=0\n"}) {
        EXPECT_TRUE(saved.contains(line)) << line << " in " << saved.toStdString();
    }
}

// Values this window could not read are written back as they stand, not as what they read as.
TEST_F(SettingsTest, ClosingKeepsValuesItCouldNotRead) {
    // Mixes readable values with unreadable ones in three sections. Written from the controls,
    // DateFormat=42 would come back as the default 3; comparing the whole file catches that as
    // well as any moved or added line.
    const QByteArray file = "[Settings]\nTop=5\nLeft=6\nWeekNumbers=on\nFirstDayOfWeek=9\nDateFormat=42\nAnimate=yes\n"
                            "CustomFormat=d/m/y\n[Appearance]\nTheme=Purple\n[WorkingDays]\nMonday=yes\nTuesday=1\n"
                            "Wednesday=1\nThursday=1\nFriday=1\nSaturday=true\nSunday=0\n";
    Store(file);
    Open();
    Close();
    EXPECT_EQ(Load(), file);
}

// The file has CRLF line ends, keys out of the usual order and a Top in another section. Saving
// must leave present keys where they are, add the missing ones at the end of [Settings] before its
// blank line, and use CRLF for them. The new Top is the centred 82, which shows that the 999 under
// [Other] was not taken for the window's.
TEST_F(SettingsTest, SavingKeepsEveryOtherLineOfTheFile) {
    Store("; hand-written\r\n"
          "[Other]\r\n"
          "Top=999\r\n"
          "\r\n"
          "[Settings]\r\n"
          "CustomFormat=d/m/y\r\n"
          "Extra=kept\r\n"
          "Animate=1\r\n"
          "FirstDayOfWeek=42\r\n"
          "\r\n"
          "[Tail]\r\n"
          "x=y\r\n");
    Open();
    Close();
    EXPECT_EQ(Load(), QByteArray("; hand-written\r\n"
                                 "[Other]\r\n"
                                 "Top=999\r\n"
                                 "\r\n"
                                 "[Settings]\r\n"
                                 "CustomFormat=d/m/y\r\n"
                                 "Extra=kept\r\n"
                                 "Animate=1\r\n"
                                 "FirstDayOfWeek=42\r\n"  // no entry: written back unchanged
                                 "Top=82\r\n"
                                 "Left=110\r\n"
                                 "WeekNumbers=0\r\n"
                                 "DateFormat=3\r\n"
                                 "\r\n"
                                 "[Tail]\r\n"
                                 "x=y\r\n"));
}

TEST_F(SettingsTest, AFailedSaveShowsTheMessageAndKeepsTheOldFile) {
    // A directory where the file should be: no save can replace it, not even as root.
    ASSERT_TRUE(QDir().mkpath(path));
    Form& f = Open();
    EXPECT_EQ(f.cbDateFormat->currentIndex(), 3);  // an unreadable file reads as defaults
    Close();
    // Fatal, because the next line indexes shown. Exactly one message is expected, and none from
    // the unreadable file at start-up, since that would be counted here too.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], u"Unable to write to " + path.toStdU16String() + u".");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A plain file stands where a parent directory would be needed, so the directory for the settings
// cannot be made. This differs from a missing file: neither restored values nor defaults are
// applied, and closing reports nothing.
TEST_F(SettingsTest, NoDirectoryForTheFileKeepsTheLayoutsValues) {
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    path = blocker.fileName() + QStringLiteral("/sub/quillory.ini");
    // SetUp() has already registered the old path, so the override must be renewed before the
    // window opens.
    services::SetSettingsFileOverride(QFile::encodeName(path).toStdString());
    Form& f = Open();
    // These are the values the form is laid out with. Three of them differ from the first-run
    // defaults, which would be index 1, animation on and "d/m/y", so the test can tell that the
    // defaults were not applied.
    EXPECT_EQ(f.ceDayofWeek->currentIndex(), 0);
    EXPECT_EQ(f.cbDateFormat->currentIndex(), 3);
    EXPECT_FALSE(f.cbAnimate->isChecked());
    EXPECT_EQ(CustomEntry(), QStringLiteral("Custom"));
    Close();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(QFile::exists(path));
}
