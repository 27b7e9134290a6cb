/*
 * Reads the holiday rules out of the settings file, writes them back and words a message about the
 * lines that gave none. SectionReader takes the lines one at a time, and each that is no comment
 * ends either as a rule with its key or in the unread count. WriteHolidaySection needs the section
 * as it was read: its rule keys say which lines to replace, and its unread numbers which names to
 * avoid. The file must not change during the reading, because SeenKeys points into its bytes.
 */
#include "services/holiday_section.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "services/unicode_text.h"
#include "toolkit/holiday_rule_text.h"

namespace quillory::services {
namespace {

constexpr std::u16string_view kHolidays = u"Holidays";

constexpr std::size_t kLineShown = 120;  // characters of one line in a message

bool IsComment(std::string_view text) { return !text.empty() && (text.front() == ';' || text.front() == '#'); }

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names match without regard to case, as IniFile matches them: their case-folded texts are equal.
std::u16string Folded(std::string_view key) { return CaseFolded(DecodeUtf8(key)); }

bool SameAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Two ASCII keys are compared without decoding, which is the usual case; as soon as one is not
// ASCII both are folded.
bool SameKey(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) return SameAscii(a, b);
    return Folded(a) == Folded(b);
}

// Keys that SameKey finds equal must hash alike, or a repeated key would go unnoticed. The ASCII
// path therefore feeds the same lower-case units as folding does.
std::uint32_t KeyHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;  // FNV-1a over the folded text's code units
    const auto add = [&](char16_t unit) {
        hash = (hash ^ (unit & 0xFF)) * 16777619u;
        hash = (hash ^ (unit >> 8)) * 16777619u;
    };
    if (IsAscii(key)) {
        for (const char c : key) add(static_cast<char16_t>(Lower(c)));
    } else {
        for (const char16_t c : Folded(key)) add(c);
    }
    return hash;
}

// The keys seen so far, as offsets into the file's bytes (which stay put while the section is
// read): a million keys in 12 bytes each rather than a decoded text apiece.
class SeenKeys {
public:
    // False when the key stood before.
    bool insert(std::string_view key) {
        // The first key fixes the base. The section is walked forwards, so later keys lie behind
        // it and their offsets are never negative.
        if (slots_.empty()) {
            base_ = key.data();
            // The size must stay a power of two, as grow keeps it by doubling, because the mask
            // size - 1 stands in for a remainder.
            slots_.resize(1024);
        }
        const std::uint32_t hash = KeyHash(key);
        // Probes slot after slot, wrapping at the end. At most half the slots are taken, so a free
        // one always ends the search.
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.length == 0) {
                // The one added to the length lets an empty key, from a line such as "=text",
                // differ from a free slot.
                slot = {hash, static_cast<std::uint32_t>(key.data() - base_), static_cast<std::uint32_t>(key.size()) + 1};
                break;
            }
            if (slot.hash == hash && SameKey(key, std::string_view(base_ + slot.offset, slot.length - 1))) return false;
        }
        // The 513th key makes 1026 > 1024, and the table grows to 2048 slots.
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
        // The keys are known to differ and their hashes are stored, so moving them compares no
        // text.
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
std::optional<int> HolidayKeyNumber(std::string_view key) {
    // Declared out here because key may come to view it until the end of the function.
    std::string folded;
    if (!IsAscii(key)) {
        const std::u16string text = Folded(key);
        // A key behind a byte-order mark is not ASCII as bytes but may decode to ASCII, and then
        // it can still hold a number.
        if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x80; })) return std::nullopt;
        folded.assign(text.begin(), text.end());
        key = folded;
    }
    constexpr std::string_view kWord("holiday");
    // Ten digits are enough for 2147483647 and keep the sum far inside 64 bits. "Holiday" alone
    // has no number, and "Holiday01" is never written, so neither can clash.
    if (key.size() <= kWord.size() || key.size() > kWord.size() + 10) return std::nullopt;
    if (!SameAscii(key.substr(0, kWord.size()), kWord) || key[kWord.size()] == '0') return std::nullopt;
    std::int64_t n = 0;
    for (const char c : key.substr(kWord.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > 0x7FFFFFFF) return std::nullopt;
    return static_cast<int>(n);
}

// The line as messages show it.
std::u16string LineText(const IniFile::RawLine& line) {
    if (!line.keyed) return DecodeUtf8(line.value);
    return DecodeUtf8(line.key) + u'=' + std::u16string(Trimmed(DecodeUtf8(line.value)));
}

