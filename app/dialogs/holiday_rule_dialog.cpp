/*
 * Edits one holiday rule as two lines of text, which are joined as "name: day" and parsed as one.
 * A change in either line runs check(), which tries the rule in one year, shows its dates or the
 * parser's message, and switches OK to match. No parsed rule is kept in between: rule() parses the
 * same text again when the result is wanted.
 */
#include "app/dialogs/holiday_rule_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/build_helpers.h"
#include "datetime/date_format.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "toolkit/holiday_rule_text.h"

namespace quillory::app {
namespace {

const char16_t* const kForms =
    u"The day, then options after commas:\n"
    u"   12-25   a day of a month\n"
    u"   4th Thursday of November,  last Monday of May\n"
    u"   Easter-2,  Easter+50   days from Easter Sunday\n"
    u"   2023-05-08   one date\n"
    u"   observed Friday or Monday,  observed next working day   (a day of a month)\n"
    u"   from 2021,  until 2030";

// The day part of a rule's text: what follows the name and its colon.
QString DayText(const HolidayRule& rule) {
    const std::u16string text = RuleText(rule);
    // The 2 skips the colon and the blank: "Christmas: 12-25" with a name of 9 units is cut at 11
    // and leaves "12-25". This needs RuleText to write the name unchanged at the front.
    return services::qs(std::u16string_view(text).substr(rule.name.size() + 2));
}

}  // namespace

HolidayRuleDialog::HolidayRuleDialog(const HolidayRule* rule, WorkingWeek week, int year, std::u16string displayFormat,
                                     QWidget* parent)
    : QDialog(parent), week_(week), year_(year), displayFormat_(std::move(displayFormat)) {
    setObjectName(QStringLiteral("HolidayRuleDialog"));
    setWindowTitle(rule ? QStringLiteral("Edit Holiday") : QStringLiteral("Add Holiday"));
    leHolidayName_ = Named(new QLineEdit(this), u"leHolidayName");
    leHolidayDay_ = Named(new QLineEdit(this), u"leHolidayDay");
    leHolidayDay_->setPlaceholderText(QStringLiteral("12-25, observed Friday or Monday"));
    if (rule) {
        leHolidayName_->setText(services::qs(rule->name));
        leHolidayDay_->setText(DayText(*rule));
    }
    auto* forms = MakeLabel(this, u"lblHolidayRuleForms", QString::fromUtf16(kForms));
    lblHolidayRuleCheck_ = MakeLabel(this, u"lblHolidayRuleCheck", QString());
    lblHolidayRuleCheck_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name:"), leHolidayName_);
    fields->addRow(QStringLiteral("Day:"), leHolidayDay_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addWidget(forms);
    column->addWidget(lblHolidayRuleCheck_);
    column->addWidget(buttons_);

    connect(leHolidayName_, &QLineEdit::textChanged, this, &HolidayRuleDialog::check);
    connect(leHolidayDay_, &QLineEdit::textChanged, this, &HolidayRuleDialog::check);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The fields were filled before the connections were made, so no signal has run the check yet;
    // this call sets the first message and the first state of OK.
    check();
    leHolidayName_->setFocus();
}

// Empty when the text does not parse. The text is joined just as in check(); the two must stay
// alike, or OK would be enabled for a text that gives no rule here.
std::optional<HolidayRule> HolidayRuleDialog::rule() const {
    try {
        return ParseRuleText(services::u16(leHolidayName_->text() + QStringLiteral(": ") + leHolidayDay_->text()));
    } catch (const DateError&) {
        return std::nullopt;
    }
}

// The rule's day in the year shown, or what is wrong with it.
void HolidayRuleDialog::check() {
    QString text;
    try {
        const HolidayRule parsed =
            ParseRuleText(services::u16(leHolidayName_->text() + QStringLiteral(": ") + leHolidayDay_->text()));
        // A correct rule may give no day in this year: 2023-05-08 tried in 2024 shows "No day in
        // 2024." and leaves OK enabled.
        const std::vector<DatedHoliday> days = HolidaysOfYear({parsed}, week_, year_);
        QStringList dates;
        for (const DatedHoliday& day : days) dates << services::qs(FormatDateValue(services::WindowLocale(), displayFormat_, day.date));
        // A day observed across the year end belongs to the year it falls in.
        text = dates.isEmpty() ? QStringLiteral("No day in %1.").arg(year_)
                               : QStringLiteral("In %1: %2").arg(year_).arg(dates.join(QStringLiteral(", ")));
        // Reached only when parsing, dating and formatting all went through; a DateError from one
        // of them disables OK below.
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
    } catch (const DateError& e) {
        text = services::qs(e.message());
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
    lblHolidayRuleCheck_->setText(text);
}

}  // namespace quillory::app
