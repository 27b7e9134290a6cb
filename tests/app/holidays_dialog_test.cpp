// The "Holidays…" dialog through the real window: the rules' table (a preset, add, edit, remove),
// the dates of a year shown as the rules and the year change, a preset replacing or added as the
// user answers, an iCalendar file imported with a refused event, the holidays of some years
// exported and a write that fails, the rules the window takes on OK and keeps in its settings file.
#include "app/dialogs/holidays_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>

#include "app/dialogs/holiday_rule_dialog.h"
#include "app/handlers/work_calendar.h"
#include "app/handlers/working_days_handlers.h"
#include "services/event_relay.h"
#include "services/settings_path.h"
#include "tests/app/fixed_clock_window.h"
#include "tests/services/file_test_support.h"
#include "toolkit/holiday_ics.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/holiday_rule_text.h"

using namespace quillory;
using app::HolidaysDialog;
using Use = HolidaysDialog::RulesUse;

namespace {

QStringList Column(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
    return texts;
}

int PresetIndex(std::u16string_view key) {
    const auto presets = HolidayPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].key == key) return static_cast<int>(i);
    return -1;
}

using tests::Load;
using tests::Store;

struct HolidaysDialogTest : FixedClockWindowTest {
    QTemporaryDir files;

    // Each test's window has a settings file of its own.
    void SetUp() override {
        services::SetSettingsFileOverride(QFile::encodeName(files.filePath(QStringLiteral("quillory.ini"))).toStdString());
        FixedClockWindowTest::SetUp();
    }

    // Opens the dialog as the user does, from the Settings tab (one closed before may wait for
    // its deletion: the newest is the one opened).
    HolidaysDialog* open() {
        f().btnHolidays->click();
        const auto dialogs = window->findChildren<HolidaysDialog*>();
        EXPECT_FALSE(dialogs.isEmpty());
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    }
    template <class T>
    static T* part(QWidget* dialog, const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QTableWidget* rulesTable(HolidaysDialog* d) { return part<QTableWidget>(d, "tblHolidayRules"); }
    static QTableWidget* datesTable(HolidaysDialog* d) { return part<QTableWidget>(d, "tblHolidayDates"); }
    // The rule editor opened last (one closed before may wait for its deletion).
    static app::HolidayRuleDialog* editor(HolidaysDialog* d) {
        const auto editors = d->findChildren<app::HolidayRuleDialog*>();
        EXPECT_FALSE(editors.isEmpty());
        return editors.isEmpty() ? nullptr : editors.back();
    }
    // Answers the question the dialog is about to ask with the button of that text.
    static void answer(const QString& button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("askRulesUse"));
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button) b->click();
            }
        });
    }
    // The dialog's button, run as a click runs it: errors go to the window's display.
    void run(const std::function<void()>& work) { services::RunHandler(work); }
};

