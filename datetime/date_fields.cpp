#include "datetime/date_fields.h"

namespace quillory {

DateFields::DateFields(DateTime value) {
    const DayAndMillisecond count = DayAndMillisecondOf(value);  // raises before 1 January 0001
    parts_ = SplitDayAndMillisecond(count);
    weekday_ = static_cast<int>(count.dayNumber % 7 + 1);  // day number 1 was a Monday
}

void DateFields::NextDay() {
    weekday_ = weekday_ == 7 ? 1 : weekday_ + 1;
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
