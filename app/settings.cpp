#include "app/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include <algorithm>

#include "app/theme.h"
#include "app/work_calendar.h"
#include "services/ini_file.h"
#include "services/settings_path.h"

namespace quillory::app {
namespace {

using services::IniFile;

const QString kSection = QStringLiteral("Settings");
// The program's own choices beyond the seven, in a section of their own.
const QString kAppearance = QStringLiteral("Appearance");
const QString kThemeKey = QStringLiteral("Theme");

// Restored positions are used as they are, only kept where Qt's pixel arithmetic cannot
// overflow (a hand-edited 0x7FFFFFFF would).
constexpr int kFarthestPosition = QWIDGETSIZE_MAX;

int Position(int value) { return std::clamp(value, -kFarthestPosition, kFarthestPosition); }

// The window's outer rectangle centred on the primary screen's full rectangle.
QPoint DefaultPosition(const Form& form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return CentredPosition(screen ? screen->geometry().size() : QSize(), form.Form1->frameGeometry().size());
}

enum class Kind { Integer, Boolean, Text };

// One setting: its key and kind, its value when the key is missing or unreadable, where it is
// restored into and what is saved.
struct Setting {
    const char16_t* key;
    Kind kind;
    QVariant (*fallback)(const Form&);
    void (*restore)(Form&, const QVariant&);
    QVariant (*saved)(const Form&);
};

// In the order in which they are read and written.
const Setting kSettings[] = {
    {u"Top", Kind::Integer, [](const Form& f) -> QVariant { return DefaultPosition(f).y(); },
     [](Form& f, const QVariant& v) { f.Form1->move(f.Form1->x(), Position(v.toInt())); },
     [](const Form& f) -> QVariant { return f.Form1->y(); }},
    {u"Left", Kind::Integer, [](const Form& f) -> QVariant { return DefaultPosition(f).x(); },
     [](Form& f, const QVariant& v) { f.Form1->move(Position(v.toInt()), f.Form1->y()); },
     [](const Form& f) -> QVariant { return f.Form1->x(); }},
    {u"WeekNumbers", Kind::Boolean, [](const Form&) -> QVariant { return false; },
     [](Form& f, const QVariant& v) { f.cbweekNumbers->setChecked(v.toBool()); },
     [](const Form& f) -> QVariant { return f.cbweekNumbers->isChecked(); }},
    {u"FirstDayOfWeek", Kind::Integer, [](const Form&) -> QVariant { return 1; },
     [](Form& f, const QVariant& v) { SetDayOfWeekIndex(f, v.toInt()); },
     [](const Form& f) -> QVariant { return DayOfWeekIndex(f); }},
    {u"DateFormat", Kind::Integer, [](const Form&) -> QVariant { return kDefaultDateFormat; },
     [](Form& f, const QVariant& v) {
         // A hand-edited index without an entry would leave no display format at all.
         const int index = v.toInt();
         f.cbDateFormat->setCurrentIndex(index >= 0 && index <= kCustomFormatIndex ? index : kDefaultDateFormat);
     },
     [](const Form& f) -> QVariant { return f.cbDateFormat->currentIndex(); }},
    {u"Animate", Kind::Boolean, [](const Form&) -> QVariant { return true; },
     [](Form& f, const QVariant& v) { f.cbAnimate->setChecked(v.toBool()); },
     [](const Form& f) -> QVariant { return f.cbAnimate->isChecked(); }},
    {u"CustomFormat", Kind::Text, [](const Form&) -> QVariant { return QString::fromUtf16(kDefaultCustomFormat); },
     [](Form& f, const QVariant& v) { f.cbDateFormat->setItemText(kCustomFormatIndex, v.toString()); },
     [](const Form& f) -> QVariant { return f.cbDateFormat->itemText(kCustomFormatIndex); }},
};

QVariant Read(const IniFile& file, const Setting& s, const QVariant& fallback) {
    const QString key = QString::fromUtf16(s.key);
    switch (s.kind) {
        case Kind::Integer: return file.ReadInteger(kSection, key, fallback.toInt());
        case Kind::Boolean: return file.ReadBool(kSection, key, fallback.toBool());
        case Kind::Text: return file.ReadString(kSection, key, fallback.toString());
    }
    return fallback;
}

void Write(IniFile& file, const Setting& s, const QVariant& value) {
    const QString key = QString::fromUtf16(s.key);
    switch (s.kind) {
        case Kind::Integer: file.WriteInteger(kSection, key, value.toInt()); break;
        case Kind::Boolean: file.WriteBool(kSection, key, value.toBool()); break;
        case Kind::Text: file.WriteString(kSection, key, value.toString()); break;
    }
}

// While ceDayofWeek selects no entry, the index restored from the file stands here, so that
// the calendars can follow it and the same index is saved again.
const char* const kRestoredIndex = "restoredIndex";

}  // namespace

// Halves truncated toward zero: a difference of -75 gives -37.
QPoint CentredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void ReadSettings(Form& form) {
    const auto path = services::SettingsFilePath();
    if (path.empty()) return;  // no directory for it: the layout's values stay
    const IniFile file(path);
    for (const Setting& s : kSettings) s.restore(form, Read(file, s, s.fallback(form)));
    const Theme theme = ThemeNamed(file.ReadString(kAppearance, kThemeKey, ThemeName(Theme::System)));
    form.cbTheme->setCurrentIndex(static_cast<int>(theme));
    ReadWorkCalendar(form, file);
}

void SaveSettings(Form& form) {
    const auto path = services::SettingsFilePath();
    if (path.empty()) return;
    IniFile file(path);
    for (const Setting& s : kSettings) Write(file, s, s.saved(form));
    // A file that never held a theme keeps holding none while it is the default.
    const auto theme = static_cast<Theme>(std::max(form.cbTheme->currentIndex(), 0));
    if (theme != Theme::System || file.ValueExists(kAppearance, kThemeKey)) {
        file.WriteString(kAppearance, kThemeKey, ThemeName(theme));
    }
    WriteWorkCalendar(form, file);
    file.UpdateFile();  // raises "Unable to write to <path>"; the old file stays whole
}

int DayOfWeekIndex(const Form& form) {
    const int index = form.ceDayofWeek->currentIndex();
    return index >= 0 ? index : form.ceDayofWeek->property(kRestoredIndex).toInt();
}

void SetDayOfWeekIndex(Form& form, int index) {
    form.ceDayofWeek->setCurrentIndex(index >= 0 && index < form.ceDayofWeek->count() ? index : -1);
    form.ceDayofWeek->setProperty(kRestoredIndex, index);
}

}  // namespace quillory::app
