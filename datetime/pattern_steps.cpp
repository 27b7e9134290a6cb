#include "datetime/pattern_steps.h"

#include <array>

namespace quillory::pattern_steps {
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

}  // namespace

void ReadSteps(std::u16string_view pattern, Ops& ops) { PatternReader(pattern, ops).read(); }

}  // namespace quillory::pattern_steps
