/*
 * Turns typed text into time zones. The constructor folds each zone's names, links, cities and
 * countries into a flat list of keys; a query is folded the same way and compared with them, and
 * each zone keeps only its best match in a slot indexed like the catalog's zones. The zones' own
 * keys are considered before the listed cities, and the slots are then sorted into the answer.
 * Abbreviations, current readings and the cities' zone numbers are filled in at first use by const
 * methods, so a search may write to the object. PlainZone and ResolveZone sit on top and decide
 * when a match is clear enough to name one zone.
 */
#include "toolkit/zone_search.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "datetime/errors.h"
#include "datetime/named_zone.h"
#include "datetime/utf8.h"
#include "toolkit/world_cities.h"

namespace quillory {
namespace {

// Latin letters U+00C0..U+024F without their marks, lower case; "" for others.
constexpr const char* kLatinBase[] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", "d", "n", "o", "o", "o",
    "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e",
    "e", "e", "i", "i", "i", "i", "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th",
    "y", "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d", "d", "d", "e", "e",
    "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g", "g", "g", "g", "g", "h", "h", "h", "h", "i",
    "i", "i", "i", "i", "i", "i", "i", "i", "i", "ij", "ij", "j", "j", "k", "k", "", "l", "l", "l", "l", "l",
    "l", "l", "l", "l", "l", "n", "n", "n", "n", "n", "n", "", "", "", "o", "o", "o", "o", "o", "o", "oe",
    "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s", "s", "s", "t", "t", "t", "t", "t", "t",
    "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z",
    "z", "z", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "o", "o", "", "", "", "", "", "", "", "", "", "", "", "", "", "u",
    "u", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "a", "a", "i", "i", "o", "o", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "", "a", "a",
    "a", "a", "", "", "", "", "g", "g", "k", "k", "o", "o", "o", "o", "", "", "j", "", "", "", "g", "g", "",
    "", "n", "n", "a", "a", "", "", "", "", "a", "a", "a", "a", "e", "e", "e", "e", "i", "i", "i", "i", "o",
    "o", "o", "o", "r", "r", "r", "r", "u", "u", "u", "u", "s", "s", "t", "t", "", "", "h", "h", "", "", "",
    "", "", "", "a", "a", "e", "e", "o", "o", "o", "o", "o", "o", "o", "o", "y", "y", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};
// The table is indexed by the letter's code minus 0xC0, so a lost or extra entry would shift every
// letter after it. The 400 entries end at U+024F.
static_assert(std::size(kLatinBase) == 0x250 - 0xC0);

// Zones no table lists (Etc/GMT+5) come after the listed ones.
constexpr int kUnlisted = 1'000'000;

// Expects folded text, so only lower-case letters count. It decides whether considerOwn looks at
// abbreviations, whose first use reads every zone's rules: "est" passes, "new york" does not.
bool isAbbreviationLike(std::u16string_view q) {
    if (q.size() < 2 || q.size() > 6) return false;
    return std::all_of(q.begin(), q.end(), [](char16_t c) { return c >= u'a' && c <= u'z'; });
}

// Widens byte by byte, which is right for ASCII only: a UTF-8 letter of two bytes would become two
// wrong units.
std::u16string ascii16(std::string_view text) { return {text.begin(), text.end()}; }

// 0 exact, 1 start, 2 start of a word, 3 anywhere; -1 none.
int rankOf(std::u16string_view key, std::u16string_view query) {
    if (key.size() < query.size()) return -1;
    if (key == query) return 0;
    std::size_t at = key.find(query);
    if (at == std::u16string_view::npos) return -1;
    if (at == 0) return 1;
    // The match at 0 has been dealt with, so key[at - 1] exists. Later places are tried too, since
    // the first may lie inside a word. In "america/new york", "york" and "new" give 2 and "ork"
    // gives 3.
    for (; at != std::u16string_view::npos; at = key.find(query, at + 1))
        if (key[at - 1] == u' ' || key[at - 1] == u'/') return 2;
    return 3;
}

std::string offsetText(std::int32_t offset) {
    // The sign is taken before the division, because half an hour west has 0 whole hours and would
    // lose it. -12600 gives "-03:30"; seconds beyond the minute are dropped.
    const char sign = offset < 0 ? '-' : '+';
    const int a = offset < 0 ? -offset : offset;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, a / 3600, a / 60 % 60);
    return text;
}

}  // namespace

