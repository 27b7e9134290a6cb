// quillory between DATE-TIME DATE-TIME
#include <algorithm>
#include <vector>

#include "cli/fact_passes.h"
#include "cli/subcommands.h"

namespace quillory::cli {

int RunBetween(const Invocation& run) {
    if (run.arguments.size() != 2) throw UsageError("between takes two dates: the start and the end");
    const DateTime start = ReadDateArgument(run.arguments[0], run.env).value;
    const DateTime end = ReadDateArgument(run.arguments[1], run.env).value;
    views::RecordSink values;
    RangeFacts(run.env, start, end, values);
    constexpr views::Place places[] = {views::Place::RangeCalcsTab};
    // The tab's working-day counts need a working week and holidays, which `between` does not take.
    constexpr views::Field workingDayFacts[] = {views::Field::edWorkingDays, views::Field::edHolidays,
                                                views::Field::memHolidays, views::Field::edDaysInclusive};
    std::vector<views::Field> facts = views::FactsOf(places);
    std::erase_if(facts, [&](views::Field field) { return std::ranges::count(workingDayFacts, field) > 0; });
    return PrintSheet(run, values, facts);
}

}  // namespace quillory::cli