TEST_F(HolidaysDialogTest, TheRulesTableAndTheDatesOfAYear) {
    HolidaysDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rulesTable(d)->rowCount(), 0);
    d->usePreset(PresetIndex(u"england-wales"));  // no rules yet: nothing to ask
    ASSERT_EQ(rulesTable(d)->rowCount(), 15);
    EXPECT_EQ(rulesTable(d)->item(0, 0)->text(), QStringLiteral("New Year's Day"));
    EXPECT_EQ(rulesTable(d)->item(0, 1)->text(), QStringLiteral("01-01, observed next working day, from 1974"));
    EXPECT_TRUE(part<QLabel>(d, "lblHolidaysStatus")->text().contains(QStringLiteral("Diamond Jubilee")))
        << "the moves its rules cannot say are named";

    // The dates of the window's year, 2013, then of 2012 with its Diamond Jubilee.
    EXPECT_EQ(Column(datesTable(d), 0).size(), 8);
    EXPECT_EQ(datesTable(d)->item(0, 0)->text(), QStringLiteral("Tuesday 1 of January 2013"));
    part<QSpinBox>(d, "sbHolidayYear")->setValue(2012);
    EXPECT_EQ(Column(datesTable(d), 1),
              (QStringList{QStringLiteral("New Year's Day"), QStringLiteral("Good Friday"), QStringLiteral("Easter Monday"),
                           QStringLiteral("Early May bank holiday"), QStringLiteral("Spring bank holiday"),
                           QStringLiteral("Diamond Jubilee of Queen Elizabeth II"), QStringLiteral("Summer bank holiday"),
                           QStringLiteral("Christmas Day"), QStringLiteral("Boxing Day")}));
    EXPECT_EQ(datesTable(d)->item(0, 0)->text(), QStringLiteral("Monday 2 of January 2012")) << "observed";

    // Add: the editor refuses what is no rule, then takes the rule.
    part<QPushButton>(d, "btnAddHoliday")->click();
    app::HolidayRuleDialog* editor = HolidaysDialogTest::editor(d);
    ASSERT_NE(editor, nullptr);
    auto* ok = editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::keyClicks(part<QLineEdit>(editor, "leHolidayName"), QStringLiteral("Founders Day"));
    QTest::keyClicks(part<QLineEdit>(editor, "leHolidayDay"), QStringLiteral("13-01"));
    EXPECT_EQ(part<QLabel>(editor, "lblHolidayRuleCheck")->text(), QStringLiteral("There is no month 13."));
    EXPECT_FALSE(ok->isEnabled());
    part<QLineEdit>(editor, "leHolidayDay")->setText(QStringLiteral("03-01"));
    EXPECT_EQ(part<QLabel>(editor, "lblHolidayRuleCheck")->text(), QStringLiteral("In 2012: Thursday 1 of March 2012"));
    ok->click();
    ASSERT_EQ(rulesTable(d)->rowCount(), 16);
    EXPECT_EQ(rulesTable(d)->item(15, 1)->text(), QStringLiteral("03-01"));
    EXPECT_TRUE(Column(datesTable(d), 1).contains(QStringLiteral("Founders Day")));

    // Edit the new rule, then remove the first.
    rulesTable(d)->selectRow(15);
    part<QPushButton>(d, "btnEditHoliday")->click();
    editor = HolidaysDialogTest::editor(d);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(part<QLineEdit>(editor, "leHolidayDay")->text(), QStringLiteral("03-01"));
    part<QLineEdit>(editor, "leHolidayDay")->setText(QStringLiteral("last Friday of March"));
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(rulesTable(d)->item(15, 1)->text(), QStringLiteral("last Friday of March"));
    rulesTable(d)->selectRow(0);
    part<QPushButton>(d, "btnRemoveHoliday")->click();
    ASSERT_EQ(rulesTable(d)->rowCount(), 15);
    EXPECT_EQ(rulesTable(d)->item(0, 0)->text(), QStringLiteral("Good Friday"));

    // Cancel keeps the window's rules; OK gives it the dialog's.
    const HolidaySet edited = d->rules();
    d->reject();
    EXPECT_TRUE(f().settings.holidays.empty());
    d = open();
    d->usePreset(PresetIndex(u"england-wales"));
    d->accept();
    EXPECT_EQ(f().settings.holidays, HolidaySetOf(*FindHolidayPreset(u"england-wales")));
    EXPECT_NE(edited, f().settings.holidays);
    EXPECT_TRUE(shown.empty());
}

// Long names show whole: each column takes the room its texts need (scrolling sideways where the
// screen is too narrow), and each cell's tooltip is its whole text.
TEST_F(HolidaysDialogTest, HolidayNamesAreNotCutOff) {
    HolidaysDialog* d = open();
    ASSERT_NE(d, nullptr);
    d->usePreset(PresetIndex(u"us"));
    part<QSpinBox>(d, "sbHolidayYear")->setValue(2026);
    d->show();
    QApplication::processEvents();
    for (QTableWidget* table : {rulesTable(d), datesTable(d)}) {
        SCOPED_TRACE(table->objectName().toStdString());
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(item->text()))
                    << item->text().toStdString();
                EXPECT_TRUE(item->toolTip().startsWith(item->text())) << item->text().toStdString();
            }
        }
    }
    d->reject();
}

