#pragma once
// Every control of the main window under its own name: the record the handlers read their
// inputs from and the window's sink writes the passes' results into. The window builds the
// controls from the control table and fills this record once; it owns them, the record only
// points at them. The controls of the passes' fields are declared by the field list, the rest
// here by hand.

#include <QPoint>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVariantAnimation>

#include <array>
#include <memory>
#include <optional>

#include "controls/clearing_edit.h"
#include "controls/expander.h"
#include "controls/isolating_label.h"
#include "controls/memo.h"
#include "controls/month_calendar.h"
#include "controls/number_box.h"
#include "controls/spin_box.h"
#include "controls/status_notice.h"
#include "controls/track_bar.h"
#include "services/desktop_color_scheme.h"
#include "services/settings.h"
#include "toolkit/date_format_presets.h"
#include "views/field.h"

namespace quillory::views {
class Sink;
}

namespace quillory {
class CalendarBook;
}

namespace quillory::app {
class WorkingDaysState;
class WorldClock;
}

namespace quillory::app {

using controls::ClearingEdit;
using controls::Expander;
using controls::IsolatingLabel;
using controls::Memo;
using controls::MonthCalendar;
using controls::NumberBox;
using controls::SpinBox;
using controls::StatusNotice;
using controls::TrackBar;

// The member type of each kind of control that shows a field (views::FieldControl).
namespace field_controls {
using Edit = QLineEdit;
using Label = QLabel;
using CheckBox = QCheckBox;
using Memo = controls::Memo;
using SpinBox = controls::SpinBox;
using NumberBox = controls::NumberBox;
}  // namespace field_controls

using quillory::kCustomFormatIndex;  // the custom entry (lbCustomFormat) in cbDateFormat

struct Form {
    QMainWindow* Form1 = nullptr;
    std::optional<QPoint> shownPosition;  // the window's own top-left, last seen while it was shown

    // The year panel.
    QFrame* Panel1 = nullptr;
    MonthCalendar* Calendar1 = nullptr;
    SpinBox* spYear = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;

    // The tab area: ScaleRoot shows ControlRoot through ControlRootItem, which the scale slider
    // scales about its top-left corner; ScaleRoot clips what falls outside it.
    QGraphicsView* ScaleRoot = nullptr;
    QGraphicsProxyWidget* ControlRootItem = nullptr;
    QWidget* ControlRoot = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem1 = nullptr;
    QWidget* TabItem2 = nullptr;
    QWidget* TabItem3 = nullptr;
    QWidget* TabItem4 = nullptr;
    QWidget* TabItem5 = nullptr;
    QWidget* TabItem6 = nullptr;
    QWidget* TabItem7 = nullptr;

    // The status bar and the clock.
    QStatusBar* StatusBar1 = nullptr;
    IsolatingLabel* lblDateTime = nullptr;
    StatusNotice* lblLinkNotice = nullptr;  // stands in the clock's place for a few seconds
    QLabel* Text1 = nullptr;
    TrackBar* ScaleTrack = nullptr;
    QLabel* TextScale = nullptr;
    QTimer* Timer1 = nullptr;

    // Tab "Date".
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QLabel* Label65 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label46 = nullptr;

    // Tab " Standards".
    QLabel* Label14 = nullptr;
    QLabel* International = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label15 = nullptr;

    // Tab "Dates".
    QLabel* Label23 = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label58 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label66 = nullptr;

    // Tab "Range Calcs".
    QLabel* Label33 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label35 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label34 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLabel* Label30 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* Label45 = nullptr;  // "Year"
    QLabel* Label44 = nullptr;  // "Month"
    QLabel* Label43 = nullptr;  // "Day"
    QLabel* Label42 = nullptr;  // "Hour"
    QLabel* Label41 = nullptr;  // "Minute"
    QLabel* Label40 = nullptr;  // "Second"
    QRadioButton* rbNowStart = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QLabel* Label52 = nullptr;  // "Year"
    QLabel* Label51 = nullptr;  // "Month"
    QLabel* Label50 = nullptr;  // "Day"
    QLabel* Label49 = nullptr;  // "Hour"
    QLabel* Label48 = nullptr;  // "Minute"
    QLabel* Label47 = nullptr;  // "Second"
    QRadioButton* rbNowEnd = nullptr;
    QPushButton* Button1 = nullptr;
    // The span's working days, beside its other results.
    QLabel* lblWorkingDays = nullptr;
    QLabel* lblHolidays = nullptr;
    QCheckBox* cbIncludeEndDate = nullptr;
    QLabel* lblDaysInclusive = nullptr;
    // The span in whole calendar months, under the age line.
    QLabel* lblCalendar = nullptr;

    // Tab "Calculations".
    MonthCalendar* Calendar2 = nullptr;
    QComboBox* cbNum = nullptr;
    QComboBox* cbDay = nullptr;
    QPushButton* btnFind = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLabel* Label63 = nullptr;
    QLabel* Label62 = nullptr;
    QLabel* Label64 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel* Label61 = nullptr;  // "Year"
    QLabel* Label60 = nullptr;  // "Month"
    QLabel* Label19 = nullptr;  // "Day"
    QLabel* Label18 = nullptr;  // "Hour"
    QLabel* Label17 = nullptr;  // "Minute"
    QLabel* Label13 = nullptr;  // "Second"
    SpinBox* sbsaYear = nullptr;
    SpinBox* sbsaMonth = nullptr;
    SpinBox* sbsaDay = nullptr;
    SpinBox* sbsaHour = nullptr;
    SpinBox* sbsaMinute = nullptr;
    SpinBox* sbsaSecond = nullptr;
    // Working days added to Calendar2's day.
    QGroupBox* gbAddWorkingDays = nullptr;
    SpinBox* sbAddWorkingDays = nullptr;
    QLabel* lblAddWorkingDaysRule = nullptr;

