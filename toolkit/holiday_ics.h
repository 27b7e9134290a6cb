#pragma once
// Holidays to and from iCalendar (RFC 5545), the form in which public holiday calendars are
// published. A library of its own (quillory_holiday_ics, on libical) so that programs using the
// date toolkit without it need no libical.
//
// Import, HolidaysFromIcs: each VEVENT of the text becomes a rule (toolkit/holiday_rules.h) named
// by its SUMMARY (blanks around it dropped, control characters made blanks):
//   an all-day event (DTSTART;VALUE=DATE) of one day        a single date
//   ... that recurs with RRULE:FREQ=YEARLY and at most      a rule from the year of DTSTART to
//   BYMONTH (one month), BYMONTHDAY (one day, 1..31) or     the year of UNTIL or of the last of
//   BYDAY (one weekday with 1..4 or -1: 4TH, -1MO)          COUNT years: a fixed day (the day of
//                                                           DTSTART without BYxxx), the n-th or
//                                                           last weekday of the month
// An event with a RECURRENCE-ID replaces that occurrence of the event of its UID (RFC 5545
// 3.8.4.4): the occurrence leaves the recurring rule (which splits around its year) and the
// replacement is a holiday of its own, or none when it is cancelled. A COUNT of more years than
// are left is no bound.
// Anything else is refused, the rest imported: an event with a time of day or of several days,
// or that ends before it starts, other recurrences (other frequencies, INTERVAL, several months
// or days, BYSETPOS ...), RDATE, EXDATE, EXRULE, a DTSTART that is not one of its own
// recurrences, a cancelled event, a year outside 1..9999, no name, a replacement of a day that is
// no occurrence or of this and all later ones (RANGE), an event inside another component. Each
// refusal is one message that names the event by its summary and first day and says why. Other
// components (VTODO, VTIMEZONE ...) are passed over.
//
// Export, HolidaysAsIcs: the holidays of the years `first` to `last` on their observed days, each
// an all-day event of one day with UID, DTSTAMP, DTSTART, DTEND, SUMMARY and TRANSP:TRANSPARENT,
// in a VCALENDAR with VERSION:2.0 and PRODID. Texts are UTF-8; lines end in CRLF and are folded
// at 75 octets. The UIDs are the same in every export of the same holiday.
//
// Raises IcsError "The text holds no iCalendar data." when the text has no VCALENDAR, and one
// naming the line for a text beyond the bounds below, checked before libical reads it; the
// errors of toolkit/holiday_rules.h from the export (an invalid rule, a year outside 1..9999).

#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory {

class IcsError : public DateError {
public:
    using DateError::DateError;
};

struct IcsImport {
    HolidaySet rules;                    // in the order of the events
    std::vector<std::u16string> refused;  // one message per event not imported
};

IcsImport HolidaysFromIcs(std::string_view icsText);

// Bounds far beyond any calendar, whose breach refuses the whole text with an IcsError naming
// the line: a content line (unfolded) longer than kMaxIcsLine bytes, components nested more
// than kMaxIcsNesting deep, more than kMaxIcsLines content lines (the calendars of several
// countries over two centuries come to some tens of thousands).
inline constexpr std::size_t kMaxIcsLine = 64 * 1024;
inline constexpr int kMaxIcsNesting = 16;
inline constexpr std::size_t kMaxIcsLines = 200'000;

// The text as HolidaysFromIcs gives it to libical (unfolded, checked); for the tests.
std::string PreparedForLibical(std::string_view icsText);

// `stamp` is the moment of the export in UTC, written as DTSTAMP.
std::string HolidaysAsIcs(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp);

}  // namespace quillory
