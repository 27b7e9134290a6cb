/*
 * Checks the exchange of holidays with iCalendar text in both directions. Import turns events into
 * rules and lists a message for each event that no rule can express, while a text that cannot be
 * read at all, or is too large, throws instead. Export writes the holidays of a range of years as
 * all-day events, which are read back here with libical and also through the import. The import
 * tests build their calendars from short event bodies, and most compare complete lists, so the
 * order of rules and messages is part of what they fix.
 */
#include "toolkit/holiday_ics.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <set>
#include <sstream>

#include "holiday_test_support.h"
#include "toolkit/holiday_presets.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::testing_support;

namespace {

// Exports take a working week because an observed holiday can move according to which days are
// worked.
const WorkingWeek kMondayToFriday = WorkingWeek::MondayToFriday();

// One calendar around the given VEVENT bodies, with CRLF lines.
std::string calendarOf(const std::vector<std::string>& events) {
    // Bodies are written with plain \n, and the loop below gives each of their lines the CRLF that
    // iCalendar asks for.
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const std::string& body : events) {
        text += "BEGIN:VEVENT\r\n";
        // The UID comes from the text length so far, which grows with each event, so no two are
        // alike; the first event gets UID:70@test. Distinct UIDs matter because the import ties
        // replacements to their event by UID. The search covers the whole body, so the UID of an
        // event nested inside it also counts as present.
        if (body.find("UID:") == std::string::npos) text += "UID:" + std::to_string(text.size()) + "@test\r\n";
        text += "DTSTAMP:20240101T000000Z\r\n";
        std::istringstream lines(body);
        for (std::string line; std::getline(lines, line);) text += line + "\r\n";
        text += "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

}  // namespace

TEST(HolidayIcs, ImportsAllDayEventsAndYearlyRecurrences) {
    // Each event becomes one rule whose first year is that of DTSTART. COUNT=3 from 2020 ends in
    // 2020 + 3 - 1 = 2022. UNTIL=20200101 comes before 25 December 2020, so the last year is 2019.
    // A recurrence with only one occurrence becomes a Single date, not a yearly rule bounded to
    // one year. The count 4294967298 is 2^32 + 2, which 32 bits would cut to 2.
    const struct {
        std::string event;
        HolidayRule rule;
        const char* why;
    } cases[] = {
        {"SUMMARY:Coronation\nDTSTART;VALUE=DATE:20230508", {u"Coronation", DayRule::Single(2023, 5, 8)}, "one day"},
        {"SUMMARY:Coronation\nDTSTART;VALUE=DATE:20230508\nDTEND;VALUE=DATE:20230509",
         {u"Coronation", DayRule::Single(2023, 5, 8)}, "with its end"},
        {"SUMMARY:Coronation\nDTSTART;VALUE=DATE:20230508\nDURATION:P1D", {u"Coronation", DayRule::Single(2023, 5, 8)},
         "with its length"},
        {"SUMMARY:Christmas\nDTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25",
         {u"Christmas", DayRule::Fixed(12, 25).From(2000)}, "a fixed day"},
        {"SUMMARY:Christmas\nDTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY", {u"Christmas", DayRule::Fixed(12, 25).From(2000)},
         "the day of the first one"},
        {"SUMMARY:Thanksgiving\nDTSTART;VALUE=DATE:20211125\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH",
         {u"Thanksgiving", DayRule::Nth(4, 4, 11).From(2021)}, "the 4th Thursday"},
        {"SUMMARY:Memorial Day\nDTSTART;VALUE=DATE:20210531\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO",
         {u"Memorial Day", DayRule::Last(1, 5).From(2021)}, "the last Monday"},
        {"SUMMARY:Old\nDTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY;UNTIL=20201231",
         {u"Old", DayRule::Fixed(12, 25).From(2000).Until(2020)}, "until a day after the last"},
        {"SUMMARY:Old\nDTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY;UNTIL=20200101",
         {u"Old", DayRule::Fixed(12, 25).From(2000).Until(2019)}, "until a day before that year's"},
        {"SUMMARY:Thrice\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY;COUNT=3",
         {u"Thrice", DayRule::Fixed(1, 1).From(2020).Until(2022)}, "three times"},
        {"SUMMARY:Once\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY;COUNT=1", {u"Once", DayRule::Single(2020, 1, 1)},
         "a recurrence that ends where it starts"},
        {"SUMMARY:Ever\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY;COUNT=4294967298",
         {u"Ever", DayRule::Fixed(1, 1).From(2020)}, "more times than years are left: no bound (not 2 modulo 2^32)"},
        {"SUMMARY:Thrice\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY;COUNT=0000000000003",
         {u"Thrice", DayRule::Fixed(1, 1).From(2020).Until(2022)}, "leading zeros are no size"},
        {"SUMMARY:Folded\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY;COU\n NT=3",
         {u"Folded", DayRule::Fixed(1, 1).From(2020).Until(2022)}, "a folded line"},
        {"SUMMARY:  Fête\\, nationale \nDTSTART;VALUE=DATE:20000714", {u"Fête, nationale", DayRule::Single(2000, 7, 14)},
         "UTF-8, an escaped comma; blanks around the name dropped"},
    };
    for (const auto& c : cases) {
        // Each event is imported in a calendar of its own, so a wrong result points to one case.
        const IcsImport imported = HolidaysFromIcs(calendarOf({c.event}));
        EXPECT_TRUE(imported.refused.empty()) << c.why << ": " << (imported.refused.empty() ? "" : ToUtf8(imported.refused[0]));
        // Rules are compared whole, so the name and the first and last year must match as well as
        // the day.
        EXPECT_EQ(imported.rules, HolidaySet{c.rule}) << c.why;
    }
}

TEST(HolidayIcs, RefusesWhatARuleCannotSayAndImportsTheRest) {
    // A message gives the name, the start date and the reason. The recurrence in brackets is as
    // libical writes it and not as it was typed: BYMONTH=1;BYDAY=5MO comes back as
    // BYDAY=5MO;BYMONTH=1, and INTERVAL=65537 as 9999. The large numbers are chosen to wrap to 1:
    // 7 * 3067833783 is 5 * 2^32 + 1, and 65537 is 2^16 + 1. A fifth Monday is refused although 29
    // January 2024 is one, because not every January has five.
    const struct {
        std::string event;
        std::string message;
    } cases[] = {
        {"SUMMARY:Team meeting\nDTSTART:20240305T090000Z", "\"Team meeting\" (2024-03-05) is not an all-day event."},
        {"SUMMARY:Festival\nDTSTART;VALUE=DATE:20240701\nDTEND;VALUE=DATE:20240704",
         "\"Festival\" (2024-07-01) lasts more than one day."},
        {"SUMMARY:Festival\nDTSTART;VALUE=DATE:20240701\nDURATION:P2D", "\"Festival\" (2024-07-01) lasts more than one day."},
        {"SUMMARY:Festival\nDTSTART;VALUE=DATE:20240701\nDURATION:P1W", "\"Festival\" (2024-07-01) lasts more than one day."},
        {"SUMMARY:Festival\nDTSTART;VALUE=DATE:20240701\nDURATION:P3067833783W",
         "\"Festival\" (2024-07-01) lasts more than one day."},  // 7 times as many days is 1 modulo 2^32
        {"SUMMARY:Pay day\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=MONTHLY;BYMONTHDAY=1",
         "\"Pay day\" (2024-01-01) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=MONTHLY;BYMONTHDAY=1)."},
        {"SUMMARY:Fifth\nDTSTART;VALUE=DATE:20240129\nRRULE:FREQ=YEARLY;BYMONTH=1;BYDAY=5MO",
         "\"Fifth\" (2024-01-29) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=YEARLY;BYDAY=5MO;BYMONTH=1)."},
        {"SUMMARY:Mondays\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY;BYMONTH=1;BYDAY=MO",
         "\"Mondays\" (2024-01-01) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=YEARLY;BYDAY=MO;BYMONTH=1)."},
        {"SUMMARY:Every other\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY;INTERVAL=2",
         "\"Every other\" (2024-01-01) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=YEARLY;INTERVAL=2)."},
        {"SUMMARY:Twice\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY;BYMONTH=1,7;BYMONTHDAY=1",
         "\"Twice\" (2024-01-01) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=1,7)."},
        {"SUMMARY:Skipped\nDTSTART;VALUE=DATE:20200101\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20210101",
         "\"Skipped\" (2020-01-01) has exceptions (RDATE, EXDATE or EXRULE), which a rule cannot keep."},
        {"SUMMARY:Off\nDTSTART;VALUE=DATE:20240102\nRRULE:FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1",
         "\"Off\" (2024-01-02) starts on a day that is not one of its recurrences (RRULE:FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=1)."},
        {"SUMMARY:Called off\nSTATUS:CANCELLED\nDTSTART;VALUE=DATE:20240101", "\"Called off\" (2024-01-01) is cancelled."},
        {"DTSTART;VALUE=DATE:20240101", "An event without a name (2024-01-01) has no name."},
        {"SUMMARY:Nowhen", "\"Nowhen\" has no start date."},
        {"SUMMARY:" + std::string(201, 'x') + "\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY",
         "\"" + std::string(201, 'x') + "\" (2024-01-01) cannot be a holiday: The name is longer than 200 characters."},
        {"SUMMARY:" + std::string(201, 'y') + "\nDTSTART;VALUE=DATE:20240101",
         "\"" + std::string(201, 'y') + "\" (2024-01-01) cannot be a holiday: The name is longer than 200 characters."},
        {"SUMMARY:Wide\xC2\xA0\nDTSTART;VALUE=DATE:20240101",
         "\"Wide\xC2\xA0\" (2024-01-01) cannot be a holiday: The name \"Wide\xC2\xA0\" has blanks at its start or end."},
        // libical keeps the digits of a date as they are.
        {"SUMMARY:Nonesuch\nDTSTART;VALUE=DATE:20231345", "\"Nonesuch\" (2023-13-45) starts on a day that does not exist."},
        {"SUMMARY:Nonesuch\nDTSTART;VALUE=DATE:20230230", "\"Nonesuch\" (2023-02-30) starts on a day that does not exist."},
        {"SUMMARY:Nonesuch\nDTSTART;VALUE=DATE:10105562\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH",
         "\"Nonesuch\" (1010-55-62) starts on a day that does not exist."},
        {"SUMMARY:Nonesuch\nDTSTART;VALUE=DATE:20230501\nDTEND;VALUE=DATE:20230500",
         "\"Nonesuch\" (2023-05-01) ends on a day that does not exist."},
        {"SUMMARY:Backwards\nDTSTART;VALUE=DATE:20230501\nDTEND;VALUE=DATE:20230430",
         "\"Backwards\" (2023-05-01) ends before it starts."},
        // Numbers beyond what libical keeps in an int or a short once wrapped round to 1.
        {"SUMMARY:Long\nDTSTART;VALUE=DATE:20240701\nDURATION:P4294967297D", "\"Long\" (2024-07-01) lasts more than one day."},
        {"SUMMARY:Long\nDTSTART;VALUE=DATE:20240701\nDURATION:PT4294967296H",
         "\"Long\" (2024-07-01) is not an all-day event."},
        {"SUMMARY:Sparse\nDTSTART;VALUE=DATE:20240101\nRRULE:FREQ=YEARLY;INTERVAL=65537",
         "\"Sparse\" (2024-01-01) recurs other than once a year on a day or weekday of a month "
         "(RRULE:FREQ=YEARLY;INTERVAL=9999)."},
        {"SUMMARY:Nonesuch\nDTSTART;VALUE=DATE:20000101\nRRULE:FREQ=YEARLY;UNTIL=20201399",
         "\"Nonesuch\" (2000-01-01) recurs until a day that does not exist (RRULE:FREQ=YEARLY;UNTIL=20201399)."},
    };
    // A good event goes first and all the refused ones follow in the same calendar, which shows
    // that a refusal does not cost the other events.
    std::vector<std::string> events = {"SUMMARY:Kept\nDTSTART;VALUE=DATE:20240501"};
    std::vector<std::string> messages;
    for (const auto& c : cases) {
        events.push_back(c.event);
        messages.push_back(c.message);
    }
    // A to-do is no event and passes unremarked.
    const std::string text = calendarOf(events) + "";
    // The closing "END:VCALENDAR\r\n" is 13 characters and a line end, 15 in all; the to-do is put
    // in just before it so that it lies inside the calendar.
    const std::string withTodo = text.substr(0, text.size() - 15) + "BEGIN:VTODO\r\nUID:t@test\r\nSUMMARY:Chores\r\nEND:VTODO\r\n" +
                                 text.substr(text.size() - 15);
    const IcsImport imported = HolidaysFromIcs(withTodo);
    EXPECT_EQ(imported.rules, (HolidaySet{{u"Kept", DayRule::Single(2024, 5, 1)}}));
    std::vector<std::string> refused;
    for (const std::u16string& message : imported.refused) refused.push_back(ToUtf8(message));
    // Comparing the full lists proves one message per refused event, in the order of the events,
    // and none for the to-do.
    EXPECT_EQ(refused, messages);

    // With no calendar to read there is no event to name, so the import throws instead of filling
    // the refused list.
    EXPECT_EQ(ErrorMessage([] { HolidaysFromIcs("hello"); }), "The text holds no iCalendar data.");
    EXPECT_EQ(ErrorMessage([] { HolidaysFromIcs(""); }), "The text holds no iCalendar data.");
}

// The export read with libical: the properties RFC 5545 requires, one UID each, all-day events.
TEST(HolidayIcs, ExportIsValidICalendar) {
    const HolidaySet set = HolidaySetOf(*FindHolidayPreset(u"france"));
    // The caller passes the time stamp in; a quarter of a day is six hours. It returns below as
    // the DTSTAMP of each event.
    const DateTime stamp = Date(2026, 12, 16) + 0.25;  // 06:00 UTC
    const std::string text = HolidaysAsIcs(set, kMondayToFriday, 2020, 2022, stamp);
    std::size_t lines = 0;
    // Here at is the start of a line and end the position of its CRLF, so end - at is the length
    // without the line break, as RFC 5545 counts it. The length is in bytes, and an accented
    // letter of a French name takes two in UTF-8. Stepping to end + 2 skips the break.
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines)
        ASSERT_LE(end - at, 75u) << "line " << lines << " longer than 75 octets";
    // The first LF in the text must be the one that belongs to the first CRLF; a bare LF before it
    // would be found at a smaller position.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "lines end in CRLF";