    // Tab "Time".
    QLabel* Label70 = nullptr;
    QLabel* Label71 = nullptr;
    QLabel* Label72 = nullptr;
    QGroupBox* GroupBox10 = nullptr;
    QLabel* Label74 = nullptr;
    QLabel* Label73 = nullptr;
    QLabel* Label75 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    QLabel* Label77 = nullptr;
    QLabel* Label76 = nullptr;
    QLabel* Label78 = nullptr;
    QPushButton* btnTimeGo = nullptr;

    // Tab "Settings".
    QLabel* Image1 = nullptr;
    QLabel* Label67 = nullptr;
    QGraphicsView* VP = nullptr;              // the about panel's scene
    QGraphicsSimpleTextItem* T3D = nullptr;   // its text
    QGraphicsPixmapItem* Image3D1 = nullptr;  // its logo
    QVariantAnimation* FloatAnimation1 = nullptr;  // turns T3D
    QVariantAnimation* FloatAnimation2 = nullptr;  // turns Image3D1
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* btnCredits = nullptr;  // beside the links: the data's credits
    QLabel* Label26 = nullptr;
    QComboBox* ceDayofWeek = nullptr;
    QCheckBox* cbweekNumbers = nullptr;
    QCheckBox* cbAnimate = nullptr;
    QLabel* Label27 = nullptr;
    QComboBox* cbDateFormat = nullptr;  // its last entry is lbCustomFormat (kCustomFormatIndex)
    QLabel* Label69 = nullptr;
    ClearingEdit* ceCustomFormat = nullptr;
    QLineEdit* edCustomFormat = nullptr;
    QLabel* Label68 = nullptr;
    QLabel* lblTheme = nullptr;
    QComboBox* cbTheme = nullptr;  // System, Light or Dark
    Expander* Expander1 = nullptr;
    Memo* Memo1 = nullptr;
    // The working week, Monday to Sunday, and the holidays.
    QLabel* lblWorkingWeek = nullptr;
    QCheckBox* cbWorkMon = nullptr;
    QCheckBox* cbWorkTue = nullptr;
    QCheckBox* cbWorkWed = nullptr;
    QCheckBox* cbWorkThu = nullptr;
    QCheckBox* cbWorkFri = nullptr;
    QCheckBox* cbWorkSat = nullptr;
    QCheckBox* cbWorkSun = nullptr;
    QPushButton* btnHolidays = nullptr;

    // The world clock in the free space of tab "Time" (app/parts/world_clock.h): the search that pins a
    // zone, the pinned zones, their order, and the converter row.
    QGroupBox* gbWorldClock = nullptr;
    QLabel* lblZoneSearch = nullptr;
    ClearingEdit* edZoneSearch = nullptr;
    QPushButton* btnZoneAdd = nullptr;
    QTreeWidget* lvWorldClock = nullptr;
    QPushButton* btnZoneUp = nullptr;
    QPushButton* btnZoneDown = nullptr;
    QPushButton* btnZoneRemove = nullptr;
    QLabel* lblConvertMoment = nullptr;
    ClearingEdit* edConvertMoment = nullptr;
    QLabel* lblConvertZone = nullptr;
    QComboBox* cbConvertZone = nullptr;
    QPushButton* btnConvertShow = nullptr;
    QPushButton* btnConvertNow = nullptr;
    QLabel* lblWorldClockNote = nullptr;
    WorldClock* worldClock = nullptr;  // what the tab shows, owned by its page

    // The day in other calendars, in the free space of tab "Date": a caption beside each field
    // (only the calendars chosen show), the button whose menu chooses them and the Islamic
    // calendar of typed month names (its actions in the order of kWorldCalendars and of the three).
    QGroupBox* gbCalendars = nullptr;
    QLabel* lblCalJulian = nullptr;
    QLabel* lblCalHebrew = nullptr;
    QLabel* lblCalIslamicCivil = nullptr;
    QLabel* lblCalIslamicUmmAlQura = nullptr;
    QLabel* lblCalIslamicTabular = nullptr;
    QLabel* lblCalPersian = nullptr;
    QLabel* lblCalChinese = nullptr;
    QLabel* lblCalDangi = nullptr;
    QLabel* lblCalCoptic = nullptr;
    QLabel* lblCalEthiopic = nullptr;
    QLabel* lblCalIndian = nullptr;
    QLabel* lblCalBuddhist = nullptr;
    QLabel* lblCalJapanese = nullptr;
    QLabel* lblCalRoc = nullptr;
    QPushButton* btnCalendars = nullptr;
    std::array<QAction*, 14> calendarActions{};
    std::array<QAction*, 3> islamicActions{};
    std::array<QAction*, 15> dayCellActions{};  // "None", then the calendars
    std::shared_ptr<CalendarBook> calendarBook;  // in the user's locale, for the tab and typed dates

    // The controls that show the passes' fields, one member of the type its row names each
    // (views/field.h).
#define QUILLORY_FORM_MEMBER(name, control, ...) field_controls::control* name = nullptr;
    QUILLORY_FIELDS(QUILLORY_FORM_MEMBER, QUILLORY_FORM_MEMBER)
#undef QUILLORY_FORM_MEMBER

    // Not controls: the settings the controls show and what none holds (app/window/settings.h), and
    // the window's working-day state (app/handlers/work_calendar.h).
    services::Settings settings;
    WorkingDaysState* workingDaysState = nullptr;

    // The desktop's light or dark preference, which the theme "System" follows.
    services::DesktopColorScheme* desktopScheme = nullptr;

    // Sees every write of the passes as well, after the control (tests count passes with it).
    views::Sink* writeObserver = nullptr;
};

}  // namespace quillory::app
