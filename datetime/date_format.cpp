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

template <class Word>
[[gnu::always_inline]] inline Word load(const char16_t* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Compared in line, eight bytes at a time, the last eight overlapping the ones before rather than
// unit by unit: the texts are short (names, patterns), and a call to memcmp or a loop over the
// last units would cost a good part of a rendering.
[[gnu::always_inline]] inline bool same(std::u16string_view a, std::u16string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char16_t* x = a.data();
    const char16_t* y = b.data();
    if (n < 4) {
        if (n < 2) return n == 0 || *x == *y;
        // Two units from the start and two from the end, overlapping for three.
        return ((load<std::uint32_t>(x) ^ load<std::uint32_t>(y)) |
                (load<std::uint32_t>(x + n - 2) ^ load<std::uint32_t>(y + n - 2))) == 0;
    }
    std::uint64_t differ = load<std::uint64_t>(x + n - 4) ^ load<std::uint64_t>(y + n - 4);
    for (size_t k = 0; k + 4 < n; k += 4) differ |= load<std::uint64_t>(x + k) ^ load<std::uint64_t>(y + k);
    return differ == 0;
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

// One per thread, shared by every form of FormatDateValue.
Renderings& keptRenderings() {
    thread_local Renderings renderings;
    return renderings;
}

// The text of the value by the pattern, through `render` (program, fields).
template <class Render>
auto renderKept(const TFormatSettings& settings, std::u16string_view pattern, DateTime value, Render render) {
    Renderings& renderings = keptRenderings();
    const DateFields& fields = renderings.fields(value);
    if (pattern.size() > Renderings::kLongestKept) return render(DatePattern(settings, pattern), fields);
    return render(renderings.compiled(settings, pattern, fields), fields);
}

}  // namespace

std::u16string FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value) {
    return renderKept(settings, pattern, value, rendered);
}

size_t FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value,
                       std::span<char16_t> out) {
    return renderKept(settings, pattern, value,
                      [out](const DatePattern& program, const DateFields& fields) { return program.Render(fields, out); });
}

size_t FormatDateValueUtf8(const TFormatSettings& settings, std::u16string_view pattern, DateTime value,
                           std::span<char> out) {
    return renderKept(settings, pattern, value, [out](const DatePattern& program, const DateFields& fields) {
        return program.RenderUtf8(fields, out);
    });
}

std::u16string ShortDateText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.ShortDateFormat, value);
}

std::u16string LongTimeText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.LongTimeFormat, value);
}

}  // namespace quillory
