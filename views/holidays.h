#pragma once
// The five holidays of the "Dates" tab: their dates in a year, and the date and days fields
// with next year's dates of the holidays already passed.

#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "views/locale.h"
#include "views/sink.h"

namespace quillory::views {

struct YearDates {
    DateTime newYear, goodFriday, easter, halloween, christmas, lastDay;
};

// The dates of the year whose box text is yearText and whose value is year.
YearDates DatesOfYear(int year, std::u16string_view yearText, const Locale& locale);

// Clears memNxt, then fills each holiday's date and days fields in turn; a holiday that the
// calendar's value `picked` has passed counts to its date in the next year, which memNxt lists.
void ShowHolidays(const YearDates& dates, int year, DateTime picked, std::u16string_view displayFormat,
                  const TFormatSettings& locale, Sink& sink, bool leaveOutYear10000 = false);

}  // namespace quillory::views
