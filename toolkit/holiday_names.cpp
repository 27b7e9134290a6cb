/*
 * Recognises a holiday's name at the start of a text and gives the days of that holiday in a year.
 * The names come from the rules of a country, a set of holiday rules and a table of widely known
 * holidays, gathered at the first use into one list. Match finds the longest name that fits and
 * hands out a key, the index of a target; DaysIn turns that key and a year into days. A key
 * therefore has meaning only for the object that gave it. Install puts both behind the two
 * callbacks of a date reader's context.
 */
#include "toolkit/holiday_names.h"

#include <algorithm>

#include "datetime/utf8.h"
#include "toolkit/date_reader_text.h"
#include "toolkit/world_holiday_rule.h"

namespace quillory {
namespace {

// A widely known holiday: its rule in the data's grammar, its English names as people type them
// (small letters), and its English name in the data, whose other languages the data gives.
struct Known {
    // The number after easter counts days from Easter Sunday: with Easter on 20 April 2025, -2
    // gives 18 April (Good Friday) and 49 gives 8 June (Pentecost).
    std::string_view rule;
    // Up to four spellings; the slots left over are empty views, which gather skips.
    std::u16string_view names[4];
    // Compared byte for byte with the data, so the typographic ’ has to stay.
    std::string_view dataName;
};

// "easter" alone stays the reader's own word ("easter [year]": that year's Easter Sunday); the
// name here serves "next easter" and "last easter".
constexpr Known kKnown[] = {
    {"12-25", {u"christmas", u"christmas day", u"xmas"}, "Christmas Day"},
    {"12-24", {u"christmas eve"}, "Christmas Eve"},
    {"12-26", {u"boxing day", u"st stephen's day", u"st. stephen's day"}, "Boxing Day"},
    {"01-01", {u"new year's day", u"new year"}, "New Year’s Day"},
    {"12-31", {u"new year's eve"}, "New Year’s Eve"},
    {"01-06", {u"epiphany", u"three kings' day"}, "Epiphany"},
    {"02-14", {u"valentine's day", u"st valentine's day", u"st. valentine's day"}, "Valentine’s Day"},
    {"03-17", {u"st patrick's day", u"st. patrick's day", u"saint patrick's day"}, "St. Patrick’s Day"},
    {"08-15", {u"assumption", u"assumption day"}, "Assumption"},
    {"10-31", {u"halloween"}, "Halloween"},
    {"11-01", {u"all saints' day", u"all saints day", u"all saints"}, "All Saints’ Day"},
    {"4th thursday in November", {u"thanksgiving", u"thanksgiving day"}, ""},
    {"easter", {u"easter sunday", u"easter"}, "Easter Sunday"},
    {"easter -47", {u"shrove tuesday", u"mardi gras", u"pancake day"}, ""},
    {"easter -46", {u"ash wednesday"}, "Ash Wednesday"},
    {"easter -7", {u"palm sunday"}, "Palm Sunday"},
    {"easter -3", {u"maundy thursday", u"holy thursday"}, "Maundy Thursday"},
    {"easter -2", {u"good friday"}, "Good Friday"},
    {"easter -1", {u"holy saturday", u"easter saturday"}, "Easter Saturday"},
    {"easter 1", {u"easter monday"}, "Easter Monday"},
    {"easter 39", {u"ascension day", u"ascension"}, "Ascension Day"},
    {"easter 49", {u"pentecost", u"whit sunday", u"whitsunday", u"whitsun"}, "Pentecost"},
    {"easter 50", {u"whit monday"}, "Whit Monday"},
    {"easter 60", {u"corpus christi"}, "Corpus Christi"},
    {"orthodox", {u"orthodox easter"}, "Orthodox Easter"},
    {"orthodox -2", {u"orthodox good friday"}, "Orthodox Good Friday"},
    {"orthodox 1", {u"orthodox easter monday"}, "Orthodox Easter Monday"},
    {"julian 12-25", {u"orthodox christmas"}, "Orthodox Christmas"},
    {"1 Shawwal", {u"eid al-fitr", u"eid ul-fitr", u"eid al fitr"}, "End of Ramadan (Eid al-Fitr)"},
    {"10 Dhu al-Hijjah", {u"eid al-adha", u"eid ul-adha", u"eid al adha"}, "Feast of the Sacrifice (Eid al-Adha)"},
    {"1 Muharram", {u"islamic new year", u"hijri new year"}, "Islamic New Year"},
    {"10 Muharram", {u"ashura", u"day of ashura"}, "Day of Ashura"},
    {"1 Ramadan", {u"ramadan", u"first day of ramadan"}, "First day of Ramadan"},
    {"1 Tishrei", {u"rosh hashanah", u"rosh hashana"}, "Rosh Hashanah"},
    {"10 Tishrei", {u"yom kippur"}, "Yom Kippur"},
    {"15 Tishrei", {u"sukkot"}, ""},
    {"25 Kislev", {u"hanukkah", u"chanukah"}, ""},
    {"15 Nisan", {u"passover", u"pesach"}, "Pesach"},
    {"6 Sivan", {u"shavuot"}, ""},
    {"chinese 01-0-01", {u"chinese new year", u"lunar new year", u"spring festival"}, "Chinese New Year"},
    {"chinese 05-0-05", {u"dragon boat festival"}, "Dragon Boat Festival"},
    {"chinese 08-0-15", {u"mid-autumn festival", u"moon festival"}, "Mid-Autumn Festival"},
};

// The text as names compare: folded, ’ as ', a hyphen and runs of blanks as one blank. `ends[i]`
// is the length of the original text that the first i + 1 units of the result stand for.
std::u16string normalized(std::u16string_view text, std::vector<std::size_t>* ends = nullptr) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\u2019' || c == u'\u2018' || c == u'\u02BC') c = u'\'';
        if (c == u'-' || (c >= u'\u2010' && c <= u'\u2013') || reader_text::IsBlank(c)) c = u' ';
        c = reader_text::Fold(c);
        if (c == u' ' && (out.empty() || out.back() == u' ')) {
            // The dropped blank still belongs to the original text, so the blank already written
            // now ends after it. "Good -  Friday" becomes "good friday", whose 11 units end at 14
            // in the original.
            if (ends && !out.empty()) ends->back() = i + 1;
            // The result is then empty, so a text that begins with a blank or a hyphen matches no
            // name.
            if (out.empty()) break;  // a text never starts with a blank here
            continue;
        }
        out.push_back(c);
        if (ends) ends->push_back(i + 1);
    }
    return out;
}

