// A sheet of facts in its three forms: text lines under the places' headings, CSV with its
// header and quoting, JSON with numbers, booleans, arrays and nulls; and the table's facts.
#include "views/fact_sheet.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "tests/views/pass_test_support.h"

namespace quillory::views {
namespace {

TEST(FactTable, EveryFactHasAKeyOfItsOwnACaptionAndAKindThatSaysWhatItHolds) {
    // Keys seen so far; insert reports false for a repeat, which would give two CSV columns or
    // JSON members the same name.
    std::set<std::string_view> keys;
    // Words of lower case letters and digits joined by single underscores. The first must begin
    // with a letter, later ones may begin with a digit, as in friday_13ths.
    const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    for (const FieldInfo& info : kFields) {
        // Input boxes are not facts and need no key or caption, so the loop passes on after
        // checking their kind.
        if (!IsFact(info.field)) {
            EXPECT_EQ(info.kind, FieldKind::Number) << info.objectName << ": only the boxes are inputs";
            continue;
        }
        EXPECT_TRUE(keys.insert(info.key).second) << info.key;
        EXPECT_TRUE(std::regex_match(std::string(info.key), snakeCase)) << info.key;
        EXPECT_FALSE(info.caption.empty()) << info.objectName;
        EXPECT_NE(info.kind, FieldKind::Number) << info.objectName;
        // Being a number is a mark on a text fact, not a kind: FieldKind::Number belongs to the
        // input boxes.
        if (info.number) {
            EXPECT_EQ(info.kind, FieldKind::Text) << info.objectName;
        }
    }
}

TEST(FactTable, FactsOfPlacesComeInTheTablesOrder) {
    constexpr Place places[] = {Place::TimeTab, Place::SettingsTab};
    // Compared as an ordered list, so a missing, extra or moved fact fails.
    EXPECT_EQ(FactsOf(places), (std::vector<Field>{Field::edTZName, Field::edTZNameAbb, Field::edTZLocTimeType,
                                                   Field::cbDLSavings, Field::edUT, Field::edTime,
                                                   Field::edExample}));
}

// A little of each kind: a year panel fact, a check mark, memos with and without lines, numbers
// in the locale's form, a text that CSV must quote, and a fact left unwritten.
struct SheetFixture : ::testing::Test {
    RecordSink values;
    // edRoman is listed here but never given a value. The text sheet leaves it out, CSV keeps an
    // empty cell so that the columns stay under their keys, and JSON writes null.
    std::vector<Field> facts = {Field::edCentury, Field::cbLeapYear, Field::edRoman, Field::edDate,
                                Field::edDayofYear, Field::mem13,    Field::memNxt,  Field::edSeconds};
    void SetUp() override {
        values.Text(Field::edCentury, u"21st Century");
        values.Check(Field::cbLeapYear, true);
        values.Text(Field::edDate, u"Tuesday, 05 \"February\" 2013");
        values.Text(Field::edDayofYear, u"36");
        values.SetLines(Field::mem13, {u"Friday 13 of September 2013", u"Friday 13 of December 2013"});
        // Cleared is not the same as unwritten: text shows the caption with nothing after it and
        // JSON an empty array, while CSV gives the same empty cell for both.
        values.ClearLines(Field::memNxt);
        values.Text(Field::edSeconds, u"31,536,000");
    }
};

TEST_F(SheetFixture, TextPutsEachPlaceUnderItsHeadingWithTheValuesInOneColumn) {
    // Values start just past the longest caption, and further lines of a memo are indented to the
    // same column. A heading comes when the place changes, with a blank line before it except at
    // the top.
    EXPECT_EQ(WriteSheet(SheetForm::Text, values, facts, English()),
              "Year\n"
              "  Century:                     21st Century\n"
              "  Leap Year:                   yes\n"
              "\n"
              "Date\n"
              "  Date:                        Tuesday, 05 \"February\" 2013\n"
              "  Day of the Year:             36\n"
              "\n"
              "Dates\n"
              "  Friday 13th:                 Friday 13 of September 2013\n"
              "                               Friday 13 of December 2013\n"
              "  Dates Next Year (if passed):\n"
              "\n"
              "Range Calcs\n"
              "  Seconds:                     31,536,000\n");
}

TEST_F(SheetFixture, CsvHasAHeaderOfKeysAndQuotesWhatItMust) {
    // Rows end in CR LF, while the lines inside a memo's cell are parted by LF alone. The date is
    // quoted for its comma and its inner quotes are doubled; the seconds are quoted for their
    // grouping commas.
    EXPECT_EQ(WriteSheet(SheetForm::Csv, values, facts, English()),
              "century,leap_year,roman_numeral,long_date,day_of_year,friday_13ths,dates_next_year,seconds\r\n"
              "21st Century,true,,\"Tuesday, 05 \"\"February\"\" 2013\",36,"
              "\"Friday 13 of September 2013\nFriday 13 of December 2013\",,\"31,536,000\"\r\n");
}

TEST_F(SheetFixture, JsonWritesNumbersBooleansArraysAndNulls) {
    // day_of_year and seconds are held as text but come out as bare numbers, 31,536,000 without
    // its grouping. The century stays a string.
    EXPECT_EQ(WriteSheet(SheetForm::Json, values, facts, English()),
              "{\n"
              "  \"century\": \"21st Century\",\n"
              "  \"leap_year\": true,\n"
              "  \"roman_numeral\": null,\n"
              "  \"long_date\": \"Tuesday, 05 \\\"February\\\" 2013\",\n"
              "  \"day_of_year\": 36,\n"
              "  \"friday_13ths\": [\"Friday 13 of September 2013\", \"Friday 13 of December 2013\"],\n"
              "  \"dates_next_year\": [],\n"
              "  \"seconds\": 31536000\n"
              "}\n");
}

TEST(JsonNumber, ReadsTheLocalesFormAndRefusesWhatJsonCannotHold) {
    TFormatSettings german = English();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    TFormatSettings french = English();
    french.DecimalSeparator = u',';
    french.ThousandSeparator = u'\u202F';
    const struct {
        const char16_t* text;
        // A reference, so german and french must be declared before the table and outlive it.
        const TFormatSettings& locale;
        const char* json;  // nullptr: no number
        const char* why;
    } cases[] = {
        {u"8,760", English(), "8760", "grouping dropped"},
        {u"52.1429", English(), "52.1429", "decimals"},
        {u"52,1429", german, "52.1429", "a decimal comma"},
        {u"1.234.567,8910", german, "1234567.8910", "grouped with dots"},
        {u"31\u202F536\u202F000", french, "31536000", "grouped with narrow blanks"},
        {u"-86400", English(), "-86400", "negative"},
        {u"3.155378112E11", English(), "3.155378112E11", "the exponent form of a long number"},
        {u"1E-5", English(), "1E-5", "a negative exponent"},
        {u"0.0000", English(), "0.0000", "zero with decimals"},
        {u"2013-02-05", English(), nullptr, "a date"},
        {u"", English(), nullptr, "nothing"},
        {u"05", English(), nullptr, "a leading zero"},
        {u"1.", English(), nullptr, "a separator without decimals"},
        {u"\u0664\u0662", English(), nullptr, "digits JSON does not know"},
    };
    for (const auto& c : cases) {
        std::string out;
        const bool read = AppendJsonNumber(out, c.text, c.locale);
        EXPECT_EQ(read, c.json != nullptr) << c.why;
        // A refused text leaves the output untouched: 2013-02-05 begins like a number, but no 2013
        // may remain.
        EXPECT_EQ(out, c.json ? c.json : "") << c.why;
    }
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    std::string out;
    AppendJsonString(out, "a \"b\" \\ c\n\t\x01 \xC3\xA9");
    // Newline and tab have short escapes, the control character 0x01 needs the long form with four
    // hex digits, and the two UTF-8 bytes at the end pass through unchanged.
    EXPECT_EQ(out, "\"a \\\"b\\\" \\\\ c\\n\\t\\u0001 \xC3\xA9\"");
}

TEST(CsvCell, QuotesCommasQuotesAndLineBreaksOnly) {
    // A carriage return on its own is enough for quotes, and an empty cell gets none.
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"plain words", "plain words"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendCsvCell(out, c.text);
        EXPECT_EQ(out, c.cell) << c.text;
    }
}

}  // namespace
}  // namespace quillory::views
