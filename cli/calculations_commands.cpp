// quillory add DATE-TIME [--years N] ... [--seconds N] [--working-days N]
// quillory weekdays YEAR 1st|2nd|3rd|4th|5th|last WEEKDAY
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "cli/fact_passes.h"
#include "cli/input_lines.h"
#include "cli/machine_values.h"
#include "cli/output.h"
#include "cli/sheet_rows.h"
#include "cli/subcommands.h"
#include "datetime/errors.h"
#include "services/unicode_text.h"
#include "toolkit/working_days.h"
#include "views/working_days_offset.h"

namespace quillory::cli {
namespace {

// The entries of cbNum and cbDay, as the command line takes them (in any case; a weekday also
// by its first three letters).
constexpr std::array<const char*, 6> kOccurrences = {"1st", "2nd", "3rd", "4th", "5th", "last"};
constexpr std::array<const char*, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                  "thursday", "friday", "saturday"};

bool SameLetters(std::string_view text, std::string_view name) {
    return services::SameIgnoringCase(services::DecodeUtf8(text), services::DecodeUtf8(name));
}

int OccurrenceOf(const std::string& text) {
    for (std::size_t i = 0; i < kOccurrences.size(); ++i) {
        if (SameLetters(text, kOccurrences[i])) return static_cast<int>(i);
    }
    throw UsageError("the occurrence is 1st, 2nd, 3rd, 4th, 5th or last, not '" + text + "'");
}

int WeekdayOf(const std::string& text) {
    for (std::size_t i = 0; i < kWeekdays.size(); ++i) {
        const std::string_view name(kWeekdays[i]);
        if (SameLetters(text, name) || (services::DecodeUtf8(text).size() == 3 && SameLetters(text, name.substr(0, 3)))) {
            return static_cast<int>(i);
        }
    }
    throw UsageError("the weekday is Sunday, Monday, ... or Saturday, not '" + text + "'");
}

// A year the year box holds: 0 to 9999.
int YearOf(const std::string& text) {
    bool digits = !text.empty() && text.size() <= 4;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    if (!digits) throw UsageError("the year is a number from 0 to 9999, not '" + text + "'");
    return std::stoi(text);
}

}  // namespace

int RunAdd(const Invocation& run) {
    if (run.arguments.empty()) throw UsageError("add takes a date, or -");
    const bool stream = IsStream(run.arguments);
    std::array<double, 6> offsets{};
    const char* const units[] = {"years", "months", "days", "hours", "minutes", "seconds"};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = NumberOption(run.parser, units[i], -9999, 9999);
    }
    constexpr std::string_view workingDaysOption = "working-days";
    const bool workingDays = run.parser.isSet(workingDaysOption);
    if (workingDays && std::ranges::any_of(offsets, [](double offset) { return offset != 0; })) {
        throw UsageError("--working-days stands alone, without --years ... --seconds");
    }
    const double workingDayCount = workingDays ? NumberOption(run.parser, workingDaysOption, -3'652'059, 3'652'059) : 0;
    const std::vector<Column> columns = ChosenColumns(
        run, workingDays ? ColumnsOf(std::vector{views::Field::edAddWorkingDays, views::Field::memSkippedHolidays})
                         : ColumnsOf(std::vector{views::Field::edAddSub}));

    // The facts of one date, in the window's texts and, for CSV and JSON, in machine form; raises
    // the window's message for a result outside the years 1 to 9999.
    const Environment machineEnv = MachineEnvironment(run.env);
    const bool machineForm = run.form != OutputForm::Text;
    const auto answerIn = [&](const Environment& env, const DateReading& date, views::RecordSink& values) {
        if (workingDays) {
            // The window writes a count that cannot be walked as its result; here it is none:
            // its message goes to the standard error stream with status 1.
            AddWorkingDays(std::trunc(date.value), static_cast<std::int64_t>(std::trunc(workingDayCount)),
                           env.work.week, env.work.holidays, env.work.days.get());
            views::WorkingDaysOffset({date.value, workingDayCount, env.work.week, env.work.holidays, env.displayFormat,
                                      env.locale, env.work.days.get()},
                                     values);
            return;
        }
        // The tab adds to its calendar's day at the time of the clock: a date given with a time
        // of day stands for that day at that clock time.
        const DateTime result = OffsetFacts(env, date.value, date.hasTime ? date.value : env.now, offsets, values);
        // The tab shows a result past 9999 as its text gives it; a script is told it has none.
        if (!(result >= ComposeDate(1, 1, 1) && result < ComposeDate(9999, 12, 31) + 1)) {
            throw ConversionError(u"Invalid argument to date encode.");
        }
        if (&env == &machineEnv) values.Text(views::Field::edAddSub, IsoDateTime(result));
    };
    const auto answer = [&](const DateReading& date, views::RecordSink& values, views::RecordSink& machine) {
        answerIn(run.env, date, values);
        if (machineForm && values.messages().empty()) {
            answerIn(machineEnv, date, machine);
            CleanMachineTexts(machine);
        }
    };
    const AnswerForm form = AnswerFormOf(run);
    if (stream) {
        SheetRows rows(columns, form, run.env.locale);
        const DateReaderContext context = ReaderContextOf(run.env);  // one for all the lines
        return ForEachInputLine(stdin, [&](std::string_view line) {
            views::RecordSink values, machine;
            answer(ReadDateArgument(line, context), values, machine);
            RaiseMessages(values);
            rows.row({machineForm ? machine : values, &values});
        });
    }
    views::RecordSink values, machine;
    answer(ReadDateArgument(JoinedArguments(run.arguments), run.env), values, machine);
    if (!values.messages().empty()) {
        for (const std::u16string& message : values.messages()) PrintError(message);
        return 1;
    }
    WriteOut(AnswerSheet(form, columns, {machineForm ? machine : values, &values}, run.env.locale));
    return 0;
}

int RunWeekdays(const Invocation& run) {
    if (run.arguments.size() != 3) throw UsageError("weekdays takes a year, an occurrence and a weekday");
    const int year = YearOf(run.arguments[0]);
    const int occurrence = OccurrenceOf(run.arguments[1]);
    const int weekday = WeekdayOf(run.arguments[2]);
    views::RecordSink values, machine;
    WeekdayFacts(run.env, year, occurrence, weekday, values);
    WeekdayFacts(MachineEnvironment(run.env), year, occurrence, weekday, machine);
    CleanMachineTexts(machine);
    constexpr views::Field facts[] = {views::Field::memFind};
    return PrintSheet(run, values, facts, &machine);
}

}  // namespace quillory::cli
