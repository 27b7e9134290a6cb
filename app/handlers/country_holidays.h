#pragma once
// The holidays of a country or subdivision that the window counts with beside the user's own
// rules: which one ([WorldHolidays] Country of the settings file), which of its types are days off
// (DaysOff), and what the counts and the month calendars take of it.
//
// Only the chosen country's data is read (HolidayDivision::Load reads one country), once, when
// it is chosen; each year of its days off is evaluated when a count or a calendar first reaches
// it (CountryDaysOff, toolkit/world_holidays.h).

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/holiday_days_off.h"
#include "toolkit/world_holidays.h"

namespace quillory::app {

// "public,bank" and back (DaysOffNames, DaysOffNamed); a country's usual days off: UsualDaysOff.
QString DaysOffText(HolidayTypes types);
HolidayTypes DaysOffOfText(const QString& text);

// The languages the holidays' names are shown in: the user's, as the data spells it, then the
// division's own and English (HolidayDivision::NameOf).
std::vector<std::string> NameLanguages();

class CountryChoice {
public:
    // An empty or unknown code chooses none. daysOff: the types that are days off.
    void choose(const QString& code, HolidayTypes daysOff);

    // The code as chosen, even when the data does not know it.
    const QString& code() const { return code_; }
    HolidayTypes daysOff() const { return daysOff_; }
    const HolidayDivision* division() const { return days_ ? &days_->division() : nullptr; }
    // Its days off for the counts, named in the user's language; null without a country.
    const std::shared_ptr<const CountryDaysOff>& days() const { return days_; }

private:
    QString code_;
    HolidayTypes daysOff_ = kPublicHolidays;
    std::shared_ptr<const CountryDaysOff> days_;
};

}  // namespace quillory::app
