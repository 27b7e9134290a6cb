/*
 * Works out the holidays of a country or one of its divisions from holiday text linked into the
 * program. The text is split once into an index and a body. HolidayDivision::Load walks one
 * country's section and gathers the rules that apply, and HolidaysOfYear turns them into dated
 * holidays: first the rules that stand alone, then those that look at other holidays.
 * CountryDaysOff sits on top, keeping the holidays of the wanted types year by year and answering
 * for a span of days.
 */
#include "toolkit/world_holidays.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "datetime/errors.h"
#include "toolkit/serial_days.h"
#include "datetime/utf8.h"

extern "C" {
// The two symbols mark the start and the end of the text. Its length is their difference, so no
// closing zero byte is relied on.
extern const char quillory_world_holiday_data[];
extern const char quillory_world_holiday_data_end[];
}

namespace quillory {
namespace {

// Indexed by the value of HolidayType, so the order here must match the enum.
constexpr std::array<std::string_view, kHolidayTypeCount> kTypeNames = {"public", "bank", "school", "optional",
                                                                        "observance"};

// Splits `text` at `sep`, calling f(part) for each part; stops early when f returns false.
template <class F>
void forEachPart(std::string_view text, char sep, F f) {
    // An empty text still gives one empty part, and a separator at the end gives a last empty one:
    // "a," yields "a" and "". Callers for whom an empty part matters test for it.
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find(sep, from), text.size());
        if (!f(text.substr(from, to - from))) return;
        from = to + 1;
    }
}

// Empty fields are kept, so a field's position holds even when those before it are blank.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    forEachPart(line, '\t', [&](std::string_view p) {
        out.push_back(p);
        return true;
    });
    return out;
}

// Takes exactly YYYY-MM-DD. On failure `day` is left untouched, which lets readRule preset a
// default for a range end.
bool parseDay(std::string_view s, std::int32_t& day) {
    int y = 0, m = 0, d = 0;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    std::from_chars(s.data(), s.data() + 4, y);
    std::from_chars(s.data() + 5, s.data() + 7, m);
    std::from_chars(s.data() + 8, s.data() + 10, d);
    // The month is tested before DaysInMonth is asked about it. 2023-02-29 fails here, 2024-02-29
    // passes.
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > DaysInMonth(m, IsLeapYear(y))) return false;
    day = SerialDayOf(y, m, d);
    return true;
}

// Entries that are not dates are dropped and the rest kept, in the order of the text.
std::vector<std::int32_t> dayList(std::string_view s) {
    std::vector<std::int32_t> out;
    if (s.empty()) return out;
    forEachPart(s, ',', [&](std::string_view p) {
        std::int32_t d = 0;
        if (parseDay(p, d)) out.push_back(d);
        return true;
    });
    return out;
}

// Looks for a field of the form key=value and gives the first one's value. A missing key and an
// empty value both come back as an empty view.
std::string_view valueOf(const std::vector<std::string_view>& f, std::string_view key) {
    for (auto v : f)
        if (v.size() > key.size() && v.substr(0, key.size()) == key && v[key.size()] == '=') return v.substr(key.size() + 1);
    return {};
}

// Changes ASCII letters only, whatever the locale.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Fields after the "R": rule text, type, flags, ranges in force, days off, days on, names. A line
// may stop early, and what it lacks keeps its default.
WorldHolidayRule readRule(const std::vector<std::string_view>& f) {
    WorldHolidayRule r;
    r.text = f.size() > 1 ? f[1] : std::string_view();
    // A text outside the grammar leaves the form empty but the rule is still kept. HolidaysOfYear
    // then skips it and UndatedRules reports it.
    r.form = ParseWorldRule(r.text);
    if (f.size() > 2) r.type = HolidayTypeNamed(f[2]).value_or(HolidayType::Public);
    r.substitute = f.size() > 3 && f[3].find('s') != std::string_view::npos;
    if (f.size() > 4 && !f[4].empty()) {
        forEachPart(f[4], ',', [&](std::string_view range) {
            const auto dots = range.find("..");
            if (dots == std::string_view::npos) return true;
            // Either end may be left open: "2007-01-01.." runs from that day to the last serial
            // day, "..2006-12-31" from the first serial day up to that one.
            std::int32_t from = kFirstSerialDay, to = kLastSerialDay;
            if (dots > 0) parseDay(range.substr(0, dots), from);
            if (dots + 2 < range.size()) parseDay(range.substr(dots + 2), to);
            r.inForce.emplace_back(from, to);
            return true;
        });
    }
    if (f.size() > 5) r.off = dayList(f[5]);
    if (f.size() > 6) r.on = dayList(f[6]);
    if (f.size() > 7) r.names = f[7];
    if (r.form) r.lengthDays = WorldRuleLengthDays(*r.form);
    return r;
}

