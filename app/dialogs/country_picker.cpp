/*
 * Builds one flat list of countries and their subdivisions and searches it. Each entry carries a
 * folded string of its code and names, made once, and a query is folded the same way, so a plain
 * substring test ignores case and accents. Results are pointers into that list, which stays
 * unchanged after its first use.
 */
#include "app/dialogs/country_picker.h"

#include <string>
#include <string_view>

#include "app/handlers/country_holidays.h"
#include "toolkit/world_holidays.h"

namespace quillory::app {
namespace {

// Lower case without accents: "Bayern" and "bayern", "Québec" and "quebec" alike.
QString Folded(const QString& text) {
    // Decomposition splits "é" into "e" and a combining mark; the loop then drops the mark.
    const QString split = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(split.size());
    for (const QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    return folded;
}

// Every name of "de:Deutschland|en:Germany", for searching.
QString AllNames(std::string_view names) {
    QString all;
    // The example above gives "Deutschland\nGermany\n"; the line breaks keep the end of one name
    // from running into the next. After the last name `at` is size + 1, which ends the loop.
    for (std::size_t at = 0; at <= names.size();) {
        std::size_t end = names.find('|', at);
        if (end == std::string_view::npos) end = names.size();
        const std::string_view entry = names.substr(at, end - at);
        const std::size_t colon = entry.find(':');
        all += QString::fromUtf8(entry.substr(colon == std::string_view::npos ? 0 : colon + 1)) + u'\n';
        at = end + 1;
    }
    return all;
}

CountryPick Pick(const std::string& code, std::string_view names, int level,
                 const std::vector<std::string_view>& languages) {
    const QString qcode = QString::fromStdString(code);
    return {qcode, QString::fromUtf8(PickName(names, languages)), level, Folded(qcode + u'\n' + AllNames(names))};
}

}  // namespace

const std::vector<CountryPick>& CountryPicks() {
    static const std::vector<CountryPick> picks = [] {
        const std::vector<std::string> owned = NameLanguages();
        // These views point into `owned`, which has to stay alive while the list is built.
        const std::vector<std::string_view> languages(owned.begin(), owned.end());
        std::vector<CountryPick> out;
        for (const HolidayCountryEntry& country : HolidayCountries()) {
            out.push_back(Pick(std::string(country.code), country.names, 0, languages));
            const auto division = HolidayDivision::Load(country.code);
            // A country whose division does not load keeps its own entry, just without
            // subdivisions.
            if (!division) continue;
            for (const HolidayDivisionEntry& sub : division->subdivisions())
                out.push_back(Pick(sub.code, sub.names, sub.level, languages));
        }
        return out;
    }();
    return picks;
}

std::vector<const CountryPick*> FindCountries(const QString& text) {
    const QString wanted = Folded(text.trimmed());
    std::vector<const CountryPick*> found;
    for (const CountryPick& pick : CountryPicks()) {
        if (!pick.searched.contains(wanted)) continue;
        // "de" is also contained in "de-by" and in many names, so the exact code moves to the
        // front.
        if (!wanted.isEmpty() && Folded(pick.code) == wanted) {
            found.insert(found.begin(), &pick);
        } else {
            found.push_back(&pick);
        }
    }
    return found;
}

const CountryPick* CountryPickOf(const QString& code) {
    for (const CountryPick& pick : CountryPicks())
        if (pick.code.compare(code, Qt::CaseInsensitive) == 0) return &pick;
    return nullptr;
}

QString PickText(const CountryPick& pick) {
    // Level 1 indents by 4 blanks, level 2 by 8. The two-argument arg() fills both places in one
    // pass, so a "%" in a name is left alone.
    return QString(pick.level * 4, u' ') + QStringLiteral("%1 (%2)").arg(pick.name, pick.code);
}

}  // namespace quillory::app
