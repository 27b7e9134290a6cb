#include "datetime/date_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "datetime/clock.h"
#include "datetime/errors.h"

namespace quillory {
namespace {

constexpr char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
constexpr bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
constexpr bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }
constexpr bool isQuote(char16_t c) { return c == u'\'' || c == u'"'; }
constexpr bool isAsciiLetter(char16_t c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }

// Characters without a meaning of their own in a pattern: copied as they stand.
constexpr auto kPlainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0; c < 0x80; ++c) plain[c] = !isAsciiLetter(c) && !isQuote(c) && c != u'/' && c != u':';
    return plain;
}();
constexpr bool isPlain(char16_t c) { return c < 0x80 ? kPlainAscii[c] : !isHighSurrogate(c); }

// Whether `text` at `at` begins with the ASCII word `word` (capitals), in any case.
bool startsWithFolded(std::u16string_view text, size_t at, std::u16string_view word) {
    if (text.size() - at < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (fold(text[at + k]) != word[k]) return false;
    return true;
}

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
        if (value >= 0 && value < 100 && width <= 2) {  // the common case: day, month, time fields
            if (value < 10 && width < 2) {
                buffer_[used_++] = static_cast<char16_t>(u'0' + value);
            } else {
                putPair(value);
            }
            return;
        }
        if (value >= 1000 && value < 10000 && width <= 4) {  // a year
            putPair(value / 100);
            putPair(value % 100);
            return;
        }
        putLongNumber(value, width);
    }
    std::u16string take() {
        if (overflow_.empty()) return std::u16string(buffer_, used_);
        overflow_.append(buffer_, used_);
        return std::move(overflow_);
    }

