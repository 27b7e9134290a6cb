// A country's holidays through the real window: the "Holidays..." dialog's picker (search by name,
// code and in other letters' cases and accents, choose DE-BY), its holidays of the year with their
// types and the days-off boxes; the month calendars' marked days, their tooltips and their colour's
// contrast in both themes; [WorldHolidays] kept across a restart, a file written before it, and the
// country's weekend unless the week was set by hand; the working-day counts that change with it;
// the data's licence and credits shown by the about panel's "Credits".
#include <gtest/gtest.h>

#include <cstdio>

#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/dialogs/date_reader_context.h"
#include "app/dialogs/holidays_dialog.h"
#include "app/handlers/work_calendar.h"
#include "app/handlers/working_days_handlers.h"
#include "app/presentation/theme.h"
#include "controls/readable_colour.h"
#include "services/settings_path.h"
#include "tests/app/fixed_clock_window.h"
#include "tests/services/file_test_support.h"
#include "toolkit/date_reader.h"
#include "toolkit/holiday_rule_text.h"

using namespace quillory;
using app::HolidaysDialog;

namespace {

constexpr WorkingWeek kSundayToThursday = WorkingWeek::FromBits(0x4F);
constexpr WorkingWeek kMondayToThursday = WorkingWeek::FromBits(0x0F);

struct CountryHolidaysTest : FixedClockWindowTest {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("quillory.ini")); }

    void SetUp() override {
        services::SetSettingsFileOverride(QFile::encodeName(ini()).toStdString());
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);
    }
    // The window closes (saving its settings) and starts again on the same file.
    void restart() {
        window->close();
        window.reset();
        openWindow(FixedNow());
        f().cbAnimate->setChecked(false);
    }
    HolidaysDialog* open() {
        f().btnHolidays->click();
        const auto dialogs = window->findChildren<HolidaysDialog*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    }
    template <class T>
    static T* part(QWidget* dialog, const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList FoundCodes(HolidaysDialog* d) {
        QStringList codes;
        const QListWidget* list = part<QListWidget>(d, "lvCountries");
        for (int i = 0; i < list->count(); ++i) codes << list->item(i)->data(Qt::UserRole).toString();
        return codes;
    }
    // Searches as the user types and chooses the entry of the code.
    static void choose(HolidaysDialog* d, const QString& search, const QString& code) {
        auto* edit = part<QLineEdit>(d, "edCountrySearch");
        edit->clear();
        QTest::keyClicks(edit, search);
        QListWidget* list = part<QListWidget>(d, "lvCountries");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == code) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
                return;
            }
        }
        ADD_FAILURE() << "not found: " << code.toStdString();
    }
    // The tooltip of a day's cell, as the grid shows it: the cells run from a day of the month
    // before the one shown, through it, into the next.
    static QString TipOf(controls::MonthCalendar* calendar, const QDate& date) {
        const QAbstractItemModel* model = DayGrid(calendar)->model();
        const QDate shown(calendar->grid()->yearShown(), calendar->grid()->monthShown(), 1);
        QDate month;
        for (int row = 1; row < model->rowCount(); ++row) {
            for (int column = model->columnCount() - 7; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const int day = index.data().toInt();
                if (!month.isValid()) {
                    month = day == 1 ? shown : shown.addMonths(-1);
                } else if (day == 1) {
                    month = month.addMonths(1);
                }
                if (QDate(month.year(), month.month(), day) == date) return index.data(Qt::ToolTipRole).toString();
            }
        }
        return {};
    }
    void showMonth(int year, int month) { f().Calendar1->setValue(ComposeDate(year, month, 1)); }
    void chooseCountry(const QString& code) {
        HolidaysDialog* d = open();
        ASSERT_NE(d, nullptr);
        choose(d, code, code);
        d->accept();
    }
    void go(int y1, int m1, int d1, int y2, int m2, int d2) {
        const int values[] = {y1, m1, d1, y2, m2, d2};
        controls::SpinBox* boxes[] = {f().sbStartYr, f().sbStartMth, f().sbStartDay, f().sbEndYr, f().sbEndMth, f().sbEndDay};
        for (int i = 0; i < 6; ++i) boxes[i]->setValue(values[i]);
        f().Button1->click();
    }
};

