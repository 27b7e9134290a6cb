#include "services/locale_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace quillory::services {
namespace {

// A locale as Qt identifies it: its language, script and territory ids; 0 stands for any.
struct LocaleId {
    std::uint16_t language = 0, script = 0, territory = 0;
    friend constexpr bool operator==(const LocaleId&, const LocaleId&) = default;
};

// The C locale's language id.
constexpr std::uint16_t kC = 1;

// What the date and time category of a locale gives.
struct TimePart {
    // Short and long date, short and long time, am, pm; the short and long month names,
    // January first; the short and long day names, Sunday first.
    std::uint16_t texts[6 + 12 + 12 + 7 + 7];
    char16_t dateSeparator, timeSeparator;
    std::uint8_t firstDayOfWeek;
};

struct LocaleRow {
    std::uint16_t time;  // its TimePart
    char16_t decimal, group;
    std::uint16_t era, name, language, territory;  // texts
    std::uint8_t workingDays;  // bit 0 = Monday .. bit 6 = Sunday
    LocaleId id;
};

struct CodeId {
    char code[5];
    std::uint16_t id;
};

#include "locale_table_data.inc"

static_assert(kTimeTexts == sizeof(TimePart::texts) / sizeof(std::uint16_t));
static_assert(std::size(kLocales) == kLocaleCount);
static_assert(std::size(kLikelySubtags) % 2 == 0);

std::u16string_view text(unsigned id) {
    return {kText + kTextStart[id], static_cast<std::size_t>(kTextStart[id + 1] - kTextStart[id])};
}

std::string ascii(unsigned id) {
    const std::u16string_view t = text(id);
    return std::string(t.begin(), t.end());  // codes and names are ASCII
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::uint16_t findCode(const CodeId* first, const CodeId* last, std::string_view code) {
    const auto it = std::lower_bound(first, last, code, [](const CodeId& e, std::string_view c) { return e.code < c; });
    return it != last && std::string_view(it->code) == code ? it->id : 0;
}

std::uint16_t languageOfCode(std::string_view tag) {
    std::string code(tag);
    for (char& c : code) c = lower(c);
    return findCode(std::begin(kLanguageCodes), std::end(kLanguageCodes), code);
}

std::uint16_t territoryOfCode(std::string_view tag) {
    if (tag.size() != 2 && tag.size() != 3) return 0;
    std::string code(tag);
    for (char& c : code) c = upper(c);
    return findCode(std::begin(kTerritoryCodes), std::end(kTerritoryCodes), code);
}

// Qt takes a tag for a script only when written as a code of its list is ("Latn"); the tag's
// id is what Qt's lookup gives (which misses the last script of the list: 0 there).
const CodeId* scriptTag(std::string_view tag) {
    if (tag.size() != 4) return nullptr;
    for (const CodeId& s : kScriptCodes)
        if (tag == s.code) return &s;
    return nullptr;
}

std::uint16_t scriptOfTag(std::string_view tag) {
    const CodeId* s = scriptTag(tag);
    return s ? s->id : 0;
}

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Qt's reading of a name into its language, script and territory tags: tags end at "_", "-", "."
// or "@"; the first tag that is not letters and digits ends the reading (a codeset or modifier
// is never read); the second tag is the script when it is one, else the territory.
bool splitName(std::string_view name, std::string_view& lang, std::string_view& script, std::string_view& land) {
    enum { None, Lang, Script, Land } state = Lang;
    while (!name.empty() && state != None) {
        const std::size_t end = std::min(name.find_first_of("_-.@"), name.size());
        const std::string_view tag = name.substr(0, end);
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), isAlnum)) break;
        name.remove_prefix(end);
        const bool separator = !name.empty();
        if (separator) name.remove_prefix(1);
        switch (state) {
            case Lang:
                if (tag.size() != 2 && tag.size() != 3) return false;
                lang = tag;
                state = separator ? Script : None;
                break;
            case Script:
                if (scriptTag(tag)) {
                    script = tag;
                    state = separator ? Land : None;
                    break;
                }
                [[fallthrough]];
            case Land:
                land = tag;
                state = None;
                break;
            case None:
                break;
        }
    }
    return state != Lang;
}