// A text a zone can be found by: `folded` is compared, `shown` is handed back in the match, and
// `zone` is an index into the catalog's zones.
struct ZoneSearch::Key {
    std::u16string folded;
    std::u16string shown;
    ZoneMatchKind kind;
    std::size_t zone;
    int order;  // among the zones of equal matches: the country's order, else the tables'
};

std::u16string FoldForSearch(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    AppendFoldedForSearch(folded, text);
    return folded;
}

// Appends without touching what `folded` already holds. Underscores, hyphens, spaces and tabs
// become one blank per run, with none at either end: " São__Paulo " gives "sao paulo". Keys and
// queries must both pass through here to be comparable. Letters outside A..Z and the table stay as
// they are, their case included.
void AppendFoldedForSearch(std::u16string& folded, std::u16string_view text) {
    const std::size_t start = folded.size();
    // Written through a pointer into room for the longest result (two units a letter: "ae"),
    // then cut to what was written: the lists of cities fold a few hundred thousand letters.
    folded.resize(start + 2 * text.size());
    char16_t* const first = folded.data() + start;
    char16_t* out = first;
    for (const char16_t c : text) {
        if (c == u'_' || c == u'-' || c == u' ' || c == u'\t') {
            // Testing against `first` drops leading blanks and also keeps the check from looking
            // at the caller's earlier text.
            if (out > first && out[-1] != u' ') *out++ = u' ';
        } else if (c >= u'A' && c <= u'Z') {
            *out++ = static_cast<char16_t>(c - u'A' + u'a');
        } else if (c >= 0xC0 && c < 0x250 && *kLatinBase[c - 0xC0] != '\0') {
            for (const char* b = kLatinBase[c - 0xC0]; *b != '\0'; ++b) *out++ = static_cast<char16_t>(*b);
        } else {
            *out++ = c;
        }
    }
    // Runs have been collapsed, so at most one blank can be left at the end.
    if (out > first && out[-1] == u' ') --out;
    folded.resize(static_cast<std::size_t>(out - folded.data()));
}

ZoneSearch::ZoneSearch(const ZoneCatalog& catalog, std::vector<const ZoneNames*> names, std::string folder,
                       std::int64_t nowSeconds, const WorldCities* cities)
    : catalog_(catalog), folder_(std::move(folder)), now_(nowSeconds), readings_(catalog.Zones().size()),
      cities_(cities) {
    const std::vector<CatalogZone>& zones = catalog.Zones();
    std::map<std::string, std::vector<std::u16string>> countryNames;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const CatalogZone& zone = zones[i];
        const int listed = zone.tableOrder < 0 ? kUnlisted : zone.tableOrder;
        // Adds a key unless the zone already has one that folds the same; the first wins. A city
        // "New York" is thus dropped after the name part "New_York", and the match stays one of
        // kind Name.
        auto add = [&](std::u16string shown, ZoneMatchKind kind, int order) {
            if (shown.empty()) return;
            std::u16string folded = FoldForSearch(shown);
            for (const Key& k : keys_)
                if (k.zone == i && k.folded == folded) return;
            keys_.push_back({std::move(folded), std::move(shown), kind, i, order});
        };
        std::vector<std::string> spellings{zone.name};
        // Links count as names of the zone they lead to, so an old spelling finds the zone under
        // its catalog name.
        spellings.insert(spellings.end(), zone.links.begin(), zone.links.end());
        for (const std::string& name : spellings) {
            add(ascii16(name), ZoneMatchKind::Name, listed);
            // Each part after the first ("New_York", "Buenos_Aires" of America/Argentina/...).
            for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1))
                add(ascii16(name.substr(at + 1)), ZoneMatchKind::Name, listed);
        }
        for (const ZoneNames* n : names)
            if (n != nullptr) add(n->ExemplarCity(zone.name), ZoneMatchKind::City, listed);
        for (std::size_t c = 0; c < zone.countries.size(); ++c) {
            const std::string& code = zone.countries[c];
            const int place = zone.countryPlaces[c];
            // Country keys skip the duplicate check, because they carry another order: the zone's
            // place within that country. Where a country is called the same as its city, both keys
            // stay and the lower order wins.
            keys_.push_back({FoldForSearch(ascii16(code)), ascii16(code), ZoneMatchKind::CountryCode, i, place});
            for (const ZoneNames* n : names) {
                if (n == nullptr) continue;
                std::u16string country = n->TerritoryName(code);
                if (country.empty()) continue;
                // The braces evaluate from left to right, so the name is folded before it is moved
                // away.
                keys_.push_back({FoldForSearch(country), std::move(country), ZoneMatchKind::Country, i, place});
            }
        }
    }
}

