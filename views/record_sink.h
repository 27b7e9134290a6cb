#pragma once
// A sink that keeps what it is given: each field's last text, number, check mark and lines, the
// order of the writes, and the messages. For tests, benchmarks and programs without a window.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "views/field.h"
#include "views/sink.h"

namespace quillory::views {

class RecordSink final : public Sink {
public:
    enum class Op { Text, Number, Check, ClearLines, AddLine, SetLines };
    struct Write {
        Op op;
        Field field;
        bool operator==(const Write&) const = default;
    };
    struct Value {
        bool written = false;
        std::u16string text;
        int number = 0;
        bool checked = false;
        std::vector<std::u16string> lines;
    };

    const Value& operator[](Field field) const { return values_[IndexOf(field)]; }
    const std::vector<Write>& writes() const { return writes_; }
    const std::vector<std::u16string>& messages() const { return messages_; }
    // How often a field was written by that operation.
    int count(Op op, Field field) const;
    // Forgets everything; keeps the memory for the next pass.
    void clear();

    void Text(Field field, std::u16string_view text) override;
    void Number(Field field, int value) override;
    void Check(Field field, bool checked) override;
    void ClearLines(Field field) override;
    void AddLine(Field field, std::u16string_view line) override;
    void SetLines(Field field, const std::vector<std::u16string>& lines) override;
    void Message(std::u16string_view text) override;

private:
    Value& write(Op op, Field field);

    std::array<Value, kFieldCount> values_;
    std::vector<Write> writes_;
    std::vector<std::u16string> messages_;
};

}  // namespace quillory::views
