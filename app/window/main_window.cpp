/*
 * Builds the main window around one shared record, form_, and runs its life from construction to
 * close. The constructor creates the widgets and stores their pointers in form_, connects their
 * signals, applies accessibility, tooltips and shortcuts, and only then loads the settings and
 * fills the views. From there each connected signal passes through on(), which runs its handler
 * under services::RunHandler with form_ as the common state. Closing saves the settings once, and
 * the destructor cuts the connections before the widgets go.
 */
#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/dialogs/fact_menu.h"
#include "app/handlers/calendar_settings.h"
#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/handlers/other_calendars.h"
#include "app/handlers/work_calendar.h"
#include "app/handlers/working_days_handlers.h"
#include "app/parts/tabs.h"
#include "app/parts/window_parts.h"
#include "app/presentation/animate.h"
#include "app/presentation/credits.h"
#include "app/presentation/deferred_icons.h"
#include "app/presentation/links.h"
#include "app/presentation/scale_view.h"
#include "app/presentation/status_clock.h"
#include "app/presentation/tab_area.h"
#include "app/presentation/theme.h"
#include "app/window/accessibility.h"
#include "app/window/build_helpers.h"
#include "app/window/control_table.h"
#include "app/window/lifecycle.h"
#include "app/window/shortcuts.h"
#include "app/window/tool_tips.h"
#include "datetime/clock.h"
#include "services/text.h"

namespace quillory {

// An empty display selects the message box below; a caller that passes its own gets every message
// instead. The order of the steps matters: wire() and the install calls use pointers that build()
// stores, and they are null until then.
MainWindow::MainWindow(services::ErrorDisplay display, QWidget* parent) : app::ConstrainedForm(parent) {
    if (!display) {
        display = [this](const std::u16string& message) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillory"), services::qs(message), QMessageBox::Ok,
                            this);
            box.exec();
        };
    }
    // Set before anything runs through RunHandler, so that a failure in FormCreate already has
    // somewhere to be shown.
    services::SetErrorDisplay(std::move(display));
    app::UseDeferredIcons();  // before the month calendars ask for their arrows
    build();
    wire();
    app::ApplyAccessibility(form_);
    app::ApplyToolTips(form_);
    app::InstallShortcuts(form_);
    app::InstallFactMenu(form_);
    // Must follow wire(): FormCreate sets spYear and counts on the connected valueChanged to run
    // the year refresh. With the connection missing, the year would change and its handler would
    // not run.
    services::RunHandler([this] { app::FormCreate(form_); });
}

MainWindow::~MainWindow() {
    // Controls being torn down (an edit losing the focus) must not reach the handlers.
    for (const QMetaObject::Connection& c : wiring_) disconnect(c);
    // The timer is a child of the window and would otherwise live on until QObject deletes the
    // children, after this body has ended.
    form_.Timer1->stop();
    // The default display captures this window, so it must not stay registered once the window is
    // gone.
    services::SetErrorDisplay(nullptr);
}

// Works from the outside in: first the containers, then the controls created inside them, then the
// layouts that place those controls. No signal is connected to a handler of wire() yet, so values
// set here run none of them.
void MainWindow::build() {
    app::Form& f = form_;
    f.Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    // A placeholder, which FormCreate replaces with the real caption.
    setWindowTitle(QStringLiteral("Form1"));

    // The structure the controls stand in: the year panel, the scaled tab area with its pages,
    // the status bar and the clock's timer.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    f.Panel1 = app::Named(new QFrame(client), u"Panel1");
    f.Panel1->setFrameShape(QFrame::StyledPanel);
    f.Panel1->setFixedHeight(177);

    auto* scaleRoot = new app::ScaleView(client);
    f.ScaleRoot = app::Named(scaleRoot, u"ScaleRoot");
    // Has no parent because a widget embedded in a graphics proxy must be top-level; host() below
    // puts it in the scene.
    f.ControlRoot = app::Named(new QWidget, u"ControlRoot");
    f.TabControl1 = app::Named(new QTabWidget(f.ControlRoot), u"TabControl1");
    auto* controlLayout = new QVBoxLayout(f.ControlRoot);
    controlLayout->setContentsMargins(2, 2, 2, 2);
    controlLayout->addWidget(f.TabControl1);

    // Each row names its page by a pointer to a Form member. The pages must exist before
    // CreateControls, which creates controls inside them; they have no parent until addTab takes
    // them.
    for (const app::TabRow& t : app::Tabs()) f.*t.page = app::Named(new QWidget, t.name);

    f.StatusBar1 = app::Named(new QStatusBar(this), u"StatusBar1");
    f.StatusBar1->setFixedHeight(28);
    setStatusBar(f.StatusBar1);

    app::CreateControls(f);
    // Owned by the window as its parent, and stored before the page builders and FormCreate
    // receive the form.
    f.workingDaysState = new app::WorkingDaysState(this);
    app::InstallHolidayMarks(f);

    app::BuildYearPanel(f);
    // Tabs appear in the order of the Tabs() rows, so index 0 below is the first row's page.
    for (const app::TabRow& t : app::Tabs()) {
        QWidget* page = f.*t.page;
        t.build(f);
        app::CompactLayouts(page);
        f.TabControl1->addTab(page, QString::fromUtf16(t.caption));
    }
    f.TabControl1->setCurrentIndex(0);
    f.ControlRootItem = scaleRoot->host(f.ControlRoot);
    f.ControlRootItem->setObjectName(QStringLiteral("ControlRootItem"));

    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(f.Panel1);
    // The stretch of 1 gives the tab area all the height that the fixed 177 pixels of the year
    // panel leave over.
    column->addWidget(f.ScaleRoot, 1);

    app::BuildStatusBar(f);

    f.desktopScheme = new services::DesktopColorScheme(this);

    f.Timer1 = app::Named(new QTimer(this), u"Timer1");
    f.Timer1->setInterval(1000);
    f.Timer1->start();

    // Both calendars hold the moment of the window's creation.
    const DateTime now = NowValue();
    // Read once and given to both, so the two calendars cannot differ by a tick.
    f.Calendar1->setValue(now);
    f.Calendar2->setValue(now);

    resize(580, 635);
}

