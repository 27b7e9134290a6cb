#pragma once
// The settings file's schema: every key of every section declared once, as one row of
// QUILLORY_SETTING_ROWS below, and the one reader and writer that the window and the command line
// both use. A run reads the file once into a Settings record; the window's controls show that
// record and write their changes into it, and the record is what is saved.
//
//   [Settings]          the window's seven: position, week numbers, first day, date format, ...
//   [Appearance]        Theme
//   [WorkingDays]       Monday .. Sunday (the working week)
//   [Holidays]          one holiday rule per key, any key name (services/holiday_section.h)
//   [WorldClock]        Zones: the pinned zones of the world clock, IANA names separated by commas;
//                       Cities: the cities some of them were picked by, "zone:city" separated by "|"
//   [WorldHolidays]     Country: the ISO 3166 code of the country or subdivision whose holidays
//                       the working days skip besides [Holidays] (empty: none); DaysOff: the types
//                       of its holidays that are days off, separated by commas (empty: the
//                       country's usual ones)
//   [Calendars]         Shown: the other calendars of tab "Date", their keys separated by commas
//                       (toolkit/world_calendars.h; by default the locale's, LocaleCalendars);
//                       Islamic: the Islamic calendar typed Islamic month names are read in
//                       (islamic-civil, islamic-umalqura or islamic-tbla); DayCells: the calendar
//                       whose day numbers the main calendar's day cells show too (empty: none)
//
// A row: its name (the enum value Setting::Name), section, key, kind, default, valid range, what
// a value outside the range gives, and when the key is written.
//   kind      Integer, Boolean or Text, read as IniFile reads them (services/ini_file.h); Rules
//             is a section of holiday rules, whose keys are not known in advance.
//   default   the value of a missing or unreadable key. A few defaults depend on the run (the
//             window's centred position, the locale's working week): Settings::setDefault.
//   range     [low, high] of an Integer; outside it the value is the default (ToDefault), the
//             nearest bound (Clamped) or kept as read (Kept), so that it is saved again as it was.
//   written   when a key this run did not change is written: Always (when the file lacks it);
//             OnceSet (when the file lacks it and its value is not the default); WithSection
//             (when the file lacks it and the section says something: one of its keys is not at
//             its default, or the file holds a line of the section).
// Saving merges: the file is read again, a key this run changed is written over whatever it now
// holds, and every other key is left as the file has it (another instance's change, or a value
// this run could not read, stays as it is). So the last change of each key wins, not the last
// run to save. [Holidays] is one value: changed rules replace the rules the file holds now.
// Rows are read and written in table order, so a new key is added to its section's end.
//
// To add a setting: add its row to QUILLORY_SETTING_ROWS (a new section is just a new section
// name in its rows) and read or set it through Settings by its name, e.g.
//   settings.integer(Setting::DateFormat), settings.setInteger(Setting::DateFormat, 7).
// The window binds a control to it in app/window/settings.cpp.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/holiday_section.h"
#include "services/ini_file.h"
#include "toolkit/date_format_presets.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory::services {

enum class SettingKind { Integer, Boolean, Text, Rules };
enum class OutOfRange { ToDefault, Clamped, Kept };
enum class Written { Always, OnceSet, WithSection };

// Restored positions are kept where Qt's pixel arithmetic cannot overflow (QWIDGETSIZE_MAX; a
// hand-edited 0x7FFFFFFF would).
inline constexpr int kFarthestPosition = (1 << 24) - 1;
inline constexpr int kNoLow = -0x7FFFFFFF - 1;
inline constexpr int kNoHigh = 0x7FFFFFFF;

// clang-format off
#define QUILLORY_SETTING_ROWS(ROW)                                                                                    \
    /*  name            section          key                kind      default          low                 high             outside    written */ \
    ROW(Top,            u"Settings",     u"Top",            Integer,  0,               -kFarthestPosition, kFarthestPosition, Clamped, Always)      \
    ROW(Left,           u"Settings",     u"Left",           Integer,  0,               -kFarthestPosition, kFarthestPosition, Clamped, Always)      \
    ROW(WeekNumbers,    u"Settings",     u"WeekNumbers",    Boolean,  0,               0,                  1,                 Kept,    Always)      \
    ROW(FirstDayOfWeek, u"Settings",     u"FirstDayOfWeek", Integer,  1,               0,                  8,                 Kept,    Always)      \
    ROW(DateFormat,     u"Settings",     u"DateFormat",     Integer,  kDefaultFormatIndex, 0,              kCustomFormatIndex, ToDefault, Always)   \
    ROW(Animate,        u"Settings",     u"Animate",        Boolean,  1,               0,                  1,                 Kept,    Always)      \
    ROW(CustomFormat,   u"Settings",     u"CustomFormat",   Text,     kDefaultCustomFormat, 0,             0,                 Kept,    Always)      \
    ROW(Theme,          u"Appearance",   u"Theme",          Text,     u"System",       0,                  0,                 Kept,    OnceSet)     \
    ROW(WorkMonday,     u"WorkingDays",  u"Monday",         Boolean,  1,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkTuesday,    u"WorkingDays",  u"Tuesday",        Boolean,  1,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkWednesday,  u"WorkingDays",  u"Wednesday",      Boolean,  1,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkThursday,   u"WorkingDays",  u"Thursday",       Boolean,  1,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkFriday,     u"WorkingDays",  u"Friday",         Boolean,  1,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkSaturday,   u"WorkingDays",  u"Saturday",       Boolean,  0,               0,                  1,                 Kept,    WithSection) \
    ROW(WorkSunday,     u"WorkingDays",  u"Sunday",         Boolean,  0,               0,                  1,                 Kept,    WithSection) \
    ROW(Holidays,       u"Holidays",     nullptr,           Rules,    0,               0,                  0,                 Kept,    Always)      \
    ROW(WorldClockZones, u"WorldClock",  u"Zones",          Text,     u"",             0,                  0,                 Kept,    OnceSet)     \
    ROW(WorldClockCities, u"WorldClock", u"Cities",         Text,     u"",             0,                  0,                 Kept,    OnceSet)     \
    ROW(HolidayCountry, u"WorldHolidays", u"Country",       Text,     u"",             0,                  0,                 Kept,    OnceSet)     \
    ROW(HolidayDaysOff, u"WorldHolidays", u"DaysOff",       Text,     u"",             0,                  0,                 Kept,    OnceSet)     \
    ROW(CalendarsShown, u"Calendars",    u"Shown",          Text,     u"julian,hebrew,islamic-civil", 0,   0,                 Kept,    OnceSet)     \
    ROW(CalendarsIslamic, u"Calendars",  u"Islamic",        Text,     u"islamic-civil", 0,                 0,                 Kept,    OnceSet)     \
    ROW(CalendarsDayCells, u"Calendars", u"DayCells",       Text,     u"",             0,                  0,                 Kept,    OnceSet)
