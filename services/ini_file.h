#pragma once
// The settings file: a small INI file of our own making.
//
// Text form: a section is a line "[Name]"; a key is a line "Key=Value" below it, written without
// blanks around "=". A line ends at "\n", "\r\n" or a lone "\r". The file is kept as its raw
// text: writing a key replaces that key's line in place, or adds it after the last non-blank line
// of its section, creating the section at the end of the file when it is missing; added lines end
// as the file's first line does. Every other byte (other sections, keys, comments, blank lines,
// line ends, even lines that are not valid UTF-8) is written back as it was, and so is a value
// that is written back as it was read, even where its bytes are not UTF-8 (they read as U+FFFD).
// Section and key names match without regard to case; the first of duplicates counts.
//
// Encoding: UTF-8, or UTF-16 of either byte order when the file begins with its byte-order mark;
// such a file is saved as UTF-16 of the same order (services/file_encoding.h). Without a mark
// a file is read as UTF-8 bytes, whatever they are.
//
// Values are read as:
//   text     the value as stored (nothing trimmed, so a pattern with blanks round-trips), cut to
//            its first 2047 UTF-16 code units, or 2046 where the cut would split a surrogate pair;
//   integer  "0x"/"0X" or "$" followed by hex digits, or decimal digits with an optional sign;
//            blanks around the number are ignored. Hex gives the 32-bit pattern (0xFFFFFFFF is
//            -1). Anything else ("12px", "0x", "-$20"), a missing key, an empty value or a number
//            beyond 32 bits gives the default;
//   boolean  an integer read with default 1 or 0; any integer other than 0 is true.
// Values are written as decimal integers, "1"/"0" for booleans and text as it is (line breaks,
// which would split the line, become blanks).
//
// The file is read once, when the object is made; writes change the text in memory and
// UpdateFile() saves it all at once through a temporary file renamed over the old one, so a
// failed save leaves the old file whole (services/file_bytes.h, also for the one exception, a
// read-only folder holding a writable file). A missing file reads as empty. A file that exists
// but cannot be read in full (not a regular file, unreadable, or larger than kMaxFileSize) also
// reads as empty, and UpdateFile() then refuses to replace it rather than lose what it holds.
//
// Cost: the text is one block of the file's bytes, beside it only where each section header
// stands (found by one walk, kept until the next write); each read or write walks the lines of
// its section once without allocating, so a file of n bytes costs about n bytes and each call
// time linear in its section, whatever the shape of its lines.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/file_encoding.h"

namespace quillory::services {

// "Unable to write to <full path>". what() is the message in UTF-8.
class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(std::u16string_view message);
    std::u16string message() const;
};

// Texts are UTF-16, as the window's are; names and values are decoded, compared and trimmed by
// the rules of services/unicode_text.h.
class IniFile {
public:
    // Longest text value returned by ReadString, in UTF-16 code units.
    static constexpr int kMaxValueLength = 2047;
    // Larger files are not taken for settings files: they are neither read nor replaced.
    static constexpr std::int64_t kMaxFileSize = 16 * 1024 * 1024;

    // The path as the file system spells it (bytes on Linux).
    explicit IniFile(const std::filesystem::path& path);

    // The file's full path, as the write error names it (bytes that are not UTF-8 as U+FFFD).
    std::u16string path() const;
    // Whether the file exists but could not be read in full (it then reads as empty).
    bool unreadable() const { return unreadable_; }

    // Whether the section holds the key (whatever its value).
    bool ValueExists(std::u16string_view section, std::u16string_view key) const;
    std::u16string ReadString(std::u16string_view section, std::u16string_view key, std::u16string_view fallback) const;
    int ReadInteger(std::u16string_view section, std::u16string_view key, int fallback) const;
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool fallback) const;
    // The value whole (not cut), or false when the key is missing: one walk for readers that
    // tell a missing key from an unreadable one. ValueText cuts it as ReadString does.
    bool ReadValue(std::u16string_view section, std::u16string_view key, std::u16string* value) const;
    static std::u16string ValueText(std::u16string value);

    // One non-blank line of a section, for sections whose keys are not known in advance.
    struct Line {
        bool keyed = false;  // holds an "="
        std::u16string key;  // blanks around it dropped; empty for a line without "="
        std::u16string text; // the value after the first "=", whole (not cut); else the line, trimmed
    };
    // The lines of the first section of that name, in file order, duplicate keys included.
    std::vector<Line> ReadSection(std::u16string_view section) const;
    // The lines of every later section of that name, which the reads above never look at.
    std::vector<Line> ReadLaterSections(std::u16string_view section) const;

    // A line as ReadSection gives it, but as the bytes of the file (views valid until the next
    // write), for readers of sections too large to decode whole.
    struct RawLine {
        bool keyed = false;
        std::string_view key;    // blanks around it dropped; empty for a line without "="
        std::string_view value;  // after the first "=", whole; else the line, trimmed
    };
    // Calls `visit` for each line ReadSection (later: ReadLaterSections) would give, in file order.
    void VisitSection(std::u16string_view section, bool later, const std::function<void(const RawLine&)>& visit) const;
    // Whether the first section of that name holds a line.
    bool SectionHasLines(std::u16string_view section) const;

    void WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value);
    void WriteInteger(std::u16string_view section, std::u16string_view key, int value);
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    // Removes the key's line (the first of that name) with its line end; nothing when missing.
    void DeleteKey(std::u16string_view section, std::u16string_view key);
    // DeleteKey for each of `removed`, then WriteString for each of `added` in order, in one walk
    // of the file rather than two per key (a section of many lines would cost seconds).
    void ReplaceKeys(std::u16string_view section, const std::vector<std::u16string>& removed,
                     const std::vector<std::pair<std::u16string, std::u16string>>& added);

    // Saves the file with every write made so far. Throws IniFileError when it cannot. A file
    // that was read and whose writes left it as it was is not written again: each exit would
    // otherwise replace (and sync) an unchanged file.
    void UpdateFile();

    // The integer reading of a value text, as ReadInteger applies it.
    static bool ParseInteger(std::u16string_view text, int* value);

private:
    using Offset = std::ptrdiff_t;
    // Where find() saw a key and its section: offsets into file_.text.
    struct Found {
        bool section = false;
        Offset insertAt = -1;  // just past the section's last non-blank line and its line end
        Offset keyBegin = -1;  // the key's line, -1 when missing
        Offset keyEnd = -1;    // the end of that line's text
    };

    Found find(std::u16string_view section, std::u16string_view key) const;
    // Where each section header stands: its name (trimmed) and the start of its first line.
    struct SectionStart {
        Offset name;
        Offset nameSize;
        Offset body;
    };
    // Found by one walk of the file, kept until the next write.
    const std::vector<SectionStart>& sections() const;
    std::vector<Line> readLines(std::u16string_view section, bool later) const;
    // Each line of the section(s) with the offsets of its first byte and its end (before the line end).
    void visitLines(std::u16string_view section, bool later,
                    const std::function<void(const RawLine&, Offset, Offset)>& visit) const;

    std::filesystem::path path_;
    FileText file_;
    std::string newline_ = "\n";  // line end for added lines: the file's own when it has one
    bool unreadable_ = false;
    // The text as read, for UpdateFile to see that nothing changed; kept for files up to
    // kMaxUnchangedCheck bytes (larger ones are always written).
    std::optional<std::string> asRead_;
    static constexpr std::size_t kMaxUnchangedCheck = 1024 * 1024;
    mutable std::optional<std::vector<SectionStart>> sections_;
};

}  // namespace quillory::services