// Splits "lang:name|lang:name".
template <class F>
void forEachName(std::string_view names, F f) {
    std::size_t from = 0;
    while (from < names.size()) {
        // The last piece has no '|' after it: npos is cut to the length, and the step past it ends
        // the loop.
        const std::size_t to = std::min(names.find('|', from), names.size());
        const std::string_view piece = names.substr(from, to - from);
        // Splits at the first colon, so a name may hold further colons; a piece without one is
        // passed over.
        if (const auto colon = piece.find(':'); colon != std::string_view::npos) f(piece.substr(0, colon), piece.substr(colon + 1));
        from = to + 1;
    }
}

// A listed "de" accepts "de" and "de-at" but not "den", as a hyphen must follow the prefix. It
// does not work the other way round: a listed "de-at" does not accept "de".
bool inLanguage(std::string_view lang, const std::vector<std::string>& languages) {
    for (const std::string& l : languages)
        if (lang == l || (lang.size() > l.size() && lang.substr(0, l.size()) == l && lang[l.size()] == '-')) return true;
    return false;
}

// Each known holiday's names in the data (its line's names field, every language), found by its
// English name; read once per run, as the data is built in.
const std::vector<std::string_view>& knownNamesInData() {
    static const std::vector<std::string_view> found = [] {
        std::vector<std::string_view> out(std::size(kKnown));
        const std::string_view data = WorldHolidayData();
        std::size_t at = 0;
        while (at < data.size()) {
            const std::size_t end = std::min(data.find('\n', at), data.size());
            const std::string_view line = data.substr(at, end - at);
            at = end + 1;
            if (line.size() < 2 || line[0] != 'R' || line[1] != '\t') continue;
            // The names are the last field of the line. The tab checked above guarantees that
            // rfind finds one.
            const std::string_view names = line.substr(line.rfind('\t') + 1);
            // The English name stands first or behind a '|'. In "de:Neujahr|en:New Year" the '|'
            // is at 10, so the name starts at 14; with no further '|' the length is huge and
            // substr cuts it at the end.
            std::size_t en = names.rfind("|en:");
            en = names.substr(0, 3) == "en:" ? 3 : en == std::string_view::npos ? en : en + 4;
            if (en == std::string_view::npos) continue;
            const std::string_view english = names.substr(en, names.find('|', en) - en);
            // The first line with the English name wins; later lines of the same name leave it
            // alone.
            for (std::size_t k = 0; k < std::size(kKnown); ++k)
                if (out[k].empty() && kKnown[k].dataName == english) out[k] = names;
        }
        return out;
    }();
    return found;
}

}  // namespace

