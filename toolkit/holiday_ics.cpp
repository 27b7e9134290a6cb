#include "toolkit/holiday_ics.h"

#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "toolkit/holiday_placement.h"
#include "toolkit/serial_days.h"
#include "datetime/utf8.h"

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

HolidayRule ruleOf(icalcomponent* event, const icaltimetype& start) {
    if (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY))
        throw Refused{u"cannot be read: " + FromUtf8(icalproperty_get_xlicerror(error))};
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) throw Refused{u"is cancelled"};
    if (!start.is_date) throw Refused{u"is not an all-day event"};
    if (start.year < kFirstYear || start.year > kLastYear) throw Refused{u"lies outside the years 1 to 9999"};
    if (!isDayOfMonth(start)) throw Refused{u"starts on a day that does not exist"};
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype t = icalproperty_get_dtend(end);
        if (!t.is_date) throw Refused{u"is not an all-day event"};
        if (!isDayOfMonth(t)) throw Refused{u"ends on a day that does not exist"};
        if (t.year < kFirstYear || t.year > kLastYear + 1 || serialDayOf(t) - serialDayOf(start) > 1)
            throw Refused{u"lasts more than one day"};
        if (serialDayOf(t) < serialDayOf(start)) throw Refused{u"ends before it starts"};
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
    if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) throw Refused{u"has more than one RRULE"};
    icalrecurrencetype r = icalproperty_get_rrule(recurrence);
    const Buffer text(icalrecurrencetype_as_string_r(&r));
    const std::u16string ruleText = u"RRULE:" + FromUtf8(text ? text.get() : "");
    rule.day = yearlyRule(r, start, ruleText).From(start.year);
    checkRule(rule);  // before its day is looked for
    if (RuleDayIn(rule.day, ShapeOfYear(start.year)) != serialDayOf(start))
        throw Refused{u"starts on a day that is not one of its recurrences (" + ruleText + u")"};
    int last = kLastYear;
    if (!icaltime_is_null_time(r.until)) {
        if (!isDayOfMonth(r.until)) throw Refused{u"recurs until a day that does not exist (" + ruleText + u")"};
        last = std::min(r.until.year, kLastYear);
        // UNTIL is the last day that may recur: a recurrence after it in its year is not one.
        if (last >= start.year && r.until.year <= kLastYear && RuleDayIn(rule.day, ShapeOfYear(last)) > serialDayOf(r.until)) --last;
    } else if (r.count > 0) {
        if (rule.day.kind == RuleKind::FixedDate && rule.day.month == 2 && rule.day.day == 29)
            throw Refused{u"recurs on 29 February a number of times (COUNT), not in years (" + ruleText + u")"};
        last = static_cast<int>(std::min<long long>(kLastYear, static_cast<long long>(start.year) + r.count - 1));
    }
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

// One VEVENT of a calendar as read.
struct ReadEvent {
    icalcomponent* event;
    icaltimetype start;
    std::optional<HolidayRule> rule;  // none when refused, or for a cancelled occurrence
    std::u16string refused;           // the message, or empty
    std::vector<int> replacedYears;   // of a recurring event: years whose occurrence another event replaces
};

void refuse(ReadEvent& read, std::u16string why) {
    const bool stopped = !why.empty() && why.back() == u'.';
    read.refused = labelOf(read.event, read.start) + u" " + why + (stopped ? u"" : u".");
    read.rule.reset();
}

ReadEvent readEvent(icalcomponent* event) {
    ReadEvent read{event, hasProperty(event, ICAL_DTSTART_PROPERTY) ? icalcomponent_get_dtstart(event) : icaltime_null_time(),
                   std::nullopt, {}, {}};
    try {
        if (icaltime_is_null_time(read.start)) throw Refused{u"has no start date"};
        HolidayRule rule = ruleOf(event, read.start);
        checkRule(rule);  // a single date is not checked on the way
        read.rule = std::move(rule);
    } catch (const Refused& refused) {
        refuse(read, refused.why);
    }
    return read;
}

// Events anywhere but right in the calendar (in another event, in a to-do ...) are none of
// its events: each is refused, named, rather than passed over without a word.
void refuseNestedEvents(icalcomponent* component, IcsImport& out) {
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(child) == ICAL_VEVENT_COMPONENT) {
            ReadEvent nested{child, hasProperty(child, ICAL_DTSTART_PROPERTY) ? icalcomponent_get_dtstart(child)
                                                                              : icaltime_null_time(),
                             std::nullopt, {}, {}};
            const char* outer = icalcomponent_kind_to_string(icalcomponent_isa(component));
            refuse(nested, u"lies inside another component (" + FromUtf8(outer ? outer : "") + u") rather than in the calendar");
            out.refused.push_back(std::move(nested.refused));
        }
        refuseNestedEvents(child, out);
    }
}

