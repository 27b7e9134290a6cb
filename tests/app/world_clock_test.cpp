// The world clock of the "Time" tab through the real window: adding by search and completion,
// pinning, ordering and removing, the rows against the local zone, the converter row and "Now",
// the next change in a row's tooltip, and the pinned zones kept in [WorldClock].
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QSignalSpy>
#include <QCompleter>
#include <QFile>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

#include "app/window/main_window.h"
#include "app/parts/world_clock.h"
#include "datetime/clock.h"
#include "services/settings_path.h"
#include "tests/app/fixed_clock_window.h"
#include "tests/app/scratch_settings_window.h"

using namespace quillory;
using app::Form;

namespace {

QStringList L(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list << QString::fromUtf8(t);
    return list;
}

struct WorldClockTest : ScratchSettingsWindowTest {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ScratchSettingsWindowTest::SetUp());
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        // 16 December 2026, 10:30:15 in Berlin: 09:30:15 UTC.
        SetClockSource([] { return LocalClockReading{2026, 12, 16, 10, 30, 15, 0}; });
        open();
    }
    void TearDown() override {
        ScratchSettingsWindowTest::TearDown();
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void open() {
        openWindow();
        f().cbAnimate->setChecked(false);  // tab changes without the 2-second fly-in
        f().TabControl1->setCurrentWidget(f().TabItem6);
    }
    Form& f() { return window->form(); }
    // One tick of the status bar's clock.
    void waitForTick() {
        QSignalSpy ticks(f().Timer1, &QTimer::timeout);
        EXPECT_TRUE(ticks.wait(1500));
    }

    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void add(const QString& text) {
        type(f().edZoneSearch, text);
        QTest::mouseClick(f().btnZoneAdd, Qt::LeftButton);
    }
    QStringList row(int i) {
        QStringList texts;
        QTreeWidgetItem* item = f().lvWorldClock->topLevelItem(i);
        if (!item) return {QStringLiteral("(no row)")};
        for (int c = 0; c < f().lvWorldClock->columnCount(); ++c) texts << item->text(c);
        return texts;
    }
    QStringList zones() {
        QStringList names;
        for (int i = 0; i < f().lvWorldClock->topLevelItemCount(); ++i)
            names << f().lvWorldClock->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return names;
    }
};

}  // namespace

TEST_F(WorldClockTest, ZonesAreAddedBySearchAndShowTheirTimeAgainstTheLocalOne) {
    EXPECT_EQ(f().lvWorldClock->topLevelItemCount(), 0);
    add(QStringLiteral("Tokyo"));
    add(QStringLiteral("new york"));
    add(QStringLiteral("Kathmandu"));
    add(QStringLiteral("Sydney"));
    EXPECT_EQ(zones(), L({"Asia/Tokyo", "America/New_York", "Asia/Kathmandu", "Australia/Sydney"}));
    EXPECT_EQ(row(0), L({"Tokyo", "18:30:15", "+08:00", "today", ""}));
    EXPECT_EQ(row(1), L({"New York", "04:30:15", "-06:00", "today", ""}));
    EXPECT_EQ(row(2), L({"Kathmandu", "15:15:15", "+04:45", "today", ""}));
    EXPECT_EQ(row(3), L({"Sydney", "20:30:15", "+10:00", "today", "\u2600"}));
    EXPECT_TRUE(f().edZoneSearch->text().isEmpty());
    // The clock ticks with the status bar's.
    SetClockSource([] { return LocalClockReading{2026, 12, 16, 23, 59, 0, 0}; });
    waitForTick();
    EXPECT_EQ(row(0), L({"Tokyo", "07:59:00", "+08:00", "tomorrow", ""}));
    EXPECT_EQ(row(1), L({"New York", "17:59:00", "-06:00", "today", ""}));
    // The next change in the tooltip.
    EXPECT_EQ(f().lvWorldClock->topLevelItem(3)->toolTip(0).toStdString(),
              std::string("Australia/Sydney: AEDT, UTC+11:00, daylight saving\n"
                             "Next change: 4 April 2027 03:00 -> 02:00 (AEDT -> AEST)"));
    EXPECT_EQ(f().lvWorldClock->topLevelItem(0)->toolTip(0).toStdString(), "Asia/Tokyo: JST, UTC+09:00\nNext change: none");
}