struct IndexEntry {
    std::string_view code;
    std::size_t offset, length;
};

struct Data {
    std::string_view all, body, substitutes;
    std::vector<IndexEntry> index;
};

// Built at the first call and shared from then on. The views in it point into the linked text,
// which lasts as long as the program.
const Data& data() {
    static const Data d = [] {
        Data out;
        out.all = std::string_view(quillory_world_holiday_data,
                                   static_cast<std::size_t>(quillory_world_holiday_data_end - quillory_world_holiday_data));
        std::size_t at = 0;
        while (at < out.all.size()) {
            const std::size_t end = std::min(out.all.find('\n', at), out.all.size());
            const std::string_view line = out.all.substr(at, end - at);
            at = end + 1;
            // The line "---" ends the header. Offsets in the index count from the line after it.
            if (line == "---") break;
            const auto f = fields(line);
            if (f.size() >= 2 && f[0] == "S") out.substitutes = f[1];
            if (f.size() >= 4 && f[0] == "I") {
                IndexEntry e{f[1], 0, 0};
                std::from_chars(f[2].data(), f[2].data() + f[2].size(), e.offset);
                std::from_chars(f[3].data(), f[3].data() + f[3].size(), e.length);
                out.index.push_back(e);
            }
        }
        // After a last line without a line break `at` is one past the end, where substr would
        // throw, hence the min.
        out.body = out.all.substr(std::min(at, out.all.size()));
        return out;
    }();
    return d;
}

// An entry that reaches past the body counts as absent, so Load can cut out the section without
// checking again.
const IndexEntry* findCountry(std::string_view code) {
    const auto& d = data();
    for (const auto& e : d.index)
        if (e.code == code && e.offset + e.length <= d.body.size()) return &e;
    return nullptr;
}

// The pieces of a names field: lang:name.
template <class F>
void forEachName(std::string_view names, F f) {
    forEachPart(names, '|', [&](std::string_view p) {
        // The split is at the first colon, so a name may hold colons itself. Pieces without one
        // are skipped.
        const auto colon = p.find(':');
        if (colon == std::string_view::npos) return true;
        return f(p.substr(0, colon), p.substr(colon + 1));
    });
}

std::string_view nameIn(std::string_view names, std::string_view lang) {
    std::string_view found;
    forEachName(names, [&](std::string_view l, std::string_view n) {
        if (l != lang) return true;
        found = n;
        return false;
    });
    return found;
}

// The language picked and its name.
std::pair<std::string_view, std::string_view> pick(std::string_view names, std::span<const std::string_view> a,
                                                   std::span<const std::string_view> b) {
    // Languages of `a` come first in their order, then those of `b`, then English, then the first
    // name listed. With "de:Neujahr|en:New Year" and only "fr" asked for, the result is the
    // English name. With no names at all both views are empty.
    for (auto list : {a, b})
        for (auto lang : list)
            if (auto n = nameIn(names, lang); !n.empty()) return {lang, n};
    if (auto n = nameIn(names, "en"); !n.empty()) return {"en", n};
    std::pair<std::string_view, std::string_view> first;
    forEachName(names, [&](std::string_view l, std::string_view n) {
        first = {l, n};
        return false;
    });
    return first;
}

}  // namespace

std::string_view WorldHolidayData() { return data().all; }

std::string_view HolidayTypeName(HolidayType type) { return kTypeNames[static_cast<int>(type)]; }

std::optional<HolidayType> HolidayTypeNamed(std::string_view name) {
    for (int i = 0; i < kHolidayTypeCount; ++i)
        if (kTypeNames[i] == name) return static_cast<HolidayType>(i);
    return std::nullopt;
}

std::string_view PickName(std::string_view names, std::span<const std::string_view> languages) {
    // "xx" stands in for a division's languages here, so a name under it is preferred to the
    // English one when no language asked for matches.
    static constexpr std::string_view kOwn[] = {"xx"};
    return pick(names, languages, kOwn).second;
}

std::vector<HolidayCountryEntry> HolidayCountries() {
    std::vector<HolidayCountryEntry> out;
    const auto& d = data();
    for (const auto& e : d.index) {
        if (e.offset + e.length > d.body.size()) continue;
        const std::string_view section = d.body.substr(e.offset, e.length);
        // The section's first line carries the country's names in its fourth field. The field is
        // passed on whole, for PickName to choose from.
        const auto f = fields(section.substr(0, section.find('\n')));
        out.push_back({e.code, f.size() > 3 ? f[3] : std::string_view()});
    }
    return out;
}

