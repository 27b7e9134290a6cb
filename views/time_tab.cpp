#include "views/time_tab.h"

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_time.h"
#include "services/event_relay.h"
#include "services/local_zone.h"
#include "services/text.h"
#include "toolkit/text_helpers.h"
#include "views/display_format.h"

namespace quillory::views {
namespace {

using services::qs;

// Writes the box's text back left-padded to two digits; a text that already has two raises nothing.
void padToTwoDigits(NumberBox& box) { box.setText(qs(PadLeft(services::u16(box.text()), 2, u'0'))); }

// Setting the value a box already holds raises no change, so the box is padded here as well.
void showClockPart(NumberBox& box, int part) {
    box.setValue(part);
    padToTwoDigits(box);
}

}  // namespace

void btnTimeZoneClick(Form& form) {
    form.edTZName->setText(qs(services::GetDisplayName(NowValue())));
    const DateTime picked = form.Calendar1->value();
    form.edTZNameAbb->setText(qs(services::GetAbbreviation(picked)));
    form.edTZLocTimeType->setText(qs(services::OffsetSpanText(services::GetUtcOffset(picked))));
    form.cbDLSavings->setChecked(services::IsDaylightTime(picked));
    services::Propagate();

    const DateTime now = NowValue();
    const DateTime universal = AddMilliseconds(now, -services::GetUtcOffset(now) * 1000);
    form.edUT->setText(qs(FormatDateValue(DisplayFormat(form) + u"   hh:nn:ss  AMPM", universal)));

    const DateTime clock = NowValue();
    for (NumberBox* box : {form.HrStart, form.HrEnd}) showClockPart(*box, HourPart(clock));
    for (NumberBox* box : {form.MinStart, form.MinEnd}) showClockPart(*box, MinutePart(clock));
    for (NumberBox* box : {form.SecStart, form.SecEnd}) showClockPart(*box, SecondPart(clock));
}

// The check box only displays: a click springs back at once.
void cbDLSavingsChange(Form& form) {
    form.cbDLSavings->setChecked(services::IsDaylightTime(form.Calendar1->value()));
}

void TimeChange(Form& /*form*/, NumberBox& sender) { padToTwoDigits(sender); }

void btnTimeGoClick(Form& form) {
    const DateTime start = ComposeTime(form.HrStart->value(), form.MinStart->value(), form.SecStart->value(), 0);
    const DateTime end = ComposeTime(form.HrEnd->value(), form.MinEnd->value(), form.SecEnd->value(), 0);
    if (CompareTimesOfDay(start, end) == 1) {
        services::ShowMessage(u"Start Time must be before the End Time");
        return;
    }
    form.edTime->setText(qs(FormatDateValue(u"hh \"hours,\" nn \"minutes,\" ss \"seconds\"", end - start)));
}

}  // namespace quillory::views
