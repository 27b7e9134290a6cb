/*
 * Turns the tab's control indexes and offsets into calls on the date helpers and hands the results
 * to the sink. The weekday search is a single call whose lines fill the memo. The offset is a
 * chain in which each step works on the result of the one before, so the order of the steps can
 * change the answer. No state is kept between calls.
 */
#include "views/calculations.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "datetime/date_format.h"
#include "toolkit/date_lists.h"

namespace quillory::views {
namespace {

constexpr int kLast = 5;  // "Last" in cbNum

// Cuts toward zero, so 1.9 gives 1 and -1.9 gives -1: an added and a subtracted offset of the same
// size count the same number of units.
std::int64_t Whole(double offset) { return static_cast<std::int64_t>(std::trunc(offset)); }

}  // namespace

void WeekdayList(const WeekdayListInputs& in, Sink& sink) {
    const int weekday = in.weekday + 1;  // 1 = Sunday .. 7 = Saturday
    sink.SetLines(Field::memFind,
                  in.occurrence == kLast
                      ? LastWeekdayList(in.locale, in.displayFormat, in.yearText, weekday)
                      : NthWeekdayList(in.locale, in.displayFormat, in.yearText, weekday, in.occurrence + 1));
}

DateTime Offset(const OffsetInputs& in, Sink& sink) {
    const int h = HourPart(in.now), n = MinutePart(in.now), s = SecondPart(in.now);
    const DateTime base = ComposeDateTime(YearPart(in.day), MonthPart(in.day), DayPart(in.day), h, n, s, 0);
    sink.Number(Field::nbHour, h);
    sink.Number(Field::nbMin, n);
    sink.Number(Field::nbSec, s);

    // Years and months are calendar steps (the day clamped to the month's length), years
    // first; days and the smaller units are elapsed time.
    const auto& o = in.offsets;
    // The order shows at month ends: 29 February 2024 plus one year and one month goes to 28
    // February 2025 and then 28 March 2025; months first would give 29 March 2025.
    DateTime result = AddMonths(base, static_cast<std::int32_t>(Whole(o[0]) * 12));
    result = AddMonths(result, static_cast<std::int32_t>(Whole(o[1])));
    result = AddHours(result, Whole(o[2]) * 24);
    result = AddMinutes(result, Whole(o[3]) * 60);
    result = AddSeconds(result, Whole(o[4]) * 60);
    result = AddMilliseconds(result, Whole(o[5]) * 1000);

    const std::u16string pattern = std::u16string(in.displayFormat) + u"   HH:NN:SS" + u"  AMPM";
    sink.Text(Field::edAddSub, FormatDateValue(in.locale, pattern, result));
    return result;
}

}  // namespace quillory::views