// Reads the section from top to bottom, so order matters: a division's lines change what the lines
// before them built up. A country code needs no "D" line of its own, while a division code without
// one gives nothing.
std::optional<HolidayDivision> HolidayDivision::Load(std::string_view code) {
    const std::string wanted = upper(code);
    const std::string country = wanted.substr(0, wanted.find('-'));
    const IndexEntry* entry = findCountry(country);
    if (!entry) return std::nullopt;
    const std::string_view section = data().body.substr(entry->offset, entry->length);

    HolidayDivision out;
    out.code_ = wanted;
    out.substituteNames_ = data().substitutes;
    bool applying = true;  // the lines of the country and of the divisions on the way to `wanted`
    bool found = wanted == country;
    std::size_t at = 0;
    while (at < section.size()) {
        const std::size_t end = std::min(section.find('\n', at), section.size());
        const std::string_view line = section.substr(at, end - at);
        at = end + 1;
        const auto f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "C" && f.size() >= 4) {
            out.names_ = out.countryNames_ = f[3];
            forEachPart(valueOf(f, "langs"), ',', [&](std::string_view l) {
                if (!l.empty()) out.languages_.push_back(l);
                return true;
            });
            // Starts with all seven days working and clears bit n-1 for weekend day n: "6,7"
            // leaves 0x1F. Without a weekend value the single empty part reads as 0 and clears
            // nothing.
            unsigned bits = 0x7F;
            forEachPart(valueOf(f, "weekend"), ',', [&](std::string_view w) {
                int n = 0;
                std::from_chars(w.data(), w.data() + w.size(), n);
                if (n >= 1 && n <= 7) bits &= ~(1u << (n - 1));
                return true;
            });
            out.week_ = WorkingWeek::FromBits(bits);
        } else if (f[0] == "D" && f.size() >= 4) {
            const std::string sub(f[1]);
            // Divisions are listed whether or not they apply. The last member is the depth, the
            // number of hyphens: 1 for a code like "DE-BY".
            out.subdivisions_.push_back({sub, f[3], static_cast<int>(std::count(sub.begin(), sub.end(), '-'))});
            // A division applies if it is the one wanted or lies above it. The hyphen test keeps
            // "DE-B" from matching "DE-BY". The result holds for the lines up to the next "D"
            // line.
            applying = wanted == sub || (wanted.size() > sub.size() && wanted.compare(0, sub.size(), sub) == 0 &&
                                         wanted[sub.size()] == '-');
            if (applying) {
                out.names_ = f[3];
                if (wanted == sub) found = true;
                // A division's own languages replace the inherited ones; without a langs value
                // those stay.
                if (auto langs = valueOf(f, "langs"); !langs.empty()) {
                    out.languages_.clear();
                    forEachPart(langs, ',', [&](std::string_view l) {
                        if (!l.empty()) out.languages_.push_back(l);
                        return true;
                    });
                }
            }
        } else if (applying && f[0] == "R" && f.size() >= 2) {
            auto rule = readRule(f);
            // Rules are identified by their text. A division's rule with the same text takes the
            // place of the earlier one and keeps its position, which decides the order of holidays
            // on one day.
            auto same = std::find_if(out.rules_.begin(), out.rules_.end(),
                                     [&](const WorldHolidayRule& r) { return r.text == rule.text; });
            if (same != out.rules_.end()) {
                *same = std::move(rule);
            } else {
                out.rules_.push_back(std::move(rule));
            }
        } else if (applying && f[0] == "X" && f.size() >= 2) {
            // Removes a rule gathered so far; a later "R" line with the same text would add it
            // again.
            std::erase_if(out.rules_, [&](const WorldHolidayRule& r) { return r.text == f[1]; });
        }
    }
    if (!found) return std::nullopt;
    return out;
}

std::vector<std::string_view> HolidayDivision::UndatedRules() const {
    std::vector<std::string_view> out;
    std::vector<WorldRuleDay> days;
    // The year 2000 is just a probe: what counts is whether the form can be dated, not which days
    // come out.
    for (const auto& r : rules_)
        if (!r.form || !WorldRuleDaysOf(*r.form, 2000, nullptr, days)) out.push_back(r.text);
    return out;
}

