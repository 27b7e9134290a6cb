#include "services/holiday_section.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "services/text.h"
#include "toolkit/holiday_rule_text.h"

namespace quillory::services {
namespace {

const QString kHolidays = QStringLiteral("Holidays");

constexpr qsizetype kLineShown = 120;  // characters of one line in a message

bool IsComment(QByteArrayView text) { return !text.isEmpty() && (text.front() == ';' || text.front() == '#'); }

bool IsAscii(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names match without regard to case, as IniFile matches them: their case-folded texts are equal.
QString Folded(QByteArrayView key) { return QString::fromUtf8(key).toCaseFolded(); }

bool SameKey(QByteArrayView a, QByteArrayView b) {
    if (IsAscii(a) && IsAscii(b)) return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
    return Folded(a) == Folded(b);
}

std::uint32_t KeyHash(QByteArrayView key) {
    std::uint32_t hash = 2166136261u;  // FNV-1a over the folded text's code units
    const auto add = [&](char16_t unit) {
        hash = (hash ^ (unit & 0xFF)) * 16777619u;
        hash = (hash ^ (unit >> 8)) * 16777619u;
    };
    if (IsAscii(key)) {
        for (const char c : key) add(static_cast<char16_t>(Lower(c)));
    } else {
        for (const QChar c : Folded(key)) add(c.unicode());
    }
    return hash;
}

// The keys seen so far, as offsets into the file's bytes (which stay put while the section is
// read): a million keys in 12 bytes each rather than a decoded text apiece.
class SeenKeys {
public:
    // False when the key stood before.
    bool insert(QByteArrayView key) {
        if (slots_.empty()) {
            base_ = key.data();
            slots_.resize(1024);
        }
        const std::uint32_t hash = KeyHash(key);
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.length == 0) {
                slot = {hash, static_cast<std::uint32_t>(key.data() - base_), static_cast<std::uint32_t>(key.size()) + 1};
                break;
            }
            if (slot.hash == hash && SameKey(key, QByteArrayView(base_ + slot.offset, slot.length - 1))) return false;
        }
        if (++count_ * 2 > slots_.size()) grow();
        return true;
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;  // the key's length + 1; 0 for a free slot
    };
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.length == 0) continue;
            std::size_t i = slot.hash & (slots_.size() - 1);
            while (slots_[i].length != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }

    const char* base_ = nullptr;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// N of a key "HolidayN" (any case, N written as the rules' keys write it), which a written key
// would take.
std::optional<int> HolidayKeyNumber(QByteArrayView key) {
    QByteArray folded;
    if (!IsAscii(key)) {
        const QString text = Folded(key);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; })) return std::nullopt;
        folded = text.toLatin1();
        key = folded;
    }
    constexpr QByteArrayView kWord("holiday");
    if (key.size() <= kWord.size() || key.size() > kWord.size() + 10) return std::nullopt;
    if (qstrnicmp(key.data(), kWord.size(), kWord.data(), kWord.size()) != 0 || key[kWord.size()] == '0') return std::nullopt;
    std::int64_t n = 0;
    for (const char c : key.sliced(kWord.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > 0x7FFFFFFF) return std::nullopt;
    return static_cast<int>(n);
}

// The line as messages show it.
QString LineText(const IniFile::RawLine& line) {
    return line.keyed ? QString::fromUtf8(line.key) + u'=' + QString::fromUtf8(line.value).trimmed()
                      : QString::fromUtf8(line.value);
}

class SectionReader {
public:
    explicit SectionReader(HolidaySection& section) : section_(section) {}