    // The caller owns the parsed tree and frees it below. The components and properties taken from
    // it are pointers into the tree, so they must not be used after that.
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    ASSERT_NE(calendar, nullptr);
    // libical does not give up on a bad line but records the error inside the tree, so a result
    // that is not null does not yet mean valid text.
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    EXPECT_STREQ(icalproperty_get_version(icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY)), "2.0");
    EXPECT_NE(icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY), nullptr);
    std::set<std::string> uids;
    int events = 0;
    // The calendar component itself holds the position of this walk, so another walk over its
    // components inside the loop would disturb it.
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++events) {
        uids.insert(icalcomponent_get_uid(e));
        const icaltimetype stampTime = icalproperty_get_dtstamp(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY));
        // The returned characters lie in a buffer that libical manages and reuses; they are copied
        // into a string at once and not freed here.
        EXPECT_EQ(std::string(icaltime_as_ical_string(stampTime)), "20261216T060000Z");
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype end = icalcomponent_get_dtend(e);
        EXPECT_TRUE(start.is_date && end.is_date);
        // DTEND is the first day after the event, so an event on 14 July ends on 15 July and the
        // difference is 1.
        EXPECT_EQ(SerialDayOf(end.year, end.month, end.day) - SerialDayOf(start.year, start.month, start.day), 1);
        EXPECT_NE(icalcomponent_get_summary(e), nullptr);
    }
    icalcomponent_free(calendar);
    // Three years, 2020 to 2022, with eleven holidays each; the equal number of distinct UIDs
    // shows that none is used twice.
    EXPECT_EQ(events, 33);  // eleven a year
    EXPECT_EQ(uids.size(), 33u);
    // The same holiday keeps its UID from one export to the next.
    EXPECT_NE(HolidaysAsIcs(set, kMondayToFriday, 2021, 2021, stamp).find("UID:20210714-"), std::string::npos);
    // Equal arguments give the same text byte for byte, so neither the clock nor a random number
    // may enter the export.
    EXPECT_EQ(HolidaysAsIcs(set, kMondayToFriday, 2020, 2022, stamp), text);
}

