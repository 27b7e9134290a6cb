// The settings schema's one reader and writer: how a row's range and kind read a value, the
// defaults a run sets, and when each row is written.
#include "services/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "toolkit/holiday_rule_text.h"

// Readable failure output for Qt texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the global
// namespace, where Qt's types live, and not in the one below.
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

namespace quillory::services {
namespace {

struct SettingsTest : ::testing::Test {
    // Declared before path, which is built from it: members are initialised in this order.
    // GoogleTest makes a new fixture for each test, so no test sees another's file.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("quillory.ini"));

    // Opening with WriteOnly empties the file first, so each row of a table starts from its own
    // text alone.
    void store(const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    QByteArray load() {
        QFile in(path);
        // The marker keeps a file that is not there apart from an empty one.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    // Opens the file anew, lets the settings write into it and returns the bytes on disk. What
    // another run saved in the meantime is therefore the starting point, which the test with two
    // runs depends on.
    QByteArray saved(const Settings& settings) {
        IniFile file(QFile::encodeName(path).toStdString());
        settings.write(file);
        file.UpdateFile();
        return load();
    }
};

TEST_F(SettingsTest, EachRowReadsByItsKindAndRange) {
    // A value out of range is treated in one of three ways, depending on its row: DateFormat falls
    // back to the default, FirstDayOfWeek keeps the number as read, and Top and Left are clamped
    // to plus or minus kFarthestPosition. Booleans are read through integer() too and give 0 or 1.
    const struct {
        const char* file;
        Setting name;
        int number;
        const char* why;
    } cases[] = {
        {"", Setting::DateFormat, kDefaultFormatIndex, "missing: the default"},
        {"[Settings]\nDateFormat=7\n", Setting::DateFormat, 7, "in range"},
        {"[Settings]\nDateFormat=11\n", Setting::DateFormat, kDefaultFormatIndex, "beyond the list: the default"},
        {"[Settings]\nDateFormat=-1\n", Setting::DateFormat, kDefaultFormatIndex, "before the list: the default"},
        {"[Settings]\nDateFormat=7px\n", Setting::DateFormat, kDefaultFormatIndex, "unreadable: the default"},
        {"[Settings]\nFirstDayOfWeek=42\n", Setting::FirstDayOfWeek, 42, "kept as read, to be saved again"},
        {"[Settings]\nTop=0x7FFFFFFF\n", Setting::Top, kFarthestPosition, "clamped to the farthest position"},
        {"[Settings]\nLeft=-2147483648\n", Setting::Left, -kFarthestPosition, "clamped at the other end"},
        {"[Settings]\nWeekNumbers=5\n", Setting::WeekNumbers, 1, "any number but 0 is true"},
        {"[Settings]\nAnimate=yes\n", Setting::Animate, 1, "unreadable boolean: the default"},
        {"[WorkingDays]\nsaturday=1\n", Setting::WorkSaturday, 1, "names match without regard to case"},
        {"[Other]\nDateFormat=7\n", Setting::DateFormat, kDefaultFormatIndex, "another section"},
    };
    for (const auto& c : cases) {
        store(c.file);
        EXPECT_EQ(ReadSettingsFile(path.toStdString()).integer(c.name), c.number) << c.why;
    }
    EXPECT_EQ(ReadSettingsFile({}).integer(Setting::DateFormat), kDefaultFormatIndex) << "no file";
}

TEST_F(SettingsTest, TextsAndRulesAndTheRunsDefaults) {
    store("[Settings]\nCustomFormat= d m \nTop=junk\n[Holidays]\nHoliday1=Day: 05-01\nHoliday2=nonsense\n");
    Settings settings = ReadSettingsFile(path.toStdString());
    EXPECT_EQ(settings.text(Setting::CustomFormat), u" d m ") << "blanks kept";
    EXPECT_EQ(settings.text(Setting::Theme), u"System");
    EXPECT_EQ(settings.holidays.size(), 1u);
    EXPECT_EQ(settings.holidaysRead().unread.count, 1u);
    // stored() tells whether the key is in the file, not whether its value could be read: Top=junk
    // counts as stored. Its value still comes from the default, so the 300 set below shows
    // through.
    EXPECT_TRUE(settings.stored(Setting::Top));
    EXPECT_FALSE(settings.stored(Setting::Left));
    settings.setDefault(Setting::Top, 300);
    EXPECT_EQ(settings.integer(Setting::Top), 300) << "an unreadable key follows the run's default";
    settings.setDefaultWorkingWeek(WorkingWeek().with(7, true));
    EXPECT_EQ(settings.workingWeek(), WorkingWeek().with(7, true));
}

// The seven rows of [Settings] are written in each of these cases. Theme is written when the file
// held it or when it differs from the default. The working days go together: one changed day, or a
// [WorkingDays] section already in the file, writes all seven. New keys follow the lines a section
// already has, and new sections follow the existing ones.
TEST_F(SettingsTest, EachRowIsWrittenByItsRule) {
    const struct {
        const char* file;
        void (*change)(Settings&);
        const char* written;
        const char* why;
    } cases[] = {
        {"", [](Settings&) {},
         "[Settings]\nTop=0\nLeft=0\nWeekNumbers=0\nFirstDayOfWeek=1\nDateFormat=3\nAnimate=1\nCustomFormat=d/m/y\n",
         "a first save: the seven, no theme, no week"},
        {"[Appearance]\nTheme=Dark\n", [](Settings& s) { s.setText(Setting::Theme, u"System"); },
         "[Appearance]\nTheme=System\n[Settings]\nTop=0\nLeft=0\nWeekNumbers=0\nFirstDayOfWeek=1\nDateFormat=3\n"
         "Animate=1\nCustomFormat=d/m/y\n",
         "a theme the file held is written, even back to its default"},
        {"", [](Settings& s) { s.setText(Setting::Theme, u"Dark"); },
         "[Settings]\nTop=0\nLeft=0\nWeekNumbers=0\nFirstDayOfWeek=1\nDateFormat=3\nAnimate=1\nCustomFormat=d/m/y\n"
         "[Appearance]\nTheme=Dark\n",
         "a theme other than the default"},
        {"", [](Settings& s) { s.setBoolean(Setting::WorkSaturday, true); },
         "[Settings]\nTop=0\nLeft=0\nWeekNumbers=0\nFirstDayOfWeek=1\nDateFormat=3\nAnimate=1\nCustomFormat=d/m/y\n"
         "[WorkingDays]\nMonday=1\nTuesday=1\nWednesday=1\nThursday=1\nFriday=1\nSaturday=1\nSunday=0\n",
         "one day changed: the whole week"},
        {"[WorkingDays]\n; mine\n", [](Settings&) {},
         "[WorkingDays]\n; mine\nMonday=1\nTuesday=1\nWednesday=1\nThursday=1\nFriday=1\nSaturday=0\nSunday=0\n"
         "[Settings]\nTop=0\nLeft=0\nWeekNumbers=0\nFirstDayOfWeek=1\nDateFormat=3\nAnimate=1\nCustomFormat=d/m/y\n",
         "a section the file held is written"},
    };
    for (const auto& c : cases) {
        store(c.file);
        Settings settings = ReadSettingsFile(path.toStdString());
        c.change(settings);
        EXPECT_EQ(saved(settings), QByteArray(c.written)) << c.why;
    }
}

// Two runs read the same file; the second saves its changes first. The first saves its own
// change and takes every other value back as it started: the other's changes stay.
TEST_F(SettingsTest, ASaveWritesWhatThisRunChangedAndKeepsTheOthersChanges) {
    store("[Settings]\nWeekNumbers=0\nDateFormat=3\nAnimate=1\n[WorkingDays]\nSaturday=0\n");
    // Both runs have to read before either saves; otherwise first would start from the new values,
    // and setting the old ones would count as a change.
    Settings first = ReadSettingsFile(path.toStdString());
    Settings second = ReadSettingsFile(path.toStdString());
    second.setInteger(Setting::DateFormat, 7);
    second.setBoolean(Setting::WeekNumbers, true);
    second.setBoolean(Setting::WorkSaturday, true);
    saved(second);
    // These three calls set what this run read at its start, so they are no change and the file's
    // newer values stay: DateFormat=7, WeekNumbers=1, Saturday=1. Only Animate goes from 1 to 0 in
    // this run and is written.
    first.setInteger(Setting::DateFormat, 3);
    first.setBoolean(Setting::WeekNumbers, false);
    first.setBoolean(Setting::WorkSaturday, false);
    first.setBoolean(Setting::Animate, false);
    EXPECT_EQ(saved(first), QByteArray("[Settings]\nWeekNumbers=1\nDateFormat=7\nAnimate=0\nTop=0\nLeft=0\n"
                                       "FirstDayOfWeek=1\nCustomFormat=d/m/y\n[WorkingDays]\nSaturday=1\nMonday=1\n"
                                       "Tuesday=1\nWednesday=1\nThursday=1\nFriday=1\nSunday=0\n"))
        << "the last change of each key wins";
}

// What a run could not read it cannot have meant to change: taken back unchanged, such a value
// is written back as it stands, not as the default it was read as.
TEST_F(SettingsTest, ValuesThatCannotBeReadAreWrittenBackAsTheyWere) {
    // The file holds each key that a save could add, so the result can be compared byte for byte.
    // WeekNumbers=on, DateFormat=11, Theme=Purple, Monday=yes and Saturday=true are the values
    // that do not read.
    const QByteArray file = "[Settings]\nTop=1\nLeft=2\nWeekNumbers=on\nFirstDayOfWeek=42\nDateFormat=11\nAnimate=yes\n"
                            "CustomFormat=d/m/y\n[Appearance]\nTheme=Purple\n[WorkingDays]\nMonday=yes\nTuesday=1\n"
                            "Wednesday=1\nThursday=1\nFriday=1\nSaturday=true\nSunday=0\n";
    store(file);
    Settings settings = ReadSettingsFile(path.toStdString());
    for (const SettingRow& row : kSettingRows) {  // as the window takes its controls back at exit
        if (row.kind == SettingKind::Text) settings.setText(row.name, settings.text(row.name));
        if (row.kind == SettingKind::Integer) settings.setInteger(row.name, settings.integer(row.name));
        if (row.kind == SettingKind::Boolean) settings.setBoolean(row.name, settings.boolean(row.name));
    }
    EXPECT_EQ(saved(settings), file);
    // Saturday=true did not read and counted as the default, a day off. Setting it to true
    // therefore is a change, and 1 replaces the old text.
    settings.setBoolean(Setting::WorkSaturday, true);
    EXPECT_TRUE(saved(settings).contains("\nSaturday=1\n")) << "a change is written";
}

// Only the first section of a name is read: the rules of a second [Holidays] are named, and kept.
TEST_F(SettingsTest, ASecondHolidaySectionIsNamed) {
    // Section names match without regard to case, so [holidays] is a second section of the same
    // name. Its rule is reported but not used, and the save leaves the section as it was at the
    // end of the file.
    const QByteArray file = "[Holidays]\nHoliday1=A: 01-01\n[Settings]\nTop=1\n[holidays]\nHoliday2=B: 02-02\n; note\n";
    store(file);
    const Settings settings = ReadSettingsFile(path.toStdString());
    EXPECT_EQ(settings.holidays.size(), 1u);
    const std::u16string message = UnreadHolidayLinesMessage(settings.holidaysRead(), settings.path());
    EXPECT_NE(message.find(u"\nHoliday2=B: 02-02 (in a second section [Holidays], which is not read)"), std::u16string::npos);
    EXPECT_EQ(message.find(u"note"), std::u16string::npos) << "a comment is no rule";
    EXPECT_TRUE(saved(settings).endsWith("[holidays]\nHoliday2=B: 02-02\n; note\n"));
}

// A section of many lines that give no rule: the first ten are named, the rest counted; a line
// past them is still a rule when it reads as one, unless its key stood before (also in another
// case, also on a line that was no rule), and a later line's key "HolidayN" is not taken by a
// rule written.
TEST_F(SettingsTest, ManyUnreadHolidayLinesAreCountedAndKept) {
    QByteArray file = "[Holidays]\nK=junk\n\xC3\x84=junk\n";
    for (int i = 1; i <= 20'000; ++i) file += "h" + QByteArray::number(i) + "=\n";
    // HOLIDAY2 has a colon but no readable day. The next two lines would read as rules, but their
    // keys stood above in the other case, on lines that were no rules. Late alone becomes a rule.
    file += "HOLIDAY2=x: y\nk=Again: 01-01\n\xC3\xA4=Again: 01-02\nLate=Late: 12-24\n; note\n";
    store(file);
    Settings settings = ReadSettingsFile(path.toStdString());
    ASSERT_EQ(settings.holidays.size(), 1u);
    EXPECT_EQ(settings.holidays[0].name, u"Late");
    const UnreadLines& unread = settings.holidaysRead().unread;
    // Two junk lines, 20000 empty ones and the three before Late make 20005; the comment is not
    // counted. The ten kept are the two junk lines and h1 to h8, so the message ends with h8 and
    // 20005 - 10 = 19995 more.
    EXPECT_EQ(unread.count, 20'005u);
    ASSERT_EQ(unread.first.size(), UnreadLines::kKept);
    EXPECT_EQ(unread.first[2].line, u"h1=");
    const std::u16string message = UnreadHolidayLinesMessage(settings.holidaysRead(), settings.path());
    EXPECT_TRUE(message.ends_with(u"\nh8= (There is no \":\" between the name and the day; write it as \"Christmas Day: "
                                  u"12-25\".)\n19995 more."));

    settings.holidays.push_back(settings.holidays[0]);
    settings.holidays.push_back(ParseRuleText(u"New: 05-01"));
    // Three rules are saved now, with Late in twice, since equal rules are not merged. They are
    // numbered afresh after the section's last line: Holiday1, then Holiday3 and Holiday4, because
    // HOLIDAY2 already holds that key in another case. The lines before Late stay byte for byte.
    const QByteArray after = saved(settings);
    EXPECT_TRUE(after.startsWith(file.left(file.indexOf("Late="))));
    EXPECT_TRUE(after.contains("; note\nHoliday1=Late: 12-24\nHoliday3=Late: 12-24\nHoliday4=New: 05-01\n[Settings]"));
}

// Indexes 0 to 7 stand for themselves and 8 gives 0 again. Outside 0 to 8 there is no day, which
// is an empty optional and not a fallback to some day.
TEST(FirstDayOfIndex, AsTheWindowsCalendarsTakeIt) {
    const struct {
        int index;
        std::optional<int> day;
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {8, 0}, {9, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(FirstDayOfIndex(c.index), c.day) << c.index;
}

}  // namespace
}  // namespace quillory::services
