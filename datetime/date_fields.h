#pragma once
// The fields a date text is rendered from: a value split once into its date, its time of day
// and its weekday.
//
// Splitting is the costly part of rendering a new value. A caller that renders several texts of
// one value splits it once; a caller that walks consecutive days (bulk rows) steps the fields
// with NextDay instead of splitting each day.
//
// The fields are those of SplitDateTime and WeekdaySundayFirst (date_time.h): year from 1 (up
// to about 27.4 million for the largest value the arithmetic takes, 1e10 days), month 1..12,
// day 1..31, hour 0..23, minute and second 0..59, millisecond 0..999, and the weekday. Only a
// split or a step makes fields, so they always name a real day.
//
// Raises: InvalidOperationError "Invalid floating point operation" for a value before 1 January
// 0001, as the split of date_time.h does (also NaN, infinities and values beyond 1e10 days).

#include "datetime/date_time.h"

namespace quillory {

class DateFields {
public:
    explicit DateFields(DateTime value);
    // The midnight of a day number (1 January 0001 is 1; date_time.h), as the split of its value
    // gives it, for a caller that has the day's number already.
    static DateFields AtMidnight(std::int64_t dayNumber) { return DateFields(DayAndMillisecond{dayNumber, 0}); }

    const DateTimeParts& parts() const { return parts_; }
    Weekday weekday() const { return weekday_; }

    // The same time of day on the following day.
    void NextDay();

private:
    explicit DateFields(DayAndMillisecond count);

    DateTimeParts parts_;
    Weekday weekday_;
};

}  // namespace quillory
