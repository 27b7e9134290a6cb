// Tab "Calculations": Calendar2 with the time of day and the offset result below it, the
// weekday finder to its right, and the six offsets at the bottom.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/build_helpers.h"
#include "app/window_parts.h"

namespace quillory::app {
namespace {

constexpr Qt::Alignment kCentred = Qt::AlignCenter;

}  // namespace

void BuildCalculationsTab(views::Form& f, QWidget* tab) {
    f.Calendar2 = new controls::MonthCalendar(tab);
    f.Calendar2->setObjectName(QStringLiteral("Calendar2"));
    f.Calendar2->setFixedSize(305, 185);

    f.cbNum = new QComboBox(tab);
    f.cbNum->setObjectName(QStringLiteral("cbNum"));
    f.cbNum->addItems({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"), QStringLiteral("4th"),
                       QStringLiteral("5th"), QStringLiteral("Last")});
    f.cbNum->setCurrentIndex(0);
    f.cbDay = new QComboBox(tab);
    f.cbDay->setObjectName(QStringLiteral("cbDay"));
    f.cbDay->addItems({QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                       QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                       QStringLiteral("Saturday")});
    f.cbDay->setCurrentIndex(0);
    for (QComboBox* box : {f.cbNum, f.cbDay}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(box == f.cbNum ? 3 : 6);
    }
    f.btnFind = new QPushButton(QStringLiteral("Go..."), tab);
    f.btnFind->setObjectName(QStringLiteral("btnFind"));
    f.btnFind->setFixedWidth(48);
    f.memFind = MakeMemo(tab, u"memFind", false, Qt::AlignRight);

    f.GroupBox8 = MakeGroup(tab, u"GroupBox8", u"Time");
    QWidget* g = f.GroupBox8;
    f.Label63 = MakeLabel(g, u"Label63", u"Hour / Minute / Second:");
    f.nbHour = MakeNumberBox(g, u"nbHour", 23);
    f.Label62 = MakeLabel(g, u"Label62", u":", kCentred);
    f.nbMin = MakeNumberBox(g, u"nbMin", 59);
    f.Label64 = MakeLabel(g, u"Label64", u":", kCentred);
    f.nbSec = MakeNumberBox(g, u"nbSec", 59);
    auto* time = new QHBoxLayout(g);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label63, f.nbHour, f.Label62, f.nbMin, f.Label64, f.nbSec}) {
        time->addWidget(w);
    }
    time->addStretch(1);

    f.edAddSub = MakeEdit(tab, u"edAddSub", 0, kCentred);
    SetFont(f.edAddSub, true);
    FitToText(f.edAddSub, kLongestDate.toString() + QStringLiteral("   12:59:59  AM"));

    f.GroupBox7 = MakeGroup(tab, u"GroupBox7", u"'Subtract from' / 'Add to' Date");
    g = f.GroupBox7;
    f.Label61 = MakeLabel(g, u"Label61", u"Year", kCentred);
    f.Label60 = MakeLabel(g, u"Label60", u"Month", kCentred);
    f.Label19 = MakeLabel(g, u"Label19", u"Day", kCentred);
    f.Label18 = MakeLabel(g, u"Label18", u"Hour", kCentred);
    f.Label17 = MakeLabel(g, u"Label17", u"Minute", kCentred);
    f.Label13 = MakeLabel(g, u"Label13", u"Second", kCentred);
    f.sbsaYear = MakeSpinBox(g, u"sbsaYear", 0, -9999, 9999, true);
    f.sbsaMonth = MakeSpinBox(g, u"sbsaMonth", 0, -9999, 9999, true);
    f.sbsaDay = MakeSpinBox(g, u"sbsaDay", 0, -9999, 9999, true);
    f.sbsaHour = MakeSpinBox(g, u"sbsaHour", 0, -9999, 9999, true);
    f.sbsaMinute = MakeSpinBox(g, u"sbsaMinute", 0, -9999, 9999, true);
    f.sbsaSecond = MakeSpinBox(g, u"sbsaSecond", 0, -9999, 9999, true);
    auto* offsets = new QGridLayout(g);
    QLabel* const captions[] = {f.Label61, f.Label60, f.Label19, f.Label18, f.Label17, f.Label13};
    controls::SpinBox* const boxes[] = {f.sbsaYear, f.sbsaMonth, f.sbsaDay, f.sbsaHour, f.sbsaMinute, f.sbsaSecond};
    for (int i = 0; i < 6; ++i) {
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
    top->addLayout(finder, 1);

    auto* column = new QVBoxLayout(tab);
    column->addLayout(top);
    column->addWidget(f.GroupBox7);
    column->addStretch(1);
}

}  // namespace quillory::app
