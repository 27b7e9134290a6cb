// Tab "Range Calcs": the two dates, three columns of results, the age line with the zodiac
// sign, the start and end date-times as six spin boxes each, and the "Go..." button; in the
// space above and beside "Go...", the span's working days and holidays.
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/handlers/working_days_handlers.h"
#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {
namespace {

struct DateTimeBoxes {
    std::array<QLabel*, 6> captions;
    std::array<controls::SpinBox*, 6> boxes;
    QRadioButton* now;
};

// Both sides take fractions: year 0 to 9999, month 1 to 12, day 1 to 31, hour 0 to 23, minute
// and second 0 to 59; the year starts at 0, which the tab's first visit fills.
void SetUpDateTimeBoxes(const DateTimeBoxes& parts) {
    const struct {
        double value, minimum, maximum;
    } ranges[6] = {{0, 0, 9999}, {1, 1, 12}, {1, 1, 31}, {0, 0, 23}, {0, 0, 59}, {0, 0, 59}};
    for (int i = 0; i < 6; ++i) {
        parts.captions[i]->setAlignment(Qt::AlignCenter);
        SetUpSpinBox(parts.boxes[i], ranges[i].value, ranges[i].minimum, ranges[i].maximum, true);
    }
}

// Year, month, day, hour, minute and second in one row under their centred captions, with
// the "Now" button at the group's top right.
void LayOutDateTimeGroup(QGroupBox* group, const DateTimeBoxes& parts) {
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(parts.captions[i], 0, i);
        grid->addWidget(parts.boxes[i], 1, i);
    }
    grid->addWidget(parts.now, 0, 6, Qt::AlignRight | Qt::AlignTop);
}

}  // namespace

void BuildRangeCalcsTab(Form& f) {
    SetFont(f.Label33, true);
    SetFont(f.Label32, true);
    ShapeEdit(f.edAge, 409, Qt::AlignCenter);
    SetFont(f.edAge, true, true);
    ShapeEdit(f.edZodiac, 0, Qt::AlignCenter);

    const DateTimeBoxes start = {{f.Label45, f.Label44, f.Label43, f.Label42, f.Label41, f.Label40},
                                 {f.sbStartYr, f.sbStartMth, f.sbStartDay, f.sbStartHr, f.sbStartMin, f.sbStartSec},
                                 f.rbNowStart};
    const DateTimeBoxes end = {{f.Label52, f.Label51, f.Label50, f.Label49, f.Label48, f.Label47},
                               {f.sbEndYr, f.sbEndMth, f.sbEndDay, f.SbEndHr, f.sbEndMin, f.sbEndSec},
                               f.rbNowEnd};
    SetUpDateTimeBoxes(start);
    SetUpDateTimeBoxes(end);
    LayOutDateTimeGroup(f.GroupBox6, start);
    LayOutDateTimeGroup(f.GroupBox5, end);

    // The window's radio buttons form one group, across the two group boxes.
    auto* nowGroup = new QButtonGroup(f.TabItem4);
    nowGroup->addButton(f.rbNowStart);
    nowGroup->addButton(f.rbNowEnd);

    auto* dates = new QGridLayout;
    dates->addWidget(f.Label33, 0, 0);
    dates->addWidget(f.lblStartDate, 0, 1);
    dates->addWidget(f.Label32, 1, 0);
    dates->addWidget(f.lblEndDate, 1, 1);
    dates->setColumnStretch(1, 1);

    auto* results = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> columns[3][4] = {
        {{f.Label35, f.edDaysBetween}, {f.Label28, f.edWeeksBetween}, {f.Label31, f.edMonthsBetween}, {f.Label38, f.edYearsBetween}},
        {{f.Label29, f.edDaySpan}, {f.Label37, f.edWeekSpan}, {f.Label36, f.edMonthSpan}, {f.Label34, f.edYearSpan}},
        {{f.Label53, f.edHours}, {f.Label54, f.edMinutes}, {f.Label55, f.edSeconds}, {f.Label30, f.edWeekDays}},
    };
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 4; ++r) {
            results->addWidget(columns[c][r].first, r, 2 * c);
            results->addWidget(columns[c][r].second, r, 2 * c + 1);
        }
    }

    auto* age = new QHBoxLayout;
    age->addWidget(f.edAge);
    age->addWidget(f.edZodiac, 1);
    // Under the age line, whose months are of 30.4375 days: whole calendar months, in a line
    // without a frame, close under it, so that it takes no more than the tab's free space.
    ShapeEdit(f.edCalendar, 0, Qt::AlignLeft | Qt::AlignVCenter);
    f.edCalendar->setFrame(false);
    auto* calendar = new QHBoxLayout;
    calendar->addWidget(f.lblCalendar);
    calendar->addWidget(f.edCalendar, 1);
    auto* ageAndCalendar = new QVBoxLayout;
    ageAndCalendar->setSpacing(0);
    ageAndCalendar->addLayout(age);
    ageAndCalendar->addLayout(calendar);

    // The working days: the counts in one row, the list of holidays beside "Go...". "Days
    // (inclusive)" shows while the end date is included and keeps its place meanwhile.
    auto* counts = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{f.lblWorkingDays, f.edWorkingDays, f.lblHolidays, f.edHolidays,
                                                      f.cbIncludeEndDate}) {
        counts->addWidget(w);
    }
    counts->addStretch(1);
    for (QLineEdit* edit : {f.edWorkingDays, f.edHolidays, f.edDaysInclusive}) {
        ShapeEdit(edit, 0, Qt::AlignRight | Qt::AlignVCenter);
        FitToText(edit, QStringLiteral("3,652,059"));
        edit->setMaximumWidth(edit->minimumWidth());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.lblDaysInclusive, f.edDaysInclusive}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // The end date starts included, so that with no holidays the working days agree with
    // WeekDays, which counts both ends.
    f.cbIncludeEndDate->setChecked(true);
    ShowEndDateRule(f);
    FitToLines(f.memHolidays, 3);

    auto* go = new QHBoxLayout;
    go->addWidget(f.lblDaysInclusive);
    go->addWidget(f.edDaysInclusive);
    go->addWidget(f.memHolidays, 1);
    go->addWidget(f.Button1, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout(f.TabItem4);
    column->addLayout(dates);
    column->addLayout(results);
    column->addLayout(ageAndCalendar);
    column->addWidget(f.GroupBox6);
    column->addWidget(f.GroupBox5);
    column->addStretch(1);
    column->addLayout(counts);
    column->addLayout(go);
}

}  // namespace quillory::app
