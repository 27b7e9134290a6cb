/*
 * Drives IniFile against files on disk and compares the results byte for byte. The fixture holds a
 * temporary directory and the path of one INI file in it; a typical test stores raw bytes there,
 * constructs an IniFile from them, reads or changes values in memory, calls UpdateFile, the step
 * that saves, and loads the file again. Reading falls back to the caller's default without
 * complaint, while a save that fails throws IniFileError, so the two are checked apart. The
 * expected bytes matter as much as the values: lines that were not written to must come back
 * unchanged, line ends included.
 */
#include "services/ini_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <random>

#include "tests/services/file_test_support.h"

namespace fs = std::filesystem;

using quillory::services::IniFile;
using quillory::services::IniFileError;

// Readable failure output for Qt texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// googletest finds PrintTo through the namespace of the argument's type. The Qt classes are in the
// global one, so both overloads have to stand there; in the unnamed namespace below they would not
// be found.
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

// The path as the file system spells it.
fs::path Fs(const QString& path) { return QFile::encodeName(path).toStdString(); }

namespace {

const std::u16string kSection = u"Settings";

struct IniFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The full name is needed because this member hides the free function. A failed ASSERT_TRUE
    // leaves this helper and not the calling test, which goes on with the failure recorded.
    static void Store(const QString& file, const QByteArray& bytes) { ASSERT_TRUE(quillory::tests::Store(file, bytes)); }
    static QByteArray Load(const QString& file) { return quillory::tests::Load(file); }
    // An INI file holding one key of section Settings with the given value text.
    IniFile WithValue(const QByteArray& value) {
        Store(path, "[Settings]\nKey=" + value + "\n");
        return IniFile(Fs(path));
    }
};

}  // namespace

TEST_F(IniFileTest, WritesANewFileWithTheSectionThenTheKeysInOrder) {
    IniFile ini(Fs(path));
    // No file exists yet, which the constructor accepts. The first write makes the section, later
    // keys follow in the order of the calls, and the lines end in LF as the file has no line end
    // to copy.
    ini.WriteInteger(kSection, u"Top", 203);
    ini.WriteInteger(kSection, u"Left", -37);
    ini.WriteBool(kSection, u"WeekNumbers", false);
    ini.WriteBool(kSection, u"Animate", true);
    ini.WriteString(kSection, u"CustomFormat", u"d/m/y");
    ini.UpdateFile();
    EXPECT_EQ(Load(path), QByteArray("[Settings]\nTop=203\nLeft=-37\nWeekNumbers=0\nAnimate=1\nCustomFormat=d/m/y\n"));
}

TEST_F(IniFileTest, NothingIsSavedBeforeUpdateFile) {
    IniFile ini(Fs(path));
    ini.WriteInteger(kSection, u"Top", 1);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 0), 1);  // but the object reads its own writes
}

TEST_F(IniFileTest, KeepsEveryOtherByteWhenReplacingAndAddingKeys) {
    // Other sections before and after, a comment, blank lines, keys in another order, an odd
    // spelling of a key, blanks around "=", and a last line without its line end.
    const QByteArray before =
        "; kept as it is\n"
        "[Other]\n"
        "Top=999\n"
        "\n"
        "[settings]\n"
        "Animate=0\n"
        "custom =  spaced  \n"
        "Unknown=stays\n"
        "LEFT = 12\n"
        "\n"
        "[Tail]\n"
        "x=y";
    Store(path, before);
    // Names match in any case, so Settings finds [settings] and Left finds "LEFT = 12". Writing a
    // key respells its whole line, giving "Left=-50" without the blanks, while "custom =  spaced
    // " is read but not written and keeps its form. Top=999 belongs to [Other] and must neither be
    // found nor changed.
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Left", 0), 12);
    EXPECT_EQ(ini.ReadString(kSection, u"Custom", {}), u"  spaced  ");
    ini.WriteInteger(kSection, u"Top", 5);    // new: after the section's last line
    ini.WriteInteger(kSection, u"Left", -50);  // replaced in place
    ini.WriteBool(kSection, u"Animate", true);
    ini.WriteString(u"New", u"k", u"v");  // a new section
    ini.UpdateFile();
    EXPECT_EQ(Load(path),
              QByteArray("; kept as it is\n"
                         "[Other]\n"
                         "Top=999\n"
                         "\n"
                         "[settings]\n"
                         "Animate=1\n"
                         "custom =  spaced  \n"
                         "Unknown=stays\n"
                         "Left=-50\n"
                         "Top=5\n"
                         "\n"
                         "[Tail]\n"
                         "x=y\n"
                         "[New]\n"
                         "k=v\n"));
}

