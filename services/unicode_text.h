#pragma once
// The rules by which the settings file's texts are decoded, compared and trimmed, without Qt but
// unit for unit as Qt's QString applies them, so that the window and the command line read a
// file alike and files written by earlier versions read as they did:
//
//   DecodeUtf8   UTF-8 bytes to UTF-16. A byte-order mark at the very start is dropped. Where no
//                valid sequence begins (an overlong form, a surrogate, a value past U+10FFFF, a
//                sequence cut short), that one byte becomes U+FFFD and decoding goes on at the
//                next byte. Noncharacters (U+FFFE) are kept.
//   EncodeUtf8   UTF-16 to UTF-8; a lone surrogate becomes "?".
//   FoldCase     Unicode's simple case folding of one code point (services/case_folding.inc).
//   SameIgnoringCase  as QString::compare(Qt::CaseInsensitive) == 0: unit by unit after folding,
//                a low surrogate by the fold of its pair.
//   CaseFolded   each code point folded, as QString::toCaseFolded().
//   Trimmed      without the white space at both ends, as QString::trimmed() (IsSpace).

#include <string>
#include <string_view>

namespace quillory::services {

std::u16string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u16string_view text);

char32_t FoldCase(char32_t c);
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b);
std::u16string CaseFolded(std::u16string_view text);

// Unicode's white space as Qt counts it: tab to carriage return, the space separators, U+0085,
// the line and paragraph separators.
bool IsSpace(char32_t c);
std::u16string_view Trimmed(std::u16string_view text);

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

inline bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
inline bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The decimal text of a number.
std::u16string DecimalText(long long number);

}  // namespace quillory::services
