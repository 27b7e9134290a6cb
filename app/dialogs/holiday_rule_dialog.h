#pragma once
// One holiday rule, edited as its name and its day in the text form of the settings file
// (toolkit/holiday_rule_text.h), with the forms of the day listed and, as the user types, the day
// the rule gives in a year or what is wrong with it. OK stays disabled while the rule is wrong.

#include <QDialog>

#include <optional>
#include <string>

#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace quillory::app {

class HolidayRuleDialog : public QDialog {
    Q_OBJECT
public:
    // `rule` nullptr: a new rule. Its day is shown for `year`, under `week`, in the display format.
    HolidayRuleDialog(const HolidayRule* rule, WorkingWeek week, int year, std::u16string displayFormat,
                      QWidget* parent);

    // The rule as typed, when it is one.
    std::optional<HolidayRule> rule() const;

private:
    void check();

    WorkingWeek week_;
    int year_;
    std::u16string displayFormat_;
    QLineEdit* leHolidayName_;
    QLineEdit* leHolidayDay_;
    QLabel* lblHolidayRuleCheck_;
    QDialogButtonBox* buttons_;
};

}  // namespace quillory::app