// What gather builds: targets say how to find the days, entries say which names lead to them.
// Several entries may share one target, as a holiday has names in many languages and spellings.
struct HolidayNames::State {
    enum class Kind { Country, Rules, Known };
    struct Target {
        Kind kind;
        // Indexes into the rules of country_, compared in DaysIn with the rule each holiday
        // reports.
        std::vector<std::uint16_t> rules;  // Country: the rules of that name
        std::u16string name;               // Rules
        std::optional<WorldRuleForm> form;  // Known
    };
    struct Entry {
        std::u16string name;  // normalized
        // Index into targets.
        int key;
        int order;            // the kind: fewer wins between names as long
    };
    std::vector<Target> targets;
    std::vector<Entry> entries;

    // Drops the blank that a trailing hyphen or space leaves, since the name would otherwise fit
    // only before another blank. Names that come out empty are not stored, and Match relies on
    // that when it reads a name's last unit.
    void add(std::u16string_view name, int key, int order) {
        std::u16string n = normalized(name);
        while (!n.empty() && n.back() == u' ') n.pop_back();
        if (!n.empty()) entries.push_back({std::move(n), key, order});
    }
};

HolidayNames::HolidayNames(std::vector<std::string> languages, std::optional<HolidayDivision> country, HolidaySet rules,
                           WorkingWeek week)
    : languages_(std::move(languages)), country_(std::move(country)), rules_(std::move(rules)), week_(week) {}

// Defined where State is complete, as destroying a unique_ptr to it requires.
HolidayNames::~HolidayNames() = default;

// Fills the state at the first Match or DaysIn and never rebuilds it, so keys handed out stay
// valid for the life of the object.
void HolidayNames::gather() const {
    if (state_) return;
    state_ = std::make_unique<State>();
    State& s = *state_;
    if (country_) {
        const auto& rules = country_->rules();
        for (std::size_t i = 0; i < rules.size(); ++i) {
            // Twins (a rule and its "and if" form, a state's beside the country's) share their names.
            auto same = std::find_if(s.targets.begin(), s.targets.end(), [&](const State::Target& t) {
                // Country targets are made with one rule already in them, so front() exists.
                return t.kind == State::Kind::Country && rules[t.rules.front()].names == rules[i].names;
            });
            if (same != s.targets.end()) {
                // The names are already entered under this target's key; only the rule is added.
                same->rules.push_back(static_cast<std::uint16_t>(i));
                continue;
            }
            // Taken before the push_back, so it equals the index the new target gets.
            const int key = static_cast<int>(s.targets.size());
            s.targets.push_back({State::Kind::Country, {static_cast<std::uint16_t>(i)}, {}, std::nullopt});
            // Country names are entered in every language of the data, whatever languages_ holds.
            forEachName(rules[i].names, [&](std::string_view, std::string_view name) { s.add(FromUtf8(name), key, 0); });
        }
    }
    for (const HolidayRule& rule : rules_) {
        const int key = static_cast<int>(s.targets.size());
        // Rules of the same name get a target each. Match then keeps the first, and DaysIn still
        // gives the days of all of them, because it selects by name.
        s.targets.push_back({State::Kind::Rules, {}, rule.name, std::nullopt});
        s.add(rule.name, key, 1);
    }
    // The locale's names of the known ones, from the data's names of the same holidays.
    // (English ones are written here: the data is not read for them.)
    const std::vector<std::string_view> none(std::size(kKnown));
    const bool other = std::any_of(languages_.begin(), languages_.end(), [](const std::string& l) { return l != "en"; });
    const std::vector<std::string_view>& dataNames = other ? knownNamesInData() : none;
    for (std::size_t k = 0; k < std::size(kKnown); ++k) {
        const int key = static_cast<int>(s.targets.size());
        s.targets.push_back({State::Kind::Known, {}, {}, ParseWorldRule(kKnown[k].rule)});
        for (std::u16string_view name : kKnown[k].names)
            if (!name.empty()) s.add(name, key, 2);
        forEachName(dataNames[k], [&](std::string_view lang, std::string_view name) {
            if (lang == "en" || inLanguage(lang, languages_)) s.add(FromUtf8(name), key, 2);
        });
    }
}