// The occurrence of a rule on a day, if it has one there: its rule year.
std::optional<int> occurrenceYearOn(const DayRule& rule, const icaltimetype& day) {
    if (!isDayOfMonth(day) || day.year < kFirstYear || day.year > kLastYear || !RuleCoversYear(rule, day.year))
        return std::nullopt;
    if (RuleDayIn(rule, ShapeOfYear(day.year)) != serialDayOf(day)) return std::nullopt;
    return day.year;
}

// An event with a RECURRENCE-ID replaces one occurrence of the event of its UID (RFC 5545
// 3.8.4.4): that occurrence leaves the recurring event, and the replacement is a holiday of its
// own (none when it is cancelled).
void applyReplacement(ReadEvent& replacement, std::vector<ReadEvent>& events,
                      const std::map<std::string, std::size_t>& recurring) {
    icalcomponent* event = replacement.event;
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (icalproperty_get_first_parameter(id, ICAL_RANGE_PARAMETER))
        return refuse(replacement, u"replaces this and every later occurrence (RANGE), which a rule cannot keep");
    const char* uid = icalcomponent_get_uid(event);
    const auto master = recurring.find(uid ? uid : "");
    const bool cancelled = icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
    if (master == recurring.end()) return;  // nothing to replace: the event stands as it is
    ReadEvent& replaced = events[master->second];
    if (!replaced.rule) return refuse(replacement, u"replaces an occurrence of an event that is not imported");
    const icaltimetype day = icalproperty_get_recurrenceid(id);
    const std::optional<int> year = occurrenceYearOn(replaced.rule->day, day);
    const std::u16string dayText = FromUtf8(dateText(day.year, day.month, day.day));
    if (!year) return refuse(replacement, u"replaces a day (" + dayText + u") that is not an occurrence of its event");
    if (std::find(replaced.replacedYears.begin(), replaced.replacedYears.end(), *year) != replaced.replacedYears.end())
        return refuse(replacement, u"replaces an occurrence (" + dayText + u") that another event replaces already");
    replaced.replacedYears.push_back(*year);
    if (cancelled) {
        replacement.refused.clear();
        replacement.rule.reset();
    }
}

// A recurring rule without the occurrences of some years: the runs of years between them, a run
// of one year as a single date.
void putWithout(const HolidayRule& rule, std::vector<int> years, HolidaySet& out) {
    if (rule.day.kind == RuleKind::SingleDate) return;  // its only occurrence is replaced
    std::sort(years.begin(), years.end());
    years.push_back(rule.day.lastYear + 1);
    int first = rule.day.firstYear;
    for (const int replaced : years) {
        const int last = replaced - 1;
        if (last > first) {
            out.push_back({rule.name, rule.day.From(first).Until(last)});
        } else if (last == first) {
            const DateParts p = DateOfDayNumber(std::int64_t{RuleDayIn(rule.day, ShapeOfYear(first))} + kDayZeroOffset);
            out.push_back({rule.name, DayRule::Single(p.year, p.month, p.day)});
        }
        first = replaced + 1;
    }
}

void importEvents(icalcomponent* calendar, IcsImport& out) {
    std::vector<ReadEvent> events;
    std::vector<std::u16string> nested;
    for (icalcomponent* child = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(child) == ICAL_VEVENT_COMPONENT) events.push_back(readEvent(child));
        IcsImport inner;
        refuseNestedEvents(child, inner);
        for (std::u16string& message : inner.refused) nested.push_back(std::move(message));
    }
    // The first event of each UID without a RECURRENCE-ID is the one the others may replace.
    std::map<std::string, std::size_t> recurring;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const char* uid = icalcomponent_get_uid(events[i].event);
        if (uid && !hasProperty(events[i].event, ICAL_RECURRENCEID_PROPERTY)) recurring.emplace(uid, i);
    }
    for (ReadEvent& event : events) {
        if (hasProperty(event.event, ICAL_RECURRENCEID_PROPERTY) && (event.rule || icalcomponent_get_status(event.event) == ICAL_STATUS_CANCELLED))
            applyReplacement(event, events, recurring);
    }
    for (ReadEvent& event : events) {
        if (!event.refused.empty()) out.refused.push_back(std::move(event.refused));
        else if (event.rule && event.replacedYears.empty()) out.rules.push_back(std::move(*event.rule));
        else if (event.rule) putWithout(*event.rule, std::move(event.replacedYears), out.rules);
    }
    for (std::u16string& message : nested) out.refused.push_back(std::move(message));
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i]) != b[i]) return false;
    return true;
}

// The name of a content line: up to its first ';' or ':'.
std::string_view nameOfLine(std::string_view line) { return line.substr(0, line.find_first_of(";:")); }

// Where the value of a content line starts: after the first ':' outside a quoted parameter.
std::size_t valueStart(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ':' && !quoted) return i + 1;
    }
    return line.size();
}

