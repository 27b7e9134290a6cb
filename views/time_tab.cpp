/*
 * Fills the time zone fields and clock boxes from one clock reading and the picked moment, and
 * measures the span between two times of day. ZoneRefresh runs DaylightMark as one of its steps,
 * so the mark can also be renewed alone. It writes the same clock values into the start and end
 * boxes.
 */
#include "views/time_tab.h"

#include <cstdint>

#include "datetime/date_format.h"
#include "datetime/offset_text.h"
#include "toolkit/text_helpers.h"
#include "views/field_text.h"

namespace quillory::views {

void ZoneRefresh(const ZoneInputs& in, Sink& sink) {
    sink.Text(Field::edTZName, in.zone.GetDisplayName(in.now));
    sink.Text(Field::edTZNameAbb, in.zone.GetAbbreviation(in.picked));
    sink.Text(Field::edTZLocTimeType, OffsetSpanText(in.zone.GetUtcOffset(in.picked)));
    DaylightMark(in.zone, in.picked, sink);

    // The offset is in seconds and is taken off local time: at 7200, 14:00 becomes 12:00. It is
    // the offset at now, which may differ from the picked moment's across a daylight change.
    const DateTime universal = AddMilliseconds(in.now, -in.zone.GetUtcOffset(in.now) * 1000);
    const std::u16string pattern = std::u16string(in.displayFormat) + u"   hh:nn:ss  AMPM";
    sink.Text(Field::edUT, FormatDateValue(in.locale, pattern, universal));

    const int hour = HourPart(in.now), minute = MinutePart(in.now), second = SecondPart(in.now);
    for (Field box : {Field::HrStart, Field::HrEnd}) sink.Number(box, hour);
    for (Field box : {Field::MinStart, Field::MinEnd}) sink.Number(box, minute);
    for (Field box : {Field::SecStart, Field::SecEnd}) sink.Number(box, second);
}

void DaylightMark(const TTimeZone& zone, DateTime picked, Sink& sink) {
    sink.Check(Field::cbDLSavings, zone.IsDaylightTime(picked));
}

// A box that showed "00" and took a typed "9" holds "009": zeros before the last two digits go,
// so the box shows what was typed.
std::u16string TwoDigitText(std::u16string_view text) {
    while (text.size() > 2 && text.front() == u'0') text.remove_prefix(1);
    // Nothing is cut from a longer number: "123" stays as it is.
    return PadLeft(text, 2, u'0');
}

void TimeDifference(TimeOfDay start, TimeOfDay end, const TFormatSettings& locale, Sink& sink) {
    const DateTime from = ComposeTime(start.hour, start.minute, start.second, 0);
    const DateTime to = ComposeTime(end.hour, end.minute, end.second, 0);
    // Equal times pass and give a span of zero; 23:00 to 01:00 is refused, since no midnight is
    // crossed.
    if (CompareTimesOfDay(from, to) == 1) {
        sink.Message(u"Start Time must be before the End Time");
        return;
    }
    // The difference is a fraction of a day, so it formats as a time: 08:15:00 to 10:45:30 reads
    // 02 hours, 30 minutes, 30 seconds. The quotes keep the words from being read as format codes.
    sink.Text(Field::edTime, FormatDateValue(locale, u"hh \"hours,\" nn \"minutes,\" ss \"seconds\"", to - from));
}

}  // namespace quillory::views
