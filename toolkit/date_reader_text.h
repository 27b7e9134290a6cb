#pragma once
// The date reader's view of its text: a position that moves over UTF-16 code units, blanks,
// digits, words and names compared without regard to case.
//
// Letters are the ASCII letters and every code unit from U+0080 up that is no blank, so that
// names of any script are words. Folding maps capitals to small letters for ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic; other code units stand for themselves. Blanks are the
// space, tab, line breaks, U+00A0, U+2000..U+200A, U+202F, U+205F and U+3000. Nothing raises.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillory::reader_text {

bool IsBlank(char16_t c);
bool IsDigit(char16_t c);
bool IsLetter(char16_t c);
char16_t Fold(char16_t c);

// A run of digits as written; the value stops growing at kNumberCeiling.
struct Number {
    std::int64_t value = 0;
    int digits = 0;  // leading zeros included
    int column = 0;
    std::u16string_view text;
};
inline constexpr std::int64_t kNumberCeiling = 1'000'000'000'000'000;

class Scanner {
public:
    explicit Scanner(std::u16string_view text) : text_(text) {}

    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    int column() const { return static_cast<int>(pos_) + 1; }
    bool atEnd() const { return pos_ >= text_.size(); }
    // The code unit `ahead` units on, or the null character past the end.
    char16_t peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : u'\0'; }
    // Whether the next code unit is c; never true for the null character.
    bool at(char16_t c) const { return c != u'\0' && peek() == c; }
    bool skip(char16_t c);
    void skipBlanks();
    // Blanks other than `keep` (a separator that is itself a blank).
    void skipBlanksBut(char16_t keep);
    bool atDigit() const { return IsDigit(peek()); }
    bool atLetter() const { return IsLetter(peek()); }
    std::size_t digitsAhead() const;
    // The digit run at the position (none when there is no digit).
    Number number();
    // The letters from the position on.
    std::u16string_view wordAhead() const;
    // The length of `name` when the text here is that name, folded, and neither a letter
    // follows a name that ends in one (ideographs, kana and hangul need none) nor a digit one
    // that ends in a digit; else 0. A name written with a final "." is compared without it.
    std::size_t matchLength(std::u16string_view name) const;
    // Passes over `word` (small letters) when it stands here whole.
    bool take(std::u16string_view word);
    // The next n code units (fewer at the end).
    std::u16string_view ahead(std::size_t n) const;
    // What stands here, for a message: the word, or else the one character (both surrogates
    // of a pair).
    std::u16string_view itemAhead() const;

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

std::u16string Decimal(std::int64_t n);
// A text for a message, cut to 24 code units (never inside a surrogate pair) with "...".
std::u16string ForMessage(std::u16string_view text);

}  // namespace quillory::reader_text
