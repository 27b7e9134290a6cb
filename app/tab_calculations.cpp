// Tab "Calculations": Calendar2 with the time of day and the offset result below it, the
// weekday finder to its right, and the six offsets at the bottom.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {

// Configures and arranges widgets that must already exist. A layout built on a group box or on
// TabItem5 is installed there at once; the others have no parent until addLayout hands them to an
// outer layout, which then owns them.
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
        // The width hint comes from a character count, 3 or 6, and not from the longest entry, so
        // "Wednesday" doesn't widen the row. cbDay still grows through its stretch factor.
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
    // Follows SetFont, since the width a text needs depends on the font.
    FitToText(f.edAddSub, kLongestDate.toString() + QStringLiteral("   12:59:59  AM"));

    auto* offsets = new QGridLayout(f.GroupBox7);
    QLabel* const captions[] = {f.Label61, f.Label60, f.Label19, f.Label18, f.Label17, f.Label13};
    controls::SpinBox* const boxes[] = {f.sbsaYear, f.sbsaMonth, f.sbsaDay, f.sbsaHour, f.sbsaMinute, f.sbsaSecond};
    // The two arrays are paired by index: at i = 2, Label19 stands above sbsaDay in column 2. A
    // new offset needs an entry in both arrays, in the same place, and a higher loop bound.
    for (int i = 0; i < 6; ++i) {
        captions[i]->setAlignment(Qt::AlignCenter);
        SetUpSpinBox(boxes[i], 0, -9999, 9999, true);
        offsets->addWidget(captions[i], 0, i);
        offsets->addWidget(boxes[i], 1, i);
    }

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
    // The finder takes the spare width, as Calendar2 has a fixed size.
    top->addLayout(finder, 1);

    auto* column = new QVBoxLayout(f.TabItem5);
    column->addLayout(top);
    column->addWidget(f.GroupBox7);
    // Takes up spare height below the offsets, so that the rows above aren't pulled apart.
    column->addStretch(1);
}

}  // namespace quillory::app
