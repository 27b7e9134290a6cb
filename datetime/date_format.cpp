#include "datetime/date_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "datetime/date_fields.h"
#include "datetime/decimal_digits.h"
#include "datetime/pattern_steps.h"

namespace quillory {
namespace {

using pattern_steps::Op;
using pattern_steps::Ops;
using pattern_steps::Step;

// Collects the output on the stack and makes one string of it at the end, so that a call
// allocates nothing but its result.
class Sink {
public:
    [[gnu::always_inline]] void put(char16_t c) {
        if (used_ == kSize) spill();
        buffer_[used_++] = c;
    }
    [[gnu::always_inline]] void put(std::u16string_view text) {
        if (text.size() > kSize - used_) {
            spill();
            if (text.size() > kSize) {
                overflow_.append(text);
                return;
            }
        }
        copy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
    }
    // `value` with at least `width` digits, filled with "0" on the left.
    [[gnu::always_inline]] void putNumber(int value, int width) {
        if (kSize - used_ < 16) spill();
        used_ = static_cast<size_t>(digits::PutNumber(buffer_ + used_, value, width) - buffer_);
    }
    std::u16string take() {
        if (overflow_.empty()) return std::u16string(buffer_, used_);
        overflow_.append(buffer_, used_);
        return std::move(overflow_);
    }

private:
    // Most texts are a separator, a blank or a short name: up to 16 code units are copied as two
    // overlapping blocks of a fixed size (one load and one store each), longer ones by memcpy.
    [[gnu::always_inline]] static void copy(char16_t* to, const char16_t* from, size_t n) {
        if (n > 16) {
            std::memcpy(to, from, n * sizeof(char16_t));
        } else if (n >= 8) {
            block<8>(to, from);
            block<8>(to + n - 8, from + n - 8);
        } else if (n >= 4) {
            block<4>(to, from);
            block<4>(to + n - 4, from + n - 4);
        } else if (n >= 2) {
            block<2>(to, from);
            block<2>(to + n - 2, from + n - 2);
        } else if (n == 1) {
            *to = *from;
        }
    }
    template <size_t N>
    [[gnu::always_inline]] static void block(char16_t* to, const char16_t* from) {
        char16_t units[N];
        std::memcpy(units, from, sizeof units);
        std::memcpy(to, units, sizeof units);
    }

    void spill() {
        overflow_.append(buffer_, used_);
        used_ = 0;
    }
    static constexpr size_t kSize = 160;
    char16_t buffer_[kSize];
    size_t used_ = 0;
    std::u16string overflow_;
};

// The steps of recently rendered patterns, per thread: a program renders the same few patterns
// over and over. Longer patterns are read afresh each time rather than kept.
class PatternCache {
public:
    static constexpr size_t kLongestKept = 256;

    const Ops& steps(std::u16string_view pattern) {
        if (same(entries_[recent_].pattern, pattern)) return entries_[recent_].ops;
        for (size_t k = 0; k < kEntries; ++k)
            if (same(entries_[k].pattern, pattern)) {
                recent_ = k;
                return entries_[k].ops;
            }
        Entry& entry = entries_[next_];
        entry.pattern.clear();  // an exception below leaves the entry empty, and so still true
        entry.ops.clear();
        Ops ops;
        pattern_steps::ReadSteps(pattern, ops);
        entry.pattern = pattern;
        entry.ops = std::move(ops);
        recent_ = next_;
        next_ = (next_ + 1) % kEntries;
        return entry.ops;
    }

private:
    // Compared four code units at a time, in line: the patterns are short, and a call to
    // memcmp would cost a good part of a rendering.
    static bool same(std::u16string_view a, std::u16string_view b) {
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

    static constexpr size_t kEntries = 8;
    struct Entry {
        std::u16string pattern;
        Ops ops;
    };
    std::array<Entry, kEntries> entries_;
    size_t recent_ = 0;
    size_t next_ = 0;
};

// The fields of the value last rendered on this thread: the texts of one date usually come
// several in a row.
const DateFields& fieldsOf(DateTime value) {
    thread_local std::uint64_t lastBits = 0;
    thread_local std::optional<DateFields> last;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!last || bits != lastBits) {
        last.reset();
        last.emplace(value);  // raises for a value before 1 January 0001, leaving no fields kept
        lastBits = bits;
    }
    return *last;
}

class Renderer {
public:
    Renderer(const TFormatSettings& settings, const DateFields& fields, Sink& out)
        : fs_(settings), parts_(fields.parts()), weekday_(fields.weekday().sundayOne()), out_(out) {}

