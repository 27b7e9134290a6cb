#pragma once
// Helpers of the holiday tests: dates as "yyyy-mm-dd" texts and the errors' messages.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "tests/datetime/datetime_test_support.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/serial_days.h"
#include "datetime/utf8.h"

namespace quillory::testing_support {

inline DateTime Date(int year, int month, int day) { return SerialDayOf(year, month, day); }

inline std::string DateText(DateTime date) {
    const DateParts p = SplitDate(date);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buffer;
}

inline std::vector<std::string> DateTexts(const std::vector<DatedHoliday>& holidays) {
    std::vector<std::string> out;
    for (const DatedHoliday& h : holidays) out.push_back(DateText(h.date));
    return out;
}

// The message of the DateError (or subclass) the call raises, "<no error>" when none.
template <class F>
std::string ErrorMessage(F&& call) {
    return tests::MessageOf<DateError>(std::forward<F>(call));
}

inline HolidayRule Rule(DayRule day, std::u16string name = u"Holiday") { return {std::move(name), day}; }

}  // namespace quillory::testing_support
