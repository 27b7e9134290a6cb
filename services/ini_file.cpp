#include "services/ini_file.h"

#include <QByteArrayView>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

#include "services/file_bytes.h"

namespace quillory::services {
namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

QString WriteErrorText(const QString& path) { return QStringLiteral("Unable to write to %1").arg(path); }

// Reads hex digits as a 32-bit pattern; false when there are none or more than 32 bits.
bool ParseHex(QStringView digits, int* value) {
    if (digits.isEmpty()) return false;
    quint64 n = 0;  // [0, 0xFFFFFFFF] while the loop runs
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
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
        n = n * 16 + static_cast<quint64>(digit);
        if (n > 0xFFFFFFFFu) return false;
    }
    *value = static_cast<int>(static_cast<quint32>(n));
    return true;
}

bool ParseDecimal(QStringView text, int* value) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return false;
    qint64 n = 0;  // [0, 2^31] while the loop runs
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9') return false;
        n = n * 10 + (u - u'0');
        if (n > qint64{1} << 31) return false;
    }
    if (negative) n = -n;
    if (n > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(n);
    return true;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Blanks around names and numbers, as QByteArray::trimmed() takes them (line ends aside).
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

inline QByteArrayView Trimmed(const char* begin, const char* end) {
    while (begin < end && IsBlank(*begin)) ++begin;
    while (end > begin && IsBlank(end[-1])) --end;
    return QByteArrayView(begin, end);
}

QByteArrayView Trimmed(QByteArrayView text) { return Trimmed(text.begin(), text.end()); }

bool IsAscii(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Code points of UTF-8 text: the bytes that do not continue a sequence.
qsizetype CodePoints(QByteArrayView text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Compares names in the file with one name as QString::compare(Qt::CaseInsensitive) does, but
// decodes only the few that can match. Case folding keeps the number of code points, so a name
// of another count differs (unless a byte that is not UTF-8 reads as U+FFFD, which only a name
// holding U+FFFD can match); and what folds to ASCII is ASCII or longer in UTF-8, so a name
// shorter than an ASCII one differs from it.
class NameMatcher {
public:
    explicit NameMatcher(const QString& name)
        : name_(name), utf8_(name.toUtf8()), ascii_(IsAscii(utf8_)), codePoints_(CodePoints(utf8_)),
          countsDecide_(!name.contains(QChar::ReplacementCharacter)) {}

    bool matches(QByteArrayView candidate) const {
        // A byte-order mark before a name is no part of it, as QString::fromUtf8 reads it (the
        // names ReadSection gives): such a key is found and deleted by the name it is read as.
        if (candidate.startsWith(kUtf8Mark)) candidate = candidate.sliced(kUtf8Mark.size());
        if (ascii_ && candidate.size() < utf8_.size()) return false;
        if (ascii_ && IsAscii(candidate)) {
            return qstrnicmp(candidate.data(), candidate.size(), utf8_.constData(), utf8_.size()) == 0;
        }
        if (countsDecide_ && CodePoints(candidate) != codePoints_) return false;
        return QString::fromUtf8(candidate).compare(name_, Qt::CaseInsensitive) == 0;
    }

private:
    QString name_;
    QByteArray utf8_;
    bool ascii_;
    qsizetype codePoints_;
    bool countsDecide_;
};

// The name of a section header line ("[Name]", blanks trimmed); nothing for other lines.
std::optional<QByteArrayView> SectionName(QByteArrayView trimmed) {
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return Trimmed(trimmed.sliced(1, close - 1));
}

// The first line end of the text, "\n" when it has none.
QByteArray FirstLineEnd(QByteArrayView text) {
    const auto end = std::find_if(text.begin(), text.end(), IsLineEnd);
    if (end == text.end()) return "\n";
    return end + 1 != text.end() && *end == '\r' && end[1] == '\n' ? "\r\n" : QByteArray(1, *end);
}

// A value must stay on its one line.
QString OneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The text's first code units, never ending between the two halves of a pair.
QString Cut(QString text, qsizetype length) {
    if (text.size() > length && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate()) --length;
    text.truncate(length);
    return text;
}

std::filesystem::path FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

IniFileError::IniFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString IniFileError::message() const { return QString::fromUtf8(what()); }

IniFile::IniFile(const std::filesystem::path& path) {
    std::error_code error;
    path_ = std::filesystem::absolute(path, error).lexically_normal();
    QByteArray bytes;
    switch (ReadFileBytes(path_, kMaxFileSize, &bytes)) {
        case ReadStatus::Missing: return;
        case ReadStatus::Unreadable: unreadable_ = true; return;
        case ReadStatus::Read: break;
    }
    file_ = DecodeFileText(std::move(bytes));
    newline_ = FirstLineEnd(file_.text);
}

IniFile::IniFile(const QString& path) : IniFile(FileSystemPath(path)) {}

QString IniFile::path() const { return QFile::decodeName(QByteArray::fromStdString(path_.native())); }

namespace {

// The start of the line after the one beginning at `at`, and that line's end (before its line end).
qsizetype LineAfter(const char* data, qsizetype size, qsizetype at, qsizetype* end) {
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
    const QByteArrayView text = file_.text;
    const char* const data = text.data();
    const qsizetype size = text.size();
    qsizetype at = text.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;  // the mark is no part of the first line
    while (at < size) {
        if (IsLineEnd(data[at])) {
            ++at;
            continue;
        }
        while (at < size && IsBlank(data[at])) ++at;
        const qsizetype first = at;  // the line's first non-blank
        qsizetype end = 0;
        at = LineAfter(data, size, at, &end);
        if (first == end || data[first] != '[') continue;
        if (const auto name = SectionName(Trimmed(data + first, data + end)))
            sections_->push_back({name->data() - data, name->size(), at});
    }
    return *sections_;
}

// The section's lines are walked from its header to the next one.
IniFile::Found IniFile::find(const QString& section, const QString& key) const {
    const NameMatcher sectionName(section);
    const NameMatcher keyName(key);
    const QByteArrayView text = file_.text;
    const char* const data = text.data();
    const qsizetype size = text.size();
    Found found;
    for (const SectionStart& s : sections()) {
        if (!sectionName.matches(text.sliced(s.name, s.nameSize))) continue;
        found.section = true;  // only the first section of that name counts
        found.insertAt = s.body;
        break;
    }
    if (!found.section) return found;
    qsizetype at = found.insertAt;
    while (at < size) {
        if (IsLineEnd(data[at])) {
            ++at;
            continue;
        }
        const qsizetype begin = at;
        while (at < size && IsBlank(data[at])) ++at;
        const qsizetype first = at;  // the line's first non-blank
        qsizetype equals = -1;
        for (; at < size && !IsLineEnd(data[at]); ++at) {
            if (data[at] == '=' && equals < 0) equals = at;
        }
        const qsizetype end = at;
        if (at < size) at += data[at] == '\r' && at + 1 < size && data[at + 1] == '\n' ? 2 : 1;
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

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return find(section, key).keyBegin >= 0;
}

bool IniFile::ReadValue(const QString& section, const QString& key, QString* value) const {
    const Found found = find(section, key);
    if (found.keyBegin < 0) return false;
    const QByteArrayView line = QByteArrayView(file_.text).sliced(found.keyBegin, found.keyEnd - found.keyBegin);
    *value = QString::fromUtf8(line.sliced(line.indexOf('=') + 1));
    return true;
}

std::vector<IniFile::Line> IniFile::ReadSection(const QString& section) const { return readLines(section, false); }

std::vector<IniFile::Line> IniFile::ReadLaterSections(const QString& section) const { return readLines(section, true); }

void IniFile::visitLines(const QString& section, bool later,
                         const std::function<void(const RawLine&, qsizetype, qsizetype)>& visit) const {
    const NameMatcher sectionName(section);
    const QByteArrayView text = file_.text;
    bool first = true;
    for (const SectionStart& s : sections()) {
        if (!sectionName.matches(text.sliced(s.name, s.nameSize))) continue;
        const bool wanted = later != first;  // only the first section of that name counts
        first = false;
        if (!wanted) continue;
        qsizetype at = s.body;
        while (at < text.size()) {
            const qsizetype begin = at;
            while (at < text.size() && !IsLineEnd(text[at])) ++at;
            const qsizetype end = at;
            const QByteArrayView line = Trimmed(text.sliced(begin, end - begin));
            ++at;  // a "\r\n" leaves an empty line behind, passed over as blank
            if (line.isEmpty()) continue;
            if (line.front() == '[' && SectionName(line)) break;
            const qsizetype equals = line.indexOf('=');
            if (equals < 0) {
                visit({false, {}, line}, begin, end);
            } else {
                // The value keeps its blanks, as ReadString gives it; the line was trimmed only at its end.
                const QByteArrayView raw = text.sliced(begin, end - begin);
                visit({true, Trimmed(line.first(equals)), raw.sliced(raw.indexOf('=') + 1)}, begin, end);
            }
        }
        if (!later) break;
    }
}

void IniFile::VisitSection(const QString& section, bool later, const std::function<void(const RawLine&)>& visit) const {
    visitLines(section, later, [&](const RawLine& line, qsizetype, qsizetype) { visit(line); });
}

bool IniFile::SectionHasLines(const QString& section) const {
    bool any = false;
    visitLines(section, false, [&](const RawLine&, qsizetype, qsizetype) { any = true; });
    return any;
}

std::vector<IniFile::Line> IniFile::readLines(const QString& section, bool later) const {
    std::vector<Line> lines;
    VisitSection(section, later, [&](const RawLine& line) {
        lines.push_back({line.keyed, line.keyed ? QString::fromUtf8(line.key) : QString(), QString::fromUtf8(line.value)});
    });
    return lines;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    QString value;
    if (!ReadValue(section, key, &value)) return fallback;
    return ValueText(std::move(value));
}

QString IniFile::ValueText(QString value) { return Cut(std::move(value), kMaxValueLength); }

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    QString text;
    int value = 0;
    if (!ReadValue(section, key, &text) || !ParseInteger(text, &value)) return fallback;
    return value;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString text = OneLine(value);
    const Found found = find(section, key);
    sections_.reset();
    QByteArray& file = file_.text;
    if (found.keyBegin >= 0) {
        const QByteArrayView line = QByteArrayView(file).sliced(found.keyBegin, found.keyEnd - found.keyBegin);
        const QByteArrayView stored = line.sliced(line.indexOf('=') + 1);
        // Unchanged, it keeps its bytes: one that is not UTF-8 would otherwise come back as U+FFFD.
        const QByteArray bytes = QString::fromUtf8(stored) == text ? stored.toByteArray() : text.toUtf8();
        file.replace(found.keyBegin, line.size(), key.toUtf8() + '=' + bytes);
        return;
    }
    QByteArray lines = key.toUtf8() + '=' + text.toUtf8() + newline_;
    qsizetype at = found.insertAt;
    if (!found.section) {
        lines.prepend('[' + section.toUtf8() + ']' + newline_);
        at = file.size();
    }
    if (at > 0 && !IsLineEnd(file[at - 1])) lines.prepend(newline_);  // a last line without its end
    file.insert(at, lines);
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    const Found found = find(section, key);
    if (found.keyBegin < 0) return;
    sections_.reset();
    const QByteArray& file = file_.text;
    qsizetype end = found.keyEnd;
    if (end < file.size()) end += file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
    file_.text.remove(found.keyBegin, end - found.keyBegin);
}

void IniFile::ReplaceKeys(const QString& section, const std::vector<QString>& removed,
                          const std::vector<std::pair<QString, QString>>& added) {
    QHash<QString, int> toRemove;  // how many lines of each name are still to go
    for (const QString& key : removed) ++toRemove[key.toCaseFolded()];
    QSet<QString> toAdd;
    for (const auto& [key, value] : added) toAdd.insert(key.toCaseFolded());
    std::vector<std::pair<qsizetype, qsizetype>> cuts;  // [begin, end) of the lines removed, in order
    bool addedStands = false;                           // a key added is in the section already
    visitLines(section, false, [&](const RawLine& line, qsizetype begin, qsizetype end) {
        if (!line.keyed || (toRemove.isEmpty() && toAdd.isEmpty())) return;
        const QString key = QString::fromUtf8(line.key).toCaseFolded();
        if (const auto left = toRemove.find(key); left != toRemove.end()) {
            if (--*left == 0) toRemove.erase(left);
            const QByteArray& file = file_.text;
            if (end < file.size()) end += file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
            cuts.emplace_back(begin, end);
        } else if (toAdd.contains(key)) {
            addedStands = true;
        }
    });
    if (!cuts.empty()) {
        sections_.reset();
        QByteArray kept;
        kept.reserve(file_.text.size());
        qsizetype from = 0;
        for (const auto& [begin, end] : cuts) {
            kept.append(QByteArrayView(file_.text).sliced(from, begin - from));
            from = end;
        }
        kept.append(QByteArrayView(file_.text).sliced(from));
        file_.text = std::move(kept);
    }
    if (addedStands) {
        // Not a case the callers make; key by key gives the same file.
        for (const auto& [key, value] : added) WriteString(section, key, value);
        return;
    }
    if (added.empty()) return;
    const Found found = find(section, QString());
    sections_.reset();
    QByteArray& file = file_.text;
    qsizetype at = found.insertAt;
    QByteArray lines;
    if (!found.section) {
        lines = '[' + section.toUtf8() + ']' + newline_;
        at = file.size();
    }
    if (at > 0 && !IsLineEnd(file[at - 1])) lines.prepend(newline_);  // a last line without its end
    // Each line goes where WriteString would put it: after the one before, and past a "\n" that
    // follows, which a lone "\r" ending it makes one line end with.
    qsizetype past = at;  // the file's bytes taken into the block
    for (const auto& [key, value] : added) {
        lines += key.toUtf8() + '=' + OneLine(value).toUtf8() + newline_;
        if (newline_ == "\r" && past < file.size() && file[past] == '\n') {
            lines += '\n';
            ++past;
        }
    }
    file.replace(at, past - at, lines);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::UpdateFile() {
    // A file we could not read in full would lose what it holds if it were replaced.
    if (unreadable_ || !SaveFileBytes(path_, EncodeFileText(file_))) throw IniFileError(WriteErrorText(path()));
}

bool IniFile::ParseInteger(const QString& text, int* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 3 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X')) {
        return ParseHex(QStringView(trimmed).mid(2), value);
    }
    if (trimmed.startsWith(u'$')) return ParseHex(QStringView(trimmed).mid(1), value);
    return ParseDecimal(trimmed, value);
}

}  // namespace quillory::services
