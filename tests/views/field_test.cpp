// The table of the passes' fields: each field once, under a name of its own, and a plain record
// that keeps each field's last value and the order of the writes.
#include "views/field.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "views/record_sink.h"

using namespace quillory::views;

namespace {

// Guards the static table that describes the fields, then the recording sink that the pass tests
// read their results from. The set's insert reports a name seen before, so two fields sharing a
// name fail with that name printed.
TEST(FieldTable, EveryFieldHasANameOfItsOwn) {
    std::set<std::string_view> names;
    for (const FieldInfo& info : kFields) {
        EXPECT_TRUE(names.insert(info.objectName).second) << info.objectName;
        EXPECT_FALSE(info.objectName.empty());
    }
    // Spot checks tie an enumerator to its own table row, which the loop above cannot do, since it
    // never looks at the enumerators.
    EXPECT_EQ(InfoOf(Field::memNxt).kind, FieldKind::Lines);
    EXPECT_EQ(InfoOf(Field::cbDLSavings).kind, FieldKind::Check);
    EXPECT_EQ(InfoOf(Field::HrStart).kind, FieldKind::Number);
    EXPECT_EQ(InfoOf(Field::lblStartDate).objectName, "lblStartDate");
}

// One field is written twice and one is left alone, so that overwriting, counting and the
// untouched state can be told apart.
TEST(RecordSink, KeepsTheLastValueOfEachFieldAndTheOrderOfTheWrites) {
    RecordSink sink;
    sink.Text(Field::edRoman, u"MMXII");
    sink.ClearLines(Field::memNxt);
    sink.AddLine(Field::memNxt, u"one");
    sink.AddLine(Field::memNxt, u"two");
    sink.Text(Field::edRoman, u"MMXIII");
    sink.Check(Field::cbLeapYear, true);
    sink.Number(Field::nbHour, 7);
    sink.Message(u"refused");
    EXPECT_EQ(sink[Field::edRoman].text, u"MMXIII");
    EXPECT_EQ(sink[Field::memNxt].lines, (std::vector<std::u16string>{u"one", u"two"}));
    EXPECT_TRUE(sink[Field::cbLeapYear].checked);
    EXPECT_EQ(sink[Field::nbHour].number, 7);
    EXPECT_FALSE(sink[Field::edFirst].written);
    EXPECT_EQ(sink.count(RecordSink::Op::Text, Field::edRoman), 2);
    // Two texts, one clear, two added lines, one check and one number make seven; the message is
    // kept apart and is not counted.
    EXPECT_EQ(sink.writes().size(), 7u);
    EXPECT_EQ(sink.messages(), std::vector<std::u16string>{u"refused"});
    sink.ClearLines(Field::memNxt);
    EXPECT_TRUE(sink[Field::memNxt].lines.empty());
    // Clearing resets the fields' values as well as the log of writes.
    sink.clear();
    EXPECT_TRUE(sink.writes().empty());
    EXPECT_FALSE(sink[Field::edRoman].written);
    EXPECT_TRUE(sink[Field::edRoman].text.empty());
}

}  // namespace
