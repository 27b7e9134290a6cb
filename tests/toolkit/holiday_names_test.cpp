// Holidays by name in the date reader: the widely known ones, the country's and the rules' names,
// a year or the coming one, and the errors.

#include "toolkit/holiday_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "datetime/utf8.h"
#include "toolkit/date_reader.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

// Every table row takes the same path: contextOn fixes the current moment and installs the names
// under test, read turns the text into an ISO day or an error line, and the test compares that
// with the expected text. Dates and errors therefore share one column. The last two tests leave
// this path: one reads with a context that never went through Install, the other asks HolidayNames
// directly through Match and then DaysIn, which needs the key that Match sets.
DateReaderContext contextOn(int y, int m, int d, std::shared_ptr<const HolidayNames> names) {
    DateReaderContext context;
    // Noon rather than midnight, so a row whose holiday is today shows that the time of day does
    // not push the result on to next year.
    context.now = SerialDayOf(y, m, d) + 0.5;
    HolidayNames::Install(std::move(names), context);
    return context;
}

std::string isoOf(DateTime value) {
    // The floor drops the time and rounds down for negative values too: -0.5 belongs to day -1,
    // where a bare cast would give day 0.
    const DateParts p = DateOfDayNumber(static_cast<std::int64_t>(std::floor(value)) + kDayZeroOffset);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

// The date read, or the error's message.
std::string read(const std::u16string& text, const DateReaderContext& context) {
    try {
        return isoOf(ReadDate(text, context).value);
    } catch (const DateReadError& e) {
        // Only the reader's own error becomes text; another exception type escapes and fails the
        // test.
        return "error: " + ToUtf8(e.message());
    }
}

struct Case {
    const char16_t* text;
    const char* today;  // yyyy-mm-dd
    // Compared as a prefix of the result, so an error row may give just the beginning of its
    // message.
    const char* expected;
};

std::shared_ptr<const HolidayNames> known(std::vector<std::string> languages = {}) {
    return std::make_shared<HolidayNames>(std::move(languages));
}

TEST(HolidayNames, WidelyKnownOnesByYearOrTheComingOne) {
    const Case cases[] = {
        {u"christmas", "2027-01-02", "2027-12-25"},
        {u"christmas", "2027-12-25", "2027-12-25"},        // today included
        {u"christmas", "2027-12-26", "2028-12-25"},
        {u"next christmas", "2027-12-25", "2028-12-25"},   // after today
        {u"last christmas", "2027-12-25", "2026-12-25"},   // before today
        {u"this christmas", "2027-12-26", "2027-12-25"},   // this year's
        {u"Christmas 2030", "2027-01-02", "2030-12-25"},
        {u"thanksgiving 2027", "2027-01-02", "2027-11-25"},
        {u"next easter", "2027-06-01", "2028-04-16"},
        {u"easter", "2027-06-01", "2027-03-28"},           // the reader's own word: this year's
        {u"easter monday 2027", "2027-01-02", "2027-03-29"},
        {u"orthodox easter 2027", "2027-01-02", "2027-05-02"},
        {u"eid al-fitr 2027", "2027-01-02", "2027-03-09"},  // the data's rule 1 Shawwal
        {u"Eid al Fitr 2027", "2027-01-02", "2027-03-09"},
        {u"rosh hashanah 2027", "2027-01-02", "2027-10-02"},
        {u"chinese new year 2028", "2027-01-02", "2028-01-26"},
        {u"new year\u2019s eve 2027", "2027-01-02", "2027-12-31"},
        {u"new year's day", "2027-01-02", "2028-01-01"},
        {u"christmas + 1d", "2027-01-02", "2027-12-26"},
        {u"good friday 27", "2027-01-02", "2027-03-26"},     // two digits in the century window
        {u"christmas 10000", "2027-01-02", "error: Year 10000 out of range"},
        {u"christmasx", "2027-01-02", "error: Unknown word 'christmasx'"},
        {u"weihnachten", "2027-01-02", "error: Unknown word 'weihnachten'"},  // not without German
    };
    const auto names = known();
    for (const Case& c : cases) {
        int y = 0, m = 0, d = 0;
        // %d takes the zero-padded parts as decimal: "2027-01-02" gives 2027, 1 and 2.
        std::sscanf(c.today, "%d-%d-%d", &y, &m, &d);
        const std::string got = read(c.text, contextOn(y, m, d, names));
        // substr shortens rather than throws when the result is shorter than expected, so such a
        // row fails as a plain mismatch.
        EXPECT_EQ(got.substr(0, std::string(c.expected).size()), c.expected) << ToUtf8(c.text) << " on " << c.today;
    }
}

TEST(HolidayNames, TheLocalesCountrysAndRulesNames) {
    struct Named {
        std::shared_ptr<const HolidayNames> names;
        const char16_t* text;
        const char* expected;
    };
    // 25 December 2027 is a Saturday, so the last rule's observance gives Friday the 24th. That
    // sets "christmas day", matched by the rule, apart from "christmas", which stays on the 25th.
    const HolidaySet rules = {{u"Company Day", DayRule::Fixed(3, 3)},
                              {u"Monday", DayRule::Fixed(3, 4)},  // a name a weekday keeps its meaning before
                              {u"Christmas Day", DayRule::Fixed(12, 25, Observance::FridayOrMonday)}};
    const auto german = known({"de"});
    const auto bavaria = std::make_shared<HolidayNames>(std::vector<std::string>{"de"}, HolidayDivision::Load("DE-BY"));
    // Ontario's Thanksgiving is 11 October 2027, while the names without a country give 25
    // November, so the row shows which source won.
    const auto ontario = std::make_shared<HolidayNames>(std::vector<std::string>{"en"}, HolidayDivision::Load("CA-ON"));
    // 19 June 2027 is a Saturday, so a substitute day would differ from the expected date.
    const auto us = std::make_shared<HolidayNames>(std::vector<std::string>{"en"}, HolidayDivision::Load("US"));
    const auto company = std::make_shared<HolidayNames>(std::vector<std::string>{}, std::nullopt, rules);
    const Named cases[] = {
        {german, u"Weihnachten 2027", "2027-12-25"},
        {german, u"karfreitag 2027", "2027-03-26"},
        {bavaria, u"Heilige Drei K\u00F6nige 2027", "2027-01-06"},
        {bavaria, u"fronleichnam 2027", "2027-05-27"},
        {ontario, u"thanksgiving 2027", "2027-10-11"},   // the country's name before the known one
        {us, u"juneteenth 2027", "2027-06-19"},          // the holiday, not its substitute day
        {us, u"juneteenth 1990", "error: No 'juneteenth' in 1990"},
        {company, u"company day 2027", "2027-03-03"},
        {company, u"next monday", "2027-01-04"},
        {company, u"this monday", "2027-01-04"},
        {company, u"last monday", "2026-12-28"},
        {company, u"christmas day 2027", "2027-12-24"},  // the rule's observed day
        {company, u"christmas 2027", "2027-12-25"},      // the known one
    };
    for (const Named& c : cases) {
        // 2 January 2027 is a Saturday: next and this Monday are both 4 January and the last one
        // is 28 December, none of them the 4 March of the rule named Monday.
        const std::string got = read(c.text, contextOn(2027, 1, 2, c.names));
        EXPECT_EQ(got.substr(0, std::string(c.expected).size()), c.expected) << ToUtf8(c.text);
    }
}

TEST(HolidayNames, WithoutTheContextsFunctionsANameIsAnUnknownWord) {
    DateReaderContext context;
    context.now = SerialDayOf(2027, 1, 2);
    // Thirty characters reach to the end of the word christmas, leaving out the closing quote and
    // whatever follows.
    EXPECT_EQ(read(u"christmas", context).substr(0, 30), "error: Unknown word 'christmas");
    // Easter still reads here because the reader knows that word without any installed names.
    EXPECT_EQ(read(u"easter 2027", context), "2027-03-28");
}

TEST(HolidayNames, EveryKnownOneHasADayEveryYear) {
    // Each rule of the fixed set reads in this build and dates 2000-2040.
    const HolidayNames names({});
    int key = -1;
    for (const std::u16string text : {u"christmas", u"thanksgiving", u"orthodox christmas", u"eid al-adha", u"ashura",
                                      u"ramadan", u"yom kippur", u"sukkot", u"hanukkah", u"passover", u"shavuot",
                                      u"dragon boat festival", u"mid-autumn festival", u"shrove tuesday", u"corpus christi"}) {
        // Match returns the length it matched, so equality means the whole name was taken and not
        // just a shorter one at its start. It must stop the test on failure, as key could still
        // hold the previous name's value.
        ASSERT_EQ(names.Match(text, key), text.size()) << ToUtf8(text);
        // Only the presence of a day is checked, not its date or the count: a holiday of a lunar
        // calendar can fall twice in one of these years.
        for (int y = 2000; y <= 2040; ++y) EXPECT_FALSE(names.DaysIn(key, y).empty()) << ToUtf8(text) << " " << y;
    }
}

}  // namespace
}  // namespace quillory
