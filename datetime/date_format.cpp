#include "datetime/date_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "datetime/date_fields.h"
#include "datetime/date_pattern.h"

namespace quillory {
namespace {

// Compared eight bytes at a time, in line: the texts are short, and a call to memcmp would cost
// a good part of a rendering.
[[gnu::always_inline]] inline bool same(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    size_t k = 0;
    for (; k + 4 <= a.size(); k += 4) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + k, sizeof x);
        std::memcpy(&y, b.data() + k, sizeof y);
        if (x != y) return false;
    }
    for (; k < a.size(); ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// Whether `given` renders the value of `fields` by the program as `kept`, the record the program
// was made from, does: every part of the record the program took, as far as this value's text
// takes it (the names of its weekday and month, the marker of its half of the day), is the same.
[[gnu::always_inline]] inline bool rendersAlike(std::uint16_t parts, const TFormatSettings& kept, const TFormatSettings& given,
                  const DateFields& fields) {
    if (parts == 0) return true;
    const int weekday = fields.weekday().sundayOne();  // [1, 7]
    const int month = fields.parts().month;             // [1, 12]
    const auto uses = [parts](unsigned part) { return (parts & part) != 0; };
    return (!uses(DatePattern::kDateSeparator) || kept.DateSeparator == given.DateSeparator) &&
           (!uses(DatePattern::kTimeSeparator) || kept.TimeSeparator == given.TimeSeparator) &&
           (!uses(DatePattern::kShortDayNames) || same(kept.ShortDayNames[weekday], given.ShortDayNames[weekday])) &&
           (!uses(DatePattern::kLongDayNames) || same(kept.LongDayNames[weekday], given.LongDayNames[weekday])) &&
           (!uses(DatePattern::kShortMonthNames) || same(kept.ShortMonthNames[month], given.ShortMonthNames[month])) &&
           (!uses(DatePattern::kLongMonthNames) || same(kept.LongMonthNames[month], given.LongMonthNames[month])) &&
           (!uses(DatePattern::kMarkers) || (fields.parts().hour < 12 ? same(kept.TimeAMString, given.TimeAMString)
                                                                       : same(kept.TimePMString, given.TimePMString))) &&
           (!uses(DatePattern::kEraName) || same(kept.EraName, given.EraName)) &&
           (!uses(DatePattern::kShortDateFormat) || same(kept.ShortDateFormat, given.ShortDateFormat)) &&
           (!uses(DatePattern::kLongDateFormat) || same(kept.LongDateFormat, given.LongDateFormat)) &&
           (!uses(DatePattern::kShortTimeFormat) || same(kept.ShortTimeFormat, given.ShortTimeFormat)) &&
           (!uses(DatePattern::kLongTimeFormat) || same(kept.LongTimeFormat, given.LongTimeFormat));
}

// What FormatDateValue keeps per thread: the compiled forms of recently rendered patterns (a
// program renders the same few patterns over and over), and the fields of the value last
// rendered (the texts of one date usually come several in a row). Each compiled pattern is kept
// with a copy of the record it was made from, and serves any record that renders the value
// alike (rendersAlike), so that a record changed in place, or another one at the same address,
// never gets the texts of the old one. Longer patterns are compiled afresh each time.
class Renderings {
public:
    static constexpr size_t kLongestKept = 256;

    const DateFields& fields(DateTime value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (!fields_ || bits != fieldsBits_) {
            fields_.reset();
            fields_.emplace(value);  // raises for a value before 1 January 0001, leaving no fields kept
            fieldsBits_ = bits;
        }
        return *fields_;
    }

    [[gnu::always_inline]] const DatePattern& compiled(const TFormatSettings& settings, std::u16string_view pattern,
                                                       const DateFields& fields) {
        const Entry& entry = entries_[recent_];
        if (entry.program && same(entry.pattern, pattern) &&
            rendersAlike(entry.program->RecordParts(), entry.record, settings, fields))
            return *entry.program;
        return lookUp(settings, pattern, fields);
    }

private:
    [[gnu::noinline]] const DatePattern& lookUp(const TFormatSettings& settings, std::u16string_view pattern,
                                                const DateFields& fields) {
        for (size_t k = 0; k < kEntries; ++k) {
            const Entry& entry = entries_[k];
            if (entry.program && same(entry.pattern, pattern) &&
                rendersAlike(entry.program->RecordParts(), entry.record, settings, fields)) {
                recent_ = k;
                return *entry.program;
            }
        }
        Entry& entry = entries_[next_];
        entry.program.reset();  // an exception below leaves the entry empty, and so still true
        entry.record = settings;
        entry.pattern = pattern;
        entry.program.emplace(entry.record, pattern);
        recent_ = next_;
        next_ = (next_ + 1) % kEntries;
        return *entry.program;
    }

    static constexpr size_t kEntries = 8;
    struct Entry {
        std::u16string pattern;
        TFormatSettings record;
        std::optional<DatePattern> program;
    };
    std::array<Entry, kEntries> entries_;
    size_t recent_ = 0;
    size_t next_ = 0;
    std::uint64_t fieldsBits_ = 0;
    std::optional<DateFields> fields_;
};

// Written straight into the result, a string of the most units the text can take cut to the
// text's: copying it from a buffer aside made the copy's wide loads wait on the rendering's
// narrower stores, which cost as much as the rendering itself.
std::u16string rendered(const DatePattern& program, const DateFields& fields) {
    std::u16string text(program.BufferSize(), u'\0');
    text.resize(program.Render(fields, text));
    return text;
}

}  // namespace

std::u16string FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value) {
    thread_local Renderings kept;
    const DateFields& fields = kept.fields(value);
    if (pattern.size() > Renderings::kLongestKept) return rendered(DatePattern(settings, pattern), fields);
    return rendered(kept.compiled(settings, pattern, fields), fields);
}

std::u16string ShortDateText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.ShortDateFormat, value);
}

std::u16string LongTimeText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.LongTimeFormat, value);
}

}  // namespace quillory