// Long names scroll in their tables instead of widening the dialog: it opens whole on the
// screen (here the test platform's, 800x600) with room for a window frame, and stays that size as
// longer names come in.
TEST_F(HolidaysDialogTest, TheDialogOpensWithinTheScreenWhateverItsTablesHold) {
    HolidaySet rules = HolidaySetOf(*FindHolidayPreset(u"us"));
    for (const HolidayRule& r : HolidaySetOf(*FindHolidayPreset(u"england-wales"))) rules.push_back(r);
    rules.front().name = u"The day of the year on which the long names of this table are tried";
    app::SetHolidays(f(), rules, {QStringLiteral("DE-BY"), kPublicHolidays});
    HolidaysDialog* d = open();
    ASSERT_NE(d, nullptr);
    d->show();
    QApplication::processEvents();
    const QSize free = d->screen()->availableGeometry().size();
    const QSize opened = d->size();
    EXPECT_LE(opened.width(), std::min(free.width(), 1024) - 16);
    EXPECT_LE(opened.height(), std::min(free.height(), 768) - 48);
    EXPECT_GT(rulesTable(d)->horizontalHeader()->length(), rulesTable(d)->viewport()->width()) << "it scrolls sideways";
    d->usePreset(PresetIndex(u"germany"), Use::Add);
    QApplication::processEvents();
    EXPECT_EQ(d->size(), opened);
    d->reject();
}

TEST_F(HolidaysDialogTest, APresetReplacesTheRulesOrIsAddedAsTheUserAnswers) {
    HolidaysDialog* d = open();
    d->usePreset(PresetIndex(u"germany"));
    const int german = rulesTable(d)->rowCount();
    const int american = static_cast<int>(FindHolidayPreset(u"us")->rules.size());
    const struct {
        const char* answer;
        int rows;
    } cases[] = {{"Add", german + american}, {"Cancel", german + american}, {"Replace", american}};
    for (const auto& c : cases) {
        answer(QString::fromLatin1(c.answer));
        d->usePreset(PresetIndex(u"us"));
        EXPECT_EQ(rulesTable(d)->rowCount(), c.rows) << c.answer;
    }
    EXPECT_EQ(QApplication::activeModalWidget(), d) << "no question left open";
}

TEST_F(HolidaysDialogTest, AnImportNamesTheEventsItRefusesAndTakesTheRest) {
    const QString ics = files.filePath(QStringLiteral("holidays.ics"));
    ASSERT_TRUE(Store(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20130704\r\nRRULE:FREQ=YEARLY\r\n"
                           "SUMMARY:Independence Day\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20130101\r\nRRULE:FREQ=MONTHLY\r\n"
                           "SUMMARY:Monthly Meeting\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20131111\r\nSUMMARY:One-off Day\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n"));
    HolidaysDialog* d = open();
    run([&] { d->importIcs(ics); });
    ASSERT_EQ(shown.size(), 1u);
    const QString message = services::qs(shown.front());
    EXPECT_TRUE(message.startsWith(QStringLiteral("These events of ") + ics + QStringLiteral(" were not imported:\n")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Monthly Meeting\" (2013-01-01) recurs other than once a year")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Independence")));
    EXPECT_EQ(Column(rulesTable(d), 0), (QStringList{QStringLiteral("Independence Day"), QStringLiteral("One-off Day")}));
    EXPECT_EQ(Column(rulesTable(d), 1), (QStringList{QStringLiteral("07-04, from 2013"), QStringLiteral("2013-11-11")}));

    const struct {
        QString path;
        QByteArray bytes;  // stored there first, unless empty
        std::u16string message;
    } failures[] = {
        {files.filePath(QStringLiteral("missing.ics")), {}, u"Unable to read " + services::u16(files.filePath(QStringLiteral("missing.ics"))) + u"."},
        {files.filePath(QStringLiteral("notes.ics")), "just some notes\n", u"The text holds no iCalendar data."},
        // libical frees components recursively: this overflowed the stack.
        {files.filePath(QStringLiteral("nested.ics")),
         "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:X-A\r\n").repeated(300'000) + QByteArray("END:X-A\r\n").repeated(300'000),
         u"Line 17 opens a component nested more than 16 deep, far deeper than any calendar needs."},
    };
    for (const auto& c : failures) {
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(Store(c.path, c.bytes));
        }
        shown.clear();
        run([&] { d->importIcs(c.path, Use::Add); });
        EXPECT_EQ(shown, std::vector<std::u16string>{c.message});
        EXPECT_EQ(rulesTable(d)->rowCount(), 2);
    }
}

