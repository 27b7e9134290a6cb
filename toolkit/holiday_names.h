#pragma once
// Holidays by their names, for the date reader ("christmas", "thanksgiving 2027", "orthodox
// easter", "Weihnachten", the chosen country's own names): which name starts a text, and the days
// of that holiday in a year.
//
// Model: three kinds of name, looked at in this order when two are as long:
//   the country's (a division's rules, toolkit/world_holidays.h): every name of each rule, in
//     every language the data has; its days are those of the rule, substitutes left out;
//   the rules' (a holiday set and its week, toolkit/holiday_rules.h): each rule's name; its days
//     are those it is observed on;
//   a fixed set of widely known ones, written in English here and in the locale's language as the
//     data names them (Christmas, Easter Monday, Eid al-Fitr, Rosh Hashanah, Chinese New Year ...),
//     each dated by a rule of the data's grammar (toolkit/world_holiday_rule.h).
// Names compare as the reader compares words (toolkit/date_reader_text.h: case folded), with a
// typographic apostrophe the same as "'" and a hyphen the same as a blank; a name must end where
// a word does. The longest name wins.
//
// The names are gathered when first asked for (a language other than English from the whole data,
// once per run: some milliseconds). For one thread at a time. Nothing raises.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/date_reader.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/world_holidays.h"

namespace quillory {

class HolidayNames {
public:
    // languages: the locale's first ("de"); the data's codes ("jp" for Japanese).
    HolidayNames(std::vector<std::string> languages, std::optional<HolidayDivision> country = std::nullopt,
                 HolidaySet rules = {}, WorkingWeek week = WorkingWeek::MondayToFriday());
    ~HolidayNames();

    // The length of the longest name at the start of `text` (0 for none), and its key.
    std::size_t Match(std::u16string_view text, int& key) const;
    // The days of the holiday in the year (serial days, sorted; none when it has none then).
    std::vector<std::int32_t> DaysIn(int key, int year) const;

    // Sets the context's holidayName and holidayDays to these names (shared).
    static void Install(std::shared_ptr<const HolidayNames> names, DateReaderContext& context);

private:
    struct State;
    void gather() const;
    std::vector<std::string> languages_;
    std::optional<HolidayDivision> country_;
    HolidaySet rules_;
    WorkingWeek week_;
    mutable std::unique_ptr<State> state_;
};

}  // namespace quillory
