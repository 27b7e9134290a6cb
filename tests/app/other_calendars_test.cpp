// The day in other calendars on tab "Date", through the real window: the chosen calendars'
// fields for the picked day, the menu that chooses them, Copy all, and the choice kept in the
// settings file's own section across a restart, with the Islamic calendar typed dates read in.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>

#include "app/dialogs/date_reader_context.h"
#include "app/dialogs/fact_menu.h"
#include "app/handlers/other_calendars.h"
#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "services/settings_path.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "tests/app/scratch_settings_window.h"
#include "toolkit/date_reader.h"
#include "toolkit/world_calendars.h"

namespace quillory {
namespace {

using app::Form;

// The tests drive the real window and read its form. The clock and the locale have to be in place
// before open(), because the window takes its day and its default calendars from them as it is
// built. Calling open() again after window->close() plays a restart on the same settings file.
struct OtherCalendarsTest : ScratchSettingsWindowTest {
    void SetUp() override {
        // A fatal failure in the base leaves only the base's SetUp(). The macro makes this one
        // return too, before a window is opened on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(ScratchSettingsWindowTest::SetUp());
        SetClockSource([] { return LocalClockReading{2026, 12, 16, 10, 30, 15, 0}; });
        services::InstallUserLocale();
        open();
    }
    void open() { openWindow(); }
    Form& f() { return window->form(); }
    // The enum value is the index, so calendarActions has to stay in the order of WorldCalendar.
    QAction* action(WorldCalendar calendar) { return f().calendarActions[static_cast<std::size_t>(calendar)]; }
    // The calendars whose fields show.
    std::vector<std::string> shownFields() {
        std::vector<std::string> names;
        // The names come back in this list's order, not the order of choosing. isVisibleTo() asks
        // whether the field would show if the tab did, so it answers even with the window unshown
        // or another tab current.
        for (QLineEdit* edit : {f().edCalJulian, f().edCalHebrew, f().edCalIslamicCivil, f().edCalIslamicUmmAlQura,
                                f().edCalIslamicTabular, f().edCalPersian, f().edCalChinese, f().edCalDangi,
                                f().edCalCoptic, f().edCalEthiopic, f().edCalIndian, f().edCalBuddhist,
                                f().edCalJapanese, f().edCalRoc})
            if (edit->isVisibleTo(f().TabItem1)) names.push_back(edit->objectName().toStdString());
        return names;
    }
    // The reader's context is built from the form on each call, so a change of the Islamic
    // calendar takes effect at the next read.
    DateTime read(const char* text) { return ReadDate(services::u16(QString::fromUtf8(text)), app::ReaderContext(f())).value; }
};

TEST_F(OtherCalendarsTest, TheLocalesCalendarsShowThePickedDay) {
    // en_US: Julian, Hebrew and civil Islamic, the others' fields hidden.
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"edCalJulian", "edCalHebrew", "edCalIslamicCivil"}));
    // The Julian calendar is 13 days behind in these years: 16 December becomes 3 December, and 2
    // May below becomes 19 April.
    EXPECT_EQ(f().edCalJulian->text(), QStringLiteral("December 3, 2026"));
    EXPECT_EQ(f().edCalHebrew->text(), QStringLiteral("6 Tevet 5787"));
    EXPECT_EQ(f().edCalIslamicCivil->text(), QStringLiteral("Rajab 6, 1448 AH"));
    EXPECT_TRUE(f().edCalJulian->isReadOnly());
    f().Calendar1->setValue(ComposeDate(2027, 5, 2));
    EXPECT_EQ(f().edCalJulian->text(), QStringLiteral("April 19, 2027")) << "the fields follow the picked day";
    EXPECT_EQ(f().edCalHebrew->text(), QStringLiteral("25 Nisan 5787"));
}

TEST_F(OtherCalendarsTest, AllFourteenScrollInTheirPlaceAndTheTabKeepsItsSize) {
    // Measured with only the default three fields showing, so the comparison below catches height
    // added by the other eleven.
    const int least = f().TabItem1->minimumSizeHint().height();
    app::SetShownCalendars(f(), std::vector<WorldCalendar>(std::begin(kWorldCalendars), std::end(kWorldCalendars)));
    EXPECT_EQ(f().TabItem1->minimumSizeHint().height(), least) << "fourteen rows would make every tab scroll";
    // The fields get their final geometry only once the window is shown with this tab current, and
    // the positions below depend on it.
    window->show();
    f().TabControl1->setCurrentWidget(f().TabItem1);
    auto* scroll = f().TabItem1->findChild<QScrollArea*>(QStringLiteral("saCalendars"));
    ASSERT_NE(scroll, nullptr);
    // These are the two ends of the list in shownFields(), so the area has to bring both into view
    // in turn.
    for (QLineEdit* edit : {f().edCalRoc, f().edCalJulian}) {
        scroll->ensureWidgetVisible(edit);
        const QRect place(edit->mapTo(scroll->viewport(), QPoint(0, 0)), edit->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(place)) << edit->objectName().toStdString();
    }
}