TEST_F(WorldClockTest, WhatNamesNoZoneOrSeveralIsSaidAndNothingIsPinned) {
    const struct {
        const char* typed;
        const char* note;
    } cases[] = {
        {"Europe/Berln", "Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?"},
        {"Xyzzyq", "Unknown time zone 'Xyzzyq'"},
    };
    for (const auto& c : cases) {
        add(QString::fromUtf8(c.typed));
        EXPECT_EQ(f().lblWorldClockNote->text(), QString::fromUtf8(c.note));
    }
    add(QStringLiteral("IST"));
    EXPECT_TRUE(f().lblWorldClockNote->text().startsWith(QStringLiteral("'IST' may mean several time zones: ")));
    EXPECT_EQ(f().lvWorldClock->topLevelItemCount(), 0);
    EXPECT_TRUE(shown.empty());  // no message box
    add(QStringLiteral("Tokyo"));
    add(QStringLiteral("Asia/Tokyo"));
    EXPECT_EQ(f().lblWorldClockNote->text(), QStringLiteral("Asia/Tokyo is pinned already"));
    EXPECT_EQ(zones(), L({"Asia/Tokyo"}));
}

TEST_F(WorldClockTest, TheCompletionOffersTheSearchsZones) {
    type(f().edZoneSearch, QStringLiteral("Zur"));
    const QStringList offered = f().worldClock->completions->stringList();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered.front().startsWith(QStringLiteral("Europe/Zurich"))) << offered.front().toStdString();
    type(f().edZoneSearch, QStringLiteral("Germany"));
    ASSERT_FALSE(f().worldClock->completions->stringList().isEmpty());
    // Picking an offer pins its zone, not the words matched.
    f().edZoneSearch->setText(f().worldClock->completions->stringList().front());
    QTest::keyClick(f().edZoneSearch, Qt::Key_Return);
    EXPECT_EQ(zones(), L({"Europe/Berlin"}));
}

TEST_F(WorldClockTest, CitiesNoZoneIsNamedAfterAreFoundAndPinTheirZone) {
    type(f().edZoneSearch, QStringLiteral("Koln"));
    const QStringList offered = f().worldClock->completions->stringList();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.front(), QStringLiteral("Europe/Berlin \u2014 K\u00f6ln (DE)"));
    // Typed with its accent (keyClicks types ASCII only).
    f().edZoneSearch->setText(QStringLiteral("M\u00fcnchen"));
    QTest::mouseClick(f().btnZoneAdd, Qt::LeftButton);
    add(QStringLiteral("Zurich"));
    EXPECT_EQ(zones(), L({"Europe/Berlin", "Europe/Zurich"}));
    add(QStringLiteral("Springfield"));
    EXPECT_TRUE(f().lblWorldClockNote->text().startsWith(QStringLiteral("'Springfield' may mean several time zones: ")));
    EXPECT_EQ(zones(), L({"Europe/Berlin", "Europe/Zurich"}));
}

// A row shows the city the user picked, typed or chosen among the completions, and keeps it
// through moves and restarts; the row is still its zone's, pinned once.
TEST_F(WorldClockTest, ARowPinnedByAListedCityShowsThatCity) {
    type(f().edZoneSearch, QStringLiteral("Koln"));
    QAbstractItemView* offers = f().worldClock->completer->popup();
    ASSERT_TRUE(offers->isVisible());
    QTest::keyClick(offers, Qt::Key_Down);
    QTest::keyClick(offers, Qt::Key_Return);  // "Europe/Berlin \u2014 K\u00f6ln (DE)" taken into the line
    QTest::keyClick(f().edZoneSearch, Qt::Key_Return);
    add(QStringLiteral("Tokyo"));
    add(QStringLiteral("Osaka"));  // the zone's, Asia/Tokyo, pinned already
    EXPECT_EQ(f().lblWorldClockNote->text(), QStringLiteral("Asia/Tokyo is pinned already"));
    add(QStringLiteral("Geneve"));
    add(QStringLiteral("Germany"));  // a country names its zone, not a city: the zone's own
    EXPECT_EQ(zones(), L({"Europe/Berlin", "Asia/Tokyo", "Europe/Zurich"}));
    EXPECT_EQ(row(0), L({"K\u00f6ln", "10:30:15", "\u00b100:00", "today", ""}));
    EXPECT_EQ(row(1)[0], QStringLiteral("Tokyo"));
    EXPECT_EQ(row(2)[0], QStringLiteral("Gen\u00e8ve"));
    EXPECT_TRUE(f().lvWorldClock->topLevelItem(0)->toolTip(0).startsWith(QStringLiteral("Europe/Berlin: CET")));
    f().lvWorldClock->setCurrentItem(f().lvWorldClock->topLevelItem(0));
    QTest::mouseClick(f().btnZoneDown, Qt::LeftButton);
    EXPECT_EQ(row(1)[0], QStringLiteral("K\u00f6ln"));
    window->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Zones as before; the cities beside them, only for the rows that show one.
    EXPECT_NE(saved.indexOf(QStringLiteral("[WorldClock]\nZones=Asia/Tokyo,Europe/Berlin,Europe/Zurich\n"
                                           "Cities=Europe/Berlin:K\u00f6ln|Europe/Zurich:Gen\u00e8ve\n").toUtf8()),
              -1)
        << saved.toStdString();
    file.close();
    open();
    EXPECT_EQ(row(0)[0], QStringLiteral("Tokyo"));
    EXPECT_EQ(row(1)[0], QStringLiteral("K\u00f6ln"));
    EXPECT_EQ(row(2)[0], QStringLiteral("Gen\u00e8ve"));
    // Removed, its city goes with it.
    f().lvWorldClock->setCurrentItem(f().lvWorldClock->topLevelItem(1));
    QTest::mouseClick(f().btnZoneRemove, Qt::LeftButton);
    EXPECT_EQ(app::PinnedCities(f()), QStringLiteral("Europe/Zurich:Gen\u00e8ve"));
}