TEST_F(CountryHolidaysTest, ThePickerFindsByNameOrCodeAndChoosesBavaria) {
    HolidaysDialog* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(FoundCodes(d).value(0), QString()) << "None heads the whole list and is chosen";
    EXPECT_GT(FoundCodes(d).size(), 600) << "every country and subdivision";
    const struct {
        const char* search;
        const char* code;
        bool first;
        const char* why;
    } cases[] = {
        {"de-by", "DE-BY", true, "a code in any case comes first"},
        {"Bayern", "DE-BY", false, "a subdivision's name"},
        {"qu\xc3\xa9" "bec", "CA-QC", false, "accents aside: the data writes Quebec"},
        {"JP", "JP", true, "a country's code"},
        {"Saudi", "SA", false, "a country's English name"},
    };
    for (const auto& c : cases) {
        // Typed as a whole: QTest types no letters beyond ASCII.
        part<QLineEdit>(d, "edCountrySearch")->setText(QString::fromUtf8(c.search));
        const QStringList found = FoundCodes(d);
        EXPECT_TRUE(found.contains(QString::fromLatin1(c.code))) << c.why;
        if (c.first) {
            EXPECT_EQ(found.value(0), QString::fromLatin1(c.code)) << c.why;
        }
    }
    part<QLineEdit>(d, "edCountrySearch")->setText(QStringLiteral("no such place"));
    EXPECT_TRUE(FoundCodes(d).isEmpty());

    choose(d, QStringLiteral("bayern"), QStringLiteral("DE-BY"));
    EXPECT_TRUE(part<QCheckBox>(d, "cbDaysOffPublic")->isChecked());
    EXPECT_FALSE(part<QCheckBox>(d, "cbDaysOffBank")->isChecked()) << "public only, by default, in Germany";
    part<QSpinBox>(d, "sbHolidayYear")->setValue(2027);
    const QTableWidget* table = part<QTableWidget>(d, "tblCountryHolidays");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + u'|' + table->item(row, 2)->text();
    EXPECT_TRUE(rows.contains(QStringLiteral("Epiphany|public")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Corpus Christi|public")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Assumption|observance"))) << "for the state as a whole";
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 2)->text() == QStringLiteral("observance")) {
            EXPECT_TRUE(table->item(row, 0)->toolTip().endsWith(QStringLiteral("(not a day off)")));
        }
    }
    EXPECT_EQ(d->country().code, QStringLiteral("DE-BY"));

    // Cancel keeps the window without a country; OK gives it Bavaria.
    d->reject();
    EXPECT_EQ(f().workingDaysState->country.division(), nullptr);
    chooseCountry(QStringLiteral("DE-BY"));
    ASSERT_NE(f().workingDaysState->country.division(), nullptr);
    EXPECT_EQ(f().settings.text(services::Setting::HolidayCountry), u"DE-BY");
    EXPECT_TRUE(shown.empty());
}

// Bank holidays are days off by default where they close offices: Sweden's Christmas Eve.
TEST_F(CountryHolidaysTest, TheDaysOffBoxesStartAtTheCountrysUsualOnes) {
    HolidaysDialog* d = open();
    ASSERT_NE(d, nullptr);
    choose(d, QStringLiteral("sweden"), QStringLiteral("SE"));
    EXPECT_TRUE(part<QCheckBox>(d, "cbDaysOffBank")->isChecked());
    part<QCheckBox>(d, "cbDaysOffBank")->click();
    d->accept();
    EXPECT_EQ(f().workingDaysState->country.daysOff(), kPublicHolidays);
    EXPECT_EQ(f().settings.text(services::Setting::HolidayDaysOff), u"public") << "a choice of the user's";
}