    // Level 0 is the caller's pattern; the record's own patterns render at level 1, where the
    // steps that would nest again write nothing. Each level has its own cache, so that the
    // caller's steps are never evicted while they run.
    void render(std::u16string_view pattern, int level) {
        thread_local PatternCache callers;
        thread_local PatternCache records;
        if (pattern.size() <= PatternCache::kLongestKept) {
            run(pattern, (level == 0 ? callers : records).steps(pattern), level);
            return;
        }
        Ops ops;
        pattern_steps::ReadSteps(pattern, ops);
        run(pattern, ops, level);
    }

private:
    void run(std::u16string_view pattern, const Ops& ops, int level) {
        for (const Op& op : ops) {
            switch (op.step) {
                case Step::Text:
                    out_.put(pattern.substr(op.at, op.length));
                    break;
                case Step::DateSeparator:
                    if (fs_.DateSeparator != u'\0') out_.put(fs_.DateSeparator);
                    break;
                case Step::TimeSeparator:
                    if (fs_.TimeSeparator != u'\0') out_.put(fs_.TimeSeparator);
                    break;
                case Step::Day:
                    out_.putNumber(parts_.day, op.width);
                    break;
                case Step::ShortDayName:
                    out_.put(fs_.ShortDayNames[weekday_]);
                    break;
                case Step::LongDayName:
                    out_.put(fs_.LongDayNames[weekday_]);
                    break;
                case Step::Month:
                    out_.putNumber(parts_.month, op.width);
                    break;
                case Step::ShortMonthName:
                    out_.put(fs_.ShortMonthNames[parts_.month]);
                    break;
                case Step::LongMonthName:
                    out_.put(fs_.LongMonthNames[parts_.month]);
                    break;
                case Step::Year:
                    out_.putNumber(op.width == 2 ? parts_.year % 100 : parts_.year, op.width);
                    break;
                case Step::EraYear:
                    if (op.width != 0)
                        out_.putNumber(parts_.year % 100, op.width);
                    else
                        out_.putNumber(parts_.year, 1);
                    break;
                case Step::EraName:
                    out_.put(fs_.EraName);
                    break;
                case Step::Hour:
                    out_.putNumber(parts_.hour, op.width);
                    break;
                case Step::Hour12:
                    out_.putNumber(parts_.hour % 12 == 0 ? 12 : parts_.hour % 12, op.width);
                    break;
                case Step::Minute:
                    out_.putNumber(parts_.minute, op.width);
                    break;
                case Step::Second:
                    out_.putNumber(parts_.second, op.width);
                    break;
                case Step::Millisecond:
                    out_.putNumber(parts_.millisecond, op.width);
                    break;
                case Step::Marker:
                    out_.put(pattern.substr(parts_.hour < 12 ? op.at : op.at + op.length, op.width));
                    break;
                case Step::RecordMarker:
                    out_.put(parts_.hour < 12 ? fs_.TimeAMString : fs_.TimePMString);
                    break;
                case Step::ShortDate:
                    if (level == 0) nested(fs_.ShortDateFormat);
                    break;
                case Step::LongDate:
                    if (level == 0) nested(fs_.LongDateFormat);
                    break;
                case Step::ShortTime:
                    if (level == 0) nested(fs_.ShortTimeFormat);
                    break;
                case Step::LongTime:
                    if (level == 0) nested(fs_.LongTimeFormat);
                    break;
                case Step::DateAndTime:
                    if (level == 0) {
                        nested(fs_.ShortDateFormat);
                        if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0) {
                            out_.put(u' ');
                            nested(fs_.LongTimeFormat);
                        }
                    }
                    break;
            }
        }
    }

    void nested(std::u16string_view pattern) { render(pattern, 1); }

    const TFormatSettings& fs_;
    const DateTimeParts& parts_;
    int weekday_;
    Sink& out_;
};

}  // namespace

std::u16string FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value) {
    Sink out;
    Renderer renderer(settings, fieldsOf(value), out);
    renderer.render(pattern.empty() ? std::u16string_view(u"C") : pattern, 0);
    return out.take();
}

std::u16string FormatDateValue(std::u16string_view pattern, DateTime value) {
    return FormatDateValue(FormatSettings(), pattern, value);
}

std::u16string ShortDateText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.ShortDateFormat, value);
}

std::u16string ShortDateText(DateTime value) { return ShortDateText(FormatSettings(), value); }

std::u16string LongTimeText(const TFormatSettings& settings, DateTime value) {
    return FormatDateValue(settings, settings.LongTimeFormat, value);
}

std::u16string LongTimeText(DateTime value) { return LongTimeText(FormatSettings(), value); }

}  // namespace quillory