ZoneSearch::~ZoneSearch() = default;

// The zone must be an element of the catalog's own list, not a copy: its index comes from its
// address.
std::optional<ZoneReading> ZoneSearch::ReadingNow(const CatalogZone& zone) const {
    const std::size_t i = static_cast<std::size_t>(&zone - catalog_.Zones().data());
    if (!readings_[i]) {
        // The outer optional says that the zone was asked for, the inner one whether it has a
        // reading. Setting the outer first means that a zone that cannot be read is not tried
        // again by this method.
        readings_[i].emplace();
        if (const std::optional<NamedZone> named = ReadNamedZone(zone.name, folder_))
            readings_[i]->emplace(ReadingAt(named->rules, now_ * 1000));
    }
    return *readings_[i];
}

void ZoneSearch::loadAbbreviations() const {
    abbreviationsLoaded_ = true;
    const std::vector<CatalogZone>& zones = catalog_.Zones();
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const std::optional<NamedZone> named = ReadNamedZone(zones[i].name, folder_);
        if (!named) continue;
        // The rules are at hand, so the current reading is kept for ReadingNow as well. ReadingAt
        // is given milliseconds, AtInstant below seconds.
        readings_[i].emplace(ReadingAt(named->rules, now_ * 1000));
        // Two instants half a year apart catch both names of a zone with summer time, such as EST
        // and EDT. A zone without it gives the same name twice, and the check below drops the
        // second.
        for (const std::int64_t at : {now_, now_ + 182 * 86400}) {
            const std::string a(named->rules.AtInstant(at).abbreviation);
            // Numeric ones ("+0545") name an offset, not a zone.
            if (a.empty() || a[0] == '+' || a[0] == '-') continue;
            std::u16string folded = FoldForSearch(ascii16(a));
            if (std::any_of(abbreviations_.begin(), abbreviations_.end(),
                            [&](const Key& k) { return k.zone == i && k.folded == folded; }))
                continue;
            const int listed = zones[i].tableOrder < 0 ? kUnlisted : zones[i].tableOrder;
            abbreviations_.push_back({std::move(folded), ascii16(a), ZoneMatchKind::Abbreviation, i, listed});
        }
    }
}

// A zone's best match so far: by rank, then the zones' own names (tier 0) before the listed
// cities (tier 1), then the order among equals.
struct ZoneSearch::Best {
    ZoneMatch match;
    int tier = 0;
    int order = 0;
    // Rank decides before tier, so a city matched whole (rank 0, tier 1) beats a zone name matched
    // only at its start (rank 1, tier 0). A full tie is not "before": the earlier match stays.
    bool before(int rank, int t, int o) const {
        return match.zone == nullptr || rank < match.rank || (rank == match.rank && (t < tier || (t == tier && o < order)));
    }
};

void ZoneSearch::considerOwn(const std::u16string& q, std::vector<Best>& best) const {
    auto consider = [&](const Key& key) {
        // Codes and abbreviations are so short that parts of them would match almost anything;
        // they count only when the query is the whole of them.
        const bool wholeOnly = key.kind == ZoneMatchKind::CountryCode || key.kind == ZoneMatchKind::Abbreviation;
        const int rank = wholeOnly ? (key.folded == q ? 0 : -1) : rankOf(key.folded, q);
        if (rank < 0) return;
        Best& b = best[key.zone];
        if (b.before(rank, 0, key.order)) b = {{&catalog_.Zones()[key.zone], key.kind, key.shown, rank, {}}, 0, key.order};
    };
    for (const Key& key : keys_) consider(key);
    if (isAbbreviationLike(q)) {
        if (!abbreviationsLoaded_) loadAbbreviations();
        for (const Key& key : abbreviations_) consider(key);
    }
}