LocaleId idOfName(std::string_view name) {
    std::string_view lang, script, land;
    if (!splitName(name, lang, script, land)) return {kC, 0, 0};
    const std::uint16_t language = languageOfCode(lang);
    if (language == 0) return {kC, 0, 0};
    return {language, scriptOfTag(script), territoryOfCode(land)};
}

// Qt's order of the likely subtags: by language, territory, script, with "any" (0) last.
bool likelyBefore(const LocaleId& a, const LocaleId& b) {
    const auto key = [](std::uint16_t v) { return v ? int{v} : 0x10000; };
    if (key(a.language) != key(b.language)) return key(a.language) < key(b.language);
    if (key(a.territory) != key(b.territory)) return key(a.territory) < key(b.territory);
    return key(a.script) < key(b.script);
}

// CLDR's likely subtags, as QLocaleId::withLikelySubtagsAdded fills the blanks of an id.
LocaleId withLikelySubtags(const LocaleId id) {
    const LocaleId* pair = kLikelySubtags;
    const LocaleId* const end = kLikelySubtags + std::size(kLikelySubtags);
    // Binary search over the keys (the even entries).
    const auto seek = [&](const LocaleId& sought) {
        std::size_t lo = static_cast<std::size_t>(pair - kLikelySubtags) / 2, hi = std::size(kLikelySubtags) / 2;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (likelyBefore(kLikelySubtags[2 * mid], sought)) lo = mid + 1;
            else hi = mid;
        }
        pair = kLikelySubtags + 2 * lo;
    };
    if (id.language) {
        seek(id);
        for (; pair < end && pair[0].language == id.language; pair += 2) {
            const LocaleId& key = pair[0];
            if (key.territory && key.territory != id.territory) continue;
            if (key.script && key.script != id.script) continue;
            LocaleId value = pair[1];
            if (id.territory && !key.territory) value.territory = id.territory;
            if (id.script && !key.script) value.script = id.script;
            return value;
        }
    }
    if (id.territory) {
        seek({0, id.script, id.territory});
        for (; pair < end && pair[0].territory == id.territory; pair += 2) {
            const LocaleId& key = pair[0];
            if (key.script && key.script != id.script) continue;
            LocaleId value = pair[1];
            if (id.language) value.language = id.language;
            if (id.script && !key.script) value.script = id.script;
            return value;
        }
    }
    if (id.script) {
        seek({0, id.script, 0});
        if (pair < end && pair[0].script == id.script) {
            LocaleId value = pair[1];
            if (id.language) value.language = id.language;
            if (id.territory) value.territory = id.territory;
            return value;
        }
    }
    if (id == LocaleId{}) {
        seek(id);
        if (pair < end) return pair[1];
    }
    return id;
}

bool acceptsLanguage(const LocaleId& filter, std::uint16_t language) {
    return filter.language ? language == filter.language : language != 0;
}

// The first locale that agrees with every part the id gives, or -1.
int exactIndex(const LocaleId& id) {
    int i = kFirstOfLanguage[id.language];
    if (id.language && i == 0) return 0;  // a language without data: the C locale
    do {
        const LocaleId& row = kLocales[i].id;
        if ((!id.territory || row.territory == id.territory) && (!id.script || row.script == id.script)) return i;
        ++i;
    } while (i < kLocaleCount && acceptsLanguage(id, kLocales[i].id.language));
    return -1;
}

// QLocaleData::findLocaleIndex: the likely id, the id as given, then without the territory and
// without the script, each also with its likely subtags; else the first locale of the likely
// language.
int indexOf(const LocaleId requested) {
    LocaleId likely = withLikelySubtags(requested);
    const std::uint16_t fallback = likely.language;
    int index = exactIndex(likely);
    if (index >= 0) return index;
    if ((index = exactIndex(requested)) >= 0) return index;
    if (requested.territory && (requested.language || requested.script)) {
        const LocaleId noTerritory{requested.language, requested.script, 0};
        if ((index = exactIndex(withLikelySubtags(noTerritory))) >= 0) return index;
        if ((index = exactIndex(noTerritory)) >= 0) return index;
    }
    if (requested.script && (requested.language || requested.territory)) {
        const LocaleId noScript{requested.language, 0, requested.territory};
        if ((index = exactIndex(withLikelySubtags(noScript))) >= 0) return index;
        if ((index = exactIndex(noScript)) >= 0) return index;
    }
    return kFirstOfLanguage[fallback];
}

