#pragma once
// The five holidays of the "Dates" tab: their dates in a year, and the date and days fields
// with next year's dates of the holidays already passed.

#include <string_view>

#include "datetime/date_time.h"
#include "views/form.h"

namespace quillory::views {

struct YearDates {
    DateTime newYear, goodFriday, easter, halloween, christmas, lastDay;
};

// The dates of the year whose box text is yearText and whose value is year.
YearDates DatesOfYear(int year, std::u16string_view yearText);

// Clears memNxt, then fills each holiday's date and days fields in turn; a holiday the main
// calendar's value has passed counts to its date in the next year, which memNxt lists.
void ShowHolidays(Form& form, const YearDates& dates, int year);

}  // namespace quillory::views
