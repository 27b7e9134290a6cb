#include "datetime/date_fields.h"

#include <cstdint>

namespace quillory {

// SplitDayAndMillisecond's fields, written here directly: the copy of its returned record would
// cost as much again as the split itself.
DateFields::DateFields(DateTime value) : DateFields(DayAndMillisecondOf(value)) {}  // raises before 1 January 0001

DateFields::DateFields(DayAndMillisecond count) : weekday_(Weekday::Sunday()) {
    const Day day = Day::FromDayNumber(count.dayNumber);
    const CivilDate date = CivilOf(day);
    const auto ms = static_cast<std::uint32_t>(count.millisecond);  // [0, 86399999]
    parts_ = {static_cast<int>(date.year),
              date.month,
              date.day,
              static_cast<int>(ms / 3'600'000),
              static_cast<int>(ms / 60'000 % 60),
              static_cast<int>(ms / 1'000 % 60),
              static_cast<int>(ms % 1'000)};
    weekday_ = day.weekday();
}

void DateFields::NextDay() {
    weekday_ = weekday_.next();
    if (parts_.day < 28 || parts_.day < MonthLength(parts_.year, parts_.month)) {
        ++parts_.day;
        return;
    }
    parts_.day = 1;
    if (parts_.month < 12) {
        ++parts_.month;
        return;
    }
    parts_.month = 1;
    ++parts_.year;
}

}  // namespace quillory