// What the section held before the cities were kept reads as it did, and cities are taken by
// their zone: a list of zones that changed since (another version, a hand edit) keeps each
// city with its own zone, and what is not a zone's city is left out.
TEST_F(WorldClockTest, CitiesAreReadByTheirZones) {
    const struct {
        const char* zones;
        const char* cities;
        const char* shown;  // the rows' names, separated by commas
        const char* why;
    } cases[] = {
        {"Asia/Tokyo,Europe/Berlin", nullptr, "Tokyo,Berlin", "a file written before: the zones' own cities"},
        {"Asia/Tokyo,Europe/Berlin", "", "Tokyo,Berlin", "none picked"},
        {"Europe/Berlin,Asia/Tokyo", "Asia/Tokyo:Osaka|Europe/Berlin:K\u00f6ln", "K\u00f6ln,Osaka", "by zone, in any order"},
        {"Asia/Tokyo", "Europe/Berlin:K\u00f6ln", "Tokyo", "a city whose zone is no longer pinned"},
        {"Europe/Helsinki", "Europe/Helsinki:S:t Michel", "S:t Michel", "a colon in the city's name"},
        {"Asia/Tokyo,Europe/Berlin", "Europe/Berlin|:Osaka|Asia/Tokyo:", "Tokyo,Berlin", "entries without a zone or a city"},
    };
    for (const auto& c : cases) {
        app::SetPinnedZones(f(), QString::fromUtf8(c.zones), c.cities ? QString::fromUtf8(c.cities) : QString());
        QStringList names;
        for (int i = 0; i < f().lvWorldClock->topLevelItemCount(); ++i) names << row(i)[0];
        EXPECT_EQ(names.join(u','), QString::fromUtf8(c.shown)) << c.why;
    }
}

TEST_F(WorldClockTest, RowsMoveAndGo) {
    for (const QString& z : L({"Asia/Tokyo", "Europe/London", "America/Chicago"})) add(z);
    EXPECT_FALSE(f().btnZoneDown->isEnabled() && f().lvWorldClock->selectedItems().isEmpty());
    f().lvWorldClock->setCurrentItem(f().lvWorldClock->topLevelItem(2));
    EXPECT_FALSE(f().btnZoneDown->isEnabled());
    QTest::mouseClick(f().btnZoneUp, Qt::LeftButton);
    QTest::mouseClick(f().btnZoneUp, Qt::LeftButton);
    EXPECT_EQ(zones(), L({"America/Chicago", "Asia/Tokyo", "Europe/London"}));
    EXPECT_FALSE(f().btnZoneUp->isEnabled());
    QTest::mouseClick(f().btnZoneDown, Qt::LeftButton);
    EXPECT_EQ(zones(), L({"Asia/Tokyo", "America/Chicago", "Europe/London"}));
    QTest::mouseClick(f().btnZoneRemove, Qt::LeftButton);
    EXPECT_EQ(zones(), L({"Asia/Tokyo", "Europe/London"}));
    EXPECT_EQ(row(1)[0], QStringLiteral("London"));
    // The converter's zones follow.
    EXPECT_EQ(f().cbConvertZone->count(), 3);
    EXPECT_EQ(f().cbConvertZone->itemText(2), QStringLiteral("Europe/London"));
}