TEST_F(CountryHolidaysTest, TheCalendarsMarkTheDaysOffWithTheirNames) {
    app::SetHolidays(f(), {ParseRuleText(u"Founders Day: 01-12")});
    chooseCountry(QStringLiteral("DE-BY"));
    showMonth(2027, 1);
    const struct {
        QDate date;
        const char* tip;
    } cases[] = {
        {QDate(2027, 1, 1), "New Year\u2019s Day"},
        {QDate(2027, 1, 6), "Epiphany"},
        {QDate(2027, 1, 12), "Founders Day"},
        {QDate(2027, 1, 7), ""},
        {QDate(2027, 2, 1), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TipOf(f().Calendar1, c.date), QString::fromUtf8(c.tip)) << c.date.toString().toStdString();
    EXPECT_EQ(TipOf(f().Calendar2, QDate(2013, 1, 1)), QString()) << "Calendar2 shows February 2013";
    f().Calendar2->setValue(ComposeDate(2027, 1, 1));
    EXPECT_EQ(TipOf(f().Calendar2, QDate(2027, 1, 6)), QStringLiteral("Epiphany"));

    // The mark's colour keeps the readable contrast on the grid's base in both themes.
    for (const app::Theme theme : {app::Theme::Light, app::Theme::Dark}) {
        app::ApplyTheme(theme, services::ColorScheme::Unknown);
        QApplication::processEvents();
        QCalendarWidget* grid = f().Calendar1->grid();
        const QColor mark = grid->dateTextFormat(QDate(2027, 1, 6)).foreground().color();
        const double ratio = controls::ContrastRatio(mark, grid->palette().color(QPalette::Base));
        EXPECT_GE(ratio, controls::kReadableContrast) << app::ThemeName(theme).toStdString();
        std::printf("holiday mark on the %s theme's base: contrast %.2f:1\n", app::ThemeName(theme).toStdString().c_str(), ratio);
        EXPECT_GT(mark.green(), mark.red()) << "not the weekends' red";
    }

    // No country again: only the user's rule is marked.
    HolidaysDialog* d = open();
    choose(d, QString(), QString());
    d->accept();
    EXPECT_EQ(TipOf(f().Calendar1, QDate(2027, 1, 6)), QString());
    EXPECT_EQ(TipOf(f().Calendar1, QDate(2027, 1, 12)), QStringLiteral("Founders Day"));
}

TEST_F(CountryHolidaysTest, TheCountryIsKeptAcrossARestartAndAnOlderFileStillReads) {
    ASSERT_TRUE(tests::Store(ini(), "[Settings]\nDateFormat=2\n[Holidays]\nH1=Founders Day: 01-12\n"));
    restart();
    EXPECT_EQ(f().workingDaysState->country.division(), nullptr) << "a file from before: no country";
    EXPECT_EQ(f().settings.holidays.size(), 1u);
    chooseCountry(QStringLiteral("DE-BY"));
    restart();
    const QByteArray saved = tests::Load(ini());
    EXPECT_TRUE(saved.contains("[WorldHolidays]\nCountry=DE-BY\n")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("DaysOff")) << "the country's usual days off are no choice";
    EXPECT_FALSE(saved.contains("[WorkingDays]")) << "Germany's weekend is the locale's";
    EXPECT_TRUE(saved.contains("H1=Founders Day: 01-12")) << "the rules stay beside it";
    ASSERT_NE(f().workingDaysState->country.division(), nullptr);
    EXPECT_EQ(f().workingDaysState->country.code(), QStringLiteral("DE-BY"));
    showMonth(2027, 1);
    EXPECT_EQ(TipOf(f().Calendar1, QDate(2027, 1, 6)), QStringLiteral("Epiphany"));
    EXPECT_TRUE(shown.empty());
}

// The working week follows the country's weekend unless the user set it by hand.
TEST_F(CountryHolidaysTest, TheWeekFollowsTheCountryUnlessSetByHand) {
    chooseCountry(QStringLiteral("SA"));
    EXPECT_EQ(app::WorkingWeekOf(f()), kSundayToThursday);
    restart();
    EXPECT_EQ(app::WorkingWeekOf(f()), kSundayToThursday) << "after a restart too";
    EXPECT_FALSE(tests::Load(ini()).contains("[WorkingDays]")) << "followed, not set: not kept";

    // A week set by hand stays, now and when another country is chosen.
    f().cbWorkSun->click();
    chooseCountry(QStringLiteral("DE"));
    EXPECT_EQ(app::WorkingWeekOf(f()), kMondayToThursday) << "not Germany's Monday to Friday";
    restart();
    EXPECT_TRUE(tests::Load(ini()).contains("[WorkingDays]"));
    EXPECT_EQ(app::WorkingWeekOf(f()), kMondayToThursday);
    chooseCountry(QStringLiteral("SA"));
    EXPECT_EQ(app::WorkingWeekOf(f()), kMondayToThursday) << "the file's week is the user's";
}

// Monday 4 to Friday 8 January 2027, the end included: Epiphany on the Wednesday in Bavaria.
TEST_F(CountryHolidaysTest, TheWorkingDayCountsChangeWithTheCountry) {
    go(2027, 1, 4, 2027, 1, 8);
    EXPECT_EQ(f().edWorkingDays->text(), QStringLiteral("5"));
    chooseCountry(QStringLiteral("DE-BY"));
    EXPECT_EQ(f().edWorkingDays->text(), QStringLiteral("4")) << "counted again with the country";
    EXPECT_EQ(f().edHolidays->text(), QStringLiteral("1"));
    EXPECT_EQ(Lines(f().memHolidays), QStringList{QStringLiteral("Wednesday 6 of January 2027  Epiphany")});
    chooseCountry(QStringLiteral("DE-BE"));
    EXPECT_EQ(f().edWorkingDays->text(), QStringLiteral("5")) << "Berlin keeps Epiphany as a working day";

    // Add working days on "Calculations": Tuesday 5 January 2027 + 1 skips Epiphany in Bavaria.
    chooseCountry(QStringLiteral("DE-BY"));
    f().Calendar2->setValue(ComposeDate(2027, 1, 5));
    f().sbAddWorkingDays->setValue(2);
    f().sbAddWorkingDays->setValue(1);
    EXPECT_TRUE(f().edAddWorkingDays->text().startsWith(QStringLiteral("Thursday 7 of January 2027")))
        << f().edAddWorkingDays->text().toStdString();
    EXPECT_TRUE(shown.empty());
}

// The date reader knows the chosen country's holidays by every name the data gives them.
TEST_F(CountryHolidaysTest, TheReaderTakesTheCountrysHolidayNames) {
    EXPECT_THROW(ReadDate(u"fronleichnam 2027", app::ReaderContext(f())), DateReadError) << "no country yet";
    chooseCountry(QStringLiteral("DE-BY"));
    EXPECT_EQ(ReadDate(u"fronleichnam 2027", app::ReaderContext(f())).value, ComposeDate(2027, 5, 27));
}

// The licence the data asks for, its package and a country's sources, as the panel shows them.
TEST_F(CountryHolidaysTest, TheAboutPanelShowsTheDatasLicenceAndCredits) {
    f().btnCredits->click();
    const auto dialogs = window->findChildren<QDialog*>(QStringLiteral("CreditsDialog"));
    ASSERT_EQ(dialogs.size(), 1);
    const QString text = part<QPlainTextEdit>(dialogs.back(), "txtCredits")->toPlainText();
    for (const char* wanted : {"CC BY-SA 3.0", "date-holidays 3.39.2", "https://creativecommons.org/licenses/by-sa/3.0/",
                               "DE Germany", "JP Japan"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(wanted))) << wanted;
    }
    dialogs.back()->reject();
}

}  // namespace
