#include "views/year_refresh.h"

#include <cmath>
#include <string>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "services/text.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/date_lists.h"
#include "toolkit/integer_text.h"
#include "toolkit/text_helpers.h"
#include "views/day_refresh.h"
#include "views/display_format.h"
#include "views/field_text.h"
#include "views/holidays.h"

namespace quillory::views {
namespace {

// Years before 1629, and texts that are not four characters long, are refused.
bool YearAccepted(const std::u16string& yearText, double yearValue) {
    return yearText.size() == 4 && yearValue > 1628;
}

void ShowQuarters(Form& form, int year) {
    const std::u16string pattern = DisplayFormat(form);
    form.memQuarters->clear();
    form.memQuarters->addLine(u"Current Quarter: " + OrdinalText(QuarterOf(form.Calendar1->value())));
    for (std::uint8_t q = 1; q <= 4; ++q) {
        form.memQuarters->addLine(DecimalText(q) + u":   " + FormatDateValue(pattern, QuarterFirstDay(q, year)) +
                                  u" - " + FormatDateValue(pattern, QuarterLastDay(q, year)));
    }
}

}  // namespace

void spYearChange(Form& form) {
    const DateParts start = SplitDate(form.Calendar1->value());
    const std::u16string yearText = services::u16(form.spYear->text());
    const double yearValue = form.spYear->value();
    if (!YearAccepted(yearText, yearValue)) return;
    cbLeapYearChange(form);
    // Same month and day in the box's year: the calendar's change runs a nested pass first.
    if (start.year != yearValue) {
        form.Calendar1->setDate(ComposeDate(static_cast<int>(std::trunc(yearValue)), start.month, start.day));
    }
    const int year = IntegerValue(yearText);
    const YearDates dates = DatesOfYear(year, yearText);
    SetText(form.edRoman, RomanNumeral(year));
    ShowHolidays(form, dates, year);
    form.mem13->setLines(FridayThe13thList(DisplayFormat(form), yearText));
    ShowQuarters(form, year);
    SetText(form.edFirst, FormatDateValue(DisplayFormat(form), dates.newYear));
    SetText(form.edLast, FormatDateValue(DisplayFormat(form), dates.lastDay));
    SetText(form.edExample, FormatDateValue(DisplayFormat(form), TodayValue()));
    SetText(form.edZodiac, ZodiacSignOf(form.Calendar1->value()));
    SetText(form.edWeeksinYear, DecimalText(IsoWeeksInYear(YearPart(form.Calendar1->value()))));
    SetText(form.edDaysinYear, DecimalText(YearLength(YearPart(form.Calendar1->value()))));
    Calendar1DayChange(form);
}

void Calendar1Change(Form& form) {
    form.Calendar2->setDate(form.Calendar1->value());
    form.spYear->setValue(YearPart(form.Calendar1->value()));
    spYearChange(form);
}

// Also the check box's own handler: a click's toggle is set straight back to the year's state.
void cbLeapYearChange(Form& form) {
    form.cbLeapYear->setChecked(IsLeap(IntegerValue(services::u16(form.spYear->text()))));
}

}  // namespace quillory::views
