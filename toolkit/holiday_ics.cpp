/*
 * Turns iCalendar text into holiday rules and dated holidays back into iCalendar text, with
 * libical doing the parsing and writing. On import each event goes through importEvents to ruleOf,
 * which either returns a rule or throws Refused; the throw is caught per event, so one bad event
 * costs a message and not the import. On export the set is checked, its holidays are placed over
 * the years asked for, and one event is built for each. Both entry points first make libical's
 * errors non-fatal, and the component tree and the strings it allocates are held by owning
 * pointers, so an exception leaks none of them.
 */
#include "toolkit/holiday_ics.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "toolkit/holiday_placement.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

// Freeing a component frees the properties and components inside it, so only the root is held this
// way; the events reached by iteration stay plain pointers and must not be freed.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// For the strings of libical's functions ending in _r, which belong to the caller and must go back
// through libical's own allocator.
struct BufferFree {
    void operator()(char* buffer) const { icalmemory_free_buffer(buffer); }
};
using Buffer = std::unique_ptr<char, BufferFree>;

constexpr const char* kProductId = "-//Quillory//Holidays//EN";

// libical's default on some builds is to abort on an error; a bad file must not end the program.
void keepErrorsNonFatal() { icalerror_set_errors_are_fatal(0); }

// For messages only: the date may be one that does not exist, so 20231345 shows as 2023-13-45. The
// numbers come from the file, and snprintf cuts the text rather than overrun the buffer.
std::string dateText(int year, int month, int day) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

// The SUMMARY as a rule's name: control characters become blanks, blanks around it go.
std::u16string nameOf(const char* summary) {
    std::u16string name = FromUtf8(summary ? summary : "");
    // Done before the trimming, so that a line break or tab at either end becomes a blank and is
    // dropped too.
    for (char16_t& c : name)
        if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) c = u' ';
    const std::size_t first = name.find_first_not_of(u' ');
    if (first == std::u16string::npos) return {};
    // Some character is not a blank here, so the search from the end finds one as well. Two
    // blanks, "May" and two blanks give first 2 and last 4, so a length of 3.
    return name.substr(first, name.find_last_not_of(u' ') - first + 1);
}

bool hasProperty(icalcomponent* event, icalproperty_kind kind) {
    return icalcomponent_get_first_property(event, kind) != nullptr;
}

// libical keeps a date as written, 20231345 included.
bool isDayOfMonth(const icaltimetype& t) {
    // The month is tested first so that DaysInMonth is asked about 1 to 12 only.
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.month, IsLeapYear(t.year));
}

// Of a date that isDayOfMonth, within the years 1 to 10000.
std::int32_t serialDayOf(const icaltimetype& t) { return SerialDayOf(t.year, t.month, t.day); }

bool isEmpty(const short* list) { return list[0] == ICAL_RECURRENCE_ARRAY_MAX; }
// The marker ends the list, so the second entry is looked at only when the first is a value.
bool hasOne(const short* list) { return list[0] != ICAL_RECURRENCE_ARRAY_MAX && list[1] == ICAL_RECURRENCE_ARRAY_MAX; }

// One reason an event is refused: the text after its name, without the full stop.
struct Refused {
    std::u16string why;
};

// Turns the rule checker's exception into a refusal; otherwise one impossible rule would end the
// import of every event.
void checkRule(const HolidayRule& rule) {
    try {
        CheckHolidayRule(rule);
    } catch (const HolidayRuleError& e) {
        throw Refused{u"cannot be a holiday: " + e.message()};
    }
}