TEST_F(IniFileTest, AddedLinesFollowTheFilesLineEnds) {
    Store(path, "\xEF\xBB\xBF[Settings]\r\nTop=1\r\n");  // a UTF-8 mark before the first header
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 0), 1);
    ini.WriteInteger(kSection, u"Top", 2);
    ini.WriteInteger(kSection, u"Left", 3);
    ini.UpdateFile();
    EXPECT_EQ(Load(path), QByteArray("\xEF\xBB\xBF[Settings]\r\nTop=2\r\nLeft=3\r\n"));
}

// A lone CR ends a line too (files of old Mac editors); every line keeps the end it had, and added
// lines take the file's first.
TEST_F(IniFileTest, EveryKindOfLineEndEndsALineAndIsKept) {
    // In the last row "Top=1\r\r\n" is two lines: Top=1 ended by CR, then a blank one ended by
    // CRLF. Animate goes between them and takes CR, the file's first line end. In the mixed row
    // the first end is CRLF, so Animate gets that although its section header ends in CR.
    const struct {
        QByteArray before;
        QByteArray after;
        const char* why;
    } cases[] = {
        {"[Settings]\rTop=1\rLeft=2\r", "[Settings]\rTop=5\rLeft=2\rAnimate=0\r", "CR alone"},
        {"[Settings]\rTop=1", "[Settings]\rTop=5\rAnimate=0\r", "CR alone, the last line without one"},
        {"; x\r\n[Settings]\rTop=1\nLeft=2\r\n", "; x\r\n[Settings]\rTop=5\nLeft=2\r\nAnimate=0\r\n", "mixed"},
        {"[Settings]\r\rTop=1\r\r\n[Other]\r", "[Settings]\r\rTop=5\rAnimate=0\r\r\n[Other]\r",
         "blank lines of CRs"},
    };
    for (const auto& c : cases) {
        Store(path, c.before);
        IniFile ini(Fs(path));
        EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 0), 1) << c.why;
        ini.WriteInteger(kSection, u"Top", 5);
        ini.WriteBool(kSection, u"Animate", false);
        ini.UpdateFile();
        EXPECT_EQ(Load(path), c.after) << c.why;
    }
}

// Some editors save UTF-16 with a byte-order mark and expect it back so.
TEST_F(IniFileTest, AUtf16FileWithAMarkIsReadAndSavedAsUtf16) {
    const auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray bytes;
        // The mark goes through the same split as the text: U+FEFF becomes FF FE in little-endian
        // order and FE FF in big-endian.
        for (const QChar unit : QChar(QChar::ByteOrderMark) + text) {
            const char high = static_cast<char>(unit.unicode() >> 8);
            const char low = static_cast<char>(unit.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return bytes;
    };
    // U+0A0A consists of two 0A bytes, so a search for line ends among the raw bytes would break
    // the value there. U+1F5D3 takes two units, which have to stay together and in order.
    const QString before = QStringLiteral("; \u65E5\u672C\r\n[Settings]\r\nDateFormat=9\r\nCustomFormat=d \U0001F5D3 \u0A0A\r\n");
    const QString after = QStringLiteral("; \u65E5\u672C\r\n[Settings]\r\nDateFormat=4\r\nCustomFormat=d \U0001F5D3 \u0A0A\r\n"
                                         "Top=\u00E9\r\n");
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        Store(path, utf16(before, bigEndian));
        IniFile ini(Fs(path));
        EXPECT_EQ(ini.ReadInteger(kSection, u"DateFormat", 0), 9);
        EXPECT_EQ(ini.ReadString(kSection, u"CustomFormat", {}), u"d \U0001F5D3 \u0A0A");
        ini.WriteInteger(kSection, u"DateFormat", 4);
        ini.WriteString(kSection, u"Top", u"\u00E9");
        ini.UpdateFile();
        EXPECT_EQ(Load(path), utf16(after, bigEndian));
    }
}