TEST(HolidayIcs, PresetsExportedAndImportedGiveTheSameHolidays) {
    for (const HolidayPreset& preset : HolidayPresets()) {
        const HolidaySet set = HolidaySetOf(preset);
        // The export writes out occurrences, so the import returns single dates and not the rules
        // of the preset. That is why the holidays placed in each year are compared below, and not
        // the two sets.
        const IcsImport imported = HolidaysFromIcs(HolidaysAsIcs(set, kMondayToFriday, 1990, 2060, Date(2026, 1, 1)));
        EXPECT_TRUE(imported.refused.empty()) << ToUtf8(preset.key);
        for (int year = 1990; year <= 2060; ++year)
            ASSERT_EQ(HolidaysOfYear(imported.rules, kMondayToFriday, year), HolidaysOfYear(set, kMondayToFriday, year))
                << ToUtf8(preset.key) << " " << year;
    }
    // The last day of the calendar cannot end on a day of year 10000.
    const HolidaySet last = {{u"Last", DayRule::Fixed(12, 31)}};
    const IcsImport imported = HolidaysFromIcs(HolidaysAsIcs(last, kMondayToFriday, 9999, 9999, Date(2026, 1, 1)));
    // The yearly rule for 31 December, exported for 9999 alone, comes back as one dated holiday.
    EXPECT_EQ(imported.rules, (HolidaySet{{u"Last", DayRule::Single(9999, 12, 31)}}));
    // The calendar starts with year 1, so a range from year 0 throws while its dates are being
    // built.
    EXPECT_EQ(ErrorMessage([&] { HolidaysAsIcs(last, kMondayToFriday, 0, 1, 0); }), "Invalid argument to date encode");
}

