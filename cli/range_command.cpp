// quillory between DATE-TIME DATE-TIME [--working-days [--include-end-date]] [--preset KEY|--holidays FILE.ics]
#include <algorithm>
#include <vector>

#include "cli/fact_passes.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "cli/zone_commands.h"
#include "views/range_working_days.h"

namespace quillory::cli {

int RunBetween(const Invocation& run) {
    if (run.arguments.size() != 2) throw UsageError("between takes two dates: the start and the end");
    // Moments with a zone after the time measure the real elapsed time (zone_commands.h).
    const BetweenMoments moments = ReadBetweenMoments(run);
    const DateTime start = moments.start, end = moments.end;
    const QStringList given = run.parser.optionNames();
    const bool workingDays = given.contains(QStringLiteral("working-days"));
    const bool includeEndDate = given.contains(QStringLiteral("include-end-date"));
    if (includeEndDate && !workingDays) throw UsageError("--include-end-date goes with --working-days");

    views::RecordSink values;
    RangeFacts(run.env, start, end, values);
    // The counts of the tab's "Go..." after its span, when the span was measured.
    if (workingDays && values.messages().empty()) {
        views::RangeWorkingDays({{start, end}, includeEndDate, run.env.work.week, run.env.work.holidays,
                                 run.env.displayFormat, run.env.locale},
                                values);
    }
    constexpr views::Place places[] = {views::Place::RangeCalcsTab};
    constexpr views::Field workingDayFacts[] = {views::Field::edWorkingDays, views::Field::edHolidays,
                                                views::Field::memHolidays, views::Field::edDaysInclusive};
    std::vector<views::Field> facts = views::FactsOf(places);
    std::erase_if(facts, [&](views::Field field) {
        const bool counted = std::ranges::count(workingDayFacts, field) > 0;
        return counted && (!workingDays || (field == views::Field::edDaysInclusive && !includeEndDate));
    });
    const int status = PrintSheet(run, values, facts);
    if (status == 0 && run.form == OutputForm::Text)
        for (const std::string& note : moments.notes) WriteOut("Note: " + note + "\n");
    return status;
}

}  // namespace quillory::cli