// Returns how many units of the original text the name takes up and sets key, or returns 0 and
// leaves key untouched. For "Easter Monday 2025" both "easter" (6) and "easter monday" (13) fit,
// and the longer wins.
std::size_t HolidayNames::Match(std::u16string_view text, int& key) const {
    gather();
    std::vector<std::size_t> ends;
    const std::u16string n = normalized(text, &ends);
    std::size_t best = 0;
    int bestOrder = 0;
    for (const State::Entry& e : state_->entries) {
        if (e.name.size() > n.size() || n.compare(0, e.name.size(), e.name) != 0) continue;
        if (e.name.size() < n.size()) {
            const char16_t next = n[e.name.size()];
            const char16_t last = e.name.back();
            // The name must end where a word ends: "easter" does not fit "easterly". A digit
            // directly after it rules it out too, as in "easter2025".
            if ((reader_text::IsLetter(next) && reader_text::IsLetter(last)) || reader_text::IsDigit(next)) continue;
        }
        // Stored names never end in a blank, so the length stops at the name's last character and
        // leaves the blanks after it to the caller.
        const std::size_t length = ends[e.name.size() - 1];
        // Between equal lengths the country's name beats one of the rule set, and that beats a
        // known one; within a kind the first entered stays.
        if (length > best || (length == best && e.order < bestOrder)) {
            best = length;
            bestOrder = e.order;
            key = e.key;
        }
    }
    return best;
}

// Gives the days in ascending order, each once. An unknown key or a year outside kFirstYear to
// kLastYear gives none.
std::vector<std::int32_t> HolidayNames::DaysIn(int key, int year) const {
    gather();
    std::vector<std::int32_t> out;
    if (key < 0 || static_cast<std::size_t>(key) >= state_->targets.size() || year < kFirstYear || year > kLastYear)
        return out;
    const State::Target& t = state_->targets[static_cast<std::size_t>(key)];
    switch (t.kind) {
        case State::Kind::Country:
            // Substitute days are left out, so the name stands for the holiday itself.
            for (const WorldHoliday& h : country_->HolidaysOfYear(year))
                if (!h.substitute && std::find(t.rules.begin(), t.rules.end(), h.rule) != t.rules.end()) out.push_back(h.day);
            break;
        case State::Kind::Rules:
            try {
                for (const DatedHoliday& h : HolidaysOfYear(rules_, week_, year))
                    if (h.name == t.name) out.push_back(static_cast<std::int32_t>(h.date));
            } catch (const DateError&) {
                // a set the window could not check gives no days
            }
            break;
        case State::Kind::Known:
            // A known rule that did not parse has no form and so gives no days.
            if (t.form) {
                std::vector<WorldRuleDay> days;
                WorldRuleDaysOf(*t.form, year, nullptr, days);
                for (const WorldRuleDay& d : days) out.push_back(d.day);
            }
            break;
    }
    // Rules sharing a name can fall on the same day; unique drops only neighbours that are equal,
    // so the sort has to come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Both callbacks hold the shared_ptr, which keeps the names alive as long as either exists. They
// are set together because the key one writes is only right for the other on the same object.
void HolidayNames::Install(std::shared_ptr<const HolidayNames> names, DateReaderContext& context) {
    context.holidayName = [names](std::u16string_view text, int& key) { return names->Match(text, key); };
    context.holidayDays = [names](int key, int year) { return names->DaysIn(key, year); };
}

}  // namespace quillory
