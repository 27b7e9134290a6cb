// quillory zone [DATE-TIME] (zone ZONE ... in zone_commands.cpp)
// quillory time-diff HH:MM:SS HH:MM:SS
#include <algorithm>
#include <string_view>

#include "cli/fact_passes.h"
#include "cli/machine_values.h"
#include "cli/subcommands.h"
#include "cli/zone_commands.h"

namespace quillory::cli {
namespace {

// A time of day as the tab's three number boxes hold it: H:MM or H:MM:SS, hours 0 to 23.
views::TimeOfDay TimeOfDayOf(const std::string& text) {
    // ASCII digits only; a final newline is let through, as it always was.
    std::string_view rest = text;
    if (rest.ends_with('\n')) rest.remove_suffix(1);
    int parts[3] = {0, 0, 0};
    std::size_t count = 0;
    bool ok = true;
    for (std::size_t part = 0; ok && count < 3; ++part) {
        const std::size_t colon = rest.find(':');
        const std::string_view digits = rest.substr(0, colon);
        ok = (part == 0 ? !digits.empty() && digits.size() <= 2 : digits.size() == 2) &&
             std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
        if (ok) {
            for (char c : digits) parts[count] = parts[count] * 10 + (c - '0');  // [0, 99]
        }
        ++count;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
        ok = ok && count < 3;
    }
    ok = ok && count >= 2;
    const views::TimeOfDay time{parts[0], parts[1], parts[2]};
    if (!ok || time.hour > 23 || time.minute > 59 || time.second > 59) {
        throw UsageError("a time of day is HH:MM:SS, from 00:00:00 to 23:59:59, not '" + text + "'");
    }
    return time;
}

}  // namespace

int RunZone(const Invocation& run) {
    if (ZoneFormAsked(run)) return RunNamedZone(run);
    // The calendar holds the moment the window opened, or the day picked.
    const DateTime picked = run.arguments.empty() ? run.env.now
                                                    : ReadDateArgument(JoinedArguments(run.arguments), run.env).value;
    views::RecordSink values, machine;
    ZoneFacts(run.env, picked, values);
    if (run.form == OutputForm::Text) return PrintSheet(run, values, ZoneFactsFields());
    // The universal time as a value: the instant now, in UTC.
    ZoneFacts(MachineEnvironment(run.env), picked, machine);
    CleanMachineTexts(machine);
    if (machine.messages().empty()) {
        const DateTime universal = AddMilliseconds(run.env.now, -run.env.zone->GetUtcOffset(run.env.now) * 1000);
        machine.Text(views::Field::edUT, IsoDateTime(universal) + u"Z");
    }
    return PrintSheet(run, values, ZoneFactsFields(), &machine);
}

int RunTimeDiff(const Invocation& run) {
    if (run.arguments.size() != 2) throw UsageError("time-diff takes two times of day: the start and the end");
    const views::TimeOfDay start = TimeOfDayOf(run.arguments[0]);
    const views::TimeOfDay end = TimeOfDayOf(run.arguments[1]);
    views::RecordSink values;
    TimeDifferenceFacts(run.env, start, end, values);
    constexpr views::Field facts[] = {views::Field::edTime};
    return PrintSheet(run, values, facts);
}

}  // namespace quillory::cli