TEST_F(WorldClockTest, TheConverterShowsAMomentUntilNow) {
    add(QStringLiteral("Asia/Tokyo"));
    add(QStringLiteral("Europe/Berlin"));
    type(f().edConvertMoment, QStringLiteral("2026-12-16 09:00 America/New_York"));
    QTest::keyClick(f().edConvertMoment, Qt::Key_Return);
    EXPECT_EQ(row(0), L({"Tokyo", "2026-12-16 23:00:00", "+08:00", "today", ""}));
    EXPECT_EQ(row(1), L({"Berlin", "2026-12-16 15:00:00", "\u00b100:00", "today", ""}));
    EXPECT_EQ(f().lblWorldClockNote->text(),
              QStringLiteral("Showing 2026-12-16 09:00:00 America/New_York (2026-12-16 14:00:00 UTC)"));
    // The clock's tick leaves the moment shown; a moment in a pinned zone chosen beside it.
    waitForTick();
    EXPECT_EQ(row(0)[1], QStringLiteral("2026-12-16 23:00:00"));
    type(f().edConvertMoment, QStringLiteral("2027-07-01 08:00"));
    f().cbConvertZone->setCurrentIndex(1);  // Asia/Tokyo
    QTest::mouseClick(f().btnConvertShow, Qt::LeftButton);
    EXPECT_EQ(row(0), L({"Tokyo", "2027-07-01 08:00:00", "+07:00", "today", ""}));
    EXPECT_EQ(row(1), L({"Berlin", "2027-07-01 01:00:00", "\u00b100:00", "today", "\u2600"}));
    // A skipped time is said, and the rows stay.
    type(f().edConvertMoment, QStringLiteral("2027-03-28 02:30 Europe/Berlin"));
    QTest::mouseClick(f().btnConvertShow, Qt::LeftButton);
    EXPECT_EQ(f().lblWorldClockNote->text(),
              QStringLiteral("02:30 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00"));
    EXPECT_EQ(row(1)[1], QStringLiteral("2027-07-01 01:00:00"));
    QTest::mouseClick(f().btnConvertNow, Qt::LeftButton);
    EXPECT_EQ(row(0), L({"Tokyo", "18:30:15", "+08:00", "today", ""}));
    EXPECT_TRUE(f().lblWorldClockNote->text().isEmpty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(WorldClockTest, PinnedZonesAreKeptInASectionOfTheirOwn) {
    add(QStringLiteral("Asia/Tokyo"));
    add(QStringLiteral("America/New_York"));
    window->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_NE(saved.indexOf("[WorldClock]\nZones=Asia/Tokyo,America/New_York\n"), -1) << saved.toStdString();
    EXPECT_NE(saved.indexOf("[Settings]"), -1);
    file.close();
    open();
    EXPECT_EQ(zones(), L({"Asia/Tokyo", "America/New_York"}));
    EXPECT_EQ(row(0)[1], QStringLiteral("18:30:15"));
}

TEST_F(WorldClockTest, TheTimeTabsOwnControlsKeepTheirPlaces) {
    // Each control of the tab stands where it stood when a stretch filled the free space below
    // them, as before the world clock took it.
    window->show();
    QTest::qWait(10);
    const std::initializer_list<QWidget*> controls = {f().Label70, f().edUT,       f().Label71,    f().edTZName,
                                                      f().cbDLSavings, f().Label72, f().edTZNameAbb, f().edTZLocTimeType,
                                                      f().GroupBox10,  f().GroupBox11, f().edTime,  f().btnTimeGo};
    std::vector<QRect> withClock;
    for (QWidget* w : controls) withClock.push_back(QRect(w->mapTo(f().TabItem6, QPoint(0, 0)), w->size()));
    auto* column = qobject_cast<QBoxLayout*>(f().TabItem6->layout());
    ASSERT_NE(column, nullptr);
    column->removeWidget(f().gbWorldClock);
    f().gbWorldClock->hide();
    column->addStretch(1);
    column->activate();
    std::size_t i = 0;
    for (QWidget* w : controls) {
        EXPECT_EQ(QRect(w->mapTo(f().TabItem6, QPoint(0, 0)), w->size()), withClock[i++]) << w->objectName().toStdString();
    }
}