// The day part of a yearly recurrence, from its BYxxx parts and the first day.
DayRule yearlyRule(const icalrecurrencetype& r, const icaltimetype& start, const std::u16string& ruleText) {
    const Refused unsupported{u"recurs other than once a year on a day or weekday of a month (" + ruleText + u")"};
    // A non-null rscale means the recurrence is reckoned in a named calendar, which a DayRule has
    // no place for.
    if (r.freq != ICAL_YEARLY_RECURRENCE || r.interval != 1 || r.rscale != nullptr || !isEmpty(r.by_second) ||
        !isEmpty(r.by_minute) || !isEmpty(r.by_hour) || !isEmpty(r.by_year_day) || !isEmpty(r.by_week_no) ||
        !isEmpty(r.by_set_pos))
        throw unsupported;
    const bool byMonth = !isEmpty(r.by_month);
    if (byMonth && (!hasOne(r.by_month) || icalrecurrencetype_month_is_leap(r.by_month[0]))) throw unsupported;
    // Without BYMONTH the month of DTSTART counts. A BYMONTH that differs from it is let through
    // here, and ruleOf then refuses the event because its start is no recurrence.
    const int month = byMonth ? icalrecurrencetype_month_month(r.by_month[0]) : start.month;
    const bool byMonthDay = !isEmpty(r.by_month_day);
    const bool byDay = !isEmpty(r.by_day);
    // Without BYMONTH, BYMONTHDAY and BYDAY recur in every month or week of the year.
    if ((byMonthDay || byDay) && !byMonth) throw unsupported;
    // Together they mean the days that satisfy both, such as a Friday the 13th, which is neither a
    // fixed day nor an n-th weekday.
    if (byMonthDay && byDay) throw unsupported;
    if (byMonthDay) {
        // Negative values count from the end of the month, which DayRule::Fixed is not given here.
        // ruleOf passes the result to checkRule before placing it.
        if (!hasOne(r.by_month_day) || r.by_month_day[0] < 1) throw unsupported;
        return DayRule::Fixed(month, r.by_month_day[0]);
    }
    if (byDay) {
        if (!hasOne(r.by_day)) throw unsupported;
        // One number codes both parts: 4TH gives position 4 and weekday 5. A weekday without a
        // number gives position 0, meaning each such weekday of the month, and is refused with the
        // rest of the range.
        const int position = icalrecurrencetype_day_position(r.by_day[0]);
        const int sundayFirst = icalrecurrencetype_day_day_of_week(r.by_day[0]);  // 1 = Sunday .. 7
        if ((position != -1 && (position < 1 || position > 4)) || sundayFirst < 1 || sundayFirst > 7) throw unsupported;
        // Rules count weekdays from Monday = 1 to Sunday = 7, so Thursday goes from 5 to 4 and
        // Sunday from 1 to 7.
        return DayRule::Nth(position == -1 ? kLastOfMonth : position, sundayFirst == 1 ? 7 : sundayFirst - 1, month);
    }
    return DayRule::Fixed(month, start.day);
}

