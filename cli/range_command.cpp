// quillory between DATE-TIME DATE-TIME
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
    return PrintSheet(run, values, views::FactsOf(places));
}

}  // namespace quillory::cli
