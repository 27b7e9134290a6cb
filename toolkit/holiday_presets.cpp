#include "toolkit/holiday_presets.h"

#include <array>

namespace quillory {
namespace {

constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr Observance kFridayOrMonday = Observance::FridayOrMonday;
constexpr Observance kNextWorkingDay = Observance::NextWorkingDay;

// Federal holidays (5 U.S.C. 6103): a holiday on a Saturday is observed on the Friday before, one
// on a Sunday on the Monday after. Days closed by executive order (Christmas Eve in some years,
// national days of mourning) and Inauguration Day (Washington, D.C., only) are not holidays of
// the whole country and are left out.
constexpr std::array kUnitedStates = {
    PresetRule{u"New Year's Day", DayRule::Fixed(1, 1, kFridayOrMonday)},
    PresetRule{u"Birthday of Martin Luther King, Jr.", DayRule::Nth(3, kMonday, 1).From(1986)},
    PresetRule{u"Washington's Birthday", DayRule::Nth(3, kMonday, 2)},
    PresetRule{u"Memorial Day", DayRule::Last(kMonday, 5)},
    PresetRule{u"Juneteenth National Independence Day", DayRule::Fixed(6, 19, kFridayOrMonday).From(2021)},
    PresetRule{u"Independence Day", DayRule::Fixed(7, 4, kFridayOrMonday)},
    PresetRule{u"Labor Day", DayRule::Nth(1, kMonday, 9)},
    PresetRule{u"Columbus Day", DayRule::Nth(2, kMonday, 10)},
    PresetRule{u"Veterans Day", DayRule::Fixed(11, 11, kFridayOrMonday)},
    PresetRule{u"Thanksgiving Day", DayRule::Nth(4, kThursday, 11)},
    PresetRule{u"Christmas Day", DayRule::Fixed(12, 25, kFridayOrMonday)},
};

// Bank holidays of England and Wales: on a weekend a substitute day follows on the next working
// day (Christmas on a Saturday: Monday 27; Boxing Day on the Sunday: Tuesday 28). New Year's Day
// became one in 1974 and the early May holiday in 1978; the late May and August Mondays replaced
// Whit Monday and the first Monday of August in 1971, which are not kept here.
constexpr std::array kEnglandAndWales = {
    PresetRule{u"New Year's Day", DayRule::Fixed(1, 1, kNextWorkingDay).From(1974)},
    PresetRule{u"Good Friday", DayRule::Easter(-2)},
    PresetRule{u"Easter Monday", DayRule::Easter(1)},
    PresetRule{u"Early May bank holiday", DayRule::Nth(1, kMonday, 5).From(1978)},
    PresetRule{u"Spring bank holiday", DayRule::Last(kMonday, 5)},
    PresetRule{u"Summer bank holiday", DayRule::Last(kMonday, 8)},
    PresetRule{u"Christmas Day", DayRule::Fixed(12, 25, kNextWorkingDay)},
    PresetRule{u"Boxing Day", DayRule::Fixed(12, 26, kNextWorkingDay)},
    PresetRule{u"Millennium Day", DayRule::Single(1999, 12, 31)},
    PresetRule{u"Golden Jubilee of Queen Elizabeth II", DayRule::Single(2002, 6, 3)},
    PresetRule{u"Wedding of Prince William and Catherine Middleton", DayRule::Single(2011, 4, 29)},
    PresetRule{u"Diamond Jubilee of Queen Elizabeth II", DayRule::Single(2012, 6, 5)},
    PresetRule{u"Platinum Jubilee of Queen Elizabeth II", DayRule::Single(2022, 6, 3)},
    PresetRule{u"State Funeral of Queen Elizabeth II", DayRule::Single(2022, 9, 19)},
    PresetRule{u"Coronation of King Charles III", DayRule::Single(2023, 5, 8)},
};

constexpr std::array kEnglandAndWalesMoves = {
    PresetMove{1995, u"Early May bank holiday", 5, 1, 5, 8, u"50th anniversary of VE Day"},
    PresetMove{2002, u"Spring bank holiday", 5, 27, 6, 4, u"Golden Jubilee"},
    PresetMove{2012, u"Spring bank holiday", 5, 28, 6, 4, u"Diamond Jubilee"},
    PresetMove{2020, u"Early May bank holiday", 5, 4, 5, 8, u"75th anniversary of VE Day"},
    PresetMove{2022, u"Spring bank holiday", 5, 30, 6, 2, u"Platinum Jubilee"},
};

// Public holidays of every German state (the states add their own). Reformation Day was one in
// every state for its 500th anniversary only.
constexpr std::array kGermany = {
    PresetRule{u"Neujahr", DayRule::Fixed(1, 1)},
    PresetRule{u"Karfreitag", DayRule::Easter(-2)},
    PresetRule{u"Ostermontag", DayRule::Easter(1)},
    PresetRule{u"Tag der Arbeit", DayRule::Fixed(5, 1)},
    PresetRule{u"Christi Himmelfahrt", DayRule::Easter(39)},
    PresetRule{u"Pfingstmontag", DayRule::Easter(50)},
    PresetRule{u"Tag der Deutschen Einheit", DayRule::Fixed(10, 3).From(1990)},
    PresetRule{u"Reformationstag", DayRule::Single(2017, 10, 31)},
    PresetRule{u"1. Weihnachtstag", DayRule::Fixed(12, 25)},
    PresetRule{u"2. Weihnachtstag", DayRule::Fixed(12, 26)},
};

// Jours fériés of metropolitan France (Alsace and Moselle add Good Friday and 26 December).
// Whit Monday stays a public holiday, though since 2005 many work it as the "journée de
// solidarité".
constexpr std::array kFrance = {
    PresetRule{u"Jour de l'an", DayRule::Fixed(1, 1)},
    PresetRule{u"Lundi de Pâques", DayRule::Easter(1)},
    PresetRule{u"Fête du Travail", DayRule::Fixed(5, 1)},
    PresetRule{u"Victoire 1945", DayRule::Fixed(5, 8)},
    PresetRule{u"Ascension", DayRule::Easter(39)},
    PresetRule{u"Lundi de Pentecôte", DayRule::Easter(50)},
    PresetRule{u"Fête nationale", DayRule::Fixed(7, 14)},
    PresetRule{u"Assomption", DayRule::Fixed(8, 15)},
    PresetRule{u"Toussaint", DayRule::Fixed(11, 1)},
    PresetRule{u"Armistice 1918", DayRule::Fixed(11, 11)},
    PresetRule{u"Noël", DayRule::Fixed(12, 25)},
};

constexpr std::array kPresets = {
    HolidayPreset{u"us", u"United States federal holidays", kUnitedStates, {}},
    HolidayPreset{u"england-wales", u"England and Wales bank holidays", kEnglandAndWales, kEnglandAndWalesMoves},
    HolidayPreset{u"germany", u"Germany, national public holidays", kGermany, {}},
    HolidayPreset{u"france", u"France, public holidays", kFrance, {}},
};

}  // namespace

std::span<const HolidayPreset> HolidayPresets() { return kPresets; }

const HolidayPreset* FindHolidayPreset(std::u16string_view key) {
    for (const HolidayPreset& preset : kPresets)
        if (preset.key == key) return &preset;
    return nullptr;
}

HolidaySet HolidaySetOf(const HolidayPreset& preset) {
    HolidaySet set;
    for (const PresetRule& rule : preset.rules) set.push_back({std::u16string(rule.name), rule.day});
    return set;
}

}  // namespace quillory