TEST_F(HolidaysDialogTest, TheHolidaysOfSomeYearsAreExportedAndAFailedWriteIsSaid) {
    HolidaysDialog* d = open();
    d->usePreset(PresetIndex(u"us"));
    part<QSpinBox>(d, "sbExportFrom")->setValue(2014);
    part<QSpinBox>(d, "sbExportTo")->setValue(2013);  // either order
    const QString path = files.filePath(QStringLiteral("us.ics"));
    run([&] { d->exportIcs(path); });
    EXPECT_TRUE(shown.empty());
    const QByteArray written = Load(path);
    const IcsImport back = HolidaysFromIcs(std::string_view(written.constData(), static_cast<std::size_t>(written.size())));
    EXPECT_TRUE(back.refused.empty());
    std::vector<DatedHoliday> expected = HolidaysOfYear(d->rules(), WorkingWeek::MondayToFriday(), 2013);
    for (const DatedHoliday& h : HolidaysOfYear(d->rules(), WorkingWeek::MondayToFriday(), 2014)) expected.push_back(h);
    std::vector<DatedHoliday> dates;
    for (int year : {2013, 2014})
        for (const DatedHoliday& h : HolidaysOfYear(back.rules, WorkingWeek::MondayToFriday(), year)) dates.push_back(h);
    EXPECT_EQ(dates, expected);
    EXPECT_EQ(dates.size(), 20u) << "ten a year: Juneteenth only from 2021";

    // A folder where the file should be, and a folder that is not there: said, nothing made.
    const QString folder = files.filePath(QStringLiteral("taken.ics"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& bad : {folder, files.filePath(QStringLiteral("no/such/folder.ics"))}) {
        shown.clear();
        run([&] { d->exportIcs(bad); });
        EXPECT_EQ(shown, std::vector<std::u16string>{u"Unable to write to " + services::u16(bad) + u"."});
    }
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("no"))));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The rules in the settings file: read at start-up, a line that cannot be read named once the
// window shows and kept as it is when the changed rules are written back.
struct HolidaySettingsTest : HolidaysDialogTest {
    QString ini = files.filePath(QStringLiteral("quillory.ini"));
    // The window opens over the file the test writes first.
    void SetUp() override { services::SetSettingsFileOverride(QFile::encodeName(ini).toStdString()); }
};

TEST_F(HolidaySettingsTest, RulesAreRestoredAndUnreadLinesNamedAndKept) {
    const QByteArray settings = "[Settings]\nDateFormat=9\n";
    ASSERT_TRUE(Store(ini, settings + "[Holidays]\nHoliday1=Christmas Day: 12-25\nHoliday2=Xmas: 13-25\nstray line\n"
                                      "Holiday3=Boxing Day: 12-26\n"));
    openWindow(FixedNow());
    EXPECT_EQ(f().settings.holidays,
              (HolidaySet{ParseRuleText(u"Christmas Day: 12-25"), ParseRuleText(u"Boxing Day: 12-26")}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty()) << "never a message before the window shows";
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u);
    const QString message = services::qs(shown.front());
    EXPECT_TRUE(message.contains(ini)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\nHoliday2=Xmas: 13-25 (There is no month 13.)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\nstray line ("))) << message.toStdString();
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u) << "named once";

    HolidaysDialog* d = open();
    EXPECT_FALSE(part<QLabel>(d, "lblUnreadHolidays")->isHidden());
    rulesTable(d)->selectRow(1);
    part<QPushButton>(d, "btnRemoveHoliday")->click();
    d->accept();
    window->close();
    EXPECT_EQ(Load(ini), "[Settings]\nDateFormat=9\nTop=" + QByteArray::number(window->geometry().y()) + "\nLeft=" +
                             QByteArray::number(window->geometry().x()) +
                             "\nWeekNumbers=0\nFirstDayOfWeek=1\nAnimate=1\nCustomFormat=d/m/y\n"
                             "[Holidays]\nHoliday2=Xmas: 13-25\nstray line\nHoliday1=Christmas Day: 12-25\n");
}

}  // namespace