// Must run after considerOwn on the same `best`: a city replaces a zone's own match only with a
// better rank.
void ZoneSearch::considerCities(const std::u16string& q, std::vector<Best>& best) const {
    if (cities_ == nullptr) return;
    if (!cityZonesMapped_) {
        cityZonesMapped_ = true;
        const std::vector<CatalogZone>& zones = catalog_.Zones();
        // A zone of the list by its name or a link of it; a zone the system lacks finds none.
        for (const std::string_view name : cities_->Zones()) {
            const CatalogZone* zone = catalog_.Find(name);
            // Missing zones get an entry too, since the position in cityZones_ is the city list's
            // zone number.
            cityZones_.push_back(zone == nullptr ? std::string::npos : static_cast<std::size_t>(zone - zones.data()));
        }
    }
    // The names stay UTF-8 until a city is a zone's best match.
    std::vector<std::string_view> names(best.size());
    std::vector<std::size_t> cityOf(best.size());
    cities_->ForEachStartingWith(q, [&](const WorldCities::Hit& hit) {
        const std::size_t zone = cityZones_[cities_->ZoneOf(hit.city)];
        if (zone == std::string::npos) return;
        // Cities are matched at the start of a word at the least, so rank 3 does not occur here.
        const int rank = hit.whole ? 0 : hit.atStart ? 1 : 2;
        // Of a zone's cities with equal rank, the one with the lowest index is kept.
        const int order = static_cast<int>(hit.city);
        Best& b = best[zone];
        if (!b.before(rank, 1, order)) return;
        b = {{&catalog_.Zones()[zone], ZoneMatchKind::ListedCity, {}, rank, {}}, 1, order};
        names[zone] = hit.name;
        cityOf[zone] = hit.city;
    });
    // Zones whose own match held keep their text; only winning cities are converted and given
    // their country.
    for (std::size_t zone = 0; zone < best.size(); ++zone) {
        if (best[zone].match.zone == nullptr || best[zone].match.kind != ZoneMatchKind::ListedCity) continue;
        best[zone].match.matched = FromUtf8(names[zone]);
        best[zone].match.country = std::string(cities_->CountryOf(cityOf[zone]));
    }
}

// Moves the matches out of `best`, which is used up afterwards.
std::vector<ZoneMatch> ZoneSearch::ranked(std::vector<Best>& best, std::size_t limit, bool bestOnly) const {
    std::vector<Best*> found;
    for (Best& b : best)
        if (b.match.zone != nullptr) found.push_back(&b);
    std::sort(found.begin(), found.end(), [](const Best* a, const Best* b) {
        if (a->match.rank != b->match.rank) return a->match.rank < b->match.rank;
        if (a->tier != b->tier) return a->tier < b->tier;
        if (a->order != b->order) return a->order < b->order;
        // The name settles what is still equal, so that the answer does not depend on how the sort
        // leaves ties.
        return a->match.zone->name < b->match.zone->name;
    });
    std::vector<ZoneMatch> matches;
    for (std::size_t i = 0; i < found.size() && i < limit; ++i) {
        // The list is sorted, so the equals of the best form its start. Order is not compared: it
        // ranks equals but does not make one of them the better match. found[0] has been moved
        // from by then, but its rank and tier are plain numbers that a move leaves in place.
        if (bestOnly && (found[i]->match.rank != found[0]->match.rank || found[i]->tier != found[0]->tier)) break;
        matches.push_back(std::move(found[i]->match));
    }
    return matches;
}

std::vector<ZoneMatch> ZoneSearch::Find(std::u16string_view query, std::size_t limit) const {
    const std::u16string q = FoldForSearch(query);
    // An empty query would be found at the start of every key and match all zones.
    if (q.empty()) return {};
    std::vector<Best> best(catalog_.Zones().size());
    considerOwn(q, best);
    considerCities(q, best);
    return ranked(best, limit, false);
}