private:
    // The two digits of 0..99, as one store.
    [[gnu::always_inline]] void putPair(int value) {
        static constexpr auto kPairs = [] {
            std::array<std::array<char16_t, 2>, 100> pairs{};
            for (int k = 0; k < 100; ++k)
                pairs[k] = {static_cast<char16_t>(u'0' + k / 10), static_cast<char16_t>(u'0' + k % 10)};
            return pairs;
        }();
        std::memcpy(buffer_ + used_, kPairs[value].data(), sizeof kPairs[value]);
        used_ += 2;
    }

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

    void putLongNumber(int value, int width) {
        char16_t digits[12];
        int n = 0;
        if (value < 0) buffer_[used_++] = u'-';
        unsigned rest = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            digits[n++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        for (int k = n; k < width; ++k) buffer_[used_++] = u'0';  // width is at most 4
        while (n > 0) buffer_[used_++] = digits[--n];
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

// A pattern is read once into steps, which are then run for each value: the reading decides
// everything that depends on the pattern alone (token lengths, minutes after an h, the 12-hour
// form), so running the steps is a short loop over the fields.
enum class Step : std::uint8_t {
    Text,  // pattern[at, at + length), copied
    DateSeparator,
    TimeSeparator,
    Day,  // at least `width` digits, as are the other numbers
    ShortDayName,
    LongDayName,
    Month,
    ShortMonthName,
    LongMonthName,
    Year,      // modulo 100 when width is 2
    EraYear,   // likewise
    EraName,
    Hour,
    Hour12,
    Minute,
    Second,
    Millisecond,
    Marker,        // pattern[at, at + width) before noon, pattern[at + length, ...) after
    RecordMarker,  // TimeAMString / TimePMString
    // The record's own patterns: rendered from the caller's pattern only, never from theirs.
    ShortDate,
    LongDate,
    ShortTime,
    LongTime,
    DateAndTime,
};

struct Op {
    Step step;
    std::uint8_t width = 0;
    std::uint32_t at = 0;
    std::uint32_t length = 0;
};

using Ops = std::vector<Op>;

class PatternReader {
public:
    PatternReader(std::u16string_view pattern, Ops& ops) : pattern_(pattern), ops_(ops) {}

    void read() {
        char16_t last = 0;         // the last letter seen, folded; 0 for none
        bool markerSeen = false;  // an AM/PM, A/P or AMPM token came before
        const size_t n = pattern_.size();
        size_t i = 0;
        while (i < n) {
            const char16_t c = pattern_[i];
            if (isPlain(c)) {  // a span of characters copied as they stand
                size_t end = i + 1;
                while (end < n && isPlain(pattern_[end])) ++end;
                text(i, end - i);
                i = end;
                continue;
            }
            if (isHighSurrogate(c)) {
                if (i + 1 < n && isLowSurrogate(pattern_[i + 1])) {
                    text(i, 2);
                    last = 0;
                    i += 2;
                } else {  // a lone surrogate is just a character
                    text(i, 1);
                    ++i;
                }
                continue;
            }
            if (isQuote(c)) {
                size_t close = pattern_.find(c, i + 1);
                if (close == std::u16string_view::npos) close = n;
                text(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            if (c == u'/' || c == u':') {
                add(c == u'/' ? Step::DateSeparator : Step::TimeSeparator);
                ++i;
                continue;
            }
            char16_t letter = fold(c);  // an ASCII letter: everything else is handled above
            if (letter == u'A') {
                i = readA(i, markerSeen);
                last = u'A';
                continue;
            }
            size_t end = i + 1;
            while (end < n && pattern_[end] == c) ++end;
            const size_t count = end - i;
            const auto upTo = [count](size_t most) { return static_cast<std::uint8_t>(count < most ? count : most); };
            if (letter == u'M' && last == u'H') letter = u'N';
            last = letter;
            switch (letter) {
                case u'D':
                    if (count <= 2)
                        add(Step::Day, upTo(2));
                    else
                        add(count == 3 ? Step::ShortDayName
                            : count == 4 ? Step::LongDayName
                            : count == 5 ? Step::ShortDate
                                         : Step::LongDate);
                    break;
                case u'M':
                    if (count <= 2)
                        add(Step::Month, upTo(2));
                    else
                        add(count == 3 ? Step::ShortMonthName : Step::LongMonthName);
                    break;
                case u'Y':
                    add(Step::Year, count <= 2 ? 2 : 4);
                    break;
                case u'E':  // the era year; under the Gregorian calendar the year itself
                    add(Step::EraYear, count <= 2 ? upTo(2) : 0);
                    break;
                case u'G':
                    add(Step::EraName);
                    break;
                case u'H':
                    add(markerSeen || markerAhead(end) ? Step::Hour12 : Step::Hour, upTo(2));
                    break;
                case u'N':
                    add(Step::Minute, upTo(2));
                    break;
                case u'S':
                    add(Step::Second, upTo(2));
                    break;
                case u'Z':
                    add(Step::Millisecond, upTo(3));
                    break;
                case u'T':
                    add(count == 1 ? Step::ShortTime : Step::LongTime);
                    break;
                case u'C':
                    add(Step::DateAndTime);
                    break;
                default:  // a letter without a meaning: copied, one at a time
                    text(i, 1);
                    end = i + 1;
                    break;
            }
            i = end;
        }
    }

private:
    void add(Step step, std::uint8_t width = 0) { ops_.push_back(Op{step, width, 0, 0}); }

    void text(size_t at, size_t length) {
        if (length == 0) return;
        // Spans that follow one another (a quote closing before a plain span) are one copy.
        if (!ops_.empty() && ops_.back().step == Step::Text && ops_.back().at + ops_.back().length == at) {
            ops_.back().length += static_cast<std::uint32_t>(length);
            return;
        }
        ops_.push_back(Op{Step::Text, 0, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length)});
    }

    // The a-forms at `i`, tried longest-marker first; returns the position after the token.
    size_t readA(size_t i, bool& markerSeen) {
        if (startsWithFolded(pattern_, i, u"AM/PM")) {
            ops_.push_back(Op{Step::Marker, 2, static_cast<std::uint32_t>(i), 3});
            markerSeen = true;
            return i + 5;
        }
        if (startsWithFolded(pattern_, i, u"A/P")) {
            ops_.push_back(Op{Step::Marker, 1, static_cast<std::uint32_t>(i), 2});
            markerSeen = true;
            return i + 3;
        }
        if (startsWithFolded(pattern_, i, u"AMPM")) {
            add(Step::RecordMarker);
            markerSeen = true;
            return i + 4;
        }
        if (startsWithFolded(pattern_, i, u"AAAA")) {
            add(Step::LongDayName);
            return i + 4;
        }
        if (startsWithFolded(pattern_, i, u"AAA")) {
            add(Step::ShortDayName);
            return i + 3;
        }
        text(i, 1);
        return i + 1;
    }

    // Reads on from the end of an h run: the first h (quoted or not) ends the search, and so
    // does the first a outside quotes, which decides by what it begins. Both quote characters
    // toggle the one in-quotes flag.
    bool markerAhead(size_t from) const {
        bool quoted = false;
        for (size_t k = from; k < pattern_.size(); ++k) {
            const char16_t c = fold(pattern_[k]);
            if (isQuote(c)) {
                quoted = !quoted;
            } else if (c == u'H') {
                return false;
            } else if (c == u'A' && !quoted) {
                return startsWithFolded(pattern_, k, u"AM/PM") || startsWithFolded(pattern_, k, u"A/P") ||
                       startsWithFolded(pattern_, k, u"AMPM");
            }
        }
        return false;
    }

    std::u16string_view pattern_;
    Ops& ops_;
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
        PatternReader(pattern, ops).read();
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

// The fields of a value, from one millisecond count.
struct Fields {
    DateTimeParts parts;
    int weekday;  // 1 = Sunday
};

// SplitDateTime and WeekdaySundayFirst of the value, from one millisecond count.
Fields split(DateTime value) {
    const DayAndMillisecond count = DayAndMillisecondOf(value);  // raises for a value before 1 January 0001
    return {SplitDayAndMillisecond(count), static_cast<int>(count.dayNumber % 7 + 1)};
}

// The fields of the value last rendered on this thread: the texts of one date usually come
// several in a row.
const Fields& fieldsOf(DateTime value) {
    thread_local std::uint64_t lastBits = 0;
    thread_local bool lastValid = false;
    thread_local Fields last{};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (!lastValid || bits != lastBits) {
        lastValid = false;
        last = split(value);
        lastBits = bits;
        lastValid = true;
    }
    return last;
}

class Renderer {
public:
    Renderer(const TFormatSettings& settings, const Fields& fields, Sink& out)
        : fs_(settings), parts_(fields.parts), weekday_(fields.weekday), out_(out) {}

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
        PatternReader(pattern, ops).read();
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
