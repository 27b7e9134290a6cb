/*
 * Turns the country, type and language options into a loaded holiday division with a mask of types
 * and a list of languages, and expands that into single-date rules. CountryHolidaysFrom validates
 * the options and must come first, since CountryHolidaySet works from its result. The set is built
 * year by year, keeping the holidays whose type is in the mask. The countries subcommand stands
 * apart: it filters codes and names by a search text and prints them as text, CSV or JSON.
 */
#include "cli/country_holidays.h"

#include <algorithm>

#include "cli/invocation.h"
#include "cli/output.h"
#include "cli/plain_text.h"
#include "cli/subcommands.h"
#include "datetime/errors.h"
#include "toolkit/serial_days.h"
#include "views/fact_sheet.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

// Only ASCII letters change; the bytes of other UTF-8 characters pass through, so the text stays
// valid but "É" and "é" remain different in a search.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A name fit for a rule: no blanks around it, not empty, not too long.
std::u16string ruleName(std::u16string name, std::string_view fallback) {
    while (!name.empty() && (name.front() == u' ' || name.front() < 0x20)) name.erase(name.begin());
    while (!name.empty() && (name.back() == u' ' || name.back() < 0x20)) name.pop_back();
    // Line breaks, tabs and other control characters inside the name become blanks, so that a
    // rule's name stays on one line.
    for (char16_t& c : name)
        if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) c = u' ';
    if (name.size() > 200) name.resize(200);
    // A name that was nothing but blanks is empty by now and gives way to the fallback.
    return name.empty() ? FromUtf8(fallback) : name;
}

std::string pickedName(std::string_view names, const std::vector<std::string_view>& langs) {
    return std::string(PickName(names, langs));
}

}  // namespace

// The views point into languages, so they hold only while this object lives and its list is
// unchanged.
std::vector<std::string_view> CountryHolidays::languageViews() const {
    return std::vector<std::string_view>(languages.begin(), languages.end());
}

services::LocaleFacts LocaleOfOption(const Arguments& parser) {
    return parser.isSet("locale") ? services::LocaleFactsNamed(parser.value("locale")) : services::SystemLocaleFacts();
}

std::optional<CountryHolidays> CountryHolidaysFrom(const Arguments& parser) {
    if (!parser.isSet("country")) {
        // Without a country there is nothing for the types to select, so the option is refused
        // instead of being ignored.
        if (parser.isSet("types")) throw UsageError("--types goes with --country");
        return std::nullopt;
    }
    const std::string code = parser.value("country");
    auto division = HolidayDivision::Load(code);
    if (!division) throw UsageError("unknown country or subdivision '" + code + "' (quillory countries lists them)");
    CountryHolidays out{std::move(*division), kPublicHolidays, {}};
    if (parser.isSet("types")) {
        // A given list replaces the default instead of adding to it: "bank" alone leaves public
        // holidays out, "public,bank" sets both bits.
        out.daysOff = 0;
        for (const std::string& t : Split(parser.value("types"), ',', true)) {
            const auto type = HolidayTypeNamed(lower(Trimmed(t)));
            if (!type) {
                throw UsageError("unknown holiday type '" + t +
                                 "': use public, bank, school, optional or observance");
            }
            // The bits are OR-ed, so naming a type twice changes nothing.
            out.daysOff = static_cast<HolidayTypes>(out.daysOff | TypeBit(*type));
        }
    }
    out.languages = LocaleLanguages(parser);
    return out;
}

// The order is the order of preference, --lang first. The list can be empty, as a locale language
// of "c" adds nothing.
std::vector<std::string> LocaleLanguages(const Arguments& parser) {
    std::vector<std::string> languages;
    if (parser.isSet("lang")) languages.push_back(lower(parser.value("lang")));
    const std::string localeLanguage = lower(LocaleOfOption(parser).languageCode);
    if (!localeLanguage.empty() && localeLanguage != "c") {
        // the data writes Japanese as "jp"
        languages.push_back(localeLanguage == "ja" ? "jp" : localeLanguage);
    }
    return languages;
}

