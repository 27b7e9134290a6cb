#include "services/ini_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "services/file_bytes.h"
#include "services/unicode_text.h"

namespace quillory::services {
namespace {

using Offset = std::ptrdiff_t;

constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF");

std::u16string WriteErrorText(std::u16string_view path) { return u"Unable to write to " + std::u16string(path); }

// Reads hex digits as a 32-bit pattern; false when there are none or more than 32 bits.
bool ParseHex(std::u16string_view digits, int* value) {
    if (digits.empty()) return false;
    std::uint64_t n = 0;  // [0, 0xFFFFFFFF] while the loop runs
    for (const char16_t u : digits) {
        int digit;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else {
            return false;
        }
        n = n * 16 + static_cast<std::uint64_t>(digit);
        if (n > 0xFFFFFFFFu) return false;
    }
    *value = static_cast<int>(static_cast<std::uint32_t>(n));
    return true;
}

bool ParseDecimal(std::u16string_view text, int* value) {
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::int64_t n = 0;  // [0, 2^31] while the loop runs
    for (const char16_t u : text) {
        if (u < u'0' || u > u'9') return false;
        n = n * 10 + (u - u'0');
        if (n > std::int64_t{1} << 31) return false;
    }
    if (negative) n = -n;
    if (n > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(n);
    return true;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Blanks around names and numbers, as they have always been trimmed (line ends aside).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

inline std::string_view Trimmed(const char* begin, const char* end) {
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

std::string_view Trimmed(std::string_view text) { return Trimmed(text.data(), text.data() + text.size()); }

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameAsciiIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Code points of UTF-8 text: the bytes that do not continue a sequence.
Offset CodePoints(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Compares names in the file with one name as SameIgnoringCase does, but decodes only the few
// that can match. Case folding keeps the number of code points, so a name of another count
// differs (unless a byte that is not UTF-8 reads as U+FFFD, which only a name holding U+FFFD can
// match); and what folds to ASCII is ASCII or longer in UTF-8, so a name shorter than an ASCII
// one differs from it.
class NameMatcher {
public:
    explicit NameMatcher(std::u16string_view name)
        : name_(name), utf8_(EncodeUtf8(name)), ascii_(IsAscii(utf8_)), codePoints_(CodePoints(utf8_)),
          countsDecide_(name.find(kReplacementCharacter) == std::u16string_view::npos) {}

    bool matches(std::string_view candidate) const {
        // A byte-order mark before a name is no part of it, as DecodeUtf8 reads it (the names
        // ReadSection gives): such a key is found and deleted by the name it is read as.
        if (candidate.starts_with(kUtf8Mark)) candidate.remove_prefix(kUtf8Mark.size());
        if (ascii_ && candidate.size() < utf8_.size()) return false;
        if (ascii_ && IsAscii(candidate)) return SameAsciiIgnoringCase(candidate, utf8_);
        if (countsDecide_ && CodePoints(candidate) != codePoints_) return false;
        return SameIgnoringCase(DecodeUtf8(candidate), name_);
    }

private:
    std::u16string_view name_;
    std::string utf8_;
    bool ascii_;
    Offset codePoints_;
    bool countsDecide_;
};

// The name of a section header line ("[Name]", blanks trimmed); nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view trimmed) {
    if (!trimmed.starts_with('[')) return std::nullopt;
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(trimmed.substr(1, close - 1));
}

// The first line end of the text, "\n" when it has none.
std::string FirstLineEnd(std::string_view text) {
    const auto end = std::find_if(text.begin(), text.end(), IsLineEnd);
    if (end == text.end()) return "\n";
    return end + 1 != text.end() && *end == '\r' && end[1] == '\n' ? "\r\n" : std::string(1, *end);
}

// A value must stay on its one line.
std::u16string OneLine(std::u16string_view value) {
    std::u16string text(value);
    std::replace(text.begin(), text.end(), u'\r', u' ');
    std::replace(text.begin(), text.end(), u'\n', u' ');
    return text;
}

// The text's first code units, never ending between the two halves of a pair.
std::u16string Cut(std::u16string text, std::size_t length) {
    if (text.size() > length && IsHighSurrogate(text[length - 1]) && IsLowSurrogate(text[length])) --length;
    if (text.size() > length) text.resize(length);
    return text;
}

// The line end after text[end] (where a line's text ends): "\r\n", one "\n" or "\r", or none.
Offset PastLineEnd(std::string_view text, Offset end) {
    const auto size = static_cast<Offset>(text.size());
    if (end < size) end += text[end] == '\r' && end + 1 < size && text[end + 1] == '\n' ? 2 : 1;
    return end;
}

std::string_view Slice(std::string_view text, Offset begin, Offset size) {
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(size));
}

}  // namespace

IniFileError::IniFileError(std::u16string_view message) : std::runtime_error(EncodeUtf8(message)) {}

std::u16string IniFileError::message() const { return DecodeUtf8(what()); }

IniFile::IniFile(const std::filesystem::path& path) {
    std::error_code error;
    path_ = std::filesystem::absolute(path, error).lexically_normal();
    std::string bytes;
    switch (ReadFileBytes(path_, kMaxFileSize, &bytes)) {
        case ReadStatus::Missing: return;
        case ReadStatus::Unreadable: unreadable_ = true; return;
        case ReadStatus::Read: break;
    }
    file_ = DecodeFileText(std::move(bytes));
    newline_ = FirstLineEnd(file_.text);
    if (file_.text.size() <= kMaxUnchangedCheck) asRead_ = file_.text;
}

std::u16string IniFile::path() const { return DecodeUtf8(path_.native()); }

namespace {

// The start of the line after the one beginning at `at`, and that line's end (before its line end).
Offset LineAfter(const char* data, Offset size, Offset at, Offset* end) {
    while (at < size && !IsLineEnd(data[at])) ++at;
    *end = at;
    if (at < size) at += data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1;
    return at;
}

}  // namespace

// One walk over the lines, with nothing allocated per line: blank lines, the usual filler of a
// large file, cost a byte comparison each.
const std::vector<IniFile::SectionStart>& IniFile::sections() const {
    if (sections_) return *sections_;
    sections_.emplace();
    const std::string_view text = file_.text;
    const char* const data = text.data();
    const auto size = static_cast<Offset>(text.size());
    Offset at = text.starts_with(kUtf8Mark) ? static_cast<Offset>(kUtf8Mark.size()) : 0;  // the mark is no part of the first line
    while (at < size) {
        if (IsLineEnd(data[at])) {
            ++at;
            continue;
        }
        while (at < size && IsBlank(data[at])) ++at;
        const Offset first = at;  // the line's first non-blank
        Offset end = 0;
        at = LineAfter(data, size, at, &end);
        if (first == end || data[first] != '[') continue;
        if (const auto name = SectionName(Trimmed(data + first, data + end)))
            sections_->push_back({name->data() - data, static_cast<Offset>(name->size()), at});
    }
    return *sections_;
}

// The section's lines are walked from its header to the next one.
IniFile::Found IniFile::find(std::u16string_view section, std::u16string_view key) const {
    const NameMatcher sectionName(section);
    const NameMatcher keyName(key);
    const std::string_view text = file_.text;
    const char* const data = text.data();
    const auto size = static_cast<Offset>(text.size());
    Found found;
    for (const SectionStart& s : sections()) {
        if (!sectionName.matches(Slice(text, s.name, s.nameSize))) continue;
        found.section = true;  // only the first section of that name counts
        found.insertAt = s.body;
        break;
    }
    if (!found.section) return found;
    Offset at = found.insertAt;
    while (at < size) {
        if (IsLineEnd(data[at])) {
            ++at;
            continue;
        }
        const Offset begin = at;
        while (at < size && IsBlank(data[at])) ++at;
        const Offset first = at;  // the line's first non-blank
        Offset equals = -1;
        for (; at < size && !IsLineEnd(data[at]); ++at) {
            if (data[at] == '=' && equals < 0) equals = at;
        }
        const Offset end = at;
        at = PastLineEnd(text, at);
        if (first == end) continue;  // a blank line
        if (data[first] == '[' && SectionName(Trimmed(data + first, data + end))) break;
        found.insertAt = at;
        if (found.keyBegin < 0 && equals >= 0 && keyName.matches(Trimmed(data + first, data + equals))) {
            found.keyBegin = begin;
            found.keyEnd = end;
        }
    }
    return found;
}

bool IniFile::ValueExists(std::u16string_view section, std::u16string_view key) const {
    return find(section, key).keyBegin >= 0;
}

bool IniFile::ReadValue(std::u16string_view section, std::u16string_view key, std::u16string* value) const {
    const Found found = find(section, key);
    if (found.keyBegin < 0) return false;
    const std::string_view line = Slice(file_.text, found.keyBegin, found.keyEnd - found.keyBegin);
    *value = DecodeUtf8(line.substr(line.find('=') + 1));
    return true;
}

std::vector<IniFile::Line> IniFile::ReadSection(std::u16string_view section) const { return readLines(section, false); }

std::vector<IniFile::Line> IniFile::ReadLaterSections(std::u16string_view section) const {
    return readLines(section, true);
}

void IniFile::visitLines(std::u16string_view section, bool later,
                         const std::function<void(const RawLine&, Offset, Offset)>& visit) const {
    const NameMatcher sectionName(section);
    const std::string_view text = file_.text;
    const auto size = static_cast<Offset>(text.size());
    bool first = true;
    for (const SectionStart& s : sections()) {
        if (!sectionName.matches(Slice(text, s.name, s.nameSize))) continue;
        const bool wanted = later != first;  // only the first section of that name counts
        first = false;
        if (!wanted) continue;
        Offset at = s.body;
        while (at < size) {
            const Offset begin = at;
            while (at < size && !IsLineEnd(text[at])) ++at;
            const Offset end = at;
            const std::string_view line = Trimmed(Slice(text, begin, end - begin));
            ++at;  // a "\r\n" leaves an empty line behind, passed over as blank
            if (line.empty()) continue;
            if (line.front() == '[' && SectionName(line)) break;
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                visit({false, {}, line}, begin, end);
            } else {
                // The value keeps its blanks, as ReadString gives it; the line was trimmed only at its end.
                const std::string_view raw = Slice(text, begin, end - begin);
                visit({true, Trimmed(line.substr(0, equals)), raw.substr(raw.find('=') + 1)}, begin, end);
            }
        }
        if (!later) break;
    }
}

void IniFile::VisitSection(std::u16string_view section, bool later,
                           const std::function<void(const RawLine&)>& visit) const {
    visitLines(section, later, [&](const RawLine& line, Offset, Offset) { visit(line); });
}

bool IniFile::SectionHasLines(std::u16string_view section) const {
    bool any = false;
    visitLines(section, false, [&](const RawLine&, Offset, Offset) { any = true; });
    return any;
}

std::vector<IniFile::Line> IniFile::readLines(std::u16string_view section, bool later) const {
    std::vector<Line> lines;
    VisitSection(section, later, [&](const RawLine& line) {
        lines.push_back({line.keyed, line.keyed ? DecodeUtf8(line.key) : std::u16string(), DecodeUtf8(line.value)});
    });
    return lines;
}

std::u16string IniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view fallback) const {
    std::u16string value;
    if (!ReadValue(section, key, &value)) return std::u16string(fallback);
    return ValueText(std::move(value));
}

std::u16string IniFile::ValueText(std::u16string value) { return Cut(std::move(value), kMaxValueLength); }

int IniFile::ReadInteger(std::u16string_view section, std::u16string_view key, int fallback) const {
    std::u16string text;
    int value = 0;
    if (!ReadValue(section, key, &text) || !ParseInteger(text, &value)) return fallback;
    return value;
}

bool IniFile::ReadBool(std::u16string_view section, std::u16string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    const std::u16string text = OneLine(value);
    const Found found = find(section, key);
    sections_.reset();
    std::string& file = file_.text;
    if (found.keyBegin >= 0) {
        const std::string_view line = Slice(file, found.keyBegin, found.keyEnd - found.keyBegin);
        const std::string_view stored = line.substr(line.find('=') + 1);
        // Unchanged, it keeps its bytes: one that is not UTF-8 would otherwise come back as U+FFFD.
        const std::string bytes = DecodeUtf8(stored) == text ? std::string(stored) : EncodeUtf8(text);
        file.replace(static_cast<std::size_t>(found.keyBegin), line.size(), EncodeUtf8(key) + '=' + bytes);
        return;
    }
    std::string lines = EncodeUtf8(key) + '=' + EncodeUtf8(text) + newline_;
    auto at = static_cast<std::size_t>(found.insertAt);
    if (!found.section) {
        lines.insert(0, '[' + EncodeUtf8(section) + ']' + newline_);
        at = file.size();
    }
    if (at > 0 && !IsLineEnd(file[at - 1])) lines.insert(0, newline_);  // a last line without its end
    file.insert(at, lines);
}

void IniFile::DeleteKey(std::u16string_view section, std::u16string_view key) {
    const Found found = find(section, key);
    if (found.keyBegin < 0) return;
    sections_.reset();
    const Offset end = PastLineEnd(file_.text, found.keyEnd);
    file_.text.erase(static_cast<std::size_t>(found.keyBegin), static_cast<std::size_t>(end - found.keyBegin));
}

void IniFile::ReplaceKeys(std::u16string_view section, const std::vector<std::u16string>& removed,
                          const std::vector<std::pair<std::u16string, std::u16string>>& added) {
    std::unordered_map<std::u16string, int> toRemove;  // how many lines of each name are still to go
    for (const std::u16string& key : removed) ++toRemove[CaseFolded(key)];
    std::unordered_set<std::u16string> toAdd;
    for (const auto& [key, value] : added) toAdd.insert(CaseFolded(key));
    std::vector<std::pair<Offset, Offset>> cuts;  // [begin, end) of the lines removed, in order
    bool addedStands = false;                     // a key added is in the section already
    visitLines(section, false, [&](const RawLine& line, Offset begin, Offset end) {
        if (!line.keyed || (toRemove.empty() && toAdd.empty())) return;
        const std::u16string key = CaseFolded(DecodeUtf8(line.key));
        if (const auto left = toRemove.find(key); left != toRemove.end()) {
            if (--left->second == 0) toRemove.erase(left);
            cuts.emplace_back(begin, PastLineEnd(file_.text, end));
        } else if (toAdd.contains(key)) {
            addedStands = true;
        }
    });
    if (!cuts.empty()) {
        sections_.reset();
        const std::string_view text = file_.text;
        std::string kept;
        kept.reserve(text.size());
        Offset from = 0;
        for (const auto& [begin, end] : cuts) {
            kept.append(Slice(text, from, begin - from));
            from = end;
        }
        kept.append(text.substr(static_cast<std::size_t>(from)));
        file_.text = std::move(kept);
    }
    if (addedStands) {
        // Not a case the callers make; key by key gives the same file.
        for (const auto& [key, value] : added) WriteString(section, key, value);
        return;
    }
    if (added.empty()) return;
    const Found found = find(section, {});
    sections_.reset();
    std::string& file = file_.text;
    auto at = static_cast<std::size_t>(found.insertAt);
    std::string lines;
    if (!found.section) {
        lines = '[' + EncodeUtf8(section) + ']' + newline_;
        at = file.size();
    }
    if (at > 0 && !IsLineEnd(file[at - 1])) lines.insert(0, newline_);  // a last line without its end
    // Each line goes where WriteString would put it: after the one before, and past a "\n" that
    // follows, which a lone "\r" ending it makes one line end with.
    std::size_t past = at;  // the file's bytes taken into the block
    for (const auto& [key, value] : added) {
        lines += EncodeUtf8(key) + '=' + EncodeUtf8(OneLine(value)) + newline_;
        if (newline_ == "\r" && past < file.size() && file[past] == '\n') {
            lines += '\n';
            ++past;
        }
    }
    file.replace(at, past - at, lines);
}

void IniFile::WriteInteger(std::u16string_view section, std::u16string_view key, int value) {
    WriteString(section, key, DecimalText(value));
}

void IniFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    WriteString(section, key, value ? u"1" : u"0");
}

void IniFile::UpdateFile() {
    // A file we could not read in full would lose what it holds if it were replaced.
    if (unreadable_) throw IniFileError(WriteErrorText(path()));
    if (asRead_ && *asRead_ == file_.text) return;
    if (!SaveFileBytes(path_, EncodeFileText(file_))) throw IniFileError(WriteErrorText(path()));
}

bool IniFile::ParseInteger(std::u16string_view text, int* value) {
    const std::u16string_view trimmed = Trimmed(text);
    if (trimmed.size() >= 3 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X')) {
        return ParseHex(trimmed.substr(2), value);
    }
    if (trimmed.starts_with(u'$')) return ParseHex(trimmed.substr(1), value);
    return ParseDecimal(trimmed, value);
}

}  // namespace quillory::services
