/*
 * Records a pass in memory, with one slot per field for the latest values and a log for the order
 * of the writes. The field writers all go through write(), which keeps slots and log in step.
 * Messages go to a list of their own and leave no entry in the log.
 */
#include "views/record_sink.h"

#include <algorithm>

namespace quillory::views {

int RecordSink::count(Op op, Field field) const {
    return static_cast<int>(std::count(writes_.begin(), writes_.end(), Write{op, field}));
}

void RecordSink::clear() {
    for (Value& v : values_) {
        v.written = false;
        v.text.clear();
        v.number = 0;
        v.checked = false;
        v.lines.clear();
    }
    writes_.clear();
    messages_.clear();
}

// The slot still holds its earlier contents: each caller changes just its own member, so a field's
// text outlives a later Check.
RecordSink::Value& RecordSink::write(Op op, Field field) {
    writes_.push_back({op, field});
    Value& value = values_[IndexOf(field)];
    value.written = true;
    return value;
}

void RecordSink::Text(Field field, std::u16string_view text) { write(Op::Text, field).text.assign(text); }

void RecordSink::Number(Field field, int value) { write(Op::Number, field).number = value; }

void RecordSink::Check(Field field, bool checked) { write(Op::Check, field).checked = checked; }

void RecordSink::ClearLines(Field field) { write(Op::ClearLines, field).lines.clear(); }

void RecordSink::AddLine(Field field, std::u16string_view line) {
    write(Op::AddLine, field).lines.emplace_back(line);
}

void RecordSink::SetLines(Field field, const std::vector<std::u16string>& lines) {
    write(Op::SetLines, field).lines = lines;
}

void RecordSink::Message(std::u16string_view text) { messages_.emplace_back(text); }

}  // namespace quillory::views
