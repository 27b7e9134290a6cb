#pragma once
// The "Holidays…" dialog: the holiday rules as a table to add to, edit and remove from, the
// built-in presets and iCalendar files to take rules from, the holidays of a range of years to
// write as an iCalendar file, and beside the table the holidays that the rules give in a year,
// shown again at every change. The window takes the rules when the dialog is accepted.
//
// Below them, a country or subdivision whose holidays count beside the rules: a search by name or
// code, the list it finds, which types of its holidays are days off (its usual ones when it is
// chosen), and its holidays of the year shown with their types. The window takes the choice when
// the dialog is accepted, with the country's weekend unless the week was set by hand.
//
// Taking a preset's or a file's rules while the table holds rules asks whether they replace them
// or are added. Refused events of a file, a file that cannot be read and one that cannot be
// written are said in a message; nothing raises past the dialog's buttons (services/event_relay.h).

#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "services/holiday_section.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "toolkit/world_holidays.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quillory::app {

class HolidaysDialog : public QDialog {
    Q_OBJECT
public:
    enum class RulesUse { Replace, Add };

    // A country or subdivision by its code (empty: none) and the types of its holidays that are days off.
    struct Country {
        QString code;
        HolidayTypes daysOff = kPublicHolidays;
    };

    // The dates shown are those of `year` at first, under `week`, in the display format.
    // weekByHand: the window's working week stays whatever country is chosen.
    HolidaysDialog(HolidaySet rules, WorkingWeek week, int year, std::u16string displayFormat,
                   const services::UnreadLines& unread, Country country, bool weekByHand,
                   QWidget* parent);

    const HolidaySet& rules() const { return rules_; }
    Country country() const { return {code_, daysOff_}; }

    // What the buttons do once the user has chosen; without `use`, the user is asked when the
    // table holds rules (and nothing happens when they cancel).
    void usePreset(int index, std::optional<RulesUse> use = std::nullopt);
    void importIcs(const QString& path, std::optional<RulesUse> use = std::nullopt);
    // The holidays of the years of the two export boxes.
    void exportIcs(const QString& path);

private:
    void addClicked();
    void editClicked();
    void removeClicked();
    void importClicked();
    void exportClicked();
    // Runs the rule editor; `row` -1 adds a rule.
    void editRule(int row);
    std::optional<RulesUse> askUse(const QString& what);
    void takeRules(const HolidaySet& taken, RulesUse use);
    void showRules();
    void showDates();
    void findCountries();
    // The entry of the list chosen: its usual days off, its holidays and weekend shown.
    void countryChosen();
    void daysOffChanged();
    void showCountryHolidays();

    HolidaySet rules_;
    WorkingWeek week_;
    std::u16string displayFormat_;

    QTableWidget* tblHolidayRules_;
    QPushButton* btnAddHoliday_;
    QPushButton* btnEditHoliday_;
    QPushButton* btnRemoveHoliday_;
    QComboBox* cbHolidayPreset_;
    QPushButton* btnUsePreset_;
    QPushButton* btnImportIcs_;
    QSpinBox* sbExportFrom_;
    QSpinBox* sbExportTo_;
    QPushButton* btnExportIcs_;
    QSpinBox* sbHolidayYear_;
    QTableWidget* tblHolidayDates_;
    QLabel* lblHolidaysStatus_;

    QString code_;
    HolidayTypes daysOff_;
    std::optional<HolidayDivision> division_;
    bool weekByHand_;
    QLineEdit* edCountrySearch_;
    QListWidget* lvCountries_;
    QLabel* lblCountry_;
    QLabel* lblCountryWeek_;
    std::array<QCheckBox*, kHolidayTypeCount> cbDaysOff_;  // in the order of HolidayType
    QTableWidget* tblCountryHolidays_;
};

}  // namespace quillory::app