// Without a mark UTF-16 cannot be told from binary data for sure: it is not guessed at. Such a
// file reads as bytes (its names, a NUL after each letter, match nothing) and every byte stays.
TEST_F(IniFileTest, Utf16WithoutAMarkIsTakenAsBytes) {
    // The digit 1 is written \x31 because "\01" would be read as a single octal escape. sizeof
    // counts the literal's closing NUL, which is taken off below; the NUL written at the end
    // belongs to the last LF and stays.
    static const char units[] = "[\0S\0e\0t\0t\0i\0n\0g\0s\0]\0\n\0T\0o\0p\0=\0\x31\0\n\0";
    const QByteArray before(units, sizeof units - 1);
    Store(path, before);
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 7), 7);
    ini.WriteInteger(kSection, u"Top", 2);
    ini.UpdateFile();
    // The old file ends in LF and a NUL, so its last line is that lone NUL without a line end. An
    // LF has to close it before the new section header can start a line.
    EXPECT_EQ(Load(path), before + "\n[Settings]\nTop=2\n");
}

// Bytes that are not UTF-8 (a Latin-1 "e" with acute, E9) read as U+FFFD; a value written back
// as it was read keeps its bytes, so an unchanged setting never turns into U+FFFD on disk.
TEST_F(IniFileTest, AValueWrittenBackAsReadKeepsItsBytes) {
    const struct {
        QByteArray before;
        std::u16string read;
        std::u16string written;
        QByteArray after;
        const char* why;
    } cases[] = {
        {"[Settings]\nCustomFormat=caf\xE9 d\n", u"caf\uFFFD d", u"caf\uFFFD d",
         "[Settings]\nCustomFormat=caf\xE9 d\n", "unchanged: the same byte"},
        {"[Settings]\nCustomFormat=caf\xE9 d\n", u"caf\uFFFD d", u"caf\u00E9 d",
         "[Settings]\nCustomFormat=caf\xC3\xA9 d\n", "changed: UTF-8"},
        {"[Settings]\ncustomformat=\xFF\n", u"\uFFFD", u"\uFFFD",
         "[Settings]\nCustomFormat=\xFF\n", "the key is spelt as written, the value kept"},
        {"[Settings]\nCustomFormat= d \n", u" d ", u" d ", "[Settings]\nCustomFormat= d \n",
         "blanks are part of the value"},
    };
    for (const auto& c : cases) {
        Store(path, c.before);
        IniFile ini(Fs(path));
        EXPECT_EQ(ini.ReadString(kSection, u"CustomFormat", {}), c.read) << c.why;
        ini.WriteString(kSection, u"CustomFormat", c.written);
        ini.UpdateFile();
        EXPECT_EQ(Load(path), c.after) << c.why;
    }
}

// Case folds by the Unicode table, like QString's comparison: a long s is an s.
TEST_F(IniFileTest, NamesMatchWhateverTheirCase) {
    // C5 BF is U+017F, the long s. The E after it is written \x45 because a plain E would be taken
    // as another digit of \xBF. Both reads give 1 from the first section, whose header matches;
    // the value 2 in the second is not reached. Folding stops at case: Top does not match a name
    // with U+00F6.
    Store(path, "[\xC5\xBF\x45TTINGS]\nt\xC3\x96p=1\n[Settings]\nT\xC3\xB6P=2\n");
    const IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"T\u00F6p", 0), 1);
    EXPECT_EQ(ini.ReadInteger(u"SETTINGS", u"T\u00D6P", 0), 1);
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 0), 0);
}

TEST_F(IniFileTest, OnlyTheFirstOfDuplicatesCounts) {
    // The second [Settings] is not merged into the first: its Left=3 is not seen, so reading gives
    // 0, and writing Left adds a line to the first section and leaves the 3 alone.
    Store(path, "[Settings]\nTop=1\nTop=2\n[Settings]\nLeft=3\n");
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 0), 1);
    EXPECT_EQ(ini.ReadInteger(kSection, u"Left", 0), 0);
    ini.WriteInteger(kSection, u"Top", 7);
    ini.WriteInteger(kSection, u"Left", 8);
    ini.UpdateFile();
    EXPECT_EQ(Load(path), QByteArray("[Settings]\nTop=7\nTop=2\nLeft=8\n[Settings]\nLeft=3\n"));
}