// The first test that fails supplies the message, and later steps rely on earlier ones:
// serialDayOf needs the year range and the existing day. The caller has already ruled out a null
// start. A single date is returned without checkRule, which importEvents then runs.
HolidayRule ruleOf(icalcomponent* event, const icaltimetype& start) {
    // libical does not fail on a malformed value but leaves an error property in the event, so
    // this comes before any value is used.
    if (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY))
        throw Refused{u"cannot be read: " + FromUtf8(icalproperty_get_xlicerror(error))};
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) throw Refused{u"is cancelled"};
    if (!start.is_date) throw Refused{u"is not an all-day event"};
    if (start.year < kFirstYear || start.year > kLastYear) throw Refused{u"lies outside the years 1 to 9999"};
    if (!isDayOfMonth(start)) throw Refused{u"starts on a day that does not exist"};
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        // DTEND is the day after the last one: an event on 25 December ends on the 26th, a
        // difference of 1. The year is tested before the subtraction because serialDayOf covers
        // years up to 10000 only, the one past kLastYear being there for an end after 31 December
        // 9999.
        const icaltimetype t = icalproperty_get_dtend(end);
        if (!t.is_date) throw Refused{u"is not an all-day event"};
        if (!isDayOfMonth(t)) throw Refused{u"ends on a day that does not exist"};
        if (t.year < kFirstYear || t.year > kLastYear + 1 || serialDayOf(t) - serialDayOf(start) > 1)
            throw Refused{u"lasts more than one day"};
    } else if (icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const icaldurationtype d = icalproperty_get_duration(duration);
        if (d.hours != 0 || d.minutes != 0 || d.seconds != 0) throw Refused{u"is not an all-day event"};
        // Not weeks × 7 + days: in unsigned arithmetic P3067833783W would come to one day.
        if (d.is_neg || d.weeks > 0 || d.days > 1) throw Refused{u"lasts more than one day"};
    }
    HolidayRule rule;
    rule.name = nameOf(icalcomponent_get_summary(event));
    if (rule.name.empty()) throw Refused{u"has no name"};
    if (hasProperty(event, ICAL_RDATE_PROPERTY) || hasProperty(event, ICAL_EXDATE_PROPERTY) ||
        hasProperty(event, ICAL_EXRULE_PROPERTY))
        throw Refused{u"has exceptions (RDATE, EXDATE or EXRULE), which a rule cannot keep"};
    icalproperty* recurrence = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!recurrence) {
        rule.day = DayRule::Single(start.year, start.month, start.day);
        return rule;
    }
    // Continues the search begun by the call for the first RRULE. The component keeps that
    // position itself, so no other property search on this event may come between the two.
    if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) throw Refused{u"has more than one RRULE"};
    icalrecurrencetype r = icalproperty_get_rrule(recurrence);
    const Buffer text(icalrecurrencetype_as_string_r(&r));
    const std::u16string ruleText = u"RRULE:" + FromUtf8(text ? text.get() : "");
    rule.day = yearlyRule(r, start, ruleText).From(start.year);
    checkRule(rule);  // before its day is looked for
    // With BYMONTH=11 and BYDAY=4TH a start on 25 November 2022 is refused, as the fourth Thursday
    // is the 24th. A start year without the day gives kNoDay, which never equals the start.
    if (RuleDayIn(rule.day, ShapeOfYear(start.year)) != serialDayOf(start))
        throw Refused{u"starts on a day that is not one of its recurrences (" + ruleText + u")"};
    int last = kLastYear;
    if (!icaltime_is_null_time(r.until)) {
        if (!isDayOfMonth(r.until)) throw Refused{u"recurs until a day that does not exist (" + ruleText + u")"};
        // For 25 December until 1 November 2025, last is 2025 at first and then 2024. The tests
        // before the comparison keep years before the start, and an UNTIL past 9999, away from the
        // day arithmetic. A year without 29 February gives kNoDay, the smallest value, so last
        // stays.
        last = std::min(r.until.year, kLastYear);
        // UNTIL is the last day that may recur: a recurrence after it in its year is not one.
        if (last >= start.year && r.until.year <= kLastYear && RuleDayIn(rule.day, ShapeOfYear(last)) > serialDayOf(r.until)) --last;
    } else if (r.count > 0) {
        // COUNT counts occurrences: three from 29 February 2020 reach 2028, whereas the sum below
        // would stop at 2022.
        if (rule.day.kind == RuleKind::FixedDate && rule.day.month == 2 && rule.day.day == 29)
            throw Refused{u"recurs on 29 February a number of times (COUNT), not in years (" + ruleText + u")"};
        // Three times from 2020 ends in 2022. The sum is taken in long long because a huge COUNT
        // would overflow an int before the cap applies.
        last = static_cast<int>(std::min<long long>(kLastYear, static_cast<long long>(start.year) + r.count - 1));
    }
    // Also reached when UNTIL lies before the start: the event's own day still counts as a
    // holiday.
    if (last <= start.year) {
        rule.day = DayRule::Single(start.year, start.month, start.day);  // it ends where it starts
        return rule;
    }
    rule.day = rule.day.Until(last);
    return rule;
}

// How an event is named in a message: its summary (or that it has none) and its first day.
std::u16string labelOf(icalcomponent* event, const icaltimetype& start) {
    const std::u16string name = nameOf(icalcomponent_get_summary(event));
    std::u16string label = name.empty() ? u"An event without a name" : u"\"" + name + u"\"";
    if (!icaltime_is_null_time(start)) label += u" (" + FromUtf8(dateText(start.year, start.month, start.day)) + u")";
    return label;
}

// Appends to out, so the events of several calendars gather in one result in the order of the
// text.
void importEvents(icalcomponent* calendar, IcsImport& out) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // A missing DTSTART becomes a null time, which is refused inside the try and tells labelOf
        // to leave out the date.
        const icaltimetype start = hasProperty(event, ICAL_DTSTART_PROPERTY) ? icalcomponent_get_dtstart(event)
                                                                            : icaltime_null_time();
        try {
            if (icaltime_is_null_time(start)) throw Refused{u"has no start date"};
            HolidayRule rule = ruleOf(event, start);
            checkRule(rule);  // a single date is not checked on the way
            out.rules.push_back(std::move(rule));
        } catch (const Refused& refused) {
            // Text taken over from a rule error may end in a full stop already; this keeps it from
            // being doubled.
            const bool stopped = !refused.why.empty() && refused.why.back() == u'.';
            out.refused.push_back(labelOf(event, start) + u" " + refused.why + (stopped ? u"" : u"."));
        }
    }
}

