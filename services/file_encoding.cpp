/*
 * Turns the bytes of a file into UTF-8 text and back. DecodeFileText chooses the path by the first
 * two bytes, and EncodeFileText by the encoding stored then. Each conversion walks its input
 * twice, first to measure and then to fill a string allocated once, so both walks must see the
 * same code points. The two directions also have to agree on lone surrogates, or a broken file
 * would not come back unit for unit.
 */
#include "services/file_encoding.h"

#include <algorithm>
#include <string_view>

#include "services/unicode_text.h"

namespace quillory::services {
namespace {

constexpr std::string_view kLittleEndianMark("\xFF\xFE", 2);
constexpr std::string_view kBigEndianMark("\xFE\xFF", 2);
constexpr char32_t kReplacement = 0xFFFD;

char16_t UnitAt(const char* at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(at[0]);
    const auto second = static_cast<unsigned char>(at[1]);
    return static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
}

// Utf16ToUtf8 sizes its buffer with this, so the limits must stay those of PutUtf8; a smaller
// answer here would let PutUtf8 write past the end.
std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// UTF-8's rule for any value up to 0x10FFFF, surrogates included.
char* PutUtf8(char32_t c, char* out) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        *out++ = byte(c);
    } else if (c < 0x800) {
        *out++ = byte(0xC0 | c >> 6);
        *out++ = byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = byte(0xE0 | c >> 12);
        *out++ = byte(0x80 | (c >> 6 & 0x3F));
        *out++ = byte(0x80 | (c & 0x3F));
    } else {
        *out++ = byte(0xF0 | c >> 18);
        *out++ = byte(0x80 | (c >> 12 & 0x3F));
        *out++ = byte(0x80 | (c >> 6 & 0x3F));
        *out++ = byte(0x80 | (c & 0x3F));
    }
    return out;
}

// Each code point of UTF-16 units: a pair as one, a lone surrogate as itself.
template <class Each>
void ForEachCodePoint(std::string_view units, bool bigEndian, Each each) {
    const std::size_t count = units.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = UnitAt(units.data() + 2 * i, bigEndian);
        // The bound keeps the look ahead inside the text: a high surrogate in the last unit has no
        // partner and goes out alone.
        if (IsHighSurrogate(unit) && i + 1 < count) {
            const char16_t next = UnitAt(units.data() + 2 * (i + 1), bigEndian);
            if (IsLowSurrogate(next)) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                each(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        each(char32_t{unit});
    }
}

// The code point that starts at text[*at], moving *at past it. The three-byte forms of
// surrogates are read as they were made; a byte that starts no sequence reads as U+FFFD.
char32_t TakeCodePoint(std::string_view text, std::size_t* at) {
    const auto lead = static_cast<unsigned char>(text[*at]);
    std::size_t length;
    char32_t c;
    char32_t least;  // below this the sequence would be too long for its value
    if (lead < 0x80) {
        ++*at;
        // C0 and C1 could only begin sequences too long for their value, and F5 and above only
        // values past 0x10FFFF, so neither counts as a lead byte.
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++*at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text gives up its lead byte alone; the bytes left are
    // then read one by one.
    if (*at + length > text.size()) {
        ++*at;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[*at + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is passed over, so the byte that broke the sequence may start one
            // itself: C3 41 reads as U+FFFD, then "A".
            ++*at;
            return kReplacement;
        }
        c = c << 6 | (next & 0x3F);
    }
    // E0 80 80 carries 0, below 0x800, and F4 90 80 80 carries 0x110000; both are refused although
    // their bytes have the right shape.
    if (c < least || c > 0x10FFFF) {
        ++*at;
        return kReplacement;
    }
    *at += length;
    return c;
}

char* PutUnit(char16_t unit, bool bigEndian, char* out) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    *out++ = bigEndian ? high : low;
    *out++ = bigEndian ? low : high;
    return out;
}

std::string Utf16ToUtf8(std::string_view units, bool bigEndian) {
    std::size_t size = 0;
    ForEachCodePoint(units, bigEndian, [&](char32_t c) { size += Utf8Length(c); });
    std::string text(size, '\0');
    char* out = text.data();
    ForEachCodePoint(units, bigEndian, [&](char32_t c) { out = PutUtf8(c, out); });
    return text;
}

std::string Utf8ToUtf16(std::string_view mark, std::string_view text, bool bigEndian, std::string_view tail) {
    std::size_t units = 0;
    // The loop has no step of its own: TakeCodePoint moves on by at least one byte each time, even
    // over a bad one.
    for (std::size_t at = 0; at < text.size();) units += TakeCodePoint(text, &at) >= 0x10000 ? 2 : 1;
    std::string bytes(mark.size() + 2 * units + tail.size(), '\0');
    char* out = std::copy(mark.begin(), mark.end(), bytes.data());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = TakeCodePoint(text, &at);
        if (c >= 0x10000) {
            // For 0x1F600 the offset is 0xF600: its upper bits 0x3D give D83D and its lower ten,
            // 0x200, give DE00.
            out = PutUnit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), bigEndian, out);
            out = PutUnit(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), bigEndian, out);
        } else {
            out = PutUnit(static_cast<char16_t>(c), bigEndian, out);
        }
    }
    std::copy(tail.begin(), tail.end(), out);
    return bytes;
}

}  // namespace

FileText DecodeFileText(std::string bytes) {
    const bool little = bytes.starts_with(kLittleEndianMark);
    if (!little && !bytes.starts_with(kBigEndianMark)) return {std::move(bytes), FileEncoding::Bytes, {}};
    const std::string_view units = std::string_view(bytes).substr(2);
    // Clears the lowest bit, so of five bytes after the mark four are converted and the fifth
    // becomes the tail.
    const std::size_t even = units.size() & ~std::size_t{1};
    return {Utf16ToUtf8(units.substr(0, even), !little),
            little ? FileEncoding::Utf16LittleEndian : FileEncoding::Utf16BigEndian, std::string(units.substr(even))};
}

std::string EncodeFileText(const FileText& file) {
    switch (file.encoding) {
        case FileEncoding::Bytes: return file.text;
        case FileEncoding::Utf16LittleEndian: return Utf8ToUtf16(kLittleEndianMark, file.text, false, file.tail);
        case FileEncoding::Utf16BigEndian: return Utf8ToUtf16(kBigEndianMark, file.text, true, file.tail);
    }
    // Reached only by a value that is none of the enumerators.
    return file.text;
}

}  // namespace quillory::services
