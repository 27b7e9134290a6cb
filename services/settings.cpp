/*
 * Keeps one slot per row of the settings table, holding the value read from the file, the value
 * set by this run and a default, and works out the effective value on each request. Reading fills
 * only the read values, the setters only the set ones, so saving can tell a change of this run
 * from what the file held. Saving walks the same table against the file as it is now and leaves a
 * present key alone unless this run changed it. Defaults that depend on the run can be replaced at
 * any time before a value is asked for.
 */
#include "services/settings.h"

#include <algorithm>

namespace quillory::services {
namespace {

// Every row's name is its index, so RowOf() finds a row without a search.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (static_cast<std::size_t>(kSettingRows[i].name) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder());

// The record has a single pair of holiday members, so a second Rules row would overwrite what the
// first had read.
constexpr bool OneRuleSection() {
    return std::count_if(std::begin(kSettingRows), std::end(kSettingRows),
                         [](const SettingRow& row) { return row.kind == SettingKind::Rules; }) == 1;
}
static_assert(OneRuleSection(), "Settings holds the rules of one section");

}  // namespace

Settings::Settings() {
    // A Text row gets number 0 here, which is not used; its default stays in the table until
    // setDefault() supplies another.
    for (const SettingRow& row : kSettingRows) at(row.name).fallback = row.fallback.number;
}

// Delegating first gives every row its fallback, so the loop can skip a missing or unreadable key
// and leave its read value empty.
Settings::Settings(const IniFile& file) : Settings() {
    path_ = file.path();
    fileUnreadable_ = file.unreadable();
    for (const SettingRow& row : kSettingRows) {
        if (row.kind == SettingKind::Rules) {
            holidaysRead_ = ReadHolidaySection(file);
            holidays = holidaysRead_.rules;
            continue;
        }
        Value& value = at(row.name);
        std::u16string raw;
        value.stored = file.ReadValue(row.section, row.key, &raw);
        if (!value.stored) continue;
        if (row.kind == SettingKind::Text) {
            value.textRead = IniFile::ValueText(std::move(raw));
            continue;
        }
        int number = 0;
        if (!IniFile::ParseInteger(raw, &number)) continue;  // unreadable: the default
        if (row.kind == SettingKind::Boolean) {
            value.numberRead = number != 0 ? 1 : 0;
            continue;
        }
        if (number < row.low || number > row.high) {
            switch (row.outside) {
                // This continues the loop over the rows, so nothing is stored and the default
                // applies. Clamped turns a Top of 0x7FFFFFFF into 16777215, while Kept lets a
                // FirstDayOfWeek of 12 through, so callers must cope with it.
                case OutOfRange::ToDefault: continue;
                case OutOfRange::Clamped: number = std::clamp(number, row.low, row.high); break;
                case OutOfRange::Kept: break;
            }
        }
        value.numberRead = number;
    }
}

int Settings::integer(Setting name) const {
    const Value& value = at(name);
    // The value set by this run wins, then the one read, then the default.
    return value.number ? *value.number : value.numberRead.value_or(value.fallback);
}

bool Settings::boolean(Setting name) const { return integer(name) != 0; }

std::u16string Settings::text(Setting name) const {
    const Value& value = at(name);
    if (value.text) return *value.text;
    return value.textRead ? *value.textRead : textDefault(name);
}

std::u16string Settings::textDefault(Setting name) const {
    const Value& value = at(name);
    return value.textFallback ? *value.textFallback : std::u16string(RowOf(name).fallback.text);
}

void Settings::setInteger(Setting name, int value) { at(name).number = value; }

void Settings::setBoolean(Setting name, bool value) { at(name).number = value ? 1 : 0; }

void Settings::setText(Setting name, std::u16string_view value) { at(name).text = std::u16string(value); }

void Settings::setDefault(Setting name, int value) { at(name).fallback = value; }

void Settings::setDefault(Setting name, std::u16string_view value) { at(name).textFallback = std::u16string(value); }

bool Settings::stored(Setting name) const { return at(name).stored; }

WorkingWeek Settings::workingWeek() const {
    WorkingWeek week;
    for (int day = 1; day <= 7; ++day) week = week.with(day, boolean(kWorkingDayKeys[day - 1]));
    return week;
}

void Settings::setWorkingWeek(WorkingWeek week) {
    for (int day = 1; day <= 7; ++day) setBoolean(kWorkingDayKeys[day - 1], week.contains(day));
}

// Replaces only the defaults: a day read from the file or set by this run keeps its value.
void Settings::setDefaultWorkingWeek(WorkingWeek week) {
    for (int day = 1; day <= 7; ++day) setDefault(kWorkingDayKeys[day - 1], week.contains(day) ? 1 : 0);
}

bool Settings::atDefault(Setting name) const {
    const SettingRow& row = RowOf(name);
    return row.kind == SettingKind::Text ? text(name) == textDefault(name) : integer(name) == at(name).fallback;
}

// Setting a key back to its starting value counts as no change, so a value another instance has
// saved meanwhile survives.
bool Settings::changed(Setting name) const {
    const Value& value = at(name);
    if (RowOf(name).kind == SettingKind::Text) {
        return value.text && *value.text != value.textRead.value_or(textDefault(name));
    }
    return value.number && *value.number != value.numberRead.value_or(value.fallback);
}

void Settings::write(IniFile& file) const {
    const auto put = [&](const SettingRow& row) {
        const std::u16string_view section = row.section;
        const std::u16string_view key = row.key;
        switch (row.kind) {
            case SettingKind::Integer: file.WriteInteger(section, key, integer(row.name)); break;
            case SettingKind::Boolean: file.WriteBool(section, key, boolean(row.name)); break;
            case SettingKind::Text: file.WriteString(section, key, text(row.name)); break;
            case SettingKind::Rules: break;
        }
    };
    // Whether the section of a WithSection row says something, decided once per section.
    std::optional<bool> says;
    const char16_t* saysOf = nullptr;
    for (const SettingRow& row : kSettingRows) {
        if (row.kind == SettingKind::Rules) {
            // Rules the file holds now, perhaps another instance's, are replaced only by a change.
            if (holidays != holidaysRead_.rules) WriteHolidaySection(file, ReadHolidaySection(file), holidays);
            continue;
        }
        if (changed(row.name)) {
            put(row);
            continue;
        }
        // Presence is enough, even if the value cannot be read or differs from this record's.
        if (file.ValueExists(row.section, row.key)) continue;
        switch (row.written) {
            case Written::Always: put(row); break;
            case Written::OnceSet:
                // A non-default value read at the start is put back if its key has since gone from
                // the file.
                if (!atDefault(row.name)) put(row);
                break;
            case Written::WithSection:
                if (saysOf != row.section) {
                    saysOf = row.section;
                    // With the table's defaults and an empty file, setting only Saturday to 1
                    // makes this true at Monday's row, so all seven days are written.
                    says = file.SectionHasLines(row.section) ||
                           std::any_of(std::begin(kSettingRows), std::end(kSettingRows), [&](const SettingRow& other) {
                               return std::u16string_view(other.section) == row.section && !atDefault(other.name);
                           });
                }
                if (*says) put(row);
                break;
        }
    }
}

Settings ReadSettingsFile(const std::filesystem::path& path) {
    if (path.empty()) return Settings();
    return Settings(IniFile(path));
}

// Zero and nothing differ: 0 asks for the locale's day, while 9 or -1 gives no day at all.
std::optional<int> FirstDayOfIndex(int index) {
    if (index >= 1 && index <= 7) return index;
    if (index == 0 || index == 8) return 0;
    return std::nullopt;
}

}  // namespace quillory::services
