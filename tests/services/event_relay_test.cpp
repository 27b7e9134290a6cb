/*
 * Checks that an error thrown inside nested handlers reaches the user once, from the outermost
 * one, and how its text is finished for display. The fixture swaps the real display for a list, so
 * a test can count and compare the messages.
 */
#include "services/event_relay.h"

#include <gtest/gtest.h>

#include <vector>

#include "datetime/errors.h"

using namespace quillory;
using namespace quillory::services;

namespace {

struct RelayTest : ::testing::Test {
    std::vector<std::u16string> shown;
    void SetUp() override {
        SetErrorDisplay([this](const std::u16string& m) { shown.push_back(m); });
    }
    // The display captured this fixture, so it is removed before the fixture is destroyed.
    void TearDown() override { SetErrorDisplay(nullptr); }
};

}  // namespace

TEST_F(RelayTest, ShowsAnErrorOnceAtTheOutermostHandler) {
    std::vector<int> steps;
    RunHandler([&] {
        steps.push_back(1);
        // The inner handler swallows the exception and keeps it, so control returns here and step
        // 2 runs.
        RunHandler([&] { throw ConversionError(u"Invalid argument to date encode"); });  // a nested handler
        steps.push_back(2);  // a program change that raised nothing goes on
        Propagate();         // the kept error abandons the outer pass here
        steps.push_back(3);
    });
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], u"Invalid argument to date encode.");
    // The abandoned pass must still have unwound the nesting count.
    EXPECT_EQ(Depth(), 0);
}

TEST_F(RelayTest, PropagateOutsideAnErrorDoesNothing) {
    bool finished = false;
    RunHandler([&] {
        Propagate();
        finished = true;
    });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(shown.empty());
}

// A full stop is added only if the last character's code lies above that of the full stop, as with
// a letter. A blank, "!" or ")" lies below it, and an empty text stays empty.
TEST(DisplayedMessage, AppendsAFullStopByCharacterCode) {
    EXPECT_EQ(DisplayedMessage(u"Invalid argument to time encode"), u"Invalid argument to time encode.");
    EXPECT_EQ(DisplayedMessage(u"''x'' is not a valid date"), u"''x'' is not a valid date.");
    EXPECT_EQ(DisplayedMessage(u"(situated within the missing period prior to DST)."),
              u"(situated within the missing period prior to DST).");
    EXPECT_EQ(DisplayedMessage(u"Stop!"), u"Stop!");
    EXPECT_EQ(DisplayedMessage(u"ends in a blank "), u"ends in a blank ");
    EXPECT_EQ(DisplayedMessage(u"ends in a paren)"), u"ends in a paren)");
    EXPECT_EQ(DisplayedMessage(u"'quoted'"), u"'quoted'");  // "'" is below "."
    EXPECT_EQ(DisplayedMessage(u""), u"");
}
