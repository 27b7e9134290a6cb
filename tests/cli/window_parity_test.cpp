// The command line and the window write the same texts: a real window (offscreen, a fixed clock)
// is driven through its controls, the command line's passes are run on the same inputs with the
// environment its options give, and every fact the command line writes is compared with the
// control that shows it, character for character. Days, ranges, offsets, weekday lists, the zone
// and times of day, under an English and a German locale; and Copy all is the --text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/fact_menu.h"
#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/window/window_sink.h"
#include "cli/fact_passes.h"
#include "cli/invocation.h"
#include "cli/subcommands.h"
#include "datetime/format_settings.h"
#include "services/event_relay.h"
#include "services/user_locale.h"
#include "tests/app/fixed_clock_window.h"
#include "views/fact_sheet.h"
#include "views/record_sink.h"

namespace quillory {
namespace {

using views::Field;

// Each test follows one path: set the controls, raise the event a user would raise, run the
// matching cli pass into a RecordSink, and let expectSame compare the two. The default QLocale
// belongs to the whole process, so the destructor sets en_US again; otherwise a test that ends
// under de_DE would hand German texts to the next one in the same run.
struct ParityTest : FixedClockWindowTest {
    ~ParityTest() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }  // as ctest starts it

    // The window in a locale of its own: the records its passes read from the next event on.
    void useLocale(const char* name) {
        services::InstallUserLocale(QLocale(QString::fromLatin1(name)));
        // The dates of other calendars are written in the user's locale of the moment too.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }

    // The environment of `quillory ... --format <the window's entry> --locale <name>`.
    cli::Environment commandLine(const char* locale) {
        // The options go through the program's own parser and EnvironmentFrom rather than a
        // hand-filled Environment. The format box's index is read at the moment of the call, so a
        // test must choose the format first, and the box's entries must stand in the same order as
        // the numbers of --format.
        cli::Arguments parser;
        cli::AddCommonOptions(parser, false);
        const std::vector<std::string> arguments = {"quillory", "--format", std::to_string(f().cbDateFormat->currentIndex()),
                                                    "--locale", locale};
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_TRUE(parser.parse(arguments));
        return cli::EnvironmentFrom(parser);
    }

    // Every fact the command line wrote, compared with its control in the window.
    void expectSame(const views::RecordSink& written, std::span<const Field> facts, const std::string& why) {
        int compared = 0;
        for (Field field : facts) {
            const views::RecordSink::Value& value = written[field];
            // The comparison starts from what the pass wrote. A fact it left out is skipped
            // whatever its control shows, so a test that cares about an absent fact has to check
            // that itself, as TheFactsOfADay does for edRoman.
            if (!value.written) continue;
            ++compared;
            QWidget* control = app::ControlRowOf(field).control(f());
            const std::string name(views::InfoOf(field).objectName);
            // The kind decides which widget class the control is cast to. Two of these casts are
            // static and check nothing at run time, so the kind in InfoOf and the widget in
            // ControlRowOf have to be changed together.
            switch (views::InfoOf(field).kind) {
                case views::FieldKind::Check:
                    EXPECT_EQ(static_cast<QCheckBox*>(control)->isChecked(), value.checked) << name << why;
                    break;
                case views::FieldKind::Lines:
                    EXPECT_EQ(static_cast<controls::Memo*>(control)->lines(), value.lines) << name << why;
                    break;
                case views::FieldKind::Text: {
                    // A text fact may sit in a label or in an edit box. qobject_cast gives null
                    // when the control is not a QLabel, and the control is then read as a
                    // QLineEdit.
                    auto* label = qobject_cast<QLabel*>(control);
                    const QString onScreen = label ? label->text() : static_cast<QLineEdit*>(control)->text();
                    EXPECT_EQ(onScreen, services::qs(value.text)) << name << why;
                    break;
                }
                case views::FieldKind::Number: break;
            }
        }
        // Without this count, a pass that wrote none of the given facts would skip through the
        // loop and pass with nothing compared.
        EXPECT_GT(compared, 0) << why;
        EXPECT_TRUE(shown.empty()) << why;
    }
};

TEST_F(ParityTest, TheFactsOfADay) {
    // The number before the reason is the index set in the format box; commandLine hands the same
    // index to --format, so each row tries a day together with one date format.
    const struct {
        int y, m, d, h, n, s;
        int format;
        const char* why;
    } days[] = {
        {2013, 2, 5, 0, 0, 0, 3, "today, picked"},
        {2013, 11, 1, 0, 0, 0, 2, "four holidays passed"},
        {2012, 2, 29, 0, 0, 0, 9, "a leap day"},
        {2000, 1, 1, 0, 0, 0, 0, "a century's leap year, ISO week 52"},
        {2021, 1, 1, 0, 0, 0, 5, "ISO week 53 of the year before"},
        {1629, 1, 1, 0, 0, 0, 3, "the first year the year box takes"},
        {1500, 6, 1, 0, 0, 0, 3, "a year the year box refuses: the day alone"},
        {1899, 12, 29, 18, 45, 0, 7, "before day 0, at a time of day"},
        {9998, 12, 31, 0, 0, 0, 6, "the last year with a next year"},
        {2013, 12, 25, 23, 59, 59, 8, "Christmas at its end"},
    };
    for (const char* locale : {"en_US", "de_DE"}) {
        useLocale(locale);
        for (const auto& d : days) {
            // The format has to be in place before the day is picked: the handlers of dayPicked
            // write the texts, and commandLine reads the box again further down.
            f().cbDateFormat->setCurrentIndex(d.format);
            const DateTime picked = ComposeDateTime(d.y, d.m, d.d, d.h, d.n, d.s, 0);
            f().Calendar1->setValue(picked);
            // The signal is emitted by hand to stand for the user's click on a day, after setValue
            // has put the value in place.
            Q_EMIT f().Calendar1->dayPicked();
            views::RecordSink written;
            cli::FactsOfDay(commandLine(locale), picked, written);
            expectSame(written, cli::FactsOfDayFields(), std::string(" on ") + d.why + " in " + locale);
            // 1629 is the lowest year taken, so 1629 itself gives true and 1500 gives false.
            // expectSame skips unwritten facts, so this line is what proves that edRoman is left
            // out for 1500.
            const bool yearTaken = d.y >= 1629;
            EXPECT_EQ(written[Field::edRoman].written, yearTaken) << d.why;
        }
    }
}

// No control is touched here. The pass is given env.now, which has to be the very moment the
// window opened with; the fixed clock makes that so, where a running one could tick between the
// two.
TEST_F(ParityTest, TheWindowAsItOpensShowsTheFactsOfNow) {
    views::RecordSink written;
    const cli::Environment env = commandLine("en_US");
    cli::FactsOfDay(env, env.now, written);
    expectSame(written, cli::FactsOfDayFields(), " of now");
}

TEST_F(ParityTest, Ranges) {
    const struct {
        // Year, month, day, hour, minute and second, in that order. They are doubles because they
        // go straight into the spin boxes; the command line's side gets them as integers through
        // the lambda at.
        double start[6], end[6];
        const char* why;
    } ranges[] = {
        {{2013, 1, 1, 0, 0, 0}, {2014, 1, 1, 0, 0, 0}, "a year"},
        {{2013, 1, 1, 10, 0, 0}, {2013, 1, 1, 9, 0, 0}, "a start later in the same day"},
        {{1850, 1, 1, 20, 0, 0}, {1850, 1, 2, 4, 0, 0}, "before day 0"},
        {{1, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59}, "all the years"},
        {{2012, 2, 29, 12, 30, 45}, {2013, 2, 28, 6, 15, 5}, "from a leap day"},
    };
    // The position in these arrays is the position in the table's rows: start[0] takes the year
    // and start[5] the second. A box moved here would silently receive another unit's number.
    const std::array<controls::SpinBox*, 6> start = {f().sbStartYr, f().sbStartMth, f().sbStartDay,
                                                     f().sbStartHr, f().sbStartMin, f().sbStartSec};
    const std::array<controls::SpinBox*, 6> end = {f().sbEndYr, f().sbEndMth, f().sbEndDay,
                                                   f().SbEndHr, f().sbEndMin, f().sbEndSec};
    constexpr views::Place places[] = {views::Place::RangeCalcsTab};
    for (const char* locale : {"en_US", "de_DE"}) {
        useLocale(locale);
        for (const auto& r : ranges) {
            for (int i = 0; i < 6; ++i) start[i]->setValue(r.start[i]);
            for (int i = 0; i < 6; ++i) end[i]->setValue(r.end[i]);
            // While the twelve boxes are being filled they hold a mix of this range and the one
            // before, so the result is asked for by a click after the last of them.
            f().Button1->click();
            views::RecordSink written;
            // The parameter is a reference to an array of exactly six, so a shorter row would not
            // compile. The casts lose nothing, since the table holds whole numbers: {1850, 1, 1,
            // 20, 0, 0} becomes 1 January 1850 at 20:00:00.
            const auto at = [](const double (&v)[6]) {
                return ComposeDateTime(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                       static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<int>(v[5]), 0);
            };
            cli::RangeFacts(commandLine(locale), at(r.start), at(r.end), written);
            expectSame(written, views::FactsOf(places), std::string(" over ") + r.why + " in " + locale);
        }
    }
}

TEST_F(ParityTest, OffsetsAndWeekdayLists) {
    const struct {
        int y, m, d;
        // Years, months, days, hours, minutes and seconds, matching boxes below. In the row of
        // fractions 1.9 days count as 1 and -1.9 minutes as -1, which the 60 seconds cancel,
        // leaving a shift of one day. Rounding down would make it -2 minutes and end a minute
        // short.
        std::array<double, 6> offsets;
        const char* why;
    } offsets[] = {
        {2013, 2, 5, {0, 0, 0, 0, 0, 0}, "none"},
        {2012, 2, 29, {1, 1, 0, 0, 0, 0}, "a year and a month from a leap day"},
        {2013, 1, 31, {0, 1, 0, -15, 0, 0}, "a month to February, then back 15 hours"},
        {2013, 2, 5, {0, 0, 1.9, 0, -1.9, 60}, "fractions cut toward zero"},
        {1, 1, 5, {0, 0, -4, 0, 0, 0}, "to the first day"},
    };
    const std::array<controls::SpinBox*, 6> boxes = {f().sbsaYear, f().sbsaMonth,  f().sbsaDay,
                                                     f().sbsaHour, f().sbsaMinute, f().sbsaSecond};
    const Field result[] = {Field::edAddSub};
    for (const auto& o : offsets) {
        f().Calendar2->setValue(ComposeDateTime(o.y, o.m, o.d, 18, 0, 0, 0));  // its own time of day is not used
        for (int i = 0; i < 6; ++i) boxes[i]->setValue(o.offsets[i]);
        // The handler is called directly, once all six offsets are in their boxes, so the text
        // compared belongs to the complete set.
        services::RunHandler([this] { app::sbSubAddChange(f()); });
        views::RecordSink written;
        const cli::Environment env = commandLine("en_US");
        // The command line gets the bare date while the calendar holds 18:00 of that day. If the
        // window let the calendar's time into its sum, the two texts would differ.
        cli::OffsetFacts(env, ComposeDate(o.y, o.m, o.d), env.now, o.offsets, written);
        expectSame(written, result, std::string(" adding ") + o.why);
    }

    const Field dates[] = {Field::memFind};
    for (const int year : {2013, 1629, 2100}) {
        f().spYear->setValue(year);
        for (const int occurrence : {1, 4, 5}) {
            for (const int weekday : {0, 5}) {
                // Both boxes are set by index, and the same two numbers go to WeekdayFacts
                // unchanged, so the order of the entries in cbNum and cbDay is part of what is
                // tested.
                f().cbNum->setCurrentIndex(occurrence);
                f().cbDay->setCurrentIndex(weekday);
                f().btnFind->click();
                views::RecordSink written;
                cli::WeekdayFacts(commandLine("en_US"), year, occurrence, weekday, written);
                expectSame(written, dates, " listing weekdays of " + std::to_string(year));
            }
        }
    }
}

TEST_F(ParityTest, TheZoneAndTimesOfDay) {
    ::setenv("TZ", "America/New_York", 1);
    // Winter time, summer time, a year long before time zones, and a moment past January 2038,
    // where a signed 32-bit count of seconds since 1970 ends. 14 March 2038 is the second Sunday
    // of March, so 03:00 is the first local time after New York's spring change. expectSame uses
    // EXPECT alone, so a mismatch still reaches the line that sets TZ to UTC.
    for (const DateTime picked : {ComposeDate(2013, 1, 15), ComposeDateTime(2013, 7, 1, 12, 0, 0, 0),
                                  ComposeDate(1500, 6, 1), ComposeDateTime(2038, 3, 14, 3, 0, 0, 0)}) {
        f().Calendar1->setValue(picked);
        Q_EMIT f().Calendar1->dayPicked();
        views::RecordSink written;
        cli::ZoneFacts(commandLine("en_US"), picked, written);
        expectSame(written, cli::ZoneFactsFields(), " in New York");
    }
    ::setenv("TZ", "UTC", 1);

    const Field span[] = {Field::edTime};
    // The first pair is one second apart but changes hour, minute and second at once, the second
    // is the longest span within a day (86,399 seconds), and the third is empty.
    const struct {
        views::TimeOfDay start, end;
    } times[] = {{{9, 59, 59}, {10, 0, 0}}, {{0, 0, 0}, {23, 59, 59}}, {{7, 7, 7}, {7, 7, 7}}};
    for (const auto& t : times) {
        f().HrStart->setValue(t.start.hour);
        f().MinStart->setValue(t.start.minute);
        f().SecStart->setValue(t.start.second);
        f().HrEnd->setValue(t.end.hour);
        f().MinEnd->setValue(t.end.minute);
        f().SecEnd->setValue(t.end.second);
        f().btnTimeGo->click();
        views::RecordSink written;
        cli::TimeDifferenceFacts(commandLine("en_US"), t.start, t.end, written);
        expectSame(written, span, " between times of day");
    }
}

TEST_F(ParityTest, CopyAllIsTheTextForm) {
    const DateTime picked = ComposeDate(2013, 11, 1);
    f().Calendar1->setValue(picked);
    Q_EMIT f().Calendar1->dayPicked();
    // The tab in front has to agree with the places listed below: the copied text is compared with
    // the year panel's facts and those of the Dates tab.
    f().TabControl1->setCurrentWidget(f().TabItem3);  // "Dates"
    views::RecordSink written;
    const cli::Environment env = commandLine("en_US");
    cli::FactsOfDay(env, picked, written);
    constexpr views::Place places[] = {views::Place::YearPanel, views::Place::DatesTab};
    // The whole text is compared at once, so the order of the facts and the line breaks between
    // them count, not just the values.
    EXPECT_EQ(app::FactsAsText(f()).toStdString(),
              views::WriteSheet(views::SheetForm::Text, written, views::FactsOf(places), env.locale));
}

}  // namespace
}  // namespace quillory
