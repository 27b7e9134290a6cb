#pragma once
// The countries and subdivisions whose holidays the data holds, as the "Holidays..." dialog's
// picker lists and searches them: by code (DE, DE-BY, any case) or by any of their names in the
// data's languages (the user's, English, the country's own), accents and case aside.

#include <QString>

#include <vector>

namespace quillory::app {

struct CountryPick {
    QString code;      // "DE-BY"
    QString name;      // in the user's language where the data has it, else English, else its own
    int level;         // 0 for a country, 1 for a subdivision, 2 for one below that
    QString searched;  // the code and every name, folded for searching
};

// Every country, each followed by its subdivisions, in the data's order. Made on first use (it
// reads every country once), then kept.
const std::vector<CountryPick>& CountryPicks();

// Those the text finds: an entry whose code is the text first, then the others in the data's
// order. An empty text finds every entry.
std::vector<const CountryPick*> FindCountries(const QString& text);

// The entry of a code (any case), or nullptr.
const CountryPick* CountryPickOf(const QString& code);

// What an entry shows: "Bavaria (DE-BY)", subdivisions indented.
QString PickText(const CountryPick& pick);

}  // namespace quillory::app
