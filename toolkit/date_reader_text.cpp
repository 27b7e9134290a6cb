/*
 * Classifies and folds single UTF-16 code units, and builds on that a scanner that walks a text it
 * does not own, so the caller's text must outlive the scanner and the views it returns. The
 * position is its one changing state: the look-ahead methods leave it alone, while the skips,
 * number() and take() move it forward, so a reading can be tried before it is consumed. Two
 * helpers turn numbers and excerpts into message text.
 */
#include "toolkit/date_reader_text.h"

#include <algorithm>

namespace quillory::reader_text {

bool IsBlank(char16_t c) {
    switch (c) {
        case u' ':
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case u'\u00A0':
        case u'\u202F':
        case u'\u205F':
        case u'\u3000':
            return true;
        default:
            return c >= u'\u2000' && c <= u'\u200A';
    }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The null character that peek() gives past the end is no letter, which is what ends the loop in
// wordAhead(). Surrogate halves do count, so a word never stops inside a pair.
bool IsLetter(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return !IsBlank(c);
}

// One code unit maps to exactly one, so folding keeps lengths and matchLength() can compare unit
// by unit.
char16_t Fold(char16_t c) {
    const auto shifted = [c](int by) { return static_cast<char16_t>(c + by); };
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? shifted(32) : c;
    // U+00D7, the multiplication sign, sits among the capitals and has no small letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return shifted(32);  // Latin-1
    // Latin Extended-A: capital and small letter side by side, the capital first; the runs
    // U+0139..U+0148 and U+0179..U+017E start on an odd code.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 0 ? shifted(1) : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? shifted(1) : c;
    if (c == 0x178) return 0xFF;                                     // Y with diaeresis
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return shifted(32);  // Greek
    if (c == 0x3C2) return 0x3C3;                                    // final sigma
    if (c >= 0x410 && c <= 0x42F) return shifted(32);                // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return shifted(80);
    return c;
}

namespace {

// Letters of the scripts that separate words; ideographs, kana and hangul (U+2E80 up) need no
// boundary, so that 16日 and 12月16日 read.
bool Alphabetic(char16_t c) { return IsLetter(c) && c < 0x2E80; }

}  // namespace

bool Scanner::skip(char16_t c) {
    if (!at(c)) return false;
    ++pos_;
    return true;
}

void Scanner::skipBlanks() {
    while (!atEnd() && IsBlank(text_[pos_])) ++pos_;
}

void Scanner::skipBlanksBut(char16_t keep) {
    while (!atEnd() && IsBlank(text_[pos_]) && text_[pos_] != keep) ++pos_;
}

std::size_t Scanner::digitsAhead() const {
    std::size_t n = 0;
    while (IsDigit(peek(n))) ++n;
    return n;
}

Number Scanner::number() {
    Number n;
    n.column = column();
    const std::size_t start = pos_;
    while (atDigit()) {
        // Clamping at each digit keeps the next step within 64 bits: 10^15 * 10 + 9 still fits.
        // The digit count goes on growing, so length checks stay exact.
        n.value = std::min(n.value * 10 + (text_[pos_] - u'0'), kNumberCeiling);
        ++n.digits;
        ++pos_;
    }
    n.text = text_.substr(start, pos_ - start);
    return n;
}

std::u16string_view Scanner::wordAhead() const {
    std::size_t n = 0;
    while (IsLetter(peek(n))) ++n;
    // substr throws when its start lies past the end, which seek() permits, hence the min.
    return text_.substr(std::min(pos_, text_.size()), n);
}

std::size_t Scanner::matchLength(std::u16string_view name) const {
    if (!name.empty() && name.back() == u'.') name.remove_suffix(1);
    if (name.empty() || text_.size() - std::min(pos_, text_.size()) < name.size()) return 0;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (Fold(text_[pos_ + k]) != Fold(name[k])) return 0;
    const char16_t next = peek(name.size());
    // The boundary test: "mon" does not match in "month", but a name ending in U+6708 matches with
    // a digit right behind it.
    if ((Alphabetic(name.back()) && Alphabetic(next)) || (IsDigit(name.back()) && IsDigit(next))) return 0;
    return name.size();
}

bool Scanner::take(std::u16string_view word) {
    const std::size_t n = matchLength(word);
    pos_ += n;
    return n > 0;
}

std::u16string_view Scanner::ahead(std::size_t n) const { return text_.substr(std::min(pos_, text_.size()), n); }

std::u16string_view Scanner::itemAhead() const {
    const std::u16string_view word = wordAhead();
    if (!word.empty() || atEnd()) return word;
    const bool pair = peek() >= 0xD800 && peek() <= 0xDBFF && peek(1) >= 0xDC00 && peek(1) <= 0xDFFF;
    return ahead(pair ? 2 : 1);
}

std::u16string Decimal(std::int64_t n) {
    // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude has no signed
    // form.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::u16string digits;
    // The body runs once even for 0, giving "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    if (n < 0) digits.insert(digits.begin(), u'-');
    return digits;
}

std::u16string ForMessage(std::u16string_view text) {
    constexpr std::size_t kLongest = 24;
    if (text.size() <= kLongest) return std::u16string(text);
    std::size_t cut = kLongest;
    if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a pair whole
    return std::u16string(text.substr(0, cut)) + u"...";
}

}  // namespace quillory::reader_text
