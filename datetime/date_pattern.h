#pragma once
// A date pattern read once, bound to the locale record it renders by, for rendering many values
// into the caller's buffer: the one renderer of the pattern language (date_format.h describes
// it), which FormatDateValue renders by too, without allocating and without reading the pattern
// again. Made for bulk rows: keep one object per pattern, split each value once (DateFields), or
// step the fields from day to day, and render straight into the output buffer.
//
// Model: the object keeps its own copy of what the record gives (separators, names, markers, the
// record's own patterns, already read into steps), so later changes to the record do not reach
// it. An empty pattern renders as "C", as in FormatDateValue.
//
// Output: the text is written at the start of the caller's buffer and its length returned, in
// UTF-16 code units (Render) or in UTF-8 bytes (RenderUtf8: the UTF-8 form of the same text, each
// lone surrogate written as U+FFFD, as ToUtf8 does). A buffer of at least BufferSize() units
// (Utf8BufferSize() bytes) always takes the whole text; it is written in blocks, so units after
// the text may be overwritten too. A smaller buffer gets the first units of the text and nothing
// past its end, and the length returned is still that of the whole text: a result larger than
// the buffer means the text was cut. Both sizes depend on the pattern and the record's texts only
// (the long date "dddd d of mmmm yyyy" in English needs 45 units, 53 bytes).
//
// Cost: nothing allocates after construction, save in two rare cases: a buffer smaller than
// BufferSize() when the pattern's texts may exceed kScratch units (the text is made aside and
// cut), and RenderUtf8 when a text of the record or the pattern begins or ends inside a surrogate
// pair (the pair may form in the whole text only, so the UTF-16 text is made and converted). The
// object is immutable; rendering from several threads at once is safe.
//
// Raises: the DateTime forms split the value first (date_fields.h) and raise
// InvalidOperationError for a value before 1 January 0001; nothing else raises, save
// std::bad_alloc.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_fields.h"
#include "datetime/date_time.h"
#include "datetime/format_settings.h"

namespace quillory {

class DatePattern {
public:
    // Texts up to this many units are cut or transcoded on the stack.
    static constexpr size_t kScratch = 256;

    DatePattern(const TFormatSettings& settings, std::u16string_view pattern);

    size_t BufferSize() const { return utf16_.bufferSize; }
    size_t Utf8BufferSize() const { return utf8_.bufferSize; }

    size_t Render(const DateFields& fields, std::span<char16_t> out) const;
    size_t Render(DateTime value, std::span<char16_t> out) const { return Render(DateFields(value), out); }
    size_t RenderUtf8(const DateFields& fields, std::span<char> out) const;
    size_t RenderUtf8(DateTime value, std::span<char> out) const { return RenderUtf8(DateFields(value), out); }

    // The parts of the record the object took a copy of, as a set of these bits: a caller that
    // keeps the object can tell from them whether another record (or the same one, changed since)
    // renders a value alike, by comparing only the parts the value's text takes from them.
    enum RecordPart : std::uint16_t {
        kDateSeparator = 1 << 0,
        kTimeSeparator = 1 << 1,
        kShortDayNames = 1 << 2,
        kLongDayNames = 1 << 3,
        kShortMonthNames = 1 << 4,
        kLongMonthNames = 1 << 5,
        kMarkers = 1 << 6,  // TimeAMString and TimePMString
        kEraName = 1 << 7,
        kShortDateFormat = 1 << 8,
        kLongDateFormat = 1 << 9,
        kShortTimeFormat = 1 << 10,
        kLongTimeFormat = 1 << 11,
    };
    std::uint16_t RecordParts() const { return recordParts_; }

    // How the pattern is kept (for the renderer's own functions; callers need none of it): a
    // program of instructions, each writing one field and then a text.
    enum class Field : std::uint8_t {
        None,
        Day,
        Month,
        ShortYear,  // the year modulo 100
        Year,
        Hour,
        Hour12,
        Minute,
        Second,
        Millisecond,
        DayName,    // pieces[arg + weekday]
        MonthName,  // pieces[arg + month]
        Marker,     // pieces[arg] before noon, pieces[arg + 1] after
        IfTime,     // when the hour, minute and second are all 0, skips itself and `arg` more
    };
    struct Instruction {
        Field field;
        std::uint8_t width;  // the least number of digits
        std::uint32_t arg;
        std::uint32_t at;  // the text written after the field: pool[at, at + length)
        std::uint32_t length;
    };
    struct Piece {
        std::uint32_t at;
        std::uint32_t length;
    };
    template <class Char>
    struct Program {
        std::vector<Instruction> code;
        std::basic_string<Char> pool;  // every text, followed by a block of padding
        std::vector<Piece> pieces;     // the names and markers, in the pool
        size_t bufferSize = 0;
    };

private:
    Program<char16_t> utf16_;
    Program<char> utf8_;
    bool utf8ByPieces_ = true;  // no surrogate pair can form across two texts
    std::uint16_t recordParts_ = 0;
};

}  // namespace quillory
