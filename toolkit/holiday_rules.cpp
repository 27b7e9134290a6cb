/*
 * Checks holiday rules and translates their day part into the form that the rule engine dates.
 * CheckHolidayRule throws at the first thing wrong, so its tests run in an order where later ones
 * may rely on earlier ones. EngineForm turns a rule into a base day with steps or moves, and
 * EngineDayOf asks the engine for the day of such a form in one year; neither checks the rule or
 * applies its first and last year. HolidaysOfYear passes a year on as a span of days.
 */
#include "toolkit/holiday_rules.h"

#include <string>

#include "toolkit/holiday_placement.h"
#include "datetime/utf8.h"

namespace quillory {
namespace {

constexpr std::size_t kMaxNameLength = 200;

// The empty entry at 0 lets a month number serve as the index.
constexpr const char16_t* kMonthNames[13] = {u"",     u"January", u"February",  u"March",   u"April",
                                             u"May",  u"June",    u"July",      u"August",  u"September",
                                             u"October", u"November", u"December"};

std::u16string number(int n) { return FromUtf8(std::to_string(n)); }

[[noreturn]] void fail(std::u16string message) { throw HolidayRuleError(std::move(message)); }

bool isBlank(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u3000'; }

void checkName(const std::u16string& name) {
    // Must come first, since front() and back() below need a character.
    if (name.empty()) fail(u"A holiday needs a name.");
    if (name.size() > kMaxNameLength) fail(u"The name is longer than " + number(kMaxNameLength) + u" characters.");
    // A tab at either end passes this test but is refused below as a control character.
    if (isBlank(name.front()) || isBlank(name.back())) fail(u"The name \"" + name + u"\" has blanks at its start or end.");
    for (char16_t c : name)
        if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) fail(u"The name holds a control character or line break.");
}

void checkYear(int year, const char16_t* which) {
    if (year < kFirstYear || year > kLastYear) fail(std::u16string(which) + u" must be 1 to 9999, not " + number(year) + u".");
}

void checkMonth(int month) {
    if (month < 1 || month > 12) fail(u"There is no month " + number(month) + u".");
}

void checkWeekday(int weekday) {
    if (weekday < 1 || weekday > 7) fail(u"There is no weekday " + number(weekday) + u" (1 is Monday, 7 Sunday).");
}

// 29 February is a day of the month when a leap year may come.
void checkDay(int month, int day, bool leap) {
    // The month must have passed checkMonth, as it indexes the table of names here.
    if (day < 1 || day > DaysInMonth(month, leap))
        fail(std::u16string(kMonthNames[month]) + u" has no day " + number(day) + (leap ? u"." : u" in that year."));
}

}  // namespace

void CheckHolidayRule(const HolidayRule& rule) {
    checkName(rule.name);
    const DayRule& r = rule.day;
    // Two messages keep an unknown observance value apart from a known one on the wrong kind of
    // day.
    if (r.observance != Observance::None && r.kind != RuleKind::FixedDate) {
        if (r.observance != Observance::FridayOrMonday && r.observance != Observance::NextWorkingDay)
            fail(u"Unknown way of observing a holiday.");
        fail(u"Only a fixed day of a month can be observed on another day.");
    }
    switch (r.kind) {
        case RuleKind::FixedDate:
            if (r.observance != Observance::None && r.observance != Observance::FridayOrMonday &&
                r.observance != Observance::NextWorkingDay)
                fail(u"Unknown way of observing a holiday.");
            checkMonth(r.month);
            checkDay(r.month, r.day, true);
            break;
        case RuleKind::NthWeekday:
            checkMonth(r.month);
            checkWeekday(r.weekday);
            // A 5th is refused because some months lack one, while the 1st to 4th exist in every
            // month.
            if (r.nth != kLastOfMonth && (r.nth < 1 || r.nth > 4))
                fail(u"The weekday of the month must be the 1st to 4th or the last, not the " + number(r.nth) + u"th.");
            break;
        case RuleKind::EasterRelative:
            if (r.easterOffset < kEarliestEasterOffset || r.easterOffset > kLatestEasterOffset)
                fail(u"The day must lie from 80 days before to 250 days after Easter, not " + number(r.easterOffset) +
                     u" days from it.");
            break;
        case RuleKind::SingleDate:
            checkYear(r.year, u"The year");
            checkMonth(r.month);
            // The real year decides here: 2023-02-29 raises, while 02-29 as a yearly day passes.
            checkDay(r.month, r.day, IsLeapYear(r.year));
            if (r.firstYear != kFirstYear || r.lastYear != kLastYear) fail(u"A single date has no first or last year.");
            // The test above has already fixed both years at their defaults, so the checks after
            // the switch have nothing to add.
            return;
        default: fail(u"Unknown kind of holiday rule.");
    }
    checkYear(r.firstYear, u"The first year");
    checkYear(r.lastYear, u"The last year");
    if (r.firstYear > r.lastYear)
        fail(u"The first year " + number(r.firstYear) + u" is after the last year " + number(r.lastYear) + u".");
}

void CheckHolidaySet(const HolidaySet& set) {
    for (const HolidayRule& rule : set) CheckHolidayRule(rule);
}

WorldRuleForm EngineForm(const DayRule& r) {
    // Bit n - 1 stands for weekday n, so Saturday (6) is bit 5.
    constexpr std::uint8_t kSaturday = 1u << 5, kSunday = 1u << 6;
    WorldRuleForm f;
    f.month = r.month;
    f.day = r.day;
    switch (r.kind) {
        case RuleKind::FixedDate:
            // Saturday goes back to weekday 5 and Sunday on to weekday 1. NextWorkingDay adds no
            // move to the form.
            if (r.observance == Observance::FridayOrMonday)
                f.moves = {WorldMove{kSaturday, false, 5, false}, WorldMove{kSunday, true, 1, false}};
            break;
        case RuleKind::NthWeekday:
            f.day = 1;
            if (r.nth != kLastOfMonth) {
                f.steps = {WorldStep{0, r.nth, r.weekday}};
            } else if (r.month < 12) {
                // Stepping back from the next month's 1st needs no month length: for the last
                // Monday of May 2022 the base is Wednesday 1 June and the step lands on 30 May.
                f.month = static_cast<std::int8_t>(r.month + 1);
                f.steps = {WorldStep{0, -1, r.weekday}};
            } else {  // the last such weekday before 1 January of the next year, in this rule year
                // The month stays 12, so the base day remains in the rule year.
                f.day = 31;
                f.steps = {WorldStep{0, -1, r.weekday}, WorldStep{1, 0, 0}};
            }
            break;
        case RuleKind::EasterRelative:
            f.base = WorldBase::Easter;
            f.offset = r.easterOffset;
            break;
        case RuleKind::SingleDate:
            f.base = WorldBase::Dated;
            f.year = r.year;
            break;
    }
    return f;
}

std::int32_t EngineDayOf(const WorldRuleForm& form, int year) {
    std::int32_t base = 0;
    if (!GregorianBaseDay(form, year, base)) return kNoRuleDay;
    WorldRuleDay days[2];
    // Any count other than one is reported as no day.
    return OccurrenceDays(form, base, days) == 1 ? days[0].day : kNoRuleDay;
}

std::vector<DatedHoliday> HolidaysOfYear(const HolidaySet& set, WorkingWeek week, int year) {
    if (year < kFirstYear || year > kLastYear) throw ConversionError(u"Invalid argument to date encode");
    // The last day is the one before the next year starts; for 9999 that asks for the start of
    // year 10000.
    return HolidaysFromTo(set, week, YearStartDay(year), YearStartDay(year + 1) - 1);
}

}  // namespace quillory
