// The day in other calendars, in the free space of tab "Date" below its five groups: a caption
// and a field of each calendar of the world, only the chosen ones shown, and the "Calendars…"
// button whose menu chooses them (checkable, kept as [Calendars] Shown) and the Islamic
// calendar that typed Islamic month names read in.
#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/handlers/other_calendars.h"
#include "app/parts/window_parts.h"
#include "app/window/control_table.h"
#include "views/calendars_tab.h"

namespace quillory::app {

void BuildOtherCalendars(Form& f, QBoxLayout& column) {
    QLabel* const captions[] = {f.lblCalJulian,  f.lblCalHebrew,   f.lblCalIslamicCivil, f.lblCalIslamicUmmAlQura,
                                f.lblCalIslamicTabular, f.lblCalPersian, f.lblCalChinese, f.lblCalDangi,
                                f.lblCalCoptic,  f.lblCalEthiopic, f.lblCalIndian,       f.lblCalBuddhist,
                                f.lblCalJapanese, f.lblCalRoc};
    auto* grid = new QGridLayout(f.gbCalendars);
    grid->setVerticalSpacing(1);
    auto* menu = new QMenu(f.btnCalendars);
    menu->setObjectName(QStringLiteral("CalendarsMenu"));
    for (WorldCalendar calendar : kWorldCalendars) {
        const int row = static_cast<int>(calendar);
        auto* field = static_cast<QLineEdit*>(ControlRowOf(views::CalendarField(calendar)).control(f));
        field->setReadOnly(true);
        grid->addWidget(captions[row], row, 0);
        grid->addWidget(field, row, 1);
        QAction* action = menu->addAction(QString::fromUtf16(ControlRowOf(views::CalendarField(calendar)).accessibleName));
        action->setCheckable(true);
        action->setObjectName(QStringLiteral("actCal") + QString::fromUtf8(CalendarKey(calendar).data()));
        f.calendarActions[static_cast<std::size_t>(row)] = action;
    }
    grid->addWidget(f.btnCalendars, 0, 2, static_cast<int>(kWorldCalendarCount), 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    menu->addSeparator();
    QMenu* islamic = menu->addMenu(QStringLiteral("Islamic month names read as"));
    auto* exclusive = new QActionGroup(islamic);
    int i = 0;
    for (const char16_t* name : {u"Islamic (civil)", u"Islamic (Umm al-Qura)", u"Islamic (tabular)"}) {
        QAction* action = islamic->addAction(QString::fromUtf16(name));
        action->setCheckable(true);
        action->setChecked(i == 0);
        exclusive->addAction(action);
        f.islamicActions[static_cast<std::size_t>(i++)] = action;
    }
    // The main calendar's day cells: no second number, or a calendar's day number.
    QMenu* cells = menu->addMenu(QStringLiteral("Day cells also show"));
    auto* oneCalendar = new QActionGroup(cells);
    for (std::size_t entry = 0; entry < f.dayCellActions.size(); ++entry) {
        const QString name = entry == 0 ? QStringLiteral("None")
                                    : QString::fromUtf16(ControlRowOf(views::CalendarField(kWorldCalendars[entry - 1])).accessibleName);
        QAction* action = cells->addAction(name);
        action->setCheckable(true);
        action->setChecked(entry == 0);
        oneCalendar->addAction(action);
        f.dayCellActions[entry] = action;
    }
    f.btnCalendars->setMenu(menu);

    // All fourteen chosen do not fit below the groups: the group keeps its own height at the top
    // of the free space, and what does not fit scrolls there, not the whole tab area.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("saCalendars"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);  // the fields inside take the focus, not their frame
    auto* holder = new QWidget;
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(f.gbCalendars);
    stack->addStretch(1);
    scroll->setWidget(holder);
    scroll->viewport()->setAutoFillBackground(false);  // the tab's own background, as around the other groups
    holder->setAutoFillBackground(false);
    column.addWidget(scroll, 1);
    // The calendars of the user's locale until the settings say others.
    CalendarBookOf(f);
    SetShownCalendars(f, LocaleCalendars(QLocale().name().toStdString()));
}

}  // namespace quillory::app