// FNV-1a of the name: the same holiday gets the same UID in every export.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    // Read as unsigned char, since a UTF-8 byte from 0x80 up would be sign-extended where char is
    // signed and change the hash. The product wraps modulo 2^32, as the algorithm intends.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash;
}

// "DTSTART;VALUE=DATE:20221225". libical writes a date value it was given as a time only up to
// the year 3000, but keeps one it read from text, so the dates go in as text.
icalproperty* dateProperty(const char* name, std::int32_t serialDay) {
    const DateParts p = DateOfDayNumber(std::int64_t{serialDay} + kDayZeroOffset);
    char text[64];
    std::snprintf(text, sizeof text, "%s;VALUE=DATE:%04d%02d%02d", name, p.year, p.month, p.day);
    // Belongs to the caller until it is added to an event.
    return icalproperty_new_from_string(text);
}

}  // namespace

IcsImport HolidaysFromIcs(std::string_view icsText) {
    keepErrorsNonFatal();
    // Without a NUL, find gives npos and the whole view is taken. The copy supplies the terminator
    // that the parser needs and a view need not have.
    const std::string text(icsText.substr(0, icsText.find('\0')));
    const Component root(icalparser_parse_string(text.c_str()));
    IcsImport out;
    if (!root) throw IcsError(u"The text holds no iCalendar data.");
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        importEvents(root.get(), out);
        return out;
    }
    // Several calendars in one text come inside one root component.
    bool found = false;
    for (icalcomponent* calendar = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); calendar;
         calendar = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        importEvents(calendar, out);
        found = true;
    }
    // A calendar without events is no error and gives an empty result; only text without a
    // calendar ends here.
    if (!found) throw IcsError(u"The text holds no iCalendar data.");
    return out;
}

std::string HolidaysAsIcs(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp) {
    keepErrorsNonFatal();
    if (first < kFirstYear || last > kLastYear) throw ConversionError(u"Invalid argument to date encode");
    // Must precede the placing, which assumes a checked set and does not raise.
    CheckHolidaySet(set);
    std::vector<DatedHoliday> holidays;
    // The last day is the one before the next year starts. With first after last nothing is placed
    // and a calendar without events is written.
    if (first <= last) holidays = HolidaysFromTo(set, week, YearStartDay(first), YearStartDay(last + 1) - 1);
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // The stamp counts days and 25569 maps to second 0, so 25570.5 gives 129600. Rounding keeps a
    // fraction just below a whole second from losing that second.
    const auto unixSeconds = static_cast<time_t>(std::llround((stamp - 25569.0) * 86400.0));
    const icaltimetype stampTime = icaltime_from_timet_with_zone(unixSeconds, 0, icaltimezone_get_utc_timezone());
    std::map<std::string, int> uidsTaken;
    for (const DatedHoliday& holiday : holidays) {
        const auto day = static_cast<std::int32_t>(holiday.date);
        const DateParts date = SplitDate(holiday.date);
        const std::string name = ToUtf8(holiday.name);
        char uid[64];
        std::snprintf(uid, sizeof uid, "%04d%02d%02d-%08x", date.year, date.month, date.day, nameHash(name));
        std::string uidText = uid;
        // The count before the increment is 0 for the first holiday with this day and hash, which
        // keeps the plain UID; the second gets "-2", the third "-3".
        if (const int seen = uidsTaken[uidText]++; seen > 0) uidText += "-" + std::to_string(seen + 1);
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid((uidText + "@quillory").c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stampTime));
        icalcomponent_add_property(event, dateProperty("DTSTART", day));
        // An iCalendar year has four digits: the last day of 9999 lasts a day rather than ends.
        if (day < kLastSerialDay)
            icalcomponent_add_property(event, dateProperty("DTEND", day + 1));
        else
        {
            icaldurationtype oneDay = icaldurationtype_null_duration();
            oneDay.days = 1;
            icalcomponent_add_property(event, icalproperty_new_duration(oneDay));
        }
        icalcomponent_add_property(event, icalproperty_new_summary(name.c_str()));
        // Transparent events do not mark the day as busy in the user's calendar.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        // From here the calendar owns the event and frees it.
        icalcomponent_add_component(calendar.get(), event);
    }
    const Buffer text(icalcomponent_as_ical_string_r(calendar.get()));
    return text ? std::string(text.get()) : std::string();
}

}  // namespace quillory