std::vector<WorldHoliday> HolidayDivision::HolidaysOfYear(int year, ZoneOffsetAt zoneOffset) const {
    std::vector<WorldHoliday> out;
    if (year < kFirstYear || year > kLastYear) return out;
    const std::int32_t first = YearStartDay(year), last = YearStartDay(year + 1) - 1;
    static thread_local std::vector<WorldRuleDay> days;
    auto inForce = [](const WorldHolidayRule& r, std::int32_t d) {
        // A day listed as off is out even when a range covers it. A rule without ranges is in
        // force on the other days.
        if (std::find(r.off.begin(), r.off.end(), d) != r.off.end()) return false;
        if (r.inForce.empty()) return true;
        for (const auto& [from, to] : r.inForce)
            if (d >= from && d <= to) return true;
        return false;
    };
    auto add = [&](const WorldHolidayRule& r, std::size_t i, std::int32_t d, bool moved) {
        // The rule is stored as its position in rules_, by which NameUtf8 finds the names again. A
        // moved day counts as a substitute only if the rule carries the flag.
        out.push_back({d, static_cast<std::int16_t>(r.lengthDays), r.type, moved && r.substitute,
                       static_cast<std::uint16_t>(i)});
    };
    auto later = [](const WorldRuleForm& f) { return f.bridgeMonth[0] != 0 || f.moveIfTaken; };
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const auto& r = rules_[i];
        if (!r.form || later(*r.form)) continue;
        // A rule this build cannot date gives none of its moved days either.
        if (!WorldRuleDaysOf(*r.form, year, zoneOffset, days)) continue;
        // Days listed as on skip the inForce test, so they count even outside the rule's ranges,
        // and as days that were not moved.
        for (std::int32_t d : r.on)
            if (d >= first && d <= last) add(r, i, d, false);
        for (const auto& d : days)
            if (inForce(r, d.day)) add(r, i, d.day, d.moved);
    }
    // The rules that look at the other holidays come after them.
    const std::size_t settled = out.size();
    // A holiday covers its whole length: one of 3 days from day 100 holds 100 to 102. A negative
    // type accepts any type.
    auto holds = [&](std::int32_t d, std::int8_t type) {
        for (std::size_t k = 0; k < settled; ++k)
            if (out[k].day <= d && d < out[k].day + out[k].days && (type < 0 || static_cast<int>(out[k].type) == type))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const auto& r = rules_[i];
        if (!r.form || !later(*r.form)) continue;
        const auto& f = *r.form;
        WorldRuleDaysOf(f, year, zoneOffset, days);
        for (const auto& rd : days) {
            std::int32_t d = rd.day;
            if (f.bridgeMonth[0] != 0) {
                const int y = YearOfSerialDay(d);
                bool all = true;
                for (int k = 0; k < 2 && f.bridgeMonth[k] != 0; ++k) {
                    const int m = f.bridgeMonth[k], dd = f.bridgeDay[k];
                    // Each named date must be a holiday. 29 February in a common year fails the
                    // length test first, so SerialDayOf is not asked for a day that does not
                    // exist.
                    if (dd > DaysInMonth(m, IsLeapYear(y)) || !holds(SerialDayOf(y, m, dd), f.bridgeType)) all = false;
                }
                if (!all) continue;
            }
            // The step is 1 to 7 days, so the day moves on at each turn until it is free. Towards
            // Monday (1), a Sunday (7) gives (1-7+6)%7+1 = 1, and a Monday gives 6%7+1 = 7.
            if (f.moveIfTaken) {
                while (holds(d, f.takenType)) d += (f.takenWeekday - IsoWeekdayOf(d) + 6) % 7 + 1;
                // A day pushed past 31 December no longer belongs to this year's list.
                if (d > last) continue;
            }
            if (inForce(r, d)) add(r, i, d, rd.moved);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const WorldHoliday& a, const WorldHoliday& b) {
        return a.day != b.day ? a.day < b.day : a.rule < b.rule;
    });
    // Two rules that give one holiday the same day (a rule and its "and if" twin, a state's rule
    // beside the country's) give it once, of the weightier type: public, bank, school, optional,
    // observance.
    auto same = [&](const WorldHoliday& a, const WorldHoliday& b) {
        return a.day == b.day && a.substitute == b.substitute && rules_[a.rule].names == rules_[b.rule].names;
    };
    for (std::size_t i = 1; i < out.size();) {
        bool twin = false;
        // Goes back over the entries of the same day only, which the sort has put side by side.
        for (std::size_t k = i; k-- > 0 && out[k].day == out[i].day;) {
            if (!same(out[k], out[i])) continue;
            twin = true;
            // The earlier entry stays, with its rule, and takes over type and length together if
            // the other's type has the lower enum value. A bank holiday of rule 3 and its public
            // twin of rule 7 become one public holiday of rule 3.
            if (out[i].type < out[k].type) out[k].type = out[i].type, out[k].days = out[i].days;
            break;
        }
        if (twin) {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Moves on only when nothing was erased, since an erase brings the next entry to
            // position i.
            ++i;
        }
    }
    return out;
}