// clang-format on

enum class Setting {
#define QUILLORY_SETTING_NAME(name, ...) name,
    QUILLORY_SETTING_ROWS(QUILLORY_SETTING_NAME)
#undef QUILLORY_SETTING_NAME
};

// A default: a number for Integer and Boolean keys, a text for Text keys.
struct SettingDefault {
    constexpr SettingDefault(int n) : number(n) {}
    constexpr SettingDefault(const char16_t* t) : text(t) {}
    int number = 0;
    const char16_t* text = u"";
};

struct SettingRow {
    Setting name;
    const char16_t* section;
    const char16_t* key;  // nullptr for a section of Rules
    SettingKind kind;
    SettingDefault fallback;
    int low;
    int high;
    OutOfRange outside;
    Written written;
};

inline constexpr SettingRow kSettingRows[] = {
#define QUILLORY_SETTING_ROW(name, section, key, kind, fallback, low, high, outside, written) \
    {Setting::name, section, key, SettingKind::kind, fallback, low, high, OutOfRange::outside, Written::written},
    QUILLORY_SETTING_ROWS(QUILLORY_SETTING_ROW)
#undef QUILLORY_SETTING_ROW
};

inline constexpr std::size_t kSettingCount = std::size(kSettingRows);

constexpr const SettingRow& RowOf(Setting name) { return kSettingRows[static_cast<std::size_t>(name)]; }

// The seven days of [WorkingDays], Monday first, as the working week numbers its days from 1.
inline constexpr Setting kWorkingDayKeys[7] = {Setting::WorkMonday,   Setting::WorkTuesday, Setting::WorkWednesday,
                                               Setting::WorkThursday, Setting::WorkFriday,  Setting::WorkSaturday,
                                               Setting::WorkSunday};

// The settings of one run: what the file held, with the changes made since.
class Settings {
public:
    // Every key at its default, as with no file.
    Settings();
    // Reads every row from the file.
    explicit Settings(const IniFile& file);

    int integer(Setting name) const;
    bool boolean(Setting name) const;
    std::u16string text(Setting name) const;
    void setInteger(Setting name, int value);
    void setBoolean(Setting name, bool value);
    void setText(Setting name, std::u16string_view value);

    // The value of a missing or unreadable key, where it depends on the run.
    void setDefault(Setting name, int value);
    void setDefault(Setting name, std::u16string_view value);

    // Whether the file held the key when it was read (readable or not).
    bool stored(Setting name) const;

    // [WorkingDays] as a week: a day whose key is missing or unreadable follows the default week.
    WorkingWeek workingWeek() const;
    void setWorkingWeek(WorkingWeek week);
    void setDefaultWorkingWeek(WorkingWeek week);

    // [Holidays]: as read, and the rules counted with now.
    const HolidaySection& holidaysRead() const { return holidaysRead_; }
    HolidaySet holidays;

    // The path of the file read, as its messages name it (empty without a file).
    const std::u16string& path() const { return path_; }
    // Whether the file was there but could not be read in full, so that every key is its default.
    bool fileUnreadable() const { return fileUnreadable_; }

    // Writes the changes of this run, and the keys `file` lacks, by the rules above into `file`
    // (the settings file as it is now); IniFile::UpdateFile() saves it.
    void write(IniFile& file) const;

    // Whether this run set the key to a value other than the one it started with.
    bool changed(Setting name) const;

private:
    struct Value {
        std::optional<int> numberRead;  // Integer, Boolean: as read (in range)
        std::optional<std::u16string> textRead;
        std::optional<int> number;  // as set by this run
        std::optional<std::u16string> text;
        int fallback = 0;
        std::optional<std::u16string> textFallback;  // a Text key's default, where the run sets it
        bool stored = false;
    };
    const Value& at(Setting name) const { return values_[static_cast<std::size_t>(name)]; }
    Value& at(Setting name) { return values_[static_cast<std::size_t>(name)]; }
    bool atDefault(Setting name) const;
    std::u16string textDefault(Setting name) const;

    std::array<Value, kSettingCount> values_;
    HolidaySection holidaysRead_;
    std::u16string path_;
    bool fileUnreadable_ = false;
};

// The settings of the file at that path; without one (an empty path), the defaults.
Settings ReadSettingsFile(const std::filesystem::path& path);

// The day an index of FirstDayOfWeek makes the first of the week: 1 = Monday .. 7 = Sunday; 0
// for the locale's (index 0, "Local Default", and the entry-less index 8); nothing for any other
// index, which leaves the calendars' first day as it is.
std::optional<int> FirstDayOfIndex(int index);

}  // namespace quillory::services