class SectionReader {
public:
    explicit SectionReader(HolidaySection& section) : section_(section) {}

    void line(const IniFile::RawLine& line) {
        // A rule commented out, such as ";Holiday1=...", still has its "=" and arrives keyed, so
        // the mark is looked for in the key.
        if (IsComment(line.keyed ? line.key : line.value)) return;
        const bool named = section_.unread.first.size() < UnreadLines::kKept;
        const bool full = section_.rules.size() >= static_cast<std::size_t>(kMaxHolidayRules);
        if (!line.keyed) return refuse(line, named, u"no \"=\" between a key and a rule");
        // The key is not even hashed here, but refuse still counts the line and notes its number.
        if (full && !named) return refuse(line, false, {});  // nothing after can be a rule or be named
        // The key is entered before its value is judged, so a second line is refused even when the
        // first gave no rule. ReplaceKeys removes the first line of a name; were the second taken
        // as the rule, the wrong line would go.
        if (!seen_.insert(line.key)) {
            return refuse(line, named, named ? u"the key " + DecodeUtf8(line.key) + u" stands before" : u"");
        }
        // Lines that cannot be rules are passed over undecoded once none needs naming.
        const bool ascii = IsAscii(line.value);
        // In ASCII text bytes and characters are equal in number, so the length can be judged
        // undecoded. Other text may be shorter than its bytes and has to be decoded first.
        if (!named && (line.value.find(':') == std::string_view::npos ||
                       (ascii && line.value.size() > static_cast<std::size_t>(IniFile::kMaxValueLength))))
            return refuse(line, false, {});
        const std::u16string text = DecodeUtf8(line.value);
        if (text.find(kReplacementCharacter) != std::u16string::npos) {
            refuse(line, named, u"bytes that are not UTF-8");  // rewritten, they would be lost
        } else if (text.size() > static_cast<std::size_t>(IniFile::kMaxValueLength)) {
            refuse(line, named, u"longer than " + DecimalText(IniFile::kMaxValueLength) + u" characters");
        } else if (full) {
            refuse(line, named, u"more than " + DecimalText(kMaxHolidayRules) + u" rules");
        } else {
            try {
                // When ParseRuleText raises, neither list has grown, so rules and ruleKeys stay in
                // step.
                section_.rules.push_back(ParseRuleText(text));
                section_.ruleKeys.push_back(DecodeUtf8(line.key));
            } catch (const DateError& e) {
                refuse(line, named, e.message());
            }
        }
    }

    // Only the first section of a name is read; the lines of another would be lost without a word.
    void laterLine(const IniFile::RawLine& line) {
        // The key numbers of these lines are not noted: rules are written to the first section,
        // where such keys do not stand.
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
        // Noted for unnamed lines too, since their keys also stay in the file.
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
    // WriteHolidaySection searches the numbers by halves, which needs them sorted.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return section;
}

void WriteHolidaySection(IniFile& file, const HolidaySection& asRead, const HolidaySet& rules) {
    if (rules == asRead.rules) return;
    const std::vector<int>& taken = asRead.unreadKeyNumbers;
    std::vector<std::pair<std::u16string, std::u16string>> lines;
    int number = 0;
    for (const HolidayRule& rule : rules) {
        // The number runs on from rule to rule, so no two share a key: with 2 taken, three rules
        // become Holiday1, Holiday3 and Holiday4.
        do {
            ++number;
        } while (std::binary_search(taken.begin(), taken.end(), number));
        lines.emplace_back(u"Holiday" + DecimalText(number), RuleText(rule));
    }
    // A rule read under a key of the user's own choosing comes back under a numbered one, its old
    // line being removed by that key.
    file.ReplaceKeys(kHolidays, asRead.ruleKeys, lines);
}

std::u16string UnreadHolidayLinesMessage(const HolidaySection& section, std::u16string_view path) {
    if (section.unread.empty()) return {};
    std::u16string text = u"These lines of section [Holidays] of " + std::u16string(path) +
                          u" cannot be read; they are kept in the file as they are:";
    for (const HolidaySection::Unread& u : section.unread.first) {
        const std::u16string line = u.line.size() > kLineShown ? u.line.substr(0, kLineShown) + u'\u2026' : u.line;
        text += u'\n' + line + u" (" + u.why + u')';
    }
    // With 12 lines unread and 10 kept, the message ends in "2 more."
    if (section.unread.count > section.unread.first.size()) {
        text += u"\n" + DecimalText(static_cast<long long>(section.unread.count - section.unread.first.size())) + u" more.";
    }
    return text;
}

}  // namespace quillory::services
