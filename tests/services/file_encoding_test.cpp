/*
 * Checks the conversion between a file's bytes and the UTF-8 text the program works on, in both
 * directions. DecodeFileText yields the encoding, the text and an odd last byte as tail, and
 * EncodeFileText must rebuild the file from these three alone.
 */
#include "services/file_encoding.h"

#include <gtest/gtest.h>

#include <QString>

using quillory::services::DecodeFileText;
using quillory::services::EncodeFileText;
using quillory::services::FileEncoding;


namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL, so one is taken off: "[\0" has N = 3 and gives 2 bytes.
    // Constructing from the pointer alone would stop at the first NUL.
    return std::string(text, N - 1);
}

}  // namespace

TEST(FileEncodingTest, Utf16WithAMarkBecomesUtf8AndComesBackAsItWas) {
    // In the third row 3D D8 D3 DD are the units D83D DDD3, a surrogate pair for U+1F5D3, in UTF-8
    // F0 9F 97 93; 0A 0A is the letter U+0A0A, not two line feeds.
    const struct {
        std::string file;
        FileEncoding encoding;
        std::string text;
        std::string tail;
        const char* why;
    } cases[] = {
        {Bytes("\xFF\xFE[\0\xE9\0]\0\r\0\n\0"), FileEncoding::Utf16LittleEndian, "[\xC3\xA9]\r\n", {}, "little-endian"},
        {Bytes("\xFE\xFF\0[\0\xE9\0]\0\r\0\n"), FileEncoding::Utf16BigEndian, "[\xC3\xA9]\r\n", {}, "big-endian"},
        {Bytes("\xFF\xFE\x3D\xD8\xD3\xDD\x0A\x0A"), FileEncoding::Utf16LittleEndian, "\xF0\x9F\x97\x93\xE0\xA8\x8A",
         {}, "a pair is one code point; a unit of 0A bytes is no line end"},
        {Bytes("\xFF\xFE\x00\xD8=\0\x00\xDC"), FileEncoding::Utf16LittleEndian, "\xED\xA0\x80=\xED\xB0\x80", {},
         "lone surrogates, each on its own"},
        {Bytes("\xFF\xFE" "a\0b"), FileEncoding::Utf16LittleEndian, "a", "b", "an odd last byte is kept aside"},
        {Bytes("\xFF\xFE"), FileEncoding::Utf16LittleEndian, "", {}, "the mark alone"},
        {Bytes("\xEF\xBB\xBF[S]\n"), FileEncoding::Bytes, "\xEF\xBB\xBF[S]\n", {}, "UTF-8 with its mark: as it is"},
        {Bytes("[\0S\0]\0\n\0"), FileEncoding::Bytes, Bytes("[\0S\0]\0\n\0"), {}, "UTF-16 without a mark: bytes"},
        {Bytes("caf\xE9\n\xFF"), FileEncoding::Bytes, "caf\xE9\n\xFF", {}, "not UTF-8: bytes"},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeFileText(c.file);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.why;
        EXPECT_EQ(decoded.text, c.text) << c.why;
        EXPECT_EQ(decoded.tail, c.tail) << c.why;
        EXPECT_EQ(EncodeFileText(decoded), c.file) << c.why;
    }
}

TEST(FileEncodingTest, TextChangedInUtf8IsSavedInTheFilesOrder) {
    for (const auto encoding : {FileEncoding::Utf16LittleEndian, FileEncoding::Utf16BigEndian}) {
        const bool little = encoding == FileEncoding::Utf16LittleEndian;
        const QString text = QStringLiteral("k=d \u00E9 \U0001F5D3\n");
        std::string expected = little ? Bytes("\xFF\xFE") : Bytes("\xFE\xFF");
        // The expected bytes are built by hand, unit by unit: U+00E9 gives E9 00 in little-endian
        // order and 00 E9 in big-endian, and U+1F5D3 passes as two units.
        for (const QChar unit : text) {
            const char high = static_cast<char>(unit.unicode() >> 8);
            const char low = static_cast<char>(unit.unicode() & 0xFF);
            expected.append(1, little ? low : high).append(1, little ? high : low);
        }
        EXPECT_EQ(EncodeFileText({text.toStdString(), encoding, {}}), expected) << (little ? "little" : "big");
    }
}