// Gives every zone that ties for the best rank and tier, so more than one result means that the
// text is ambiguous. "EST" may give several zones, all of rank 0.
std::vector<ZoneMatch> ZoneSearch::FindBest(std::u16string_view query) const {
    const std::u16string q = FoldForSearch(query);
    if (q.empty()) return {};
    std::vector<Best> best(catalog_.Zones().size());
    considerOwn(q, best);
    // An exact match of the zones' own names comes before every listed city.
    if (std::none_of(best.begin(), best.end(), [](const Best& b) { return b.match.zone != nullptr && b.match.rank == 0; }))
        considerCities(q, best);
    return ranked(best, best.size(), true);
}

// The strict reading: a zone only when the words leave no doubt, otherwise nothing and no error.
// `search` is called only once the cheaper checks have failed to settle it.
std::optional<std::string> PlainZone(std::string_view words, const ZoneCatalog& catalog,
                                     const std::function<const ZoneSearch&()>& search) {
    if (const std::optional<std::string> spelled = catalog.Spelling(words)) return spelled;
    // Names with a "/" or a digit are the list's (Etc/GMT+5) or none: no city has either, and a
    // time ("09:00 America/New_York") is no zone.
    if (words.find_first_of("/0123456789") != std::string_view::npos) return std::nullopt;
    const std::u16string query = FromUtf8(words);
    if (FoldForSearch(query).empty()) return std::nullopt;
    const std::vector<ZoneMatch> found = search().FindBest(query);
    // A partial match is not enough, nor is a country's code: "in" gives nothing here even if its
    // country has a single zone. A country's full name does count when it leads to one zone.
    if (found.size() != 1 || found.front().rank != 0 || found.front().kind == ZoneMatchKind::CountryCode)
        return std::nullopt;
    return found.front().zone->name;
}

// The lenient reading: spelling, then file, then search, and a ZoneError when none gives a single
// zone. Unlike PlainZone it takes a partial match or a country code, provided that one zone alone
// is best.
std::string ResolveZone(std::string_view text, const ZoneCatalog& catalog, const std::string& folder,
                        const std::function<const ZoneSearch&()>& search) {
    if (const std::optional<std::string> spelled = catalog.Spelling(text)) return *spelled;
    // A file of the database the list leaves out ("posix/Europe/Berlin", "Factory").
    if (ReadNamedZone(text, folder)) return std::string(text);
    const std::u16string query = FromUtf8(text);
    // Only what could be a name: a name with a "/" that names nothing is mistyped, not searched.
    if (text.find('/') == std::string_view::npos && !FoldForSearch(query).empty()) {
        const ZoneSearch& s = search();
        const std::vector<ZoneMatch> found = s.FindBest(query);
        const std::size_t equals = found.size();
        if (equals == 1) return found.front().zone->name;
        if (equals > 1) {
            std::string message = "'" + std::string(text) + "' may mean several time zones: ";
            // Names at most 12 zones and counts the rest: 15 equals list 12 and end in "and 3
            // more".
            for (std::size_t i = 0; i < equals && i < 12; ++i) {
                if (i > 0) message += ", ";
                message += found[i].zone->name;
                // The match points into the catalog's list, as ReadingNow needs. A zone without a
                // reading is named without its offset.
                if (const std::optional<ZoneReading> r = s.ReadingNow(*found[i].zone))
                    message += " (" + offsetText(r->utcOffset) + ")";
            }
            if (equals > 12) message += ", and " + std::to_string(equals - 12) + " more";
            throw ZoneError(FromUtf8(message));
        }
    }
    // Reached when the search found nothing, or was skipped because the text has a "/" or folds to
    // nothing.
    std::string message = "Unknown time zone '" + std::string(text) + "'";
    if (const std::optional<std::string> suggestion = catalog.Suggestion(text))
        message += "; did you mean " + *suggestion + "?";
    throw ZoneError(FromUtf8(message));
}

}  // namespace quillory
