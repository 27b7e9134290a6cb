// quillory between DATE-TIME DATE-TIME | - [--working-days [--include-end-date]] [--preset KEY|--holidays FILE.ics]
//                  [--fields LIST]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cli/fact_passes.h"
#include "cli/input_lines.h"
#include "cli/machine_values.h"
#include "cli/output.h"
#include "cli/plain_text.h"
#include "cli/sheet_rows.h"
#include "cli/subcommands.h"
#include "cli/zone_commands.h"
#include "datetime/errors.h"
#include "toolkit/calendar_difference.h"
#include "toolkit/calendar_facts.h"
#include "views/fact_sheet.h"
#include "views/range_working_days.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

using views::Field;

struct BetweenOptions {
    bool workingDays;
    bool includeEndDate;
};

// The tab's facts that the options ask for.
std::vector<Column> BetweenColumns(const BetweenOptions& options) {
    constexpr views::Place places[] = {views::Place::RangeCalcsTab};
    constexpr Field workingDayFacts[] = {Field::edWorkingDays, Field::edHolidays, Field::memHolidays,
                                         Field::edDaysInclusive};
    std::vector<Field> facts = views::FactsOf(places);
    std::erase_if(facts, [&](Field field) {
        const bool counted = std::ranges::count(workingDayFacts, field) > 0;
        return counted && (!options.workingDays || (field == Field::edDaysInclusive && !options.includeEndDate));
    });
    return ColumnsOf(facts);
}

// A count of the span, counted backwards: "349" gives "-349", "0" stays.
std::u16string Negated(std::u16string_view text) {
    const bool zero = std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= u'1' && c <= u'9'; });
    return zero ? std::u16string(text) : u"-" + std::u16string(text);
}

// An end on an earlier day than the start measures the same span backwards, as date tools
// measure it: the tab's counts of the span from the end to the start, each negated, the dates
// and the zodiac sign of the moments as given, the age line saying so, and the calendar
// difference counted back from the start. (The window keeps refusing such a span.)
void MeasureBackwards(DateTime start, DateTime end, views::RecordSink& values) {
    const std::u16string earlier = values[Field::lblStartDate].text, later = values[Field::lblEndDate].text;
    values.Text(Field::lblStartDate, later);
    values.Text(Field::lblEndDate, earlier);
    values.Text(Field::edZodiac, ZodiacSignOf(start));
    for (const views::FieldInfo& info : views::kFields) {
        if (info.place == views::Place::RangeCalcsTab && info.number && values[info.field].written) {
            values.Text(info.field, Negated(values[info.field].text));
        }
    }
    values.Text(Field::edAge, values[Field::edAge].text + u" (end before start)");
    values.Text(Field::edCalendar, CalendarDifferenceText(CalendarDifferenceOf(start, end)));
}

void Measure(const Environment& env, const BetweenOptions& options, DateTime start, DateTime end,
             views::RecordSink& values) {
    const bool backwards = std::trunc(start) > std::trunc(end);
    const DateTime from = backwards ? end : start, to = backwards ? start : end;
    RangeFacts(env, from, to, values);
    if (!values.messages().empty()) return;
    // The counts of the tab's "Go..." after its span.
    if (options.workingDays) {
        views::RangeWorkingDays({{from, to}, options.includeEndDate, env.work.week, env.work.holidays,
                                 env.displayFormat, env.locale, env.work.days.get()},
                                values);
    }
    if (backwards) MeasureBackwards(start, end, values);
}

// The same in machine form: the moments as ISO date-times.
void MeasureForMachines(const Environment& machine, const BetweenOptions& options, DateTime start, DateTime end,
                        views::RecordSink& values) {
    Measure(machine, options, start, end, values);
    CleanMachineTexts(values);
    if (!values.messages().empty()) return;
    values.Text(Field::lblStartDate, IsoDateTime(start));
    values.Text(Field::lblEndDate, IsoDateTime(end));
}

// A line of a stream: the start and the end, separated by a tab or by "--".
std::pair<std::string, std::string> PairOf(std::string_view line) {
    std::size_t at = line.find('\t');
    std::size_t after = at + 1;
    if (at == std::string_view::npos) {
        at = line.find(" -- ");
        after = at + 4;
    }
    if (at == std::string_view::npos) {
        throw ConversionError(u"'" + FromUtf8(line) + u"': a start and an end, separated by a tab or by --");
    }
    return {Trimmed(line.substr(0, at)), Trimmed(line.substr(after))};
}

}  // namespace

int RunBetween(const Invocation& run) {
    const bool stream = IsStream(run.arguments);
    if (!stream && run.arguments.size() != 2) throw UsageError("between takes two dates, the start and the end, or -");
    const BetweenOptions options{run.parser.isSet("working-days"), run.parser.isSet("include-end-date")};
    if (options.includeEndDate && !options.workingDays) throw UsageError("--include-end-date goes with --working-days");
    const std::vector<Column> columns = ChosenColumns(run, BetweenColumns(options));
    const AnswerForm form = AnswerFormOf(run);
    const bool machineForm = run.form != OutputForm::Text;
    const Environment machineEnv = MachineEnvironment(run.env);

    if (stream) {
        SheetRows rows(columns, form, run.env.locale);
        Zones zones(run);  // its reader context and zones kept for all the lines
        return ForEachInputLine(stdin, [&](std::string_view line) {
            const auto [startText, endText] = PairOf(line);
            const BetweenMoments moments = ReadBetweenMoments(zones, startText, endText);
            views::RecordSink values, machine;
            Measure(run.env, options, moments.start, moments.end, values);
            RaiseMessages(values);
            if (machineForm) MeasureForMachines(machineEnv, options, moments.start, moments.end, machine);
            rows.row({machineForm ? machine : values, &values});
        });
    }
    // Moments with a zone after the time measure the real elapsed time (zone_commands.h).
    const BetweenMoments moments = ReadBetweenMoments(run);
    views::RecordSink values;
    Measure(run.env, options, moments.start, moments.end, values);
    if (!values.messages().empty()) {
        for (const std::u16string& message : values.messages()) PrintError(message);
        return 1;
    }
    views::RecordSink machine;
    if (machineForm) MeasureForMachines(machineEnv, options, moments.start, moments.end, machine);
    WriteOut(AnswerSheet(form, columns, {machineForm ? machine : values, &values}, run.env.locale));
    if (run.form == OutputForm::Text) {
        for (const std::string& note : moments.notes) WriteOut("Note: " + note + "\n");
    }
    return 0;
}

}  // namespace quillory::cli