TEST_F(OtherCalendarsTest, TheMenuChoosesTheCalendarsAndCopyAllCarriesThem) {
    // Each trigger flips one calendar: Persian was off and comes on, Hebrew was on and goes off.
    action(WorldCalendar::Persian)->trigger();
    action(WorldCalendar::Hebrew)->trigger();
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"edCalJulian", "edCalIslamicCivil", "edCalPersian"}));
    EXPECT_EQ(f().edCalPersian->text(), QStringLiteral("Azar 25, 1405 AP")) << "a field shown at once has its date";
    EXPECT_TRUE(f().edCalHebrew->text().isEmpty());
    f().TabControl1->setCurrentWidget(f().TabItem1);
    const std::string text = app::FactsAsText(f()).toStdString();
    // Returns the whole line for a caption, without its line breaks, or an empty string when there
    // is none. With the leading break at 10 and the next at 40 it takes 29 characters from 11. On
    // the last line the length overshoots and substr() cuts it at the end.
    const auto line = [&](const char* caption) {
        const std::size_t at = text.find(std::string("\n  ") + caption + ":");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    EXPECT_TRUE(line("Persian Calendar").ends_with(" Azar 25, 1405 AP")) << text;
    EXPECT_TRUE(line("Julian Calendar").ends_with(" December 3, 2026")) << text;
    EXPECT_EQ(text.find("Hebrew Calendar"), std::string::npos) << text;
    // A day the calendar cannot express: no date, the reason where it would stand.
    f().Calendar1->setValue(ComposeDate(500, 1, 1));
    Q_EMIT f().Calendar1->dayPicked();  // the year box refuses the year: the pick refreshes the day alone
    EXPECT_TRUE(f().edCalPersian->text().isEmpty());
    // The Persian count of years starts in 622, so the year 500 has no date in it.
    EXPECT_EQ(f().edCalPersian->placeholderText(), QStringLiteral("0500-01-01 is before the epoch of the Persian calendar."));
    EXPECT_EQ(app::FactsAsText(f()).toStdString().find("Persian Calendar"), std::string::npos);
}

TEST_F(OtherCalendarsTest, TheChoiceIsKeptInASectionOfItsOwnWithTheIslamicCalendarOfTypedDates) {
    // The same day that the civil Islamic field shows as Rajab 6, 1448.
    EXPECT_EQ(read("6 Rajab 1448"), ComposeDate(2026, 12, 16)) << "civil by default";
    action(WorldCalendar::Julian)->trigger();
    action(WorldCalendar::Persian)->trigger();
    f().islamicActions[1]->trigger();  // Umm al-Qura
    window->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Searched for as one run of text, so the section's name, both keys and their order are all
    // checked. The calendars are stored by identifier, not by caption.
    EXPECT_NE(saved.indexOf("[Calendars]\nShown=hebrew,islamic-civil,persian\nIslamic=islamic-umalqura\n"), -1)
        << saved.toStdString();
    file.close();
    open();
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"edCalHebrew", "edCalIslamicCivil", "edCalPersian"}));
    EXPECT_TRUE(f().islamicActions[1]->isChecked());
    // The civil 1 Rajab falls on 11 December and Umm al-Qura's on 10 December, so the sixth moves
    // from the 16th to the 15th.
    EXPECT_EQ(read("6 Rajab 1448"), ComposeDate(2026, 12, 15)) << "Umm al-Qura's Rajab 1448 begins a day earlier";
    // A calendar named in the text is used whatever the Islamic choice; month 4, counted from
    // Tishri, is Tevet.
    EXPECT_EQ(read("hebrew:5787-04-06"), ComposeDate(2026, 12, 16));
}

TEST_F(OtherCalendarsTest, AListTheWindowCannotReadStaysAsItWasUntilTheUserChooses) {
    // The first window goes before the file is written, so nothing it saves can replace the text
    // prepared here.
    window.reset();
    {
        // The inner scope closes the file, which flushes it, before the new window reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Calendars]\nShown=hebrew,lunar\nIslamic=islamic-rgsa\n");
    }
    open();
    // One unknown name drops out alone; the known one beside it still counts.
    EXPECT_EQ(shownFields(), (std::vector<std::string>{"edCalHebrew"}));
    EXPECT_TRUE(f().islamicActions[0]->isChecked()) << "an unknown Islamic calendar reads as the civil one";
    window->close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Both unknown names survive the save, though the window showed only Hebrew and the civil
    // calendar.
    EXPECT_NE(saved.indexOf("Shown=hebrew,lunar\nIslamic=islamic-rgsa\n"), -1) << saved.toStdString();
}

TEST_F(OtherCalendarsTest, TheDayCellsShowASecondCalendarsDayNumberWhenChosenAndItIsKept) {
    const QDate day(2026, 12, 16);
    EXPECT_TRUE(f().Calendar1->dayNote(day).isEmpty()) << "off by default";
    // Entry 0 turns the notes off, as the last step shows, so each calendar sits one place after
    // its enum value.
    f().dayCellActions[static_cast<std::size_t>(WorldCalendar::Hebrew) + 1]->trigger();
    EXPECT_EQ(f().Calendar1->dayNote(day), QStringLiteral("6"));
    // Six days before 6 Tevet is the last day of the month before, so the number has to come from
    // the calendar and not from an offset.
    EXPECT_EQ(f().Calendar1->dayNote(QDate(2026, 12, 10)), QStringLiteral("30")) << "30 Kislev 5787";
    EXPECT_TRUE(f().Calendar2->dayNote(day).isEmpty()) << "the main calendar's cells only";
    window->close();
    open();
    EXPECT_EQ(f().Calendar1->dayNote(day), QStringLiteral("6")) << "kept as [Calendars] DayCells";
    f().dayCellActions[0]->trigger();
    EXPECT_TRUE(f().Calendar1->dayNote(day).isEmpty());
}

}  // namespace
}  // namespace quillory
