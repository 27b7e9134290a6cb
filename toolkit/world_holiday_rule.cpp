/*
 * Reads the text of one holiday rule into a WorldRuleForm and lists the days that form gives in a
 * year. ParseWorldRule lower-cases the text and cuts it into words; parseDate then reads the steps
 * and the base day, and parseModifiers the rest, both moving one shared Cursor forward.
 * WorldRuleDaysOf gathers candidate base days through baseDays, lets OccurrenceDays turn each into
 * at most two days, and keeps those inside the year. A word that no reader knows fails the whole
 * parse, so a rule is never taken in part.
 */
#include "toolkit/world_holiday_rule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "toolkit/calendar_facts.h"
#include "toolkit/serial_days.h"
#include "toolkit/solar_events.h"
#include "toolkit/world_holiday_calendars.h"

namespace quillory {
namespace {

// ---- reading ---------------------------------------------------------------------------------

struct Cursor {
    std::vector<std::string_view> words;  // lower-cased copies live in `store`
    std::size_t at = 0;
    bool done() const { return at >= words.size(); }
    // Past the end this is an empty view, which equals no keyword, so the readers look ahead
    // without asking done() first.
    std::string_view peek(std::size_t ahead = 0) const { return at + ahead < words.size() ? words[at + ahead] : std::string_view(); }
    std::string_view take() { return done() ? std::string_view() : words[at++]; }
    // Moves on only when the word matches, so it serves for optional words as well as required
    // ones.
    bool accept(std::string_view w) {
        if (peek() != w) return false;
        ++at;
        return true;
    }
};

// Takes an optional sign and one to six digits, which cannot overflow an int: "+3" is 3 and "-08"
// is -8. On failure the value is left as it was.
bool number(std::string_view s, int& value) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    if (s.size() - i > 6) return false;
    int v = 0;
    // Starts after the sign because from_chars takes no '+'.
    std::from_chars(s.data() + i, s.data() + s.size(), v);
    value = s[0] == '-' ? -v : v;
    return true;
}

// Monday is 1 and Sunday 7; 0 means no weekday, so callers can test the result as a condition.
int weekdayOf(std::string_view w) {
    static constexpr std::array<std::string_view, 7> kNames = {"monday", "tuesday", "wednesday", "thursday",
                                                               "friday", "saturday", "sunday"};
    for (int i = 0; i < 7; ++i)
        if (w == kNames[i]) return i + 1;
    return 0;
}

int monthOf(std::string_view w) {
    static constexpr std::array<std::string_view, 12> kNames = {"january", "february", "march",     "april",
                                                                "may",     "june",     "july",      "august",
                                                                "september", "october", "november", "december"};
    for (int i = 0; i < 12; ++i)
        if (w == kNames[i]) return i + 1;
    return 0;
}

// "1st", "2nd", "3rd", "4th", "3th": the number, else 0.
int ordinalOf(std::string_view w) {
    if (w.size() < 3) return 0;
    const auto suffix = w.substr(w.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return 0;
    int n = 0;
    // The upper bound keeps the count inside the int8_t that parseDate stores it in. A word like
    // "month" ends in "th" too but fails here, as "mon" is no number.
    if (!number(w.substr(0, w.size() - 2), n) || n < 1 || n > 60) return 0;
    return n;
}

// "MM-DD" or "YYYY-MM-DD".
bool monthDay(std::string_view w, int& month, int& day) {
    // The day is checked against 31 only, not against its month, so "02-30" is accepted here.
    if (w.size() != 5 || w[2] != '-') return false;
    return number(w.substr(0, 2), month) && number(w.substr(3, 2), day) && month >= 1 && month <= 12 && day >= 1 &&
           day <= 31;
}
bool fullDate(std::string_view w, int& year, int& month, int& day) {
    if (w.size() != 10 || w[4] != '-') return false;
    // The second dash is checked by monthDay, for which it is the third character of the rest.
    return number(w.substr(0, 4), year) && year >= 1 && monthDay(w.substr(5), month, day);
}

// A year or a date as the first serial day it names.
bool dayOfYearOrDate(std::string_view w, std::int32_t& serial) {
    int y = 0, m = 0, d = 0;
    if (fullDate(w, y, m, d)) {
        // Brings a day past the month's end back to its last day: 2023-02-30 becomes 28 February
        // 2023.
        serial = SerialDayOf(y, m, std::min(d, DaysInMonth(m, IsLeapYear(y))));
        return true;
    }
    // A bare year stands for its 1 January, so "2010" gives the same day as "2010-01-01".
    if (w.size() == 4 && number(w, y) && y >= 1) {
        serial = YearStartDay(y);
        return true;
    }
    return false;
}

// Weekday lists: "saturday,sunday", "saturday, sunday" (commas are split off as words).
std::uint8_t weekdayList(Cursor& c) {
    // Monday is bit 0 and Sunday bit 6, so "saturday,sunday" gives 0x60. Reading stops at the
    // first other word and leaves it to the caller; 0 means there was no weekday.
    std::uint8_t bits = 0;
    while (int w = weekdayOf(c.peek())) {
        bits = static_cast<std::uint8_t>(bits | 1u << (w - 1));
        c.take();
        c.accept(",");
    }
    return bits;
}

// Gives the place in this list. As 0 is "public", no type has to be -1.
int typeOf(std::string_view w) {
    static constexpr std::array<std::string_view, 5> kTypes = {"public", "bank", "school", "optional", "observance"};
    for (int i = 0; i < 5; ++i)
        if (w == kTypes[i]) return i;
    return -1;
}

// The month names of the other calendars, as single words (the reader joins "rabi al-awwal").
struct NamedMonth {
    std::string_view name;
    WorldBase base;
    int month;
};
constexpr NamedMonth kNamedMonths[] = {
    {"muharram", WorldBase::Islamic, 1},       {"safar", WorldBase::Islamic, 2},
    {"rabi al-awwal", WorldBase::Islamic, 3},  {"rabi al-thani", WorldBase::Islamic, 4},
    {"jumada al-awwal", WorldBase::Islamic, 5}, {"jumada al-thani", WorldBase::Islamic, 6},
    {"rajab", WorldBase::Islamic, 7},          {"shaban", WorldBase::Islamic, 8},
    {"ramadan", WorldBase::Islamic, 9},        {"shawwal", WorldBase::Islamic, 10},
    {"dhu al-qidah", WorldBase::Islamic, 11},  {"dhu al-hijjah", WorldBase::Islamic, 12},
    {"nisan", WorldBase::Hebrew, 1},           {"iyyar", WorldBase::Hebrew, 2},
    {"sivan", WorldBase::Hebrew, 3},           {"tamuz", WorldBase::Hebrew, 4},
    {"av", WorldBase::Hebrew, 5},              {"elul", WorldBase::Hebrew, 6},
    {"tishrei", WorldBase::Hebrew, 7},         {"cheshvan", WorldBase::Hebrew, 8},
    {"kislev", WorldBase::Hebrew, 9},          {"tevet", WorldBase::Hebrew, 10},
    {"shvat", WorldBase::Hebrew, 11},          {"adar", WorldBase::Hebrew, 12},
    {"adarii", WorldBase::Hebrew, 13},         {"farvardin", WorldBase::Persian, 1},
    {"ordibehesht", WorldBase::Persian, 2},    {"khordad", WorldBase::Persian, 3},
    {"tir", WorldBase::Persian, 4},            {"mordad", WorldBase::Persian, 5},
    {"shahrivar", WorldBase::Persian, 6},      {"mehr", WorldBase::Persian, 7},
    {"aban", WorldBase::Persian, 8},           {"azar", WorldBase::Persian, 9},
    {"dey", WorldBase::Persian, 10},           {"bahman", WorldBase::Persian, 11},
    {"esfand", WorldBase::Persian, 12},
};

// For each table name, words are joined until they are at least as long as it: "rabi al-thani" is
// tried against "rabi al-awwal", fails, and matches the next entry with two words used. The cursor
// moves only on a match.
bool namedMonth(Cursor& c, WorldRuleForm& f) {
    for (const auto& m : kNamedMonths) {
        // the name may be two or three words
        std::string joined(c.peek());
        std::size_t used = 1;
        while (joined.size() < m.name.size() && used < 3 && !c.peek(used).empty()) {
            joined += ' ';
            joined += c.peek(used);
            ++used;
        }
        if (joined == m.name) {
            c.at += used;
            f.base = m.base;
            f.month = static_cast<std::int8_t>(m.month);
            return true;
        }
    }
    return false;
}

// "78-32-08-0-15", "01-0-01", "5-01": the numbers between the dashes.
bool dashedNumbers(std::string_view w, std::vector<int>& out) {
    out.clear();
    std::size_t from = 0;
    // The bound includes the end of the word, so a trailing dash leaves an empty last part, which
    // number() refuses; an empty word fails the same way.
    while (from <= w.size()) {
        const std::size_t to = std::min(w.find('-', from), w.size());
        int n = 0;
        if (!number(w.substr(from, to - from), n) || n < 0) return false;
        out.push_back(n);
        from = to + 1;
    }
    return true;
}

// The first word picks the kind of base, and each branch reads just the words that belong to it.
// On false the form may be half filled, and ParseWorldRule drops it.
bool parseBase(Cursor& c, WorldRuleForm& f) {
    const std::string_view w = c.take();
    int a = 0, b = 0, y = 0;
    if (fullDate(w, y, a, b)) {
        f.base = WorldBase::Dated;
        f.year = static_cast<std::int16_t>(y);
        f.month = static_cast<std::int8_t>(a);
        f.day = static_cast<std::int8_t>(b);
        return true;
    }
    if (monthDay(w, a, b)) {
        f.base = WorldBase::Fixed;
        f.month = static_cast<std::int8_t>(a);
        f.day = static_cast<std::int8_t>(b);
        return true;
    }
    if (w == "easter" || w == "orthodox") {
        f.base = w == "easter" ? WorldBase::Easter : WorldBase::Orthodox;
        // The offset is optional: "easter -2" stores -2, while the start time in "easter 14:00" is
        // no number and stays for parseModifiers. A number beyond 400 stays too and fails there.
        if (number(c.peek(), a) && c.peek().find(':') == std::string_view::npos && a >= -400 && a <= 400) {
            f.offset = static_cast<std::int16_t>(a);
            c.take();
        }
        return true;
    }
    if (w == "julian" || w == "bengali-revised") {
        std::vector<int> n;
        if (!dashedNumbers(c.take(), n) || n.size() != 2 || n[0] < 1 || n[0] > 12 || n[1] < 1 || n[1] > 31) return false;
        a = n[0], b = n[1];
        f.base = w == "julian" ? WorldBase::Julian : WorldBase::Bengali;
        f.month = static_cast<std::int8_t>(a);
        f.day = static_cast<std::int8_t>(b);
        return true;
    }
    if (w == "chinese" || w == "korean" || w == "vietnamese") {
        f.lunisolar = w == "chinese" ? LunisolarKind::Chinese : w == "korean" ? LunisolarKind::Korean : LunisolarKind::Vietnamese;
        std::vector<int> n;
        if (!dashedNumbers(c.take(), n)) return false;
        if (c.accept("solarterm")) {
            if (n.size() != 2 && n.size() != 4) return false;
            f.base = WorldBase::SolarTerm;
            // The last two numbers are the term and the day in it, so "5-01 solarterm" is day 1 of
            // term 5; with four numbers the first two are passed over.
            f.offset = static_cast<std::int16_t>(n[n.size() - 2]);
            f.day = static_cast<std::int8_t>(n.back());
            return f.offset >= 1 && f.offset <= 24;
        }
        if (n.size() != 3 && n.size() != 5) return false;
        f.base = WorldBase::Lunisolar;
        // Month, leap flag and day are the last three numbers: "78-32-08-0-15" gives month 8, no
        // leap month, day 15.
        const std::size_t k = n.size() - 3;
        f.month = static_cast<std::int8_t>(n[k]);
        f.leapMonth = n[k + 1] != 0;
        f.day = static_cast<std::int8_t>(n[k + 2]);
        // Day 0 is valid: lunarDays and vietnameseDays add day - 1 to the month's start, which
        // gives the day before it.
        return f.month >= 1 && f.month <= 12 && f.day >= 0 && f.day <= 30;
    }
    if (int m = monthOf(w)) {
        if (c.peek() == "equinox" || c.peek() == "solstice") {
            c.take();
            f.base = WorldBase::Equinox;
            f.month = static_cast<std::int8_t>(m);
            if (m != 3 && m != 6 && m != 9 && m != 12) return false;
            // "in" may also open a year condition such as "in leap years"; that one is left for
            // parseModifiers.
            if (c.peek() == "in" && c.peek(1) != "even" && c.peek(2) != "years") {
                c.take();
                const std::string_view zone = c.take();
                if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':' &&
                    number(zone.substr(1, 2), a) && number(zone.substr(4, 2), b)) {
                    // The sign covers hours and minutes alike: "-03:30" is -(3 * 60 + 30) = -210.
                    f.zoneMinutes = static_cast<std::int16_t>((zone[0] == '-' ? -1 : 1) * (a * 60 + b));
                } else if (!zone.empty()) {
                    // This views the lower-cased copy; ParseWorldRule moves it to the caller's
                    // text before the form is returned.
                    f.zoneName = zone;
                } else {
                    return false;
                }
            }
            return true;
        }
        f.base = WorldBase::Fixed;
        f.month = static_cast<std::int8_t>(m);
        // A month on its own means its first day, the base that "4th thursday in november" counts
        // from.
        f.day = 1;
        return true;
    }
    if (number(w, a) && a >= 1 && a <= 31) {
        // "10 muharram" is day 10 of Islamic month 1; the month name decides the calendar.
        f.day = static_cast<std::int8_t>(a);
        return namedMonth(c, f);
    }
    return false;
}

// {OFFSET (after|before|in)}* BASE
bool parseDate(Cursor& c, WorldRuleForm& f) {
    // Each turn reads one step, and the steps are stored in the order of the text, so the last one
    // stands next to the base. The loop ends at the first words that are no step, which parseBase
    // then reads.
    for (;;) {
        WorldStep step;
        int n = 0;
        const std::size_t mark = c.at;
        if (int o = ordinalOf(c.peek()); o && weekdayOf(c.peek(1))) {
            step.nth = static_cast<std::int8_t>(o);
            step.weekday = static_cast<std::int8_t>(weekdayOf(c.peek(1)));
            c.at += 2;
        } else if (int wd = weekdayOf(c.peek())) {
            // A weekday without a count is the first one: "monday after" is read as "1st monday
            // after".
            step.nth = 1;
            step.weekday = static_cast<std::int8_t>(wd);
            c.at += 1;
        } else if (number(c.peek(), n) && n >= 0 && n <= 100 &&
                   (c.peek(1) == "days" || c.peek(1) == "day" || c.peek(1) == "d")) {
            step.days = static_cast<std::int8_t>(n);
            c.at += 2;
        } else if (number(c.peek(), n) && n >= 0 && n <= 100 && (c.peek(1) == "after" || c.peek(1) == "before")) {
            step.days = static_cast<std::int8_t>(n);
            c.at += 1;
        } else {
            break;
        }
        const std::string_view dir = c.take();
        if (dir == "before") {
            // The sign carries the direction: "3 days before" stores -3 days and "2nd monday
            // before" stores nth -2.
            step.days = static_cast<std::int8_t>(-step.days);
            step.nth = static_cast<std::int8_t>(-step.nth);
        } else if (dir == "in") {
            // "in" needs a weekday step and a month name after it. It stores the same step as
            // "after", and the month is left for parseBase.
            if (step.weekday == 0 || !monthOf(c.peek())) return false;
        } else if (dir != "after") {
            // Without a direction word this was no step after all, so the words are given back.
            c.at = mark;
            break;
        }
        f.steps.push_back(step);
    }
    return parseBase(c, f);
}

// Takes the modifiers in any order, one a turn. Moves add up in the form, while a repeated
// modifier of another kind replaces the earlier value.
bool parseModifiers(Cursor& c, WorldRuleForm& f) {
    int a = 0, b = 0;
    bool keeping = false, sawYears = false;
    while (!c.done()) {
        const std::string_view w = c.peek();
        if (w.size() == 5 && w[2] == ':' && number(w.substr(0, 2), a) && number(w.substr(3, 2), b)) {
            c.take();
            // "14:00" is stored as 840, the minute of the day.
            f.startMinute = static_cast<std::int16_t>(a * 60 + b);
            continue;
        }
        // The second character tells a length from words such as "prior", which also start with p.
        if (w.size() >= 3 && w[0] == 'p' && (w[1] == 't' || (w[1] >= '0' && w[1] <= '9'))) {
            // PnDTnHnM
            std::int32_t minutes = 0;
            bool inTime = false;
            std::size_t i = 1;
            int value = 0;
            bool digits = false;
            // Each unit letter uses up the number before it: "p1dt12h" gives 1440 + 720 = 2160
            // minutes. "m" counts only after "t", so "p2m" is refused.
            for (; i < w.size(); ++i) {
                const char ch = w[i];
                if (ch >= '0' && ch <= '9') {
                    value = value * 10 + (ch - '0');
                    digits = true;
                    // Keeps a number of days times 1440 at 144,000,000 or less, well inside 32
                    // bits.
                    if (value > 100000) return false;
                } else if (ch == 't') {
                    inTime = true;
                } else if (ch == 'd' && !inTime && digits) {
                    minutes += value * 1440;
                    value = 0, digits = false;
                } else if (ch == 'h' && inTime && digits) {
                    minutes += value * 60;
                    value = 0, digits = false;
                } else if (ch == 'm' && inTime && digits) {
                    minutes += value;
                    value = 0, digits = false;
                } else {
                    return false;
                }
            }
            // A number without its unit letter, as in "p3", is refused.
            if (digits) return false;
            c.take();
            f.lengthMinutes = minutes;
            continue;
        }
        if (w == "substitutes") {  // "... and substitutes" is not in the grammar; the word leads a rule
            return false;
        }
        if (w == "and" && c.peek(1) == "if") {
            // The day is kept as well for this move and those after it; after an in-force year
            // the word only joins.
            c.take();
            if (!sawYears) keeping = true;
            continue;
        }
        if (w == "and" && c.peek(1) == "prior") {
            // Only "and" is used up here; in "since 1990 and prior to 2000" the next turn reads
            // "prior".
            c.take();
            continue;
        }
        if (w == "if") {
            c.take();
            if (c.peek() == "is") {  // if is [TYPE] holiday then next WEEKDAY
                c.take();
                // The type may be left out, as in "if is holiday then next monday"; takenType is
                // then -1.
                f.takenType = static_cast<std::int8_t>(typeOf(c.peek()));
                if (f.takenType >= 0) c.take();
                if (!c.accept("holiday") || !c.accept("then")) return false;
                if (!c.accept("next")) return false;
                const int wd = weekdayOf(c.take());
                if (!wd) return false;
                f.moveIfTaken = true;
                f.takenWeekday = static_cast<std::int8_t>(wd);
                continue;
            }
            int m = 0, d = 0;
            if (monthDay(c.peek(), m, d)) {  // a bridge day
                c.take();
                f.bridgeMonth[0] = static_cast<std::int8_t>(m);
                f.bridgeDay[0] = static_cast<std::int8_t>(d);
                // "if 05-01 and 05-03 is public holiday" names two days; with a single date the
                // second pair keeps its initial values.
                if (c.accept("and")) {
                    if (!monthDay(c.take(), m, d)) return false;
                    f.bridgeMonth[1] = static_cast<std::int8_t>(m);
                    f.bridgeDay[1] = static_cast<std::int8_t>(d);
                }
                if (!c.accept("is")) return false;
                f.bridgeType = static_cast<std::int8_t>(typeOf(c.peek()));
                if (f.bridgeType >= 0) c.take();
                if (!c.accept("holiday")) return false;
                continue;
            }
            const std::uint8_t when = weekdayList(c);
            if (!when || !c.accept("then")) return false;
            const std::string_view t = c.peek();
            if (t.size() == 5 && t[2] == ':') {  // a start time on those weekdays: the day stays
                c.take();
                continue;
            }
            WorldMove move;
            // "if saturday,sunday then next monday" gives when 0x60, next true and weekday 1.
            move.when = when;
            if (c.accept("next")) {
                move.next = true;
            } else if (c.accept("previous")) {
                move.next = false;
            } else {
                return false;
            }
            const int wd = weekdayOf(c.take());
            if (!wd) return false;
            move.weekday = static_cast<std::int8_t>(wd);
            move.keepDay = keeping;
            // Each move has its own flag; the form's flag is set as soon as one move keeps the
            // day, and later moves do not clear it.
            f.keepDay = f.keepDay || keeping;
            f.moves.push_back(move);
            continue;
        }
        if (w == "in") {
            c.take();
            const std::string_view k = c.take();
            if (!c.accept("years")) return false;
            f.yearClass = k == "even" ? 1 : k == "odd" ? 2 : k == "leap" ? 3 : k == "non-leap" ? 4 : 0;
            if (!f.yearClass) return false;
            continue;
        }
        if (w == "every") {
            c.take();
            // The "since" here belongs to "every": in "every 4 years since 2000" the year goes to
            // everySince, and f.since is not touched.
            if (!number(c.take(), a) || a < 1 || !c.accept("years") || !c.accept("since") || !number(c.take(), b))
                return false;
            f.every = static_cast<std::int16_t>(a);
            f.everySince = static_cast<std::int16_t>(b);
            continue;
        }
        if (w == "on" || w == "not") {
            c.take();
            const bool negate = w == "not";
            if (negate && !c.accept("on")) return false;
            const std::uint8_t bits = weekdayList(c);
            if (!bits) return false;
            // "not on" is stored as the other weekdays: without Sunday (0x40) the set is 0x3F. The
            // mask keeps the unused eighth bit clear.
            f.onWeekdays = negate ? static_cast<std::uint8_t>(0x7F & ~bits) : bits;
            continue;
        }
        if (w == "since") {
            c.take();
            // From here on "and if" only joins and no longer makes the moves keep the day.
            sawYears = true;
            if (!dayOfYearOrDate(c.take(), f.since)) return false;
            continue;
        }
        if (w == "prior") {
            c.take();
            if (!c.accept("to") || !dayOfYearOrDate(c.take(), f.priorTo)) return false;
            continue;
        }
        return false;
    }
    return true;
}

// ---- dating -----------------------------------------------------------------------------------

// The base days of the form whose rule-days can end in [first, last].
void baseDays(const WorldRuleForm& f, int year, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out,
              ZoneOffsetAt zoneOffset, bool& dated) {
    dated = true;
    auto gregorian = [&](auto dayOfYear) {
        // The years on both sides are looked at because steps and moves can cross a year's end: a
        // base of 31 December moved on by one day falls in the next year.
        for (int y = std::max(kFirstYear, year - 1); y <= std::min(kLastYear, year + 1); ++y) {
            const std::int32_t d = dayOfYear(y);
            if (d != INT32_MIN) out.push_back(d);
        }
    };
    switch (f.base) {
    case WorldBase::Fixed:
    case WorldBase::Easter:
    case WorldBase::Orthodox:
        // INT32_MIN stands for a year without such a day; it stays in d unless GregorianBaseDay
        // writes one, and is then passed over.
        gregorian([&](int y) {
            std::int32_t d = INT32_MIN;
            GregorianBaseDay(f, y, d);
            return d;
        });
        return;
    case WorldBase::Dated:
        // A full date gives one base whatever year is asked for; WorldRuleDaysOf drops it if its
        // days lie outside that year.
        if (std::int32_t d = 0; f.year >= kFirstYear && f.year <= kLastYear && GregorianBaseDay(f, f.year, d))
            out.push_back(d);
        return;
    case WorldBase::Equinox:
        gregorian([&](int y) {
            // Months 3, 6, 9 and 12 become 0 to 3, so SolarEvent has to list its events in that
            // order; parseBase lets no other month through.
            const auto event = static_cast<SolarEvent>(f.month / 3 - 1);
            const std::int64_t at = SolarEventInstant(y, event);
            std::int64_t offset = f.zoneMinutes * std::int64_t{60};
            // A named zone is asked for its offset at the event's own moment. Without a lookup
            // function the day is taken in UTC.
            if (!f.zoneName.empty()) offset = zoneOffset ? zoneOffset(f.zoneName, at) : 0;
            const std::int64_t local = at + offset;
            // Division rounds toward zero, which would put moments before 1970 a day late: for -1
            // second, (-1 - 86399) / 86400 is -1, not 0.
            const std::int64_t days = (local >= 0 ? local : local - 86399) / 86400;  // floor
            return static_cast<std::int32_t>(days + YearStartDay(1970));
        });
        return;
    default:
        // These calendars are searched by a range of days, as their years do not line up with
        // Gregorian ones. False comes back for a form that cannot be dated.
        dated = OtherCalendarDays(f, first, last, out);
        return;
    }
}

}  // namespace