    void line(const IniFile::RawLine& line) {
        if (IsComment(line.keyed ? line.key : line.value)) return;
        const bool named = section_.unread.first.size() < UnreadLines::kKept;
        const bool full = section_.rules.size() >= static_cast<std::size_t>(kMaxHolidayRules);
        if (!line.keyed) return refuse(line, named, u"no \"=\" between a key and a rule");
        if (full && !named) return refuse(line, false, {});  // nothing after can be a rule or be named
        if (!seen_.insert(line.key)) {
            return refuse(line, named, named ? u"the key " + u16(QString::fromUtf8(line.key)) + u" stands before" : u"");
        }
        // Lines that cannot be rules are passed over undecoded once none needs naming.
        const bool ascii = IsAscii(line.value);
        if (!named && (!line.value.contains(':') || (ascii && line.value.size() > IniFile::kMaxValueLength)))
            return refuse(line, false, {});
        const QString text = QString::fromUtf8(line.value);
        if (text.contains(QChar::ReplacementCharacter)) {
            refuse(line, named, u"bytes that are not UTF-8");  // rewritten, they would be lost
        } else if (text.size() > IniFile::kMaxValueLength) {
            refuse(line, named, u"longer than " + u16(QString::number(IniFile::kMaxValueLength)) + u" characters");
        } else if (full) {
            refuse(line, named, u"more than " + u16(QString::number(kMaxHolidayRules)) + u" rules");
        } else {
            try {
                section_.rules.push_back(ParseRuleText(u16(text)));
                section_.ruleKeys.push_back(QString::fromUtf8(line.key));
            } catch (const DateError& e) {
                refuse(line, named, e.message());
            }
        }
    }

    // Only the first section of a name is read; the lines of another would be lost without a word.
    void laterLine(const IniFile::RawLine& line) {
        if (IsComment(line.keyed ? line.key : line.value)) return;
        const bool named = section_.unread.first.size() < UnreadLines::kKept;
        if (named) section_.unread.first.push_back({LineText(line), u"in a second section [Holidays], which is not read"});
        ++section_.unread.count;
    }

private:
    void refuse(const IniFile::RawLine& line, bool named, std::u16string why) {
        if (named) section_.unread.first.push_back({LineText(line), std::move(why)});
        ++section_.unread.count;
        if (!line.keyed) return;
        if (const std::optional<int> n = HolidayKeyNumber(line.key)) section_.unreadKeyNumbers.push_back(*n);
    }

    HolidaySection& section_;
    SeenKeys seen_;
};

}  // namespace

HolidaySection ReadHolidaySection(const IniFile& file) {
    HolidaySection section;
    SectionReader reader(section);
    file.VisitSection(kHolidays, false, [&](const IniFile::RawLine& line) { reader.line(line); });
    file.VisitSection(kHolidays, true, [&](const IniFile::RawLine& line) { reader.laterLine(line); });
    std::vector<int>& numbers = section.unreadKeyNumbers;
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return section;
}

void WriteHolidaySection(IniFile& file, const HolidaySection& asRead, const HolidaySet& rules) {
    if (rules == asRead.rules) return;
    const std::vector<int>& taken = asRead.unreadKeyNumbers;
    std::vector<std::pair<QString, QString>> lines;
    int number = 0;
    for (const HolidayRule& rule : rules) {
        do {
            ++number;
        } while (std::binary_search(taken.begin(), taken.end(), number));
        lines.emplace_back(QStringLiteral("Holiday%1").arg(number), qs(RuleText(rule)));
    }
    file.ReplaceKeys(kHolidays, asRead.ruleKeys, lines);
}

std::u16string UnreadHolidayLinesMessage(const HolidaySection& section, const QString& path) {
    if (section.unread.empty()) return {};
    QString text = QStringLiteral("These lines of section [Holidays] of %1 cannot be read; they are kept in the file as "
                                  "they are:")
                       .arg(path);
    for (const HolidaySection::Unread& u : section.unread.first) {
        const QString line = u.line.size() > kLineShown ? u.line.left(kLineShown) + QChar(0x2026) : u.line;
        text += u'\n' + line + QStringLiteral(" (") + qs(u.why) + u')';
    }
    if (section.unread.count > section.unread.first.size()) {
        text += QStringLiteral("\n%1 more.").arg(section.unread.count - section.unread.first.size());
    }
    return u16(text);
}

}  // namespace quillory::services
