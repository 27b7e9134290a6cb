/*
 * Converts text between UTF-8 and UTF-16 and compares, folds and trims it by fixed Unicode rules.
 * Decoding checks one sequence at a time and writes its code point as one or two units; encoding
 * joins surrogate pairs before writing bytes. Comparison and folding share one lookup in a sorted
 * table, which is checked when compiling. The functions keep no state between calls, and malformed
 * input is replaced, not reported.
 */
#include "services/unicode_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "datetime/utf8.h"

namespace quillory::services {
namespace {

struct Fold {
    char32_t from;
    char32_t to;
};

constexpr Fold kFolds[] = {
#include "services/case_folding.inc"
};

// The order must be strict, so a code point listed twice fails as well.
constexpr bool Sorted() {
    for (std::size_t i = 1; i < std::size(kFolds); ++i) {
        if (kFolds[i - 1].from >= kFolds[i].from) return false;
    }
    return true;
}
static_assert(Sorted(), "the folds are looked up by halving");

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point of a valid sequence at text[at], with its length; 0 when none begins there.
std::size_t TakeSequence(std::string_view text, std::size_t at, char32_t* c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t least;
    char32_t value;
    if (lead < 0x80) {
        *c = lead;
        return 1;
    } else if (lead < 0xC2) {
        // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only lead overlong forms
        // of ASCII.
        return 0;
    } else if (lead < 0xE0) {
        length = 2, least = 0x80, value = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3, least = 0x800, value = lead & 0x0F;
    } else if (lead < 0xF5) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // Callers keep at below the size, so the subtraction cannot wrap.
    if (text.size() - at < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(next)) return 0;
        value = value << 6 | (next & 0x3F);
    }
    // The bytes alone do not rule these out: E0 80 80 gives 0, below the least 0x800 for three
    // bytes, and F4 90 80 80 gives 0x110000.
    if (value < least || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF) return 0;
    *c = value;
    return length;
}

// U+10400 leaves 0x400 after the subtraction: the upper ten bits make 0xD801, the lower ten
// 0xDC00.
void PutUtf16(char32_t c, std::u16string& out) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

char32_t Pair(char16_t high, char16_t low) { return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (low - 0xDC00); }

// One unit folded as Qt's comparison folds it: a low surrogate after a high one as the fold of
// the pair, every other unit as its own.
char32_t FoldUnit(char16_t unit, char16_t& last) {
    char32_t c = unit;
    if (IsLowSurrogate(unit) && IsHighSurrogate(last)) c = Pair(last, unit);
    // Kept unfolded, and only after the test above, which needs the unit before this one.
    last = unit;
    return FoldCase(c);
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    // Enough for any input, since no sequence gives more units than it has bytes.
    out.reserve(bytes.size());
    std::size_t at = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++at;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = TakeSequence(bytes, at, &c);
        if (length == 0) {
            out += kReplacementCharacter;
            // Moving by one byte keeps what follows a broken sequence: E2 82 41 gives two
            // replacement characters, then "A".
            ++at;
        } else {
            PutUtf16(c, out);
            at += length;
        }
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = Pair(text[i], text[i + 1]);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out += '?';
            continue;
        }
        AppendUtf8(out, c);
    }
    return out;
}

char32_t FoldCase(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
    const Fold* found = std::lower_bound(std::begin(kFolds), std::end(kFolds), c,
                                         [](const Fold& fold, char32_t value) { return fold.from < value; });
    // The search stops at the first entry not below c, which may belong to a later code point; one
    // without an entry folds to itself.
    return found != std::end(kFolds) && found->from == c ? found->to : c;
}

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    // Also keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    char16_t lastA = 0;
    char16_t lastB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldUnit(a[i], lastA) != FoldUnit(b[i], lastB)) return false;
    }
    return true;
}

std::u16string CaseFolded(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            PutUtf16(FoldCase(Pair(text[i], text[i + 1])), out);
            ++i;
        } else {
            // A lone surrogate comes here too and is looked up like any other unit.
            out += static_cast<char16_t>(FoldCase(text[i]));
        }
    }
    return out;
}

bool IsSpace(char32_t c) {
    if (c == U' ' || (c >= U'\t' && c <= U'\r')) return true;
    if (c < 0x85) return false;
    switch (c) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default: return c >= 0x2000 && c <= 0x200A;
    }
}

// The result points into the caller's text and is empty when all of it is white space. Testing
// single units is enough, as every space in IsSpace lies below 0x10000.
std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string DecimalText(long long number) {
    const std::string digits = std::to_string(number);
    // Digits and the minus sign are ASCII, so each char widens to the same UTF-16 unit.
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace quillory::services