HolidaySet CountryHolidaySet(const CountryHolidays& country, int firstYear, int lastYear) {
    HolidaySet set;
    const auto langs = country.languageViews();
    // Years are clamped to the supported range; a span wholly outside it runs no iteration and
    // gives an empty set.
    for (int year = std::max(kFirstYear, firstYear); year <= std::min(kLastYear, lastYear); ++year) {
        for (const WorldHoliday& h : country.division.HolidaysOfYear(year)) {
            if (!(country.daysOff & TypeBit(h.type))) continue;
            // The rule's own text serves as the name when no usable one is found.
            const std::u16string name = ruleName(country.division.NameOf(h, langs), country.division.rules()[h.rule].text);
            // A holiday of 2 days beginning on 31 December also adds 1 January, even when that
            // lies past lastYear.
            for (int i = 0; i < h.days; ++i) {
                const std::int32_t day = h.day + i;
                // The days ascend, so once one is past the last serial day the rest of this
                // holiday is too.
                if (day > kLastSerialDay) break;
                const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
                set.push_back({name, DayRule::Single(p.year, p.month, p.day)});
            }
        }
    }
    return set;
}

// quillory countries [SEARCH] [--regions CODE]
int RunCountries(const Invocation& run) {
    if (run.arguments.size() > 1) throw UsageError("countries takes at most one search text");
    std::vector<std::string> langs;
    if (run.parser.isSet("lang")) langs.push_back(lower(run.parser.value("lang")));
    const std::string localeLanguage = lower(LocaleOfOption(run.parser).languageCode);
    if (!localeLanguage.empty() && localeLanguage != "c") langs.push_back(localeLanguage == "ja" ? "jp" : localeLanguage);
    // These views point into langs, which must not change from here on.
    const std::vector<std::string_view> views(langs.begin(), langs.end());
    const std::string search = run.arguments.empty() ? std::string() : lower(run.arguments[0]);
    // The search runs over the whole names text, not just the name picked for display, so a row
    // may match by a name it does not show.
    auto matches = [&](std::string_view code, std::string_view names) {
        return search.empty() || lower(std::string(code)).find(search) != std::string::npos ||
               lower(std::string(names)).find(search) != std::string::npos;
    };
    // The row owns its strings because division, which supplies the subdivisions, is gone before
    // the output is built.
    struct Row {
        std::string code, name;
    };
    std::vector<Row> rows;
    if (run.parser.isSet("regions")) {
        const std::string code = run.parser.value("regions");
        const auto division = HolidayDivision::Load(code);
        if (!division) throw UsageError("unknown country '" + code + "' (quillory countries lists them)");
        for (const auto& sub : division->subdivisions())
            if (matches(sub.code, sub.names)) rows.push_back({sub.code, pickedName(sub.names, views)});
    } else {
        for (const auto& c : HolidayCountries())
            if (matches(c.code, c.names)) rows.push_back({std::string(c.code), pickedName(c.names, views)});
    }
    std::string out;
    switch (run.form) {
        case OutputForm::Text:
            // Codes are padded to 10 columns: "DE" gets 8 blanks. A code of 10 or more gets one,
            // and the test keeps the unsigned subtraction from wrapping.
            for (const Row& r : rows) out += r.code + std::string(r.code.size() < 10 ? 10 - r.code.size() : 1, ' ') + r.name + '\n';
            break;
        case OutputForm::Csv:
            out += "code,name\r\n";
            for (const Row& r : rows) {
                out += r.code + ',';
                views::AppendCsvCell(out, r.name);
                out += "\r\n";
            }
            break;
        case OutputForm::Json:
            out += "[";
            for (std::size_t i = 0; i < rows.size(); ++i) {
                out += i == 0 ? "\n  {\"code\": " : ",\n  {\"code\": ";
                views::AppendJsonString(out, rows[i].code);
                out += ", \"name\": ";
                views::AppendJsonString(out, rows[i].name);
                out += "}";
            }
            out += rows.empty() ? "]\n" : "\n]\n";
            break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with --from and --to");
    }
    // Reached with no matches too: the status is still 0, with empty text, a lone CSV header or
    // "[]".
    WriteOut(out);
    return 0;
}

}  // namespace quillory::cli