std::optional<WorldRuleForm> ParseWorldRule(std::string_view text) {
    // Words are kept as views into one lower-cased copy; the form's zone name views the original.
    static thread_local std::string lower;
    // The buffer is reused by the next call on the same thread, so no view into it may leave this
    // function.
    lower.assign(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // Cuts off a trailing remark before the words are taken; resizing later would come after views
    // into the buffer exist.
    if (const auto hash = lower.find(" #"); hash != std::string::npos) lower.resize(hash);
    Cursor c;
    for (std::size_t i = 0; i < lower.size();) {
        if (lower[i] == ' ') {
            ++i;
            continue;
        }
        if (lower[i] == ',') {
            // A comma is a word of its own, so "saturday,sunday" and "saturday, sunday" both give
            // three words.
            c.words.push_back(std::string_view(lower).substr(i, 1));
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < lower.size() && lower[j] != ' ' && lower[j] != ',') ++j;
        c.words.push_back(std::string_view(lower).substr(i, j - i));
        i = j;
    }
    WorldRuleForm f;
    f.substitutes = c.accept("substitutes");
    // The date comes first in a rule, so parseDate has to run before parseModifiers on the shared
    // cursor.
    if (!parseDate(c, f) || !parseModifiers(c, f)) return std::nullopt;
    if (!f.zoneName.empty()) {
        // point into the caller's text: the same bytes, found again by their offset
        const auto at = static_cast<std::size_t>(f.zoneName.data() - lower.data());
        // Lower-casing changes letters in place and the cut only shortens the end, so offsets
        // agree in both texts. The name gets its capitals back and lives as long as the caller's
        // text.
        f.zoneName = text.substr(at, f.zoneName.size());
    }
    return f;
}

int WorldRuleLengthDays(const WorldRuleForm& f) {
    const bool evening = f.base == WorldBase::Islamic || f.base == WorldBase::Hebrew;
    std::int32_t minutes = f.lengthMinutes;
    // A negative length means none was given: Islamic and Hebrew days then count as a full 1440
    // minutes whatever their start, others run from their start to midnight.
    if (minutes < 0) minutes = evening ? 1440 : 1440 - f.startMinute;
    // Rounds to the nearest day, half a day up, but never below 1: 2160 minutes give 2880 / 1440 =
    // 2, and a day from 14:00 has 600 minutes and still counts as 1.
    return std::max(1, static_cast<int>((minutes + 720) / 1440));
}

bool WorldRuleDaysOf(const WorldRuleForm& f, int year, ZoneOffsetAt zoneOffset, std::vector<WorldRuleDay>& out) {
    out.clear();
    // A year out of range has no days but is no failure, so the result is true with an empty list.
    if (year < kFirstYear || year > kLastYear) return true;
    const std::int32_t first = YearStartDay(year);
    const std::int32_t last = YearStartDay(year + 1) - 1;
    // Steps and moves shift a day by at most a few weeks: the bases looked at reach that far.
    constexpr std::int32_t kReach = 70;
    static thread_local std::vector<std::int32_t> bases;
    bases.clear();
    bool dated = true;
    // The range is wider than the year by kReach on both sides, cut to the serial days that exist;
    // only the calendars dated by OtherCalendarDays use it.
    baseDays(f, year, std::max(kFirstSerialDay, first - kReach), std::min(kLastSerialDay, last + kReach), bases,
             zoneOffset, dated);
    for (std::int32_t base : bases) {
        WorldRuleDay days[2];
        // The year is checked on the resulting days, not on the base, since a base outside the
        // year may still give a day in it. One year can hold several, as a date of the shorter
        // Islamic year can come round twice.
        const int n = OccurrenceDays(f, base, days);
        for (int i = 0; i < n; ++i)
            if (days[i].day >= first && days[i].day <= last) out.push_back(days[i]);
    }
    // Moves can change the order the bases came in, and a base may give two days, so the list is
    // sorted at the end.
    std::sort(out.begin(), out.end(), [](const WorldRuleDay& a, const WorldRuleDay& b) { return a.day < b.day; });
    // An empty list with true means no such day this year; false means the form's calendar cannot
    // be dated.
    return dated;
}

}  // namespace quillory