TEST_F(IniFileTest, ReadsIntegers) {
    const int fallback = 4242;
    // Hex is taken as a 32-bit pattern, decimal as a signed value: $80000000 gives the smallest
    // int, while 2147483648, the same number in decimal, is out of range and gives the default.
    // The smallest int is spelt -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    const struct {
        const char* value;
        int expected;
        const char* why;
    } cases[] = {
        {"0x1F", 31, "0x marks hex"},
        {"0X1f", 31, "either case of x and of the digits"},
        {"$20", 32, "$ marks hex"},
        {"-50", -50, "a negative decimal"},
        {"+7", 7, "an explicit plus"},
        {"007", 7, "leading zeros"},
        {" 42\t", 42, "blanks around a number mean nothing"},
        {"2147483647", 2147483647, "the largest int"},
        {"-2147483648", -2147483647 - 1, "the smallest int"},
        {"0xFFFFFFFF", -1, "hex is the 32-bit pattern"},
        {"$80000000", -2147483647 - 1, "hex high bit"},
        {"0x00000000001", 1, "leading zero hex digits"},
        {"12px", fallback, "trailing garbage"},
        {"abc", fallback, "not a number"},
        {"", fallback, "empty value"},
        {"-", fallback, "a sign alone"},
        {"0x", fallback, "0x needs a digit after it"},
        {"$", fallback, "$ needs a digit after it"},
        {"0xG", fallback, "not a hex digit"},
        {"-$20", fallback, "$ only at the start"},
        {"-0x20", fallback, "0x only at the start"},
        {"1.5", fallback, "not whole"},
        {"1 000", fallback, "inner blank"},
        {"2147483648", fallback, "beyond int"},
        {"-2147483649", fallback, "below int"},
        {"0x100000000", fallback, "beyond 32 bits"},
        {"99999999999999999999999", fallback, "far beyond int"},
        {"\xD9\xA3", fallback, "a digit of another script"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithValue(c.value).ReadInteger(kSection, u"Key", fallback), c.expected) << c.why;
    }
}

