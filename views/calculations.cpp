#include "views/calculations.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_time.h"
#include "services/text.h"
#include "toolkit/date_lists.h"
#include "toolkit/text_helpers.h"
#include "views/display_format.h"

namespace quillory::views {
namespace {

constexpr int kLastIndex = 5;  // "Last" in cbNum

// An offset box holds fractions; the offset is its value cut toward zero.
std::int64_t Offset(const SpinBox* box) { return static_cast<std::int64_t>(std::trunc(box->value())); }

// A box set to the value it already holds raises no change, so the padding is applied here
// as well: the clock fields always show two digits.
void ShowClockField(Form& form, NumberBox* box, int value) {
    box->setValue(value);
    nbChange(form, *box);
}

}  // namespace

void btnFindClick(Form& form) {
    const int weekday = form.cbDay->currentIndex() + 1;  // 1 = Sunday .. 7 = Saturday
    const std::u16string pattern = DisplayFormat(form);
    const std::u16string yearText = services::u16(form.spYear->text());
    const int choice = form.cbNum->currentIndex();
    const std::vector<std::u16string> lines = choice == kLastIndex
                                                  ? LastWeekdayList(pattern, yearText, weekday)
                                                  : NthWeekdayList(pattern, yearText, weekday, choice + 1);
    form.memFind->setLines(lines);
}

void sbSubAddChange(Form& form) {
    const DateTime now = NowValue();
    const int h = HourPart(now), n = MinutePart(now), s = SecondPart(now);
    const DateTime day = form.Calendar2->value();
    const DateTime base = ComposeDateTime(YearPart(day), MonthPart(day), DayPart(day), h, n, s, 0);

    ShowClockField(form, form.nbHour, h);
    ShowClockField(form, form.nbMin, n);
    ShowClockField(form, form.nbSec, s);

    // Years and months are calendar steps (the day clamped to the month's length), years
    // first; days and the smaller units are elapsed time.
    DateTime result = AddMonths(base, static_cast<std::int32_t>(Offset(form.sbsaYear) * 12));
    result = AddMonths(result, static_cast<std::int32_t>(Offset(form.sbsaMonth)));
    result = AddHours(result, Offset(form.sbsaDay) * 24);
    result = AddMinutes(result, Offset(form.sbsaHour) * 60);
    result = AddSeconds(result, Offset(form.sbsaMinute) * 60);
    result = AddMilliseconds(result, Offset(form.sbsaSecond) * 1000);

    const std::u16string pattern = DisplayFormat(form) + u"   HH:NN:SS" + u"  AMPM";
    form.edAddSub->setText(services::qs(FormatDateValue(pattern, result)));

    for (NumberBox* box : {form.nbHour, form.nbMin, form.nbSec}) box->update();
}

void nbChange(Form& /*form*/, NumberBox& sender) {
    // Writing the padded text back raises the change once more; that run finds nothing to pad.
    sender.setText(services::qs(PadLeft(services::u16(sender.text()), 2, u'0')));
}

}  // namespace quillory::views
