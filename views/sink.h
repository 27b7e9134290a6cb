#pragma once
// Where a pass writes its fields: one call per write, in the order the pass makes them. A pass
// that fails midway has made the writes before the failure and makes none after it, so every
// sink sees the same partial result that the window shows. The window's sink writes into the
// controls; a plain record (record_sink.h) keeps the values.

#include <string>
#include <string_view>
#include <vector>

#include "views/field.h"

namespace quillory::views {

class Sink {
public:
    virtual ~Sink() = default;

    virtual void Text(Field field, std::u16string_view text) = 0;
    virtual void Number(Field field, int value) = 0;
    virtual void Check(Field field, bool checked) = 0;
    // A memo's lines: all removed, one added at the end, or all replaced.
    virtual void ClearLines(Field field) = 0;
    virtual void AddLine(Field field, std::u16string_view line) = 0;
    virtual void SetLines(Field field, const std::vector<std::u16string>& lines) = 0;
    // An input check refused the inputs: its message, to be shown as it stands. The pass then
    // writes nothing.
    virtual void Message(std::u16string_view text) = 0;
};

}  // namespace quillory::views
