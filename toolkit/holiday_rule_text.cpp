/*
 * Turns one line of text into a checked holiday rule and writes a rule back as such a line.
 * Reading splits the line at its last colon and then at commas; the first piece goes through a
 * chain of day parsers, and the later pieces adjust that day one by one. The parsers test wording
 * and digit counts, while month lengths, year ranges and clashes between the parts are left to
 * CheckHolidayRule, which runs last when reading and first when writing. Both directions share
 * word tables, so changing a word there can change what is read and what is written.
 */
#include "toolkit/holiday_rule_text.h"
#include "datetime/utf8.h"

#include <array>
#include <optional>
#include <vector>

namespace quillory {
namespace {

// In calendar order: readers add 1 to the index to get the month, and dayText subtracts 1 to get
// the name back.
constexpr std::array<std::u16string_view, 12> kMonths = {u"January", u"February", u"March",     u"April",
                                                          u"May",     u"June",     u"July",      u"August",
                                                          u"September", u"October", u"November", u"December"};
// Monday comes first, so the index plus 1 is the weekday number of DayRule (Thursday: index 3,
// weekday 4).
constexpr std::array<std::u16string_view, 7> kWeekdays = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                                           u"Friday", u"Saturday", u"Sunday"};
constexpr std::array<std::u16string_view, 4> kOrdinals = {u"1st", u"2nd", u"3rd", u"4th"};
// Must stay parallel to kOrdinals: parseWeekdayOfMonth takes the index from either table, so "3rd"
// and "third" both give 2 and then nth 3.
constexpr std::array<std::u16string_view, 4> kOrdinalWords = {u"first", u"second", u"third", u"fourth"};
constexpr std::u16string_view kLast = u"last";
constexpr std::u16string_view kObservedFridayOrMonday = u"observed Friday or Monday";
constexpr std::u16string_view kObservedNextWorkingDay = u"observed next working day";

// Being noreturn lets parseDay end in this call without returning a value.
[[noreturn]] void fail(std::u16string message) { throw HolidayRuleError(std::move(message)); }

std::u16string quoted(std::u16string_view text) { return u"\"" + std::u16string(text) + u"\""; }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Narrows the view without copying, so the result lives no longer than the caller's text. Text of
// blanks alone comes back empty, which parseDay and applyOption report.
std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool sameWord(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The words of a text, split at runs of blanks.
std::vector<std::u16string_view> wordsOf(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && isBlank(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        // Blanks at the end of the text leave end equal to i; the test keeps an empty word out of
        // the list.
        if (end > i) words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Option words joined by single blanks, so that "observed  next working day" reads too.
std::u16string joined(const std::vector<std::u16string_view>& words, std::size_t from) {
    std::u16string out;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!out.empty()) out += u' ';
        out += words[i];
    }
    return out;
}

// A whole number of 1 to `maxDigits` decimal digits.
std::optional<int> numberOf(std::u16string_view text, std::size_t maxDigits) {
    // The digit limit keeps the sum below from overflowing and lets the results fit the narrow
    // fields of DayRule (99 in 8 bits, 999 and 9999 in 16), so CheckHolidayRule judges the number
    // that was typed and not a wrapped one.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int n = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

template <std::size_t N>
std::optional<int> indexOf(const std::array<std::u16string_view, N>& names, std::u16string_view word) {
    for (std::size_t i = 0; i < N; ++i)
        if (sameWord(names[i], word)) return static_cast<int>(i);
    return std::nullopt;
}

const char16_t* const kDayForms = u"write 12-25, December 25, 4th Thursday of November, Easter+1 or 2022-06-03";

// A month by its English name in full or cut to three letters or more ("Dec", "Sept", "Dec.").
std::optional<int> monthNamed(std::u16string_view word) {
    // The stop goes before the length test, so "Ma." counts as two letters and is refused, as it
    // could be March or May. Three letters tell the twelve months apart.
    if (!word.empty() && word.back() == u'.') word.remove_suffix(1);
    if (word.size() < 3) return std::nullopt;
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (word.size() <= kMonths[i].size() && sameWord(kMonths[i].substr(0, word.size()), word))
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

// A day of a month as a person writes it: 25, 25th, 1st.
std::optional<int> dayNumber(std::u16string_view word) {
    if (word.size() > 2) {
        const std::u16string_view suffix = word.substr(word.size() - 2);
        if (sameWord(suffix, u"st") || sameWord(suffix, u"nd") || sameWord(suffix, u"rd") || sameWord(suffix, u"th"))
            word.remove_suffix(2);
    }
    return numberOf(word, 2);
}

// "December 25", "25 December", "Dec 25th": a fixed day written with the month's name.
std::optional<DayRule> namedMonthDay(const std::vector<std::u16string_view>& words) {
    if (words.size() != 2) return std::nullopt;
    // Both orders are tried, and a miss returns nullopt instead of raising, which leaves the words
    // to the later forms in parseDay.
    if (const auto month = monthNamed(words[0]))
        if (const auto day = dayNumber(words[1])) return DayRule::Fixed(*month, *day);
    if (const auto month = monthNamed(words[1]))
        if (const auto day = dayNumber(words[0])) return DayRule::Fixed(*month, *day);
    return std::nullopt;
}

// "Monday after Easter", "Friday before Easter": the nearest such weekday on either side of
// Easter Sunday (a Sunday is a week away).
std::optional<DayRule> weekdayByEaster(const std::vector<std::u16string_view>& words) {
    if (words.size() != 3 || !sameWord(words[2], u"Easter")) return std::nullopt;
    const bool after = sameWord(words[1], u"after");
    if (!after && !sameWord(words[1], u"before")) return std::nullopt;
    const std::optional<int> weekday = indexOf(kWeekdays, words[0]);  // 0 = Monday .. 6 = Sunday
    // The other two words have already settled the form, so a bad weekday raises here instead of
    // being passed on to the next form.
    if (!weekday) fail(quoted(words[0]) + u" is no weekday.");
    const int daysAfterSunday = *weekday + 1;  // [1, 7]
    // Going back takes off a week: Friday is 5 days after a Sunday, so before Easter it is 5 - 7 =
    // -2. Sunday would give 7 - 7 = 0, which is Easter itself, so a further 7 makes it -7.
    return DayRule::Easter(after ? daysAfterSunday : daysAfterSunday - 7 - (daysAfterSunday == 7 ? 7 : 0));  // [-7, -1]
}

DayRule parseDashedDate(std::u16string_view text) {
    std::vector<std::u16string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dash = text.find(u'-', start);
        // For the last part the length is npos, which takes all that is left. A dash at the end,
        // as in "12-", gives an empty part that numberOf refuses below.
        parts.push_back(text.substr(start, dash == std::u16string_view::npos ? dash : dash - start));
        if (dash == std::u16string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) fail(quoted(text) + u" is no day: " + kDayForms + u".");
    if (parts.size() == 2) {
        // Two digits at most in each part, so "2022-06" raises here. "13-01" passes and is refused
        // later by CheckHolidayRule, which names the month.
        const auto month = numberOf(parts[0], 2);
        const auto day = numberOf(parts[1], 2);
        if (!month || !day) fail(quoted(text) + u" is no day of a month: write it as 12-25.");
        return DayRule::Fixed(*month, *day);
    }
    const auto year = numberOf(parts[0], 4);
    const auto month = numberOf(parts[1], 2);
    const auto day = numberOf(parts[2], 2);
    if (!year || !month || !day) fail(quoted(text) + u" is no date: write it as 2022-06-03.");
    return DayRule::Single(*year, *month, *day);
}

DayRule parseEaster(std::u16string_view text) {
    // Skips the six letters of "Easter", which parseDay has matched in any case. Shorter text
    // would make substr throw.
    std::u16string_view rest = text.substr(6);
    if (rest.empty()) return DayRule::Easter(0);
    const bool before = rest.front() == u'-';
    if (!before && rest.front() != u'+') fail(quoted(text) + u" is no day from Easter: write Easter+1 or Easter-2.");
    // The sign is already dealt with, so "Easter+" leaves nothing to read and "Easter+-1" a
    // character that is no digit; both raise. The range of the offset is left to CheckHolidayRule.
    const auto days = numberOf(rest.substr(1), 3);
    if (!days) fail(quoted(text) + u" is no day from Easter: write Easter+1 or Easter-2.");
    return DayRule::Easter(before ? -*days : *days);
}

DayRule parseWeekdayOfMonth(const std::vector<std::u16string_view>& words) {
    // The first word is judged before the count of words, so "5th Monday" gets the message about
    // the ordinal.
    std::optional<int> ordinal = indexOf(kOrdinals, words[0]);
    if (!ordinal) ordinal = indexOf(kOrdinalWords, words[0]);
    if (!ordinal && !sameWord(words[0], kLast))
        fail(quoted(words[0]) + u" is not 1st, 2nd, 3rd, 4th or last: write it as in \"4th Thursday of November\" or "
                                u"\"last Monday of May\".");
    // The count is tested first, so words[2] is not read past the end, and words[1] and words[3]
    // exist from here on.
    if (words.size() != 4 || !(sameWord(words[2], u"of") || sameWord(words[2], u"in")))
        fail(u"Write the weekday of a month as in \"4th Thursday of November\" or \"last Monday of May\".");
    const std::optional<int> weekday = indexOf(kWeekdays, words[1]);
    if (!weekday) fail(quoted(words[1]) + u" is no weekday.");
    const std::optional<int> month = indexOf(kMonths, words[3]);
    if (!month) fail(quoted(words[3]) + u" is no month.");
    // The three indexes start at 0 and the rule counts from 1: "4th Thursday of November" gives 3,
    // 3 and 10, hence Nth(4, 4, 11). A missing ordinal can mean only "last" by now.
    return DayRule::Nth(ordinal ? *ordinal + 1 : kLastOfMonth, *weekday + 1, *month + 1);
}

// Besides the form RuleText writes, the forms a person writes for a yearly day: "December 25",
// "25 Dec", "first Monday in May", "Easter + 1", "the Monday after Easter".
DayRule parseDay(std::u16string_view text) {
    if (text.empty()) fail(u"No day follows the name.");
    std::vector<std::u16string_view> words = wordsOf(text);
    // The text arrives trimmed and not empty, so there is at least one word; "the" is dropped only
    // when another follows, which keeps words[0] valid.
    if (words.size() > 1 && sameWord(words[0], u"the")) words.erase(words.begin());
    // A prefix is compared, not the whole word, because "Easter+1" is a single word.
    if (words[0].size() >= 6 && sameWord(words[0].substr(0, 6), u"Easter")) {
        std::u16string packed;  // "Easter + 1" is Easter+1
        for (const std::u16string_view word : words) packed += word;
        return parseEaster(packed);
    }
    if (const auto byEaster = weekdayByEaster(words)) return *byEaster;
    if (const auto named = namedMonthDay(words)) return *named;
    if (words.size() == 1 && text.front() >= u'0' && text.front() <= u'9') return parseDashedDate(text);
    // Comes after the other forms of several words, because it raises on what it cannot read
    // instead of passing it on.
    if (words.size() > 1) return parseWeekdayOfMonth(words);
    fail(quoted(text) + u" is no day: " + kDayForms + u".");
}

int parseYear(std::u16string_view option, std::u16string_view word) {
    const auto year = numberOf(word, 4);
    if (!year) fail(quoted(option) + u" gives no year: write it as \"from 1990\".");
    return *year;
}

void applyOption(std::u16string_view option, DayRule& rule, std::u16string& seen) {
    const std::vector<std::u16string_view> words = wordsOf(option);
    if (words.empty()) fail(u"An option between two commas is empty.");
    const std::u16string text = joined(words, 0);
    // Each kind of option leaves its letter in seen, which ParseRuleText keeps across the calls
    // for one rule.
    const auto once = [&](char16_t key, std::u16string_view what) {
        if (seen.find(key) != std::u16string::npos) fail(quoted(what) + u" is given twice.");
        seen += key;
    };
    if (sameWord(text, kObservedFridayOrMonday) || sameWord(text, kObservedNextWorkingDay)) {
        // Both ways of observing share one letter, so giving one of each is refused just like
        // giving the same one twice.
        once(u'o', u"observed");
        rule.observance = sameWord(text, kObservedFridayOrMonday) ? Observance::FridayOrMonday : Observance::NextWorkingDay;
    } else if (words.size() == 2 && sameWord(words[0], u"from")) {
        once(u'f', u"from");
        // Year 0 gets through here, and so does a first year after the last; CheckHolidayRule
        // refuses both once all options are read.
        rule.firstYear = static_cast<std::int16_t>(parseYear(option, words[1]));
    } else if (words.size() == 2 && sameWord(words[0], u"until")) {
        once(u'u', u"until");
        rule.lastYear = static_cast<std::int16_t>(parseYear(option, words[1]));
    } else {
        fail(quoted(text) + u" is no option: write \"observed Friday or Monday\", \"observed next working day\", "
                            u"\"from 1990\" or \"until 2030\".");
    }
}

// For 0 to 99 only: 7 gives "07", while a larger number would give a character that is no digit.
std::u16string twoDigits(int n) { return {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)}; }

// 476 splits into 4 and 76 and gives "0476".
std::u16string fourDigits(int n) { return twoDigits(n / 100) + twoDigits(n % 100); }

// Uses the rule's numbers less 1 as table indexes, so the rule must have passed CheckHolidayRule,
// as RuleText sees to.
std::u16string dayText(const DayRule& r) {
    switch (r.kind) {
        case RuleKind::FixedDate: return twoDigits(r.month) + u"-" + twoDigits(r.day);
        case RuleKind::NthWeekday:
            return std::u16string(r.nth == kLastOfMonth ? kLast : kOrdinals[r.nth - 1]) + u" " +
                   std::u16string(kWeekdays[r.weekday - 1]) + u" of " + std::u16string(kMonths[r.month - 1]);
        case RuleKind::EasterRelative: {
            if (r.easterOffset == 0) return u"Easter";
            // The sign is written with the word, so the number itself must be positive: -2 gives
            // "Easter-" and then "2".
            const int days = r.easterOffset < 0 ? -r.easterOffset : r.easterOffset;
            return (r.easterOffset < 0 ? u"Easter-" : u"Easter+") + FromUtf8(std::to_string(days));
        }
        case RuleKind::SingleDate: return fourDigits(r.year) + u"-" + twoDigits(r.month) + u"-" + twoDigits(r.day);
    }
    return {};
}

}  // namespace

HolidayRule ParseRuleText(std::u16string_view text) {
    const std::size_t colon = text.rfind(u':');
    if (colon == std::u16string_view::npos)
        fail(u"There is no \":\" between the name and the day; write it as \"Christmas Day: 12-25\".");
    HolidayRule rule;
    rule.name = std::u16string(trimmed(text.substr(0, colon)));
    std::vector<std::u16string_view> parts;  // the day, then the options
    for (std::u16string_view rest = text.substr(colon + 1);;) {
        const std::size_t comma = rest.find(u',');
        parts.push_back(trimmed(rest.substr(0, comma)));
        // Tested after the push, so the last piece is kept. A comma at the end of the line adds an
        // empty piece, for which applyOption raises.
        if (comma == std::u16string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    rule.day = parseDay(parts[0]);
    std::u16string seen;
    for (std::size_t i = 1; i < parts.size(); ++i) applyOption(parts[i], rule.day, seen);
    // Waits for the options because some rules concern the whole: an observed day must be a fixed
    // one, and the first year may not follow the last.
    CheckHolidayRule(rule);
    return rule;
}

std::u16string RuleText(const HolidayRule& rule) {
    // Must come before dayText, which indexes its tables without a test of its own.
    CheckHolidayRule(rule);
    const DayRule& r = rule.day;
    std::u16string text = rule.name + u": " + dayText(r);
    if (r.observance == Observance::FridayOrMonday) text += u", " + std::u16string(kObservedFridayOrMonday);
    if (r.observance == Observance::NextWorkingDay) text += u", " + std::u16string(kObservedNextWorkingDay);
    // Default years are left out; reading the line back leaves them at DayRule's initial values,
    // so the rule comes out the same.
    if (r.kind != RuleKind::SingleDate && r.firstYear != kFirstYear) text += u", from " + fourDigits(r.firstYear);
    if (r.kind != RuleKind::SingleDate && r.lastYear != kLastYear) text += u", until " + fourDigits(r.lastYear);
    return text;
}

}  // namespace quillory