// Each number of `value` with more than maxDigits digits (leading zeros aside) as `largest`.
std::string boundedNumbers(std::string_view value, std::size_t maxDigits, std::string_view largest) {
    std::string out;
    std::size_t i = 0;
    while (i < value.size()) {
        if (!isDigit(value[i])) {
            out += value[i++];
            continue;
        }
        std::size_t end = i;
        while (end < value.size() && isDigit(value[end])) ++end;
        std::size_t significant = i;
        while (significant + 1 < end && value[significant] == '0') ++significant;
        if (end - significant > maxDigits) out += largest;
        else out += value.substr(i, end - i);
        i = end;
    }
    return out;
}

// libical reads the numbers of a DURATION into an int and those of a recurrence into an int
// (COUNT) or a short (INTERVAL, BYxxx) without a check: P4294967297D came to one day, COUNT=
// 4294967298 to two. A number too long for them is brought down to one they hold that means the
// same here: more days than one, more years than the calendar has, a part out of its range.
void boundNumbers(std::string& line) {
    const std::string_view name = nameOfLine(line);
    const bool duration = sameLetters(name, "DURATION");
    if (!duration && !sameLetters(name, "RRULE") && !sameLetters(name, "EXRULE")) return;
    const std::size_t at = valueStart(line);
    const std::string_view value = std::string_view(line).substr(at);
    std::string bounded;
    if (duration) {
        bounded = boundedNumbers(value, 9, "999999999");
    } else {
        for (std::size_t part = 0; part <= value.size();) {
            const std::size_t end = std::min(value.find(';', part), value.size());
            const std::string_view text = value.substr(part, end - part);
            const std::string_view key = text.substr(0, text.find('='));
            if (sameLetters(key, "UNTIL")) bounded += text;
            else if (sameLetters(key, "COUNT")) bounded += boundedNumbers(text, 9, "999999999");
            else bounded += boundedNumbers(text, 4, "9999");
            if (end < value.size()) bounded += ';';
            part = end + 1;
        }
    }
    line.replace(at, std::string::npos, bounded);
}

}  // namespace

// The text as libical is given it: lines unfolded (RFC 5545 3.1) and ended by LF, up to a NUL.
// Refused before libical builds anything: a line longer than kMaxIcsLine (libical's reading
// grows as the square of a line's length: 8 MB on one line took 6 s) and components nested
// deeper than kMaxIcsNesting (libical frees them recursively: 300,000 deep overflowed the stack),
// more than kMaxIcsLines lines (at about 2 microseconds and 400 bytes a line in libical, 16 MB of
// short lines took 6 s and 1.2 GB).
std::string PreparedForLibical(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string out;
    out.reserve(text.size());
    std::string line;                 // the logical line read so far
    std::size_t lineNumber = 0;       // of the physical line
    std::size_t firstLine = 0;        // where the logical line starts
    int depth = 0;
    const auto tooLong = [&] {
        throw IcsError(u"Line " + FromUtf8(std::to_string(firstLine)) + u" is longer than " +
                       FromUtf8(std::to_string(kMaxIcsLine)) + u" bytes, far longer than any property needs.");
    };
    std::size_t lines = 0;  // logical
    const auto finish = [&] {
        if (firstLine == 0) return;
        if (++lines > kMaxIcsLines)
            throw IcsError(u"Line " + FromUtf8(std::to_string(firstLine)) + u" is beyond the first " +
                           FromUtf8(std::to_string(kMaxIcsLines)) + u" lines, far more than any calendar of holidays needs.");
        const std::string_view name = nameOfLine(line);
        if (sameLetters(name, "BEGIN") && ++depth > kMaxIcsNesting)
            throw IcsError(u"Line " + FromUtf8(std::to_string(firstLine)) + u" opens a component nested more than " +
                           FromUtf8(std::to_string(kMaxIcsNesting)) + u" deep, far deeper than any calendar needs.");
        if (sameLetters(name, "END") && depth > 0) --depth;
        boundNumbers(line);
        out += line;
        out += '\n';
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view physical = text.substr(at, end - at);
        if (!physical.empty() && physical.back() == '\r') physical.remove_suffix(1);
        ++lineNumber;
        const bool continued = firstLine != 0 && !physical.empty() && (physical[0] == ' ' || physical[0] == '\t');
        if (continued) {
            physical.remove_prefix(1);
        } else {
            finish();
            line.clear();
            firstLine = lineNumber;
        }
        if (line.size() + physical.size() > kMaxIcsLine) tooLong();
        line += physical;
        at = end + 1;
    }
    finish();
    return out;
}

IcsImport HolidaysFromIcs(std::string_view icsText) {
    keepErrorsNonFatal();
    const std::string text = PreparedForLibical(icsText);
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