TEST(HolidayIcs, AnOccurrenceReplacedByRecurrenceIdIsListedOnItsNewDayOnly) {
    // A yearly event on 4 July from 2020 on; the replacements below refer to it by the same UID.
    const std::string master = "UID:day@test\nSUMMARY:Day\nDTSTART;VALUE=DATE:20200704\nRRULE:FREQ=YEARLY";
    // A replaced occurrence is cut out of the yearly rule: without 2024 it becomes 2020 to 2023
    // and 2025 onwards, and the new day is added as a Single after both parts. Where 2020 and 2021
    // are both replaced, only the part from 2022 remains. A refused replacement cuts nothing, so
    // in the fourth case 2024 and 2025 stay and only 2026 is taken out. When two events replace
    // the same occurrence, the first one listed wins.
    const struct {
        std::vector<std::string> events;
        HolidaySet rules;
        std::vector<std::string> refused;
        const char* why;
    } cases[] = {
        {{master, "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20240704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20240705"},
         {{u"Day", DayRule::Fixed(7, 4).From(2020).Until(2023)},
          {u"Day", DayRule::Fixed(7, 4).From(2025)},
          {u"Day", DayRule::Single(2024, 7, 5)}},
         {},
         "moved a day on"},
        {{"UID:day@test\nRECURRENCE-ID;VALUE=DATE:20200704\nSTATUS:CANCELLED\nSUMMARY:Day\nDTSTART;VALUE=DATE:20200704",
          master, "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20210704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20210705"},
         {{u"Day", DayRule::Fixed(7, 4).From(2022)}, {u"Day", DayRule::Single(2021, 7, 5)}},
         {},
         "the first occurrence cancelled, the second moved, the replacements before the event"},
        {{"UID:one@test\nSUMMARY:One\nDTSTART;VALUE=DATE:20240101",
          "UID:one@test\nRECURRENCE-ID;VALUE=DATE:20240101\nSUMMARY:One\nDTSTART;VALUE=DATE:20240102"},
         {{u"One", DayRule::Single(2024, 1, 2)}},
         {},
         "a single day moved"},
        {{master, "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20240705\nSUMMARY:Day\nDTSTART;VALUE=DATE:20240706",
          "UID:day@test\nRECURRENCE-ID;RANGE=THISANDFUTURE;VALUE=DATE:20250704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20250705",
          "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20260704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20260705",
          "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20260704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20260706"},
         {{u"Day", DayRule::Fixed(7, 4).From(2020).Until(2025)},
          {u"Day", DayRule::Fixed(7, 4).From(2027)},
          {u"Day", DayRule::Single(2026, 7, 5)}},
         {"\"Day\" (2024-07-06) replaces a day (2024-07-05) that is not an occurrence of its event.",
          "\"Day\" (2025-07-05) replaces this and every later occurrence (RANGE), which a rule cannot keep.",
          "\"Day\" (2026-07-06) replaces an occurrence (2026-07-04) that another event replaces already."},
         "replacements that replace nothing, or more than a rule can keep"},
        {{"UID:day@test\nSUMMARY:Day\nDTSTART;VALUE=DATE:20200704\nRRULE:FREQ=MONTHLY",
          "UID:day@test\nRECURRENCE-ID;VALUE=DATE:20240704\nSUMMARY:Day\nDTSTART;VALUE=DATE:20240705"},
         {},
         {"\"Day\" (2020-07-04) recurs other than once a year on a day or weekday of a month (RRULE:FREQ=MONTHLY).",
          "\"Day\" (2024-07-05) replaces an occurrence of an event that is not imported."},
         "the event replaced is refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const IcsImport imported = HolidaysFromIcs(calendarOf(c.events));
        // The order counts here: the remaining parts of the yearly rule come first, then the
        // replacement days, even where the replacement stood before its event in the text.
        EXPECT_EQ(imported.rules, c.rules);
        std::vector<std::string> refused;
        for (const std::u16string& message : imported.refused) refused.push_back(ToUtf8(message));
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(HolidayIcs, AnEventInsideAnotherComponentIsRefusedNamed) {
    // The inner event sits between the outer one's start date and its end line, so the parser has
    // to return to the outer event before it reaches the next.
    const std::string text = calendarOf({"SUMMARY:Outer\nDTSTART;VALUE=DATE:20240101\nBEGIN:VEVENT\nUID:i@test\n"
                                         "SUMMARY:Inner\nDTSTART;VALUE=DATE:20240102\nEND:VEVENT",
                                         "SUMMARY:Next\nDTSTART;VALUE=DATE:20240103"});
    const IcsImport imported = HolidaysFromIcs(text);
    EXPECT_EQ(imported.rules, (HolidaySet{{u"Outer", DayRule::Single(2024, 1, 1)}, {u"Next", DayRule::Single(2024, 1, 3)}}));
    // Stops the test here if the list is empty, because the next line reads its first element.
    ASSERT_EQ(imported.refused.size(), 1u);
    EXPECT_EQ(ToUtf8(imported.refused[0]), "\"Inner\" (2024-01-02) lies inside another component (VEVENT) rather than in the calendar.");
}

// Texts that would crash libical or take it seconds: refused before it reads them, naming the
// line; the same texts within the bounds are read.
TEST(HolidayIcs, TextsFarBeyondAnyCalendarAreRefusedNamingTheLine) {
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const std::string event = "BEGIN:VEVENT\r\nUID:a@test\r\nSUMMARY:Day\r\nDTSTART;VALUE=DATE:20240101\r\nEND:VEVENT\r\n";
    const std::string tail = "END:VCALENDAR\r\n";
    // Reserves the full size first, since some of these texts run to megabytes and would otherwise
    // be copied again and again as they grow.
    const auto repeated = [](const std::string& text, std::size_t times) {
        std::string out;
        out.reserve(text.size() * times);
        for (std::size_t i = 0; i < times; ++i) out += text;
        return out;
    };
    const struct {
        std::string text;
        std::string message;  // "" when read
        const char* why;
    } cases[] = {
        {head + repeated("BEGIN:X-A\r\n", 300'000) + repeated("END:X-A\r\n", 300'000) + event + tail,
         "Line 18 opens a component nested more than 16 deep, far deeper than any calendar needs.",
         "300,000 nested components (the stack overflowed in libical)"},
        {head + repeated("BEGIN:X-A\r\n", 15) + repeated("END:X-A\r\n", 15) + event + tail, "",
         "16 deep, the calendar counted"},
        {head + repeated("BEGIN:X-A\r\nEND:X-A\r\n", 1000) + event + tail, "", "many components side by side"},
        {head + "X-A:" + std::string(8 << 20, 'a') + "\r\n" + event + tail,
         "Line 3 is longer than 65536 bytes, far longer than any property needs.", "8 MB on one line (6 s)"},
        {std::string(16 << 20, 'B'), "Line 1 is longer than 65536 bytes, far longer than any property needs.",
         "16 MiB without a line end (90 s)"},
        {head + "X-A:" + repeated("a\r\n ", 70'000) + "\r\n" + event + tail,
         "Line 3 is longer than 65536 bytes, far longer than any property needs.", "folded into many short lines"},
        {head + "X-A:" + std::string(kMaxIcsLine - 4, 'a') + "\r\n" + event + tail, "", "a line at the bound"},
        {head + repeated("X-A:a\r\n", kMaxIcsLines) + event + tail,
         "Line 200001 is beyond the first 200000 lines, far more than any calendar of holidays needs.",
         "16 MB of short lines (6 s, 1.2 GB)"},
        {head + repeated("X-A:a\r\n", kMaxIcsLines - 8) + event + tail, "", "as many lines as may be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.message.empty()) {
            const IcsImport imported = HolidaysFromIcs(c.text);
            // The X-A filler leaves no trace: the event after it is still imported, and nothing is
            // reported as refused.
            EXPECT_EQ(imported.rules, (HolidaySet{{u"Day", DayRule::Single(2024, 1, 1)}}));
            EXPECT_TRUE(imported.refused.empty());
        } else {
            // A text over a bound is refused as a whole by an exception, and the valid event at
            // its end is not imported.
            EXPECT_EQ(ErrorMessage([&] { HolidaysFromIcs(c.text); }), c.message);
        }
    }
}