std::string HolidayDivision::NameUtf8(const WorldHoliday& holiday, std::span<const std::string_view> languages) const {
    // The holiday must come from this same division, as its rule number means nothing in another.
    if (holiday.rule >= rules_.size()) return {};
    const auto [lang, name] = pick(rules_[holiday.rule].names, languages, languages_);
    std::string out(name);
    // The mark is in the languages asked for or the division's, whichever language the name is
    // in; a name in the division's own words only takes none.
    if (holiday.substitute && lang != "xx") {
        const auto mark = pick(substituteNames_, languages, languages_).second;
        if (!mark.empty()) {
            out += " (";
            out += mark;
            out += ')';
        }
    }
    return out;
}

CountryDaysOff::CountryDaysOff(HolidayDivision division, HolidayTypes daysOff, std::vector<std::string> languages)
    : division_(std::move(division)), daysOff_(daysOff), languages_(std::move(languages)) {}

const CountryDaysOff::Year& CountryDaysOff::year(int y) const {
    // Filled when a year is first asked for. The flag is needed because a year without matching
    // holidays has empty lists too.
    Year& out = years_[y];
    if (!out.evaluated) {
        out.evaluated = true;
        for (const WorldHoliday& h : division_.HolidaysOfYear(y)) {
            if (!(daysOff_ & TypeBit(h.type))) continue;
            out.holidays.push_back(h);
            // Spreads a holiday over its days, which may run into the next year: 3 days from 30
            // December put 1 January in this year's list. Sorting and unique then leave each day
            // once.
            for (int i = 0; i < h.days && h.day + i <= kLastSerialDay; ++i) out.days.push_back(h.day + i);
        }
        std::sort(out.days.begin(), out.days.end());
        out.days.erase(std::unique(out.days.begin(), out.days.end()), out.days.end());
    }
    return out;
}

std::vector<std::int32_t> CountryDaysOff::DaysOff(std::int32_t first, std::int32_t last) const {
    std::vector<std::int32_t> out;
    first = std::max(first, kFirstSerialDay);
    last = std::min(last, kLastSerialDay);
    if (last < first) return out;
    // A holiday of several days that starts late in the year before reaches into the first.
    const int from = std::max(kFirstYear, YearOfSerialDay(first) - 1), to = YearOfSerialDay(last);
    for (int year = from; year <= to; ++year) {
        const auto& days = this->year(year).days;
        // Both lists are sorted, so comparing the first new day with the last one held shows
        // whether they interleave. The merge restores the order that the final unique needs to
        // find days given by two years.
        const bool overlaps = !out.empty() && !days.empty() && days.front() <= out.back();
        const auto start = out.size();
        for (std::int32_t d : days)
            if (d >= first && d <= last) out.push_back(d);
        if (overlaps) std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    }
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<DatedHoliday> CountryDaysOff::HolidaysOff(std::int32_t first, std::int32_t last) const {
    std::vector<DatedHoliday> out;
    first = std::max(first, kFirstSerialDay);
    last = std::min(last, kLastSerialDay);
    if (last < first) return out;
    const std::vector<std::string_view> langs(languages_.begin(), languages_.end());
    for (int year = std::max(kFirstYear, YearOfSerialDay(first) - 1); year <= YearOfSerialDay(last); ++year) {
        for (const WorldHoliday& h : this->year(year).holidays) {
            // Skips holidays that end before the span or start after it; one that overlaps it is
            // cut to the span below, with an entry for each day under the same name.
            if (h.day > last || h.day + h.days - 1 < first) continue;
            const std::u16string name = division_.NameOf(h, langs);
            for (int i = 0; i < h.days; ++i)
                if (h.day + i >= first && h.day + i <= last) out.push_back({static_cast<DateTime>(h.day + i), name});
        }
    }
    // Different holidays on one date all stay, in the order they were added.
    std::stable_sort(out.begin(), out.end(), [](const DatedHoliday& a, const DatedHoliday& b) { return a.date < b.date; });
    return out;
}

std::u16string HolidayDivision::NameOf(const WorldHoliday& holiday, std::span<const std::string_view> languages) const {
    return FromUtf8(NameUtf8(holiday, languages));
}

}  // namespace quillory