TEST_F(IniFileTest, ReadsBooleansAsIntegers) {
    const struct {
        const char* value;
        // Opposite to the expected value in the rows that hold an integer, so that a default
        // cannot pass for a value read; equal to it in the others.
        bool fallback;
        bool expected;
        const char* why;
    } cases[] = {
        {"1", false, true, "written true"},
        {"0", true, false, "written false"},
        {"2", false, true, "any other integer is true"},
        {"-1", false, true, "negative is true"},
        {"0x0", true, false, "hex zero"},
        {"yes", false, false, "not an integer: the default false"},
        {"abc", true, true, "not an integer: the default true"},
        {"", true, true, "empty: the default"},
        {"true", false, false, "words are not read"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithValue(c.value).ReadBool(kSection, u"Key", c.fallback), c.expected) << c.why;
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGiveTheDefault) {
    IniFile missing(Fs(path));
    EXPECT_EQ(missing.ReadInteger(kSection, u"Top", 9), 9);
    EXPECT_EQ(missing.ReadString(kSection, u"CustomFormat", u"d/m/y"),
              u"d/m/y");
    // Keys outside the section, or before any section, are not its keys.
    Store(path, "Top=1\n[Other]\nTop=2\nLeft\n");
    // A new object is needed to see the stored file. Its line "Left" has no "=" and so is no key,
    // which is why the default "-" comes back.
    IniFile other(Fs(path));
    EXPECT_EQ(other.ReadInteger(kSection, u"Top", 9), 9);
    EXPECT_EQ(other.ReadInteger(u"Other", u"Top", 9), 2);
    EXPECT_EQ(other.ReadString(u"Other", u"Left", u"-"), u"-");
}

TEST_F(IniFileTest, TextRoundTripsAndIsCutAt2047Units) {
    // The limit counts UTF-16 units. After 2046 x the pair would take units 2047 and 2048; cutting
    // between them would leave half a character, so both go and 2046 remain. After 2045 x the pair
    // ends at 2047 and stays, and the z is lost. CR and LF become one blank apiece, so "\r\n"
    // gives two.
    const struct {
        std::u16string written;
        std::u16string read;
        const char* why;
    } cases[] = {
        {u"dddd d \"of\" mmmm = 'yyyy'", u"dddd d \"of\" mmmm = 'yyyy'", "quotes and = kept"},
        {u" d/m/y ", u" d/m/y ", "outer blanks kept"},
        {u"d. MMMM – 日曜日 🗓", u"d. MMMM – 日曜日 🗓", "UTF-8"},
        {std::u16string(), std::u16string(), "empty"},
        {u"a\r\nb\nc", u"a  b c", "line breaks would split the line"},
        {std::u16string(2047, u'x'), std::u16string(2047, u'x'), "the longest kept"},
        {std::u16string(5000, u'y'), std::u16string(2047, u'y'), "cut to 2047"},
        {std::u16string(2046, u'x') + u"\U0001F5D3z", std::u16string(2046, u'x'), "a pair across the cut goes whole"},
        {std::u16string(2045, u'x') + u"\U0001F5D3z", std::u16string(2045, u'x') + u"\U0001F5D3",
         "a pair that ends at the cut stays"},
    };
    for (const auto& c : cases) {
        // The file stays from row to row, so from the second on the value replaces an earlier one.
        // After=1 shows that the text did not spill into the next line, and the empty row that an
        // empty value is not a missing key.
        IniFile written(Fs(path));
        written.WriteString(kSection, u"CustomFormat", c.written);
        written.WriteInteger(kSection, u"After", 1);
        written.UpdateFile();
        const IniFile read(Fs(path));
        EXPECT_EQ(read.ReadString(kSection, u"CustomFormat", u"default"), c.read) << c.why;
        EXPECT_EQ(read.ReadInteger(kSection, u"After", 0), 1) << c.why;
    }
}

TEST_F(IniFileTest, BinaryGarbageReadsAsDefaultsAndIsKept) {
    std::mt19937 random(20240229);
    // Its first line end is LF, which added lines follow (the random bytes have a lone CR earlier).
    QByteArray garbage = "binary:\n";
    for (int i = 0; i < 64 * 1024; ++i) garbage.append(static_cast<char>(random() % 256));
    // Near misses of INI lines: empty names, brackets on their own, a key without a name, and a
    // [Settings header without its bracket, which must not open the section.
    static const char almostLines[] = "\n=\n[\n]\n[]\n=x\n\0\0\r\r\n[Settings\n";
    garbage.append(almostLines, sizeof almostLines - 1);
    Store(path, garbage);
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 7), 7);
    EXPECT_EQ(ini.ReadString(kSection, u"CustomFormat", u"d/m/y"), u"d/m/y");
    ini.WriteInteger(kSection, u"Top", 31);
    ini.UpdateFile();
    const QByteArray after = Load(path);
    EXPECT_TRUE(after.startsWith(garbage));
    EXPECT_TRUE(after.endsWith("[Settings]\nTop=31\n"));
    EXPECT_EQ(IniFile(Fs(path)).ReadInteger(kSection, u"Top", 7), 31);
}

TEST_F(IniFileTest, AHugeFileIsNeitherReadNorReplaced) {
    // 17 bytes of valid INI text and then filler, so the file is 17 bytes over the limit. Top=5
    // stands at the very start, yet the read gives 7: the file is refused as a whole, not read up
    // to the limit.
    QByteArray huge("[Settings]\nTop=5\n");
    huge.append(IniFile::kMaxFileSize, ';');
    Store(path, huge);
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 7), 7);
    ini.WriteInteger(kSection, u"Top", 1);
    // Saving from an object that could not read its file would put a few lines in place of all its
    // contents, hence the error and the comparison with huge at the end.
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "no error";
    } catch (const IniFileError& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path.toStdU16String());
    }
    EXPECT_EQ(Load(path), huge);
}

// The file is read in steps: one of exactly the largest size is read to its last line.
TEST_F(IniFileTest, AFileOfTheLargestSizeIsReadToTheEnd) {
    const QByteArray tail("\n[Settings]\nTop=5\n");
    // The filler is one long line of semicolons, ended by the LF that opens tail, so the section
    // lies in the last bytes. Writing 6 for 5 keeps the length, and the saved file is again of
    // exactly the largest size.
    QByteArray largest(IniFile::kMaxFileSize - tail.size(), ';');
    largest.append(tail);
    ASSERT_EQ(largest.size(), IniFile::kMaxFileSize);
    Store(path, largest);
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 7), 5);
    ini.WriteInteger(kSection, u"Top", 6);
    ini.UpdateFile();
    EXPECT_EQ(Load(path).size(), IniFile::kMaxFileSize);
}