// The handler takes no arguments, so whatever the signal carries is dropped. Each connection is
// kept in wiring_ for the destructor; one made with a bare connect() would still fire during
// teardown.
template <class Sender, class Signal>
void MainWindow::on(Sender* sender, Signal signal, std::function<void()> handler) {
    wiring_.push_back(connect(sender, signal, this, [handler = std::move(handler)] { services::RunHandler(handler); }));
}

// Every control event and its handler, in one place.
void MainWindow::wire() {
    // The lambdas outlive this call. Capturing f by reference reaches form_ itself, a member of
    // the window; a local copy of the form would leave them dangling.
    app::Form& f = form_;
    using controls::NumberBox;
    using controls::SpinBox;
    on(f.Timer1, &QTimer::timeout, [&f] { app::Timer1Timer(f); });
    on(f.ScaleTrack, &QSlider::valueChanged, [&f] { app::ScaleTrackChange(f); });
    on(f.TabControl1, &QTabWidget::currentChanged, [&f] { app::TabControl1Change(f); });
    on(f.cbweekNumbers, &QCheckBox::toggled, [&f] { app::cbweekNumbersChange(f); });
    // activated fires only when the user picks an entry, not when code sets the index, so
    // FormCreate calls such handlers itself.
    on(f.ceDayofWeek, &QComboBox::activated, [&f] { app::ceDayOfWeekChange(f); });
    on(f.cbDateFormat, &QComboBox::activated, [&f] { app::cbDateFormatChange(f); });
    on(f.cbAnimate, &QCheckBox::toggled, [&f] { app::cbAnimateChange(f); });
    on(f.cbTheme, &QComboBox::activated, [&f] { app::cbThemeChange(f); });
    on(f.desktopScheme, &services::DesktopColorScheme::changed, [&f] { app::cbThemeChange(f); });
    on(f.ceCustomFormat, &controls::ClearingEdit::committed, [&f] { app::ceCustomFormatChange(f); });
    on(f.ceCustomFormat, &controls::ClearingEdit::keyReleased, [&f] { app::ceCustomFormatKeyUp(f); });
    on(f.Button2, &QPushButton::clicked, [&f] { app::Button2Click(f); });
    on(f.Button3, &QPushButton::clicked, [&f] { app::Button3Click(f); });
    on(f.btnCredits, &QPushButton::clicked, [&f] { app::btnCreditsClick(f); });
    on(f.spYear, &SpinBox::valueChanged, [&f] { app::spYearChange(f); });
    on(f.cbLeapYear, &QCheckBox::toggled, [&f] { app::cbLeapYearChange(f); });
    on(f.Calendar1, &controls::MonthCalendar::valueChanged, [&f] { app::Calendar1Change(f); });
    on(f.Calendar1, &controls::MonthCalendar::dayPicked, [&f] { app::Calendar1DayChange(f); });
    // Both signals of Calendar2 run the same handler, while Calendar1 has a separate one for each.
    on(f.Calendar2, &controls::MonthCalendar::valueChanged, [&f] { app::Calendar2DayChange(f); });
    on(f.Calendar2, &controls::MonthCalendar::dayPicked, [&f] { app::Calendar2DayChange(f); });
    on(f.Button1, &QPushButton::clicked, [&f] { app::ceStartChange(f); });
    on(f.cbIncludeEndDate, &QCheckBox::toggled, [&f] { app::cbIncludeEndDateChange(f); });
    on(f.rbNowStart, &QRadioButton::clicked, [&f] { app::rbNowStartClick(f); });
    on(f.rbNowEnd, &QRadioButton::clicked, [&f] { app::rbNowEndClick(f); });
    on(f.btnFind, &QPushButton::clicked, [&f] { app::btnFindClick(f); });
    for (SpinBox* box : {f.sbsaYear, f.sbsaMonth, f.sbsaDay, f.sbsaHour, f.sbsaMinute, f.sbsaSecond}) {
        on(box, &SpinBox::valueChanged, [&f] { app::sbSubAddChange(f); });
    }
    for (NumberBox* box : {f.nbHour, f.nbMin, f.nbSec}) {
        // box is captured by value, since the loop variable ends with each turn; it tells the
        // shared handler which box changed.
        on(box, &NumberBox::valueChanged, [&f, box] { app::nbChange(f, *box); });
    }
    on(f.sbAddWorkingDays, &SpinBox::valueChanged, [&f] { app::sbAddWorkingDaysChange(f); });
    on(f.cbDLSavings, &QCheckBox::toggled, [&f] { app::cbDLSavingsChange(f); });
    for (NumberBox* box : {f.HrStart, f.MinStart, f.SecStart, f.HrEnd, f.MinEnd, f.SecEnd}) {
        on(box, &NumberBox::valueChanged, [&f, box] { app::TimeChange(f, *box); });
    }
    on(f.btnTimeGo, &QPushButton::clicked, [&f] { app::btnTimeGoClick(f); });
    for (QCheckBox* day : {f.cbWorkMon, f.cbWorkTue, f.cbWorkWed, f.cbWorkThu, f.cbWorkFri, f.cbWorkSat, f.cbWorkSun}) {
        on(day, &QCheckBox::toggled, [&f] { app::WorkingWeekChange(f); });
    }
    on(f.btnHolidays, &QPushButton::clicked, [&f] { app::btnHolidaysClick(f); });
    // A second handler on the same timer; Qt calls slots in the order of connection, so it runs
    // after Timer1Timer.
    on(f.Timer1, &QTimer::timeout, [&f] { app::WorldClockTick(f); });
    on(f.edZoneSearch, &QLineEdit::textEdited, [&f] { app::edZoneSearchEdited(f); });
    on(f.edZoneSearch, &QLineEdit::returnPressed, [&f] { app::btnZoneAddClick(f); });
    on(f.btnZoneAdd, &QPushButton::clicked, [&f] { app::btnZoneAddClick(f); });
    on(f.lvWorldClock, &QTreeWidget::itemSelectionChanged, [&f] { app::lvWorldClockSelect(f); });
    // The two move buttons share one handler and differ only in the step, -1 or 1.
    on(f.btnZoneUp, &QPushButton::clicked, [&f] { app::btnZoneMoveClick(f, -1); });
    on(f.btnZoneDown, &QPushButton::clicked, [&f] { app::btnZoneMoveClick(f, 1); });
    on(f.btnZoneRemove, &QPushButton::clicked, [&f] { app::btnZoneRemoveClick(f); });
    on(f.edConvertMoment, &QLineEdit::returnPressed, [&f] { app::btnConvertShowClick(f); });
    on(f.btnConvertShow, &QPushButton::clicked, [&f] { app::btnConvertShowClick(f); });
    on(f.btnConvertNow, &QPushButton::clicked, [&f] { app::btnConvertNowClick(f); });
    // toggled also fires when code changes the check mark, whereas triggered below does not react
    // to setChecked.
    for (QAction* calendar : f.calendarActions) on(calendar, &QAction::toggled, [&f] { app::CalendarChosen(f); });
    for (QAction* cells : f.dayCellActions) on(cells, &QAction::triggered, [&f] { app::DayCellsChosen(f); });
}

// Where the window last stood while shown: a window manager that takes the frame away at the end
// may report a place inside the frame (0, 0) before the settings are saved.
void MainWindow::moveEvent(QMoveEvent* event) {
    // Moves made while the window is hidden are ignored, so the position stays empty until the
    // first move seen while visible. It is the top-left without the frame.
    if (isVisible()) form_.shownPosition = geometry().topLeft();
    QMainWindow::moveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Set before the save, because an error box runs its own event loop and a second close
    // arriving there would save again.
    if (!destroyed_) {
        destroyed_ = true;
        // A close is an event of its own, also when a shortcut's handler asks for it: a failed
        // save is shown here, while the window stands. Shown after the window has gone, the box
        // holds off the quit that the last window's close asks for, and closing the box (a
        // dialog) asks for none: the program would run on without a window.
        const services::NestedEventLevel ownEvent;
        // The result is only recorded: the close goes on even when the save has failed.
        settingsSaved_ = services::RunHandler([this] { app::FormDestroy(form_); });
    }
    QMainWindow::closeEvent(event);
}

}  // namespace quillory
