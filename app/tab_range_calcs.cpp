// Tab "Range Calcs": the two dates, three columns of results, the age line with the zodiac
// sign, the start and end date-times as six spin boxes each, and the "Go..." button.
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

// Creates the controls of the page, keeps their pointers in the Form, and only then arranges them
// in nested layouts. The start and end groups share LayOutDateTimeGroup, which receives its
// widgets as one DateTimeBoxes bundle filled by position: captions, boxes, then the button. The
// bundle copies the pointers, so a group's widgets have to exist before it is filled. Results and
// input fields are only set up here; no signal is connected and nothing is calculated.
struct DateTimeBoxes {
    std::array<QLabel*, 6> captions;
    std::array<controls::SpinBox*, 6> boxes;
    QRadioButton* now;
};

// Year, month, day, hour, minute and second in one row under their centred captions, with
// the "Now" button at the group's top right.
void LayOutDateTimeGroup(QGroupBox* group, const DateTimeBoxes& parts) {
    // Constructing the grid with the group installs it as the group's layout. A widget takes only
    // one, so this runs once per group.
    auto* grid = new QGridLayout(group);
    // The index is the grid column, so caption and box are paired by array position: i = 3 puts
    // the hour caption at row 0, column 3 and the hour box right below it.
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(parts.captions[i], 0, i);
        grid->addWidget(parts.boxes[i], 1, i);
    }
    // Column 6 is the first one free after the boxes in 0 to 5. The alignment holds the button in
    // the corner instead of letting it fill the cell.
    grid->addWidget(parts.now, 0, 6, Qt::AlignRight | Qt::AlignTop);
}

constexpr Qt::Alignment kCentred = Qt::AlignCenter;

}  // namespace

