// quillory facts [DATE] | --from DATE --to DATE [--fields LIST]
#include "cli/day_rows.h"
#include "cli/fact_passes.h"
#include "cli/subcommands.h"

namespace quillory::cli {
namespace {

// The option checks, both dates and the column list are settled before WriteDayRows starts, so a
// mistake in them ends the run before a row is written.
int RunRows(const Invocation& run) {
    const QCommandLineParser& p = run.parser;
    const QString from = QStringLiteral("from"), to = QStringLiteral("to"), fields = QStringLiteral("fields");
    if (!p.isSet(from) || !p.isSet(to)) throw UsageError("--from and --to go together");
    if (!run.arguments.isEmpty()) throw UsageError("a DATE goes without --from and --to");
    // Both ends are cut to midnight, as WriteDayRows requires. One day given as 18:00 and then
    // 09:00 therefore makes one row, not an error.
    const DateTime first = std::trunc(ReadDateArgument(p.value(from), run.env).value);
    const DateTime last = std::trunc(ReadDateArgument(p.value(to), run.env).value);
    if (first > last) throw UsageError("--from is after --to");
    const std::vector<RowColumn> columns = p.isSet(fields) ? ColumnsNamed(p.value(fields)) : DefaultColumns();
    return WriteDayRows(run.env, first, last, columns, run.form);
}

}  // namespace

int RunFacts(const Invocation& run) {
    const QCommandLineParser& p = run.parser;
    // Either option alone leads to RunRows, which reports the missing one.
    if (p.isSet(QStringLiteral("from")) || p.isSet(QStringLiteral("to"))) return RunRows(run);
    if (p.isSet(QStringLiteral("fields"))) throw UsageError("--fields goes with --from and --to");
    // The calendar holds the moment the window opened, or the day picked.
    const DateTime picked = run.arguments.isEmpty() ? run.env.now
                                                    : ReadDateArgument(JoinedArguments(run.arguments), run.env).value;
    // The sink holds facts and messages until PrintSheet decides which of them to print.
    views::RecordSink values;
    FactsOfDay(run.env, picked, values);
    return PrintSheet(run, values, FactsOfDayFields());
}

}  // namespace quillory::cli
