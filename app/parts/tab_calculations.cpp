// Tab "Calculations": Calendar2 with the time of day and the offset result below it, the
// weekday finder to its right, the six offsets, and below them the working days added to
// Calendar2's day with the holidays they skip.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/parts/window_parts.h"
#include "app/window/build_helpers.h"

namespace quillory::app {

void BuildCalculationsTab(Form& f) {
    f.Calendar2->setFixedSize(305, 185);

    f.cbNum->addItems({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"), QStringLiteral("4th"),
                       QStringLiteral("5th"), QStringLiteral("Last")});
    f.cbNum->setCurrentIndex(0);
    f.cbDay->addItems({QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                       QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                       QStringLiteral("Saturday")});
    f.cbDay->setCurrentIndex(0);
    for (QComboBox* box : {f.cbNum, f.cbDay}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(box == f.cbNum ? 3 : 6);
    }
    f.btnFind->setFixedWidth(48);
    // The one memo the user can type into; its lines stand at the right.
    f.memFind->setReadOnly(false);
    f.memFind->setLineAlignment(Qt::AlignRight);

    f.nbHour->setMaximum(23);
    f.nbMin->setMaximum(59);
    f.nbSec->setMaximum(59);
    f.Label62->setAlignment(Qt::AlignCenter);
    f.Label64->setAlignment(Qt::AlignCenter);
    auto* time = new QHBoxLayout(f.GroupBox8);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label63, f.nbHour, f.Label62, f.nbMin, f.Label64, f.nbSec}) {
        time->addWidget(w);
    }
    time->addStretch(1);

    ShapeEdit(f.edAddSub, 0, Qt::AlignCenter);
    SetFont(f.edAddSub, true);
    FitToText(f.edAddSub, kLongestDate.toString() + QStringLiteral("   12:59:59  AM"));

    auto* offsets = new QGridLayout(f.GroupBox7);
    QLabel* const captions[] = {f.Label61, f.Label60, f.Label19, f.Label18, f.Label17, f.Label13};
    controls::SpinBox* const boxes[] = {f.sbsaYear, f.sbsaMonth, f.sbsaDay, f.sbsaHour, f.sbsaMinute, f.sbsaSecond};
    for (int i = 0; i < 6; ++i) {
        captions[i]->setAlignment(Qt::AlignCenter);
        SetUpSpinBox(boxes[i], 0, -9999, 9999, true);
        offsets->addWidget(captions[i], 0, i);
        offsets->addWidget(boxes[i], 1, i);
    }

    // Working days: the number and the day reached, the rule under them, the holidays skipped
    // at their right.
    SetUpSpinBox(f.sbAddWorkingDays, 0, -99999, 99999, false);
    f.sbAddWorkingDays->setFixedWidth(f.sbsaYear->sizeHint().width());
    FitToText(f.edAddWorkingDays, kLongestDate);
    f.edAddWorkingDays->setMaximumWidth(f.edAddWorkingDays->minimumWidth());
    // One line under the number; the number's tooltip says the rule whole.
    QFont small = f.lblAddWorkingDaysRule->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    f.lblAddWorkingDaysRule->setFont(small);
    f.memSkippedHolidays->setPlaceholderText(QStringLiteral("Holidays skipped"));
    auto* workingDays = new QGridLayout(f.gbAddWorkingDays);
    workingDays->addWidget(f.sbAddWorkingDays, 0, 0);
    workingDays->addWidget(f.edAddWorkingDays, 0, 1);
    workingDays->addWidget(f.lblAddWorkingDaysRule, 1, 0, 1, 2);
    workingDays->addWidget(f.memSkippedHolidays, 0, 2, 2, 1);
    workingDays->setColumnStretch(2, 1);
    // Tight, so that the group fits in the space below the offsets and moves nothing above it.
    const QMargins margins = workingDays->contentsMargins();
    workingDays->setContentsMargins(margins.left(), 2, margins.right(), 2);
    workingDays->setVerticalSpacing(0);
    // Narrower than a date with a name: its lines wrap rather than hide behind a scroll bar.
    f.memSkippedHolidays->setLineWrapMode(QTextEdit::WidgetWidth);
    f.memSkippedHolidays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitToLines(f.memSkippedHolidays, 2);

    auto* finderRow = new QHBoxLayout;
    finderRow->addWidget(f.cbNum);
    finderRow->addWidget(f.cbDay, 1);
    finderRow->addWidget(f.btnFind);
    auto* finder = new QVBoxLayout;
    finder->addLayout(finderRow);
    finder->addWidget(f.memFind, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(f.Calendar2);
    left->addWidget(f.GroupBox8);
    left->addWidget(f.edAddSub);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(finder, 1);

    auto* column = new QVBoxLayout(f.TabItem5);
    column->addLayout(top);
    column->addWidget(f.GroupBox7);
    column->addWidget(f.gbAddWorkingDays);
    column->addStretch(1);
}

}  // namespace quillory::app
