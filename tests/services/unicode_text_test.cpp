// The settings file's text rules against Qt's own, which they must match unit for unit: files
// saved by earlier versions (read through QString) read the same, and the window and the command
// line agree on every name and value.
#include "services/unicode_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QString>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace quillory::services;

std::u16string Qt16(const QString& text) { return text.toStdU16String(); }
QString Q(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string QtDecoded(const std::string& bytes) {
    return Qt16(QString::fromUtf8(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))));
}

// Bytes at the edges of UTF-8's forms: ASCII, continuations, leads of every length, the
// overlong and surrogate leads, and bytes that never occur.
const unsigned char kEdgeBytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBB, 0xBF, 0xC0, 0xC1,
                                    0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};

TEST(UnicodeTextTest, DecodesEveryShortSequenceAsQtDoes) {
    constexpr std::size_t n = std::size(kEdgeBytes);
    std::string bytes;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i) count *= n;
        for (std::size_t k = 0; k < count; ++k) {
            bytes.clear();
            for (std::size_t i = 0, rest = k; i < length; ++i, rest /= n) bytes += static_cast<char>(kEdgeBytes[rest % n]);
            ASSERT_EQ(DecodeUtf8(bytes), QtDecoded(bytes)) << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
        }
    }
}

TEST(UnicodeTextTest, DecodesAndEncodesRandomTextAsQtDoes) {
    std::mt19937 random(20270102);
    std::string bytes;
    std::u16string units;
    for (int round = 0; round < 20000; ++round) {
        bytes.clear();
        units.clear();
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) {
            // Mostly bytes and units of the interesting kinds, now and then any at all.
            bytes += static_cast<char>(random() % 4 == 0 ? random() % 256 : kEdgeBytes[random() % std::size(kEdgeBytes)]);
            const char16_t kinds[] = {u'a', u'\u00E9', 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFD, 0xFEFF, 0xFFFE};
            units += random() % 4 == 0 ? static_cast<char16_t>(random() % 0x10000) : kinds[random() % std::size(kinds)];
        }
        ASSERT_EQ(DecodeUtf8(bytes), QtDecoded(bytes)) << QByteArray::fromStdString(bytes).toHex(' ').toStdString();
        ASSERT_EQ(EncodeUtf8(units), Q(units).toStdString());
    }
    EXPECT_EQ(DecodeUtf8("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), u"\uFEFFa") << "only the first mark goes";
    EXPECT_EQ(EncodeUtf8(u"a\xD800"), "a?") << "a lone surrogate";
}

// Every code point, against Qt's tables.
TEST(UnicodeTextTest, FoldsAndFindsWhiteSpaceAsQtDoes) {
    int mismatches = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (FoldCase(c) != QChar::toCaseFolded(c) || IsSpace(c) != QChar::isSpace(c)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(UnicodeTextTest, ComparesFoldsAndTrimsAsQStringDoes) {
    const std::vector<std::u16string> texts = {
        u"", u"Settings", u"SETTINGS", u"\u017FETTINGS", u"t\u00F6p", u"T\u00D6P", u"\u212A", u"k", u"\u00DF", u"ss",
        u"\U00010400", u"\U00010428", u"\xD801", u"\xDC00", u"\xD801\xD801\xDC00", u"\u0130", u"i", u"\u0131",
        u" \t\u00A0x\u3000\u2028", u"\u0085", u"\u200B", u"\U0001E900", u"\U0001E922", u"\u03A3", u"\u03C2", u"\u03C3",
    };
    for (const std::u16string& a : texts) {
        EXPECT_EQ(CaseFolded(a), Qt16(Q(a).toCaseFolded()));
        EXPECT_EQ(Trimmed(a), Qt16(Q(a).trimmed()));
        for (const std::u16string& b : texts) {
            EXPECT_EQ(SameIgnoringCase(a, b), Q(a).compare(Q(b), Qt::CaseInsensitive) == 0)
                << Q(a).toStdString() << " / " << Q(b).toStdString();
        }
    }
}

}  // namespace
