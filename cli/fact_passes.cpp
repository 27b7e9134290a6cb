/*
 * Runs the window's calculation passes without a window: each function turns command-line values
 * into the inputs a pass expects and lets the pass write its facts into the caller's sink. Locale,
 * display format, clock reading and zone come from the one Environment, so passes run for the same
 * request agree on them. The functions that return fields tell callers which facts to expect, and
 * ChosenFacts narrows such a list to the calendars of the environment.
 */
#include "cli/fact_passes.h"

#include <algorithm>
#include <vector>

#include "views/calculations.h"
#include "views/calendars_tab.h"
#include "views/day_refresh.h"
#include "views/fact_sheet.h"
#include "views/field_text.h"
#include "views/range_calcs.h"
#include "views/year_refresh.h"

namespace quillory::cli {
namespace {

using views::Field;

constexpr Field kZoneFields[] = {Field::edTZName, Field::edTZNameAbb, Field::edTZLocTimeType, Field::cbDLSavings,
                                 Field::edUT};

views::DateTimeBoxes BoxesOf(DateTime moment) {
    const DateTimeParts p = SplitDateTime(moment);
    return {static_cast<double>(p.year), static_cast<double>(p.month), static_cast<double>(p.day),
            static_cast<double>(p.hour), static_cast<double>(p.minute), static_cast<double>(p.second)};
}

}  // namespace

void FactsOfDay(const Environment& env, DateTime picked, views::Sink& sink) {
    const int year = YearPart(picked);
    const std::u16string yearText = views::DecimalText(year);
    const views::Locale locale = LocaleOf(env);
    // The window's year refresh: the year box holds the calendar's year and refuses the years
    // before 1629, for which the window shows the day's facts alone.
    if (views::YearAccepted(yearText, year)) {
        // The leap mark and the year refresh share this guard because both work from the year
        // text; a refused year skips them, and the day refresh below still runs.
        views::LeapMark(yearText, sink);
        views::YearRefresh({yearText, picked, env.displayFormat, TodayOf(env), locale, true}, sink);
    }
    views::DayRefresh({picked, TodayOf(env), locale}, sink);
    sink.Text(Field::edMonthsinYear, views::kMonthsInYear);
    // The book is dereferenced for the pass, so an environment without one gets no calendar facts
    // even when it lists calendars.
    if (env.calendarBook && !env.calendars.empty()) views::CalendarsRefresh({picked, env.calendars, *env.calendarBook}, sink);
}

std::span<const Field> FactsOfDayFields() {
    // Built on the first call and kept for the whole run, which is what keeps the returned span
    // valid.
    static const std::vector<Field> fields = [] {
        constexpr views::Place places[] = {views::Place::YearPanel, views::Place::DateTab,
                                           views::Place::StandardsTab, views::Place::DatesTab};
        return views::FactsOf(places);
    }();
    return fields;
}

std::vector<Field> ChosenFacts(const Environment& env, std::span<const Field> fields) {
    std::vector<Field> chosen;
    for (Field field : fields) {
        const std::optional<WorldCalendar> calendar = views::CalendarOfField(field);
        // A field that belongs to no calendar is kept whatever the environment lists, and the
        // order of the input is preserved.
        if (!calendar || std::find(env.calendars.begin(), env.calendars.end(), *calendar) != env.calendars.end())
            chosen.push_back(field);
    }
    return chosen;
}

void RangeFacts(const Environment& env, DateTime start, DateTime end, views::Sink& sink) {
    views::RangeCalculation({BoxesOf(start), BoxesOf(end), env.displayFormat, env.locale}, sink);
}

DateTime OffsetFacts(const Environment& env, DateTime day, DateTime clock, const std::array<double, 6>& offsets,
                     views::Sink& sink) {
    // The clock goes before the day here, the reverse of this function's parameters; both are
    // DateTime, so a swap would compile unnoticed.
    return views::Offset({clock, day, offsets, env.displayFormat, env.locale}, sink);
}

void WeekdayFacts(const Environment& env, int year, int occurrence, int weekday, views::Sink& sink) {
    const std::u16string yearText = views::DecimalText(year);
    views::WeekdayList({occurrence, weekday, yearText, env.displayFormat, env.locale}, sink);
}

void ZoneFacts(const Environment& env, DateTime picked, views::Sink& sink) {
    // The zone is dereferenced without a test, so the environment must hold one before this is
    // called.
    views::ZoneRefresh({picked, env.now, env.displayFormat, env.locale, *env.zone}, sink);
}

std::span<const Field> ZoneFactsFields() { return kZoneFields; }

void TimeDifferenceFacts(const Environment& env, views::TimeOfDay start, views::TimeOfDay end, views::Sink& sink) {
    views::TimeDifference(start, end, env.locale, sink);
}

}  // namespace quillory::cli