// The names given to the controls are more than labels for debugging: ApplyTabOrder finds the
// controls by them, so a renamed control needs the same change in kRangeCalcsTab.
void BuildRangeCalcsTab(views::Form& f, QWidget* tab) {
    f.Label33 = MakeLabel(tab, u"Label33", u"Start Date:");
    SetFont(f.Label33, true);
    // A QLabel starts without a focus policy, and AddStops leaves such controls out.
    // MakeSelectableByKeyboard gives both date labels StrongFocus before ApplyTabOrder runs, which
    // is what lets them into the tab order.
    f.lblStartDate = MakeLabel(tab, u"lblStartDate", u"");
    f.Label32 = MakeLabel(tab, u"Label32", u"End Date:");
    SetFont(f.Label32, true);
    f.lblEndDate = MakeLabel(tab, u"lblEndDate", u"");

    f.Label35 = MakeLabel(tab, u"Label35", u"Days Between:");
    f.edDaysBetween = MakeEdit(tab, u"edDaysBetween");
    f.Label28 = MakeLabel(tab, u"Label28", u"Weeks Between:");
    f.edWeeksBetween = MakeEdit(tab, u"edWeeksBetween");
    f.Label31 = MakeLabel(tab, u"Label31", u"Months Between:");
    f.edMonthsBetween = MakeEdit(tab, u"edMonthsBetween");
    f.Label38 = MakeLabel(tab, u"Label38", u"Years Between:");
    f.edYearsBetween = MakeEdit(tab, u"edYearsBetween");
    f.Label29 = MakeLabel(tab, u"Label29", u"Day Span:");
    f.edDaySpan = MakeEdit(tab, u"edDaySpan");
    f.Label37 = MakeLabel(tab, u"Label37", u"Week Span:");
    f.edWeekSpan = MakeEdit(tab, u"edWeekSpan");
    f.Label36 = MakeLabel(tab, u"Label36", u"Month Span:");
    f.edMonthSpan = MakeEdit(tab, u"edMonthSpan");
    f.Label34 = MakeLabel(tab, u"Label34", u"Year Span:");
    f.edYearSpan = MakeEdit(tab, u"edYearSpan");
    f.Label53 = MakeLabel(tab, u"Label53", u"Hours:");
    f.edHours = MakeEdit(tab, u"edHours");
    f.Label54 = MakeLabel(tab, u"Label54", u"Minutes:");
    f.edMinutes = MakeEdit(tab, u"edMinutes");
    f.Label55 = MakeLabel(tab, u"Label55", u"Seconds:");
    f.edSeconds = MakeEdit(tab, u"edSeconds");
    f.Label30 = MakeLabel(tab, u"Label30", u"WeekDays:");
    f.edWeekDays = MakeEdit(tab, u"edWeekDays");
    f.edAge = MakeEdit(tab, u"edAge", 409, kCentred);
    SetFont(f.edAge, true, true);
    f.edZodiac = MakeEdit(tab, u"edZodiac", 0, kCentred);

    f.GroupBox6 = MakeGroup(tab, u"GroupBox6", u"Start Date and Time");
    // The parent for the widgets that follow, so they belong to the group box and are deleted with
    // it. It is pointed at the end group before that group's widgets are made.
    QWidget* g = f.GroupBox6;
    f.Label45 = MakeLabel(g, u"Label45", u"Year", kCentred);
    f.Label44 = MakeLabel(g, u"Label44", u"Month", kCentred);
    f.Label43 = MakeLabel(g, u"Label43", u"Day", kCentred);
    f.Label42 = MakeLabel(g, u"Label42", u"Hour", kCentred);
    f.Label41 = MakeLabel(g, u"Label41", u"Minute", kCentred);
    f.Label40 = MakeLabel(g, u"Label40", u"Second", kCentred);
    // Month and day count from 1, the time fields from 0. The day limit set here is 31 whatever
    // the month.
    f.sbStartYr = MakeSpinBox(g, u"sbStartYr", 0, 0, 9999, true);
    f.sbStartMth = MakeSpinBox(g, u"sbStartMth", 1, 1, 12, true);
    f.sbStartDay = MakeSpinBox(g, u"sbStartDay", 1, 1, 31, true);
    f.sbStartHr = MakeSpinBox(g, u"sbStartHr", 0, 0, 23, true);
    f.sbStartMin = MakeSpinBox(g, u"sbStartMin", 0, 0, 59, true);
    f.sbStartSec = MakeSpinBox(g, u"sbStartSec", 0, 0, 59, true);
    f.rbNowStart = new QRadioButton(QStringLiteral("Now"), g);
    f.rbNowStart->setObjectName(QStringLiteral("rbNowStart"));
    // All captions share one type and so do all boxes, so two swapped entries would still compile
    // and show a caption over the wrong field. Both lists must run from year to second.
    LayOutDateTimeGroup(f.GroupBox6, {{f.Label45, f.Label44, f.Label43, f.Label42, f.Label41, f.Label40},
                                      {f.sbStartYr, f.sbStartMth, f.sbStartDay, f.sbStartHr, f.sbStartMin, f.sbStartSec},
                                      f.rbNowStart});

    f.GroupBox5 = MakeGroup(tab, u"GroupBox5", u"End Date and Time");
    g = f.GroupBox5;
    f.Label52 = MakeLabel(g, u"Label52", u"Year", kCentred);
    f.Label51 = MakeLabel(g, u"Label51", u"Month", kCentred);
    f.Label50 = MakeLabel(g, u"Label50", u"Day", kCentred);
    f.Label49 = MakeLabel(g, u"Label49", u"Hour", kCentred);
    f.Label48 = MakeLabel(g, u"Label48", u"Minute", kCentred);
    f.Label47 = MakeLabel(g, u"Label47", u"Second", kCentred);
    f.sbEndYr = MakeSpinBox(g, u"sbEndYr", 0, 0, 9999, true);
    f.sbEndMth = MakeSpinBox(g, u"sbEndMth", 1, 1, 12, true);
    f.sbEndDay = MakeSpinBox(g, u"sbEndDay", 1, 1, 31, true);
    // The capital S is part of the name: the tab order table spells it the same way, and findChild
    // compares case.
    f.SbEndHr = MakeSpinBox(g, u"SbEndHr", 0, 0, 23, true);
    f.sbEndMin = MakeSpinBox(g, u"sbEndMin", 0, 0, 59, true);
    f.sbEndSec = MakeSpinBox(g, u"sbEndSec", 0, 0, 59, true);
    f.rbNowEnd = new QRadioButton(QStringLiteral("Now"), g);
    f.rbNowEnd->setObjectName(QStringLiteral("rbNowEnd"));
    LayOutDateTimeGroup(f.GroupBox5, {{f.Label52, f.Label51, f.Label50, f.Label49, f.Label48, f.Label47},
                                      {f.sbEndYr, f.sbEndMth, f.sbEndDay, f.SbEndHr, f.sbEndMin, f.sbEndSec},
                                      f.rbNowEnd});

    // The window's radio buttons form one group, across the two group boxes.
    auto* nowGroup = new QButtonGroup(tab);
    // Radio buttons exclude each other by themselves only under the same parent, and these two sit
    // in different group boxes. The button group, exclusive by default, makes checking one clear
    // the other.
    nowGroup->addButton(f.rbNowStart);
    nowGroup->addButton(f.rbNowEnd);

    f.Button1 = new QPushButton(QStringLiteral("Go..."), tab);
    f.Button1->setObjectName(QStringLiteral("Button1"));

    // The inner layouts start without a parent; the page's column takes ownership when they are
    // added to it at the end.
    auto* dates = new QGridLayout;
    dates->addWidget(f.Label33, 0, 0);
    dates->addWidget(f.lblStartDate, 0, 1);
    dates->addWidget(f.Label32, 1, 0);
    dates->addWidget(f.lblEndDate, 1, 1);
    dates->setColumnStretch(1, 1);

    auto* results = new QGridLayout;
    // The first index is the column on screen, the second the row: columns[1][2] is "Month Span:".
    const std::pair<QLabel*, QLineEdit*> columns[3][4] = {
        {{f.Label35, f.edDaysBetween}, {f.Label28, f.edWeeksBetween}, {f.Label31, f.edMonthsBetween}, {f.Label38, f.edYearsBetween}},
        {{f.Label29, f.edDaySpan}, {f.Label37, f.edWeekSpan}, {f.Label36, f.edMonthSpan}, {f.Label34, f.edYearSpan}},
        {{f.Label53, f.edHours}, {f.Label54, f.edMinutes}, {f.Label55, f.edSeconds}, {f.Label30, f.edWeekDays}},
    };
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Each pair takes two grid columns. For c = 2 and r = 3 the "WeekDays:" caption lands
            // in row 3, column 4 and its edit in column 5.
            results->addWidget(columns[c][r].first, r, 2 * c);
            results->addWidget(columns[c][r].second, r, 2 * c + 1);
        }
    }

    auto* age = new QHBoxLayout;
    age->addWidget(f.edAge);
    // The stretch gives the zodiac field the width the age field leaves over.
    age->addWidget(f.edZodiac, 1);

    auto* go = new QHBoxLayout;
    go->addStretch(1);
    go->addWidget(f.Button1);

    auto* column = new QVBoxLayout(tab);
    column->addLayout(dates);
    column->addLayout(results);
    column->addLayout(age);
    column->addWidget(f.GroupBox6);
    column->addWidget(f.GroupBox5);
    // Takes up the spare height, so the groups stay together above and the button sits at the
    // bottom edge.
    column->addStretch(1);
    column->addLayout(go);
}

}  // namespace quillory::app