int indexNamed(std::string_view name) { return name == "C" ? 0 : indexOf(idOfName(name)); }

// Whether a name from LANGUAGE says something that a name from LANG does not (another language,
// script or territory), as Qt decides it.
bool contradicts(std::string_view maybe, std::string_view known) {
    if (maybe.empty()) return false;
    const LocaleId k = idOfName(known), m = idOfName(maybe);
    return !(acceptsLanguage(m, k.language) && (!m.territory || k.territory == m.territory) &&
             (!m.script || k.script == m.script));
}

// The record of a locale whose dates and times come from `time`, number separators from
// `numbers`, and language from `messages`.
LocaleFacts factsOf(int time, int numbers, int messages) {
    const LocaleRow& m = kLocales[messages];
    LocaleFacts f;
    const TimePart& t = kTimeParts[kLocales[time].time];
    f.firstDayOfWeek = t.firstDayOfWeek;
    f.workingWeek = WorkingWeek::FromBits(m.workingDays);
    f.name = ascii(m.name);
    f.languageCode = ascii(m.language);
    f.territoryCode = ascii(m.territory);
    f.isC = m.id.language == kC;
    if (f.isC) return f;  // FormatSettingsFromLocale gives the defaults for C

    TFormatSettings& fs = f.record;
    const std::uint16_t* s = t.texts;
    for (std::u16string* field : {&fs.ShortDateFormat, &fs.LongDateFormat, &fs.ShortTimeFormat, &fs.LongTimeFormat,
                                  &fs.TimeAMString, &fs.TimePMString})
        *field = text(*s++);
    for (int i = 1; i <= 12; ++i) fs.ShortMonthNames[i] = text(*s++);
    for (int i = 1; i <= 12; ++i) fs.LongMonthNames[i] = text(*s++);
    for (int i = 1; i <= 7; ++i) fs.ShortDayNames[i] = text(*s++);
    for (int i = 1; i <= 7; ++i) fs.LongDayNames[i] = text(*s++);
    fs.DateSeparator = t.dateSeparator;
    fs.TimeSeparator = t.timeSeparator;
    fs.DecimalSeparator = kLocales[numbers].decimal;
    fs.ThousandSeparator = kLocales[numbers].group;
    fs.EraName = text(m.era);
    return f;
}

}  // namespace

int LocaleIndexNamed(std::string_view name) { return indexNamed(name); }

int LocaleCount() { return kLocaleCount; }

LocaleFacts LocaleFactsNamed(std::string_view name) {
    const int i = indexNamed(name);
    return factsOf(i, i, i);
}

LocaleFacts SystemLocaleFacts(const std::function<const char*(const char*)>& variable) {
    const auto value = [&](const char* name) {
        const char* v = variable(name);
        return std::string_view(v ? v : "");
    };
    const std::string_view all = value("LC_ALL");
    std::string_view lang = value("LANG");
    const auto category = [&](const char* name) {
        const std::string_view v = all.empty() ? value(name) : all;
        return v.empty() ? (lang.empty() ? std::string_view("C") : lang) : v;
    };
    const int time = indexNamed(category("LC_TIME"));
    const int numbers = indexNamed(category("LC_NUMERIC"));

    // The rest follows Qt's fallback locale: LC_ALL, LC_MESSAGES, LANG (an empty one the C
    // locale), where the first entry of LANGUAGE may replace it.
    std::string_view messages = all;
    if (messages.empty()) messages = value("LC_MESSAGES");
    if (messages.empty()) messages = lang;
    if (!messages.empty() && messages != "C" && messages != "POSIX") {
        const std::string_view language = value("LANGUAGE");
        const std::string_view first = language.substr(0, std::min(language.find(':'), language.size()));
        if (contradicts(first, messages)) messages = first;
    }
    return factsOf(time, numbers, indexNamed(messages));
}

LocaleFacts SystemLocaleFacts() {
    return SystemLocaleFacts([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace quillory::services
