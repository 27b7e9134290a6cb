/*
 * Produces a day's facts in machine form by running the ordinary passes and correcting what they
 * write. MachineEnvironment prepares the settings, and MachineFactsOfDay expects the environment
 * made there. The facts are first recorded, then cleaned and partly replaced, and only then sent
 * to the caller's sink.
 */
#include "cli/machine_values.h"

#include "cli/fact_passes.h"
#include "toolkit/calendar_facts.h"

namespace quillory::cli {

using views::Field;

Environment MachineEnvironment(const Environment& env) {
    // Works on a copy, so the caller's environment keeps the user's own format for text output.
    Environment machine = env;
    machine.displayFormat = u"yyyy-mm-dd";
    machine.locale.DecimalSeparator = u'.';
    machine.locale.ThousandSeparator = u'\0';
    return machine;
}

void MachineFactsOfDay(const Environment& machine, DateTime picked, views::Sink& sink) {
    views::RecordSink values;
    FactsOfDay(machine, picked, values);
    CleanMachineTexts(values);
    // The facts the passes write in a pattern of their own.
    if (values[Field::edDate].written) values.Text(Field::edDate, IsoDate(picked));
    if (values[Field::edShortDate].written) values.Text(Field::edShortDate, IsoDate(picked));
    if (values[Field::ed1stMonMonth].written) values.Text(Field::ed1stMonMonth, IsoDate(FirstMonday(picked)));
    if (values[Field::ed1stMonYear].written) {
        // FirstMonday is given 1 January of the picked year here: for 15 May 2024 it starts from
        // 2024-01-01.
        values.Text(Field::ed1stMonYear, IsoDate(FirstMonday(ComposeDate(YearPart(picked), 1, 1))));
    }
    // Facts reach the sink in the order of kFields, not in the order the passes wrote them.
    for (const views::FieldInfo& info : views::kFields) {
        const views::RecordSink::Value& v = values[info.field];
        if (!v.written) continue;
        switch (info.kind) {
            case views::FieldKind::Text: sink.Text(info.field, v.text); break;
            case views::FieldKind::Number: sink.Number(info.field, v.number); break;
            case views::FieldKind::Check: sink.Check(info.field, v.checked); break;
            case views::FieldKind::Lines: sink.SetLines(info.field, v.lines); break;
        }
    }
}

}  // namespace quillory::cli