TEST_F(IniFileTest, ADirectoryInPlaceOfTheFileIsAWriteError) {
    // The path itself becomes a folder with something in it. Reading treats it like a file that is
    // not there; the error comes with UpdateFile, and the inner folder shows that nothing was
    // cleared away to make room.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    IniFile ini(Fs(path));
    EXPECT_EQ(ini.ReadInteger(kSection, u"Top", 7), 7);
    ini.WriteInteger(kSection, u"Top", 1);
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "no error";
    } catch (const IniFileError& e) {
        EXPECT_EQ(e.message(), u"Unable to write to " + path.toStdU16String());
        EXPECT_STREQ(e.what(), ("Unable to write to " + path.toStdString()).c_str());
    }
    EXPECT_TRUE(QDir(path + QStringLiteral("/inside")).exists());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("quillory.ini")});
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOldFileWhole) {
    // A file-size limit makes the write itself fail halfway, whoever runs the test.
    const QByteArray old("[Settings]\nTop=1\n");
    Store(path, old);
    IniFile ini(Fs(path));
    // The new text needs more than 1000 bytes against the limit of 100 set below, while the old 17
    // bytes fit. The folder is writable, so a temporary may be begun, and the listing at the end
    // checks that it is gone.
    ini.WriteString(kSection, u"CustomFormat", std::u16string(1000, u'z'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool raised = false;
    try {
        ini.UpdateFile();
    } catch (const IniFileError& e) {
        raised = e.message() == u"Unable to write to " + path.toStdU16String();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_TRUE(raised);
    EXPECT_EQ(Load(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("quillory.ini")});
}

// Sections whose keys are not known in advance (the holiday rules): every line in file order, and
// keys removed with their line ends.
TEST_F(IniFileTest, ReadsTheLinesOfASection) {
    Store(path, "[Other]\nA=1\n[Holidays]\n  Holiday1 = Christmas: 12-25 \nstray line \n\nHoliday1=again\n; note=x\n"
                "[HOLIDAYS]\nLater=2\n");
    const IniFile ini(Fs(path));
    // The blank line gives no entry, so five lines make four. The second header, [HOLIDAYS],
    // matches the name too but is a section of its own, and Later=2 is not returned.
    const std::vector<IniFile::Line> lines = ini.ReadSection(u"holidays");
    // Has to stop the test on a mismatch: the loop below uses the index of lines for expected,
    // which holds four rows.
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        bool keyed;
        const char* key;
        const char* text;
        const char* why;
    } expected[] = {
        {true, "Holiday1", " Christmas: 12-25 ", "the value keeps its blanks, as ReadString gives it"},
        {false, "", "stray line", "a line without \"=\", trimmed"},
        {true, "Holiday1", "again", "a duplicate key is a line like any other"},
        {true, "; note", "x", "comments are the caller's"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].keyed, expected[i].keyed) << expected[i].why;
        EXPECT_EQ(lines[i].key, QString::fromLatin1(expected[i].key).toStdU16String()) << expected[i].why;
        EXPECT_EQ(lines[i].text, QString::fromLatin1(expected[i].text).toStdU16String()) << expected[i].why;
    }
    EXPECT_TRUE(ini.ReadSection(u"Missing").empty());
}

TEST_F(IniFileTest, DeletesAKeysLineWithItsLineEnd) {
    // The line goes with its own end, not the one before it: deleting L from "K=1\r\nL=2" leaves
    // the CRLF after K=1, and deleting K leaves L=2 still without an end.
    const struct {
        QByteArray before;
        const char* key;
        QByteArray after;
        const char* why;
    } cases[] = {
        {"[H]\nK=1\nL=2\n[I]\nK=3\n", "K", "[H]\nL=2\n[I]\nK=3\n", "only in its section"},
        {"[H]\r\nK=1\r\nL=2", "L", "[H]\r\nK=1\r\n", "the last line, without its end"},
        {"[H]\r\nK=1\r\nL=2", "K", "[H]\r\nL=2", "a CRLF line end goes with it"},
        {"[H]\nK=1\nK=2\n", "k", "[H]\nK=2\n", "the first of duplicates, any case"},
        {"[H]\nK=1\n", "M", "[H]\nK=1\n", "a missing key: nothing"},
        {"[H]\n \xEF\xBB\xBFK=1\nL=2\n", "K", "[H]\nL=2\n", "a byte-order mark before the key, as ReadSection reads it"},
    };
    for (const auto& c : cases) {
        Store(path, c.before);
        IniFile ini(Fs(path));
        ini.DeleteKey(u"H", QString::fromLatin1(c.key).toStdU16String());
        ini.UpdateFile();
        EXPECT_EQ(Load(path), c.after) << c.why;
    }
}

// Rules replaced in one walk: the file a DeleteKey per removed key and then a WriteString per
// added one would give, byte for byte.
TEST_F(IniFileTest, ReplacesKeysInOneWalkAsKeyByKey) {
    // In the lone-CR row the file's first end is CR, so the added "N1=one\r" comes to stand before
    // a blank line's "\n", and the two bytes read as one CRLF. Where the next key belongs depends
    // on that, and the single walk has to come out the same as separate writes do.
    const struct {
        QByteArray before;
        std::vector<std::u16string> removed;
        const char* why;
    } cases[] = {
        {"[H]\nA=1\nB=2\n\n[I]\nA=3\n", {u"a", u"B"}, "the section's lines go, the next section's stay"},
        {"[H]\r\nA=1\r\nX=keep\r\nB=2", {u"B"}, "added after the last line kept, which had no line end"},
        {"[I]\nZ=1", {}, "no section: it is made at the end"},
        {"[H]\nA=1\nA=2\nA=3\n", {u"A", u"A"}, "duplicates: the first two go"},
        {"[H]\nN1=old\nA=1\n", {u"A"}, "an added key that stands already is replaced in place"},
        {"[H]\rA=1\r\n\n\n[I]\r", {}, "lone CR line ends: an added line's end and a blank line's LF make one"},
        {"\xEF\xBB\xBF[H]\n\xC3\x84=1\nB=2\n", {u"\u00E4"}, "a mark before the first line; a key in another case"},
    };
    // N1 exists already in one row and is replaced there. The line break in N2's value has to
    // become a blank, as WriteString makes it.
    const std::vector<std::pair<std::u16string, std::u16string>> added = {{u"N1", u"one"}, {u"N2", u"two\nlines"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Store(path, c.before);
        IniFile keyByKey(Fs(path));
        for (const std::u16string& key : c.removed) keyByKey.DeleteKey(u"H", key);
        for (const auto& [key, value] : added) keyByKey.WriteString(u"H", key, value);
        keyByKey.UpdateFile();
        // The expected bytes come from the slower way through DeleteKey and WriteString, not from
        // a table; the file is then put back so that both ways start from the same bytes.
        const QByteArray expected = Load(path);
        Store(path, c.before);
        IniFile oneWalk(Fs(path));
        oneWalk.ReplaceKeys(u"H", c.removed, added);
        oneWalk.UpdateFile();
        EXPECT_EQ(Load(path), expected);
    }
}

// Tells which file stands at the path, whatever its contents; 0 when stat fails.
ino_t Inode(const QString& file) {
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : 0;
}

// A save that changes nothing leaves the file alone (the same file, not a copy renamed over it);
// a save that changes a value replaces it.
TEST_F(IniFileTest, AnUnchangedFileIsNotWrittenAgain) {
    struct Case {
        const char* why;
        int top;
        bool replaced;
    };
    for (const Case c : {Case{"the value it holds", 5, false}, Case{"another value", 6, true}}) {
        const QByteArray before("[Settings]\r\nTop=5\r\n; a comment\r\n");
        Store(path, before);
        // Taken after Store, so it belongs to the file just written. A replacement is made while
        // this one still exists and therefore has another number; a renamed copy with equal bytes
        // would show here and not in the contents.
        const auto inode = Inode(path);
        IniFile ini(Fs(path));
        ini.WriteInteger(kSection, u"Top", c.top);
        ini.UpdateFile();
        EXPECT_EQ(Inode(path) != inode, c.replaced) << c.why;
        EXPECT_EQ(Load(path) != before, c.replaced) << c.why;
    }
}
