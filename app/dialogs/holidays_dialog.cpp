/*
 * Edits a holiday set, and beside it the choice of a country or region with holidays of its own.
 * Rules typed by hand, taken from a preset or imported from an iCalendar file all go into rules_
 * and end in showRules(), which refills the rule table and, through showDates(), the dates of the
 * year. The country half keeps code_, division_ and daysOff_ in step and redraws through
 * showCountryHolidays(). Both halves share the year box and the display format. Nothing here
 * writes the settings.
 */
#include "app/dialogs/holidays_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/country_picker.h"
#include "app/dialogs/holiday_rule_dialog.h"
#include "app/handlers/country_holidays.h"
#include "app/window/build_helpers.h"
#include "datetime/date_format.h"
#include "services/event_relay.h"
#include "services/file_bytes.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "toolkit/holiday_ics_on_demand.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/holiday_rule_text.h"

namespace quillory::app {
namespace {

// Calendars of public holidays are a few hundred kilobytes; anything this large is no such file.
constexpr qint64 kMaxIcsSize = 16 * 1024 * 1024;
// Keeps the message box of a bad import to a readable height; the refusals beyond it are only
// counted.
constexpr std::size_t kRefusalsNamed = 10;

// Goes through Qt's encoding of file names, so that letters outside ASCII reach the file functions
// as the system spells them.
std::filesystem::path FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString DayText(const HolidayRule& rule) {
    const std::u16string text = RuleText(rule);
    // Cuts off the name, its colon and the blank: "Easter Monday: Easter+1" with a name of 13
    // units is cut at 15 and leaves "Easter+1". Both the view and its text live until the copy is
    // made.
    return services::qs(std::u16string_view(text).substr(rule.name.size() + 2));
}

QTableWidget* MakeTable(QWidget* parent, QStringView name, const QStringList& headers) {
    auto* table = Named(new QTableWidget(0, static_cast<int>(headers.size()), parent), name);
    table->setHorizontalHeaderLabels(headers);
    // Cells are not edited in place, which leaves the double click free to open the rule's editor.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    // Each column as wide as its texts (FitColumns): a stretched last column would be cut to the
    // table's width. A table narrower than its columns scrolls sideways.
    table->setWordWrap(false);
    return table;
}

// An item whose whole text is also its tooltip, for when its column is narrower than it.
QTableWidgetItem* WholeTextItem(const QString& text) {
    // The item belongs to nobody until setItem() hands it to a table, which then deletes it.
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

// The columns take the room their texts need. The table asks the dialog for none of it: three
// tables of long names side by side would push the dialog off a small screen.
void FitColumns(QTableWidget* table) { table->resizeColumnsToContents(); }

// The size the dialog is laid out for, within the free area of its screen less a window frame
// (not known before a window manager adds it: a title bar and thin borders), so that it opens
// whole on a 1024x768 screen beside the window.
constexpr QSize kOpenSize(900, 720);
constexpr QSize kFrameAllowance(16, 48);

QSize OpenSize(const QWidget* dialog) {
    // The parent's screen is asked, because the dialog is measured before it has been shown
    // anywhere.
    const QWidget* window = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    const QScreen* screen = window->screen();
    if (!screen) return kOpenSize;
    // Each side is limited on its own. A free area of 1024x728 leaves 1008x680 after the
    // allowance, so the dialog opens at 900x680.
    return kOpenSize.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
}

QPushButton* MakeButton(QWidget* parent, QStringView name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}

QSpinBox* MakeYearBox(QWidget* parent, QStringView name, int year) {
    auto* box = Named(new QSpinBox(parent), name);
    // The range has to come before the value: a new spin box ends at 99 and would cut a year such
    // as 2026 down to that.
    box->setRange(kFirstYear, kLastYear);
    box->setValue(year);
    return box;
}

QString RefusedMessage(const std::vector<std::u16string>& refused, const QString& path) {
    QString text = QStringLiteral("These events of %1 were not imported:").arg(path);
    // With 13 refusals the first 10 are listed and the last line says "3 more."
    const std::size_t named = std::min(refused.size(), kRefusalsNamed);
    for (std::size_t i = 0; i < named; ++i) text += u'\n' + services::qs(refused[i]);
    if (refused.size() > named) text += QStringLiteral("\n%1 more.").arg(refused.size() - named);
    return text;
}

QString UnreadNote(const services::UnreadLines& unread) {
    return QStringLiteral("%1 line(s) of [Holidays] in the settings file cannot be read; they are kept there as "
                          "they are.")
        .arg(unread.count);
}

// "Public", "Bank", ... as the days-off boxes say them.
QString TypeCaption(HolidayType type) {
    // The first letter is written to in place, so HolidayTypeName must give a name that is not
    // empty.
    QString name = QString::fromLatin1(HolidayTypeName(type));
    name[0] = name[0].toUpper();
    return name;
}

// "Friday, Saturday": the days the week does not work.
QString WeekendText(WorkingWeek week) {
    QStringList days;
    // Days run from 1, Monday, to 7, Sunday, as QLocale counts them, and the week is asked by the
    // same number. A week that works all seven days gives "none".
    for (int day = 1; day <= 7; ++day)
        if (!week.contains(day)) days << QLocale().dayName(day, QLocale::LongFormat);
    return days.isEmpty() ? QStringLiteral("none") : days.join(QStringLiteral(", "));
}

// The moment of an export, as its DTSTAMP says.
DateTime UtcNow() {
    // The clock is read once: date and time from two readings could fall on either side of
    // midnight and be a day apart.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate d = now.date();
    const QTime t = now.time();
    return ComposeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), 0);
}

}  // namespace

// Builds the controls, then the layouts, then the connections, and fills the tables last, since
// the show methods write into controls that must exist by then. The rules and the format are the
// dialog's own, so edits do not touch the caller's set.
HolidaysDialog::HolidaysDialog(HolidaySet rules, WorkingWeek week, int year, std::u16string displayFormat,
                               const services::UnreadLines& unread, Country country,
                               bool weekByHand, QWidget* parent)
    : QDialog(parent),
      rules_(std::move(rules)),
      week_(week),
      displayFormat_(std::move(displayFormat)),
      code_(country.code),
      daysOff_(country.daysOff),
      weekByHand_(weekByHand) {
    setObjectName(QStringLiteral("HolidaysDialog"));
    setWindowTitle(QStringLiteral("Holidays"));

    tblHolidayRules_ = MakeTable(this, u"tblHolidayRules", {QStringLiteral("Name"), QStringLiteral("Day")});
    tblHolidayRules_->setAccessibleName(QStringLiteral("Holiday Rules"));
    btnAddHoliday_ = MakeButton(this, u"btnAddHoliday", QStringLiteral("Add\u2026"));
    btnEditHoliday_ = MakeButton(this, u"btnEditHoliday", QStringLiteral("Edit\u2026"));
    btnRemoveHoliday_ = MakeButton(this, u"btnRemoveHoliday", QStringLiteral("Remove"));
    cbHolidayPreset_ = Named(new QComboBox(this), u"cbHolidayPreset");
    cbHolidayPreset_->setAccessibleName(QStringLiteral("Preset"));
    // Filled in the order of HolidayPresets(), since usePreset() takes the box's index as the
    // index of the preset.
    for (const HolidayPreset& preset : HolidayPresets()) cbHolidayPreset_->addItem(services::qs(preset.title));
    btnUsePreset_ = MakeButton(this, u"btnUsePreset", QStringLiteral("Use preset\u2026"));
    btnImportIcs_ = MakeButton(this, u"btnImportIcs", QStringLiteral("Import .ics\u2026"));
    sbExportFrom_ = MakeYearBox(this, u"sbExportFrom", year);
    sbExportFrom_->setAccessibleName(QStringLiteral("First Year to Export"));
    sbExportTo_ = MakeYearBox(this, u"sbExportTo", year);
    sbExportTo_->setAccessibleName(QStringLiteral("Last Year to Export"));
    btnExportIcs_ = MakeButton(this, u"btnExportIcs", QStringLiteral("Export .ics\u2026"));
    sbHolidayYear_ = MakeYearBox(this, u"sbHolidayYear", year);
    sbHolidayYear_->setAccessibleName(QStringLiteral("Year of the Holidays Shown"));
    tblHolidayDates_ = MakeTable(this, u"tblHolidayDates", {QStringLiteral("Date"), QStringLiteral("Holiday")});
    tblHolidayDates_->setAccessibleName(QStringLiteral("Holidays of the Year"));
    tblHolidayDates_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* unreadNote = MakeLabel(this, u"lblUnreadHolidays", UnreadNote(unread));
    unreadNote->setWordWrap(true);
    unreadNote->setVisible(!unread.empty());
    QString unreadLines;
    for (const auto& u : unread.first) unreadLines += (unreadLines.isEmpty() ? QString() : QStringLiteral("\n")) + services::qs(u.line);
    // `first` may hold fewer lines than `count` tells of: 5 lines held of 25 end the tooltip with
    // "20 more."
    if (unread.count > unread.first.size()) unreadLines += QStringLiteral("\n%1 more.").arg(unread.count - unread.first.size());
    unreadNote->setToolTip(unreadLines);
    lblHolidaysStatus_ = MakeLabel(this, u"lblHolidaysStatus", QString());
    lblHolidaysStatus_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    // The country or subdivision, below the rules.
    auto* countryBox = Named(new QGroupBox(QStringLiteral("Holidays of a country or region"), this), u"gbCountryHolidays");
    edCountrySearch_ = Named(new QLineEdit(countryBox), u"edCountrySearch");
    edCountrySearch_->setPlaceholderText(QStringLiteral("Name or code (JP, DE-BY, CA-QC)"));
    edCountrySearch_->setAccessibleName(QStringLiteral("Search Countries and Regions"));
    edCountrySearch_->setClearButtonEnabled(true);
    lvCountries_ = Named(new QListWidget(countryBox), u"lvCountries");
    lvCountries_->setAccessibleName(QStringLiteral("Countries and Regions"));
    lblCountry_ = MakeLabel(countryBox, u"lblCountry", QString());
    lblCountry_->setWordWrap(true);
    lblCountryWeek_ = MakeLabel(countryBox, u"lblCountryWeek", QString());
    lblCountryWeek_->setWordWrap(true);
    auto* daysOffRow = new QHBoxLayout;
    daysOffRow->addWidget(MakeLabel(countryBox, u"lblDaysOff", QStringLiteral("Days off:")));
    constexpr const char16_t* kDaysOffNames[kHolidayTypeCount] = {u"cbDaysOffPublic", u"cbDaysOffBank", u"cbDaysOffSchool",
                                                                  u"cbDaysOffOptional", u"cbDaysOffObservance"};
    // The loop index serves as the HolidayType, as the place in cbDaysOff_ and as the bit in
    // daysOff_, so kDaysOffNames has to follow the order of the type's values.
    for (int t = 0; t < kHolidayTypeCount; ++t) {
        cbDaysOff_[static_cast<std::size_t>(t)] =
            Named(new QCheckBox(TypeCaption(static_cast<HolidayType>(t)), countryBox), kDaysOffNames[t]);
        daysOffRow->addWidget(cbDaysOff_[static_cast<std::size_t>(t)]);
    }
    daysOffRow->addStretch(1);
    tblCountryHolidays_ = MakeTable(countryBox, u"tblCountryHolidays",
                                    {QStringLiteral("Date"), QStringLiteral("Holiday"), QStringLiteral("Type")});
    tblCountryHolidays_->setAccessibleName(QStringLiteral("Holidays of the Country in the Year"));
    tblCountryHolidays_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* pickColumn = new QVBoxLayout;
    pickColumn->addWidget(edCountrySearch_);
    pickColumn->addWidget(lvCountries_, 1);
    auto* shownColumn = new QVBoxLayout;
    shownColumn->addWidget(lblCountry_);
    shownColumn->addLayout(daysOffRow);
    shownColumn->addWidget(tblCountryHolidays_, 1);
    shownColumn->addWidget(lblCountryWeek_);
    auto* countryColumns = new QHBoxLayout(countryBox);
    countryColumns->addLayout(pickColumn, 2);
    countryColumns->addLayout(shownColumn, 3);

    auto* editing = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddHoliday_, btnEditHoliday_, btnRemoveHoliday_}) editing->addWidget(w);
    editing->addStretch(1);
    auto* preset = new QHBoxLayout;
    preset->addWidget(cbHolidayPreset_, 1);
    preset->addWidget(btnUsePreset_);
    auto* files = new QHBoxLayout;
    files->addWidget(btnImportIcs_);
    files->addStretch(1);
    files->addWidget(MakeLabel(this, u"lblExportYears", QStringLiteral("Years:")));
    files->addWidget(sbExportFrom_);
    files->addWidget(MakeLabel(this, u"lblExportTo", QStringLiteral("to")));
    files->addWidget(sbExportTo_);
    files->addWidget(btnExportIcs_);
    auto* left = new QVBoxLayout;
    left->addWidget(tblHolidayRules_, 1);
    left->addLayout(editing);
    left->addLayout(preset);
    left->addLayout(files);

    auto* yearRow = new QHBoxLayout;
    auto* yearCaption = MakeLabel(this, u"lblHolidayYear", QStringLiteral("Holidays in"));
    yearCaption->setBuddy(sbHolidayYear_);
    yearRow->addWidget(yearCaption);
    yearRow->addWidget(sbHolidayYear_);
    yearRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(yearRow);
    right->addWidget(tblHolidayDates_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(columns, 1);
    column->addWidget(countryBox, 1);
    column->addWidget(unreadNote);
    column->addWidget(lblHolidaysStatus_);
    column->addWidget(buttons);

    // Nothing a button does raises past it: its error goes to the window's error display.
    const auto on = [this](QPushButton* button, void (HolidaysDialog::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { services::RunHandler([this, handler] { (this->*handler)(); }); });
    };
    on(btnAddHoliday_, &HolidaysDialog::addClicked);
    on(btnEditHoliday_, &HolidaysDialog::editClicked);
    on(btnRemoveHoliday_, &HolidaysDialog::removeClicked);
    connect(btnUsePreset_, &QPushButton::clicked, this,
            [this] { services::RunHandler([this] { usePreset(cbHolidayPreset_->currentIndex()); }); });
    on(btnImportIcs_, &HolidaysDialog::importClicked);
    on(btnExportIcs_, &HolidaysDialog::exportClicked);
    connect(tblHolidayRules_, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { services::RunHandler([this, row] { editRule(row); }); });
    // Bound to the selection and not to clicks, because refilling or shortening the table can
    // change the selection too.
    connect(tblHolidayRules_, &QTableWidget::itemSelectionChanged, this, [this] {
        const bool selected = !tblHolidayRules_->selectedItems().isEmpty();
        btnEditHoliday_->setEnabled(selected);
        btnRemoveHoliday_->setEnabled(selected);
    });
    // One year box serves both tables, so a new year redraws the rules' dates and the country's
    // holidays.
    connect(sbHolidayYear_, &QSpinBox::valueChanged, this, [this] {
        services::RunHandler([this] {
            showDates();
            showCountryHolidays();
        });
    });
    connect(edCountrySearch_, &QLineEdit::textChanged, this, [this] { services::RunHandler([this] { findCountries(); }); });
    // This signal also comes when code changes the current item, so findCountries() blocks it
    // while it fills the list.
    connect(lvCountries_, &QListWidget::currentItemChanged, this,
            [this] { services::RunHandler([this] { countryChosen(); }); });
    for (QCheckBox* box : cbDaysOff_)
        connect(box, &QCheckBox::toggled, this, [this] { services::RunHandler([this] { daysOffChanged(); }); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Set by hand, since no selection has been made yet that would signal their state.
    btnEditHoliday_->setEnabled(false);
    btnRemoveHoliday_->setEnabled(false);
    showRules();
    // Loaded before the two calls below, which read code_ and division_. A code the data does not
    // know leaves division_ empty and code_ as given, so that showCountryHolidays() can name it.
    if (!code_.isEmpty()) division_ = HolidayDivision::Load(code_.toStdString());
    // Takes over the division's own spelling of the code, since findCountries() compares codes
    // letter by letter to find the current entry.
    if (division_) code_ = QString::fromStdString(division_->code());
    findCountries();
    // Called directly, because findCountries() sends no signal for the entry it selects. The days
    // off given to the constructor thus stay, where countryChosen() would put the usual ones in
    // their place.
    showCountryHolidays();
    resize(OpenSize(this));
}

void HolidaysDialog::addClicked() {
    // The limit is checked before the editor opens, so that no one types a rule that cannot be
    // kept. editRule() does not check it again.
    if (rules_.size() >= static_cast<std::size_t>(services::kMaxHolidayRules)) {
        services::ShowMessage(u"A holiday set holds at most " + services::u16(QString::number(services::kMaxHolidayRules)) +
                              u" rules.");
        return;
    }
    editRule(-1);
}

// currentRow() is -1 when there is no current row, and editRule() reads that as a new rule; the
// button is off while nothing is selected.
void HolidaysDialog::editClicked() { editRule(tblHolidayRules_->currentRow()); }

void HolidaysDialog::removeClicked() {
    const int row = tblHolidayRules_->currentRow();
    // Covers the -1 of a table without a current row as well as a row past the rules.
    if (row < 0 || row >= static_cast<int>(rules_.size())) return;
    rules_.erase(rules_.begin() + row);
    showRules();
}

// Opens the editor for the rule at the row, or for a new one when the row is outside the rules,
// and returns at once; the result comes later through `accepted`. The dialog is window modal, so
// the user cannot change the table, and `row` keeps its meaning, until the editor closes.
void HolidaysDialog::editRule(int row) {
    const bool adding = row < 0 || row >= static_cast<int>(rules_.size());
    // The pointer into rules_ is used only while the editor is being built, which copies the texts
    // out of it; later changes to the vector do not disturb the editor.
    auto* editor = new HolidayRuleDialog(adding ? nullptr : &rules_[static_cast<std::size_t>(row)], week_,
                                         sbHolidayYear_->value(), displayFormat_, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor, adding, row] {
        // The editor still exists in this handler, so its text can be parsed here. A cancelled
        // editor never gets this far, and rules_ stays as it was.
        const std::optional<HolidayRule> rule = editor->rule();
        if (!rule) return;
        if (adding) {
            rules_.push_back(*rule);
        } else {
            rules_[static_cast<std::size_t>(row)] = *rule;
        }
        showRules();
        // Selected after the refill, when the row of a new rule exists: the rule was appended, so
        // its row is the last one.
        tblHolidayRules_->selectRow(adding ? static_cast<int>(rules_.size()) - 1 : row);
    });
    editor->open();
}

// A `use` passed in skips the question. Cancelling the question leaves the rules and the status as
// they were. An index outside the presets, such as the -1 of an empty box, does nothing.
void HolidaysDialog::usePreset(int index, std::optional<RulesUse> use) {
    const auto presets = HolidayPresets();
    if (index < 0 || index >= static_cast<int>(presets.size())) return;
    const HolidayPreset& preset = presets[static_cast<std::size_t>(index)];
    if (!use) use = askUse(services::qs(preset.title));
    if (!use) return;
    takeRules(HolidaySetOf(preset), *use);
    QString status = QStringLiteral("%1: %2 rules.").arg(services::qs(preset.title)).arg(preset.rules.size());
    // Holidays moved by law for one year are no rule: the user is told which.
    QString moves;
    for (const PresetMove& m : preset.moves) {
        // Months and days are padded to two digits: a move to month 5, day 8 from month 5, day 1
        // reads "on 05-08 instead of 05-01".
        moves += QStringLiteral("\n%1: %2 on %3-%4 instead of %5-%6 (%7)")
                     .arg(m.year)
                     .arg(services::qs(m.holiday))
                     .arg(m.month, 2, 10, QLatin1Char('0'))
                     .arg(m.day, 2, 10, QLatin1Char('0'))
                     .arg(m.ruleMonth, 2, 10, QLatin1Char('0'))
                     .arg(m.ruleDay, 2, 10, QLatin1Char('0'))
                     .arg(services::qs(m.why));
    }
    if (!moves.isEmpty()) status += QStringLiteral(" Moved in single years, not in the rules:") + moves;
    lblHolidaysStatus_->setText(status);
}

void HolidaysDialog::importClicked() {
    QString path;
    {
        // The file dialog runs an event loop of its own. The block ends this object's life with
        // that dialog, before importIcs() starts, whose question opens a level of its own.
        const services::NestedEventLevel ownEvents;
        path = QFileDialog::getOpenFileName(this, QStringLiteral("Import Holidays"), QString(),
                                            QStringLiteral("iCalendar files (*.ics);;All files (*)"));
    }
    // The path is empty when the user cancels.
    if (!path.isEmpty()) importIcs(path);
}

// Reads, parses, reports and only then asks and changes the rules, so a failure or a cancel at any
// earlier step leaves the table alone. A `use` passed in skips the question.
void HolidaysDialog::importIcs(const QString& path, std::optional<RulesUse> use) {
    std::string bytes;
    // Every status but Read ends here with the same message, whatever the reason.
    if (services::ReadFileBytes(FileSystemPath(path), kMaxIcsSize, &bytes) != services::ReadStatus::Read) {
        services::ShowMessage(u"Unable to read " + services::u16(path) + u".");
        return;
    }
    // A text without a calendar raises IcsError, shown by the button's handler.
    const IcsImport imported = ics_on_demand::HolidaysFromIcs(bytes);
    // Refused events do not stop the import: they are reported first, even when no rule is left,
    // and the rest goes on.
    if (!imported.refused.empty()) services::ShowMessage(services::u16(RefusedMessage(imported.refused, path)));
    // Returns before the question, since replacing the table with nothing would only empty it.
    if (imported.rules.empty()) {
        lblHolidaysStatus_->setText(QStringLiteral("%1 holds no holiday to import.").arg(path));
        return;
    }
    if (!use) use = askUse(QStringLiteral("the %1 rules of %2").arg(imported.rules.size()).arg(QFileInfo(path).fileName()));
    if (!use) return;
    takeRules(imported.rules, *use);
    lblHolidaysStatus_->setText(QStringLiteral("Imported %1 rules from %2.").arg(imported.rules.size()).arg(path));
}

void HolidaysDialog::exportClicked() {
    QString path;
    {
        const services::NestedEventLevel ownEvents;
        // This dialog itself asks before an existing file is chosen, so exportIcs() does not ask
        // again.
        path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Holidays"), QStringLiteral("holidays.ics"),
                                            QStringLiteral("iCalendar files (*.ics)"));
    }
    if (!path.isEmpty()) exportIcs(path);
}

void HolidaysDialog::exportIcs(const QString& path) {
    // The boxes may be set in either order: from 2028 to 2026 exports 2026 to 2028, both included
    // in the status text.
    const int first = std::min(sbExportFrom_->value(), sbExportTo_->value());
    const int last = std::max(sbExportFrom_->value(), sbExportTo_->value());
    // Only the rules of the table are passed on; the holidays of the chosen country are not part
    // of the export.
    const std::string text = ics_on_demand::HolidaysAsIcs(rules_, week_, first, last, UtcNow());
    // Written whole or not at all: an old file of that name stays as it was when the save fails.
    if (!services::SaveFileBytes(FileSystemPath(path), text)) {
        services::ShowMessage(u"Unable to write to " + services::u16(path) + u".");
        return;
    }
    lblHolidaysStatus_->setText(QStringLiteral("Wrote the holidays of %1 to %2 to %3.").arg(first).arg(last).arg(path));
}

// Asks how new rules join those in the table; an empty result means the user cancelled. With an
// empty table both answers would give the same set, so Add is returned without a question.
std::optional<HolidaysDialog::RulesUse> HolidaysDialog::askUse(const QString& what) {
    if (rules_.empty()) return RulesUse::Add;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Replace the %1 rules of the table with %2, or add them?").arg(rules_.size()).arg(what),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("askRulesUse"));
    QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    QPushButton* add = box.addButton(QStringLiteral("Add"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter picks Add, which loses nothing; Replace has to be chosen on purpose.
    box.setDefaultButton(add);
    {
        const services::NestedEventLevel ownEvents;
        box.exec();
    }
    // The clicked button is compared, not the result of exec(), because the two buttons with their
    // own captions have no standard result code. Cancel and Escape fall through to the empty
    // result.
    if (box.clickedButton() == replace) return RulesUse::Replace;
    if (box.clickedButton() == add) return RulesUse::Add;
    return std::nullopt;
}

// `taken` must not be rules_ itself: clear() would empty it before it is copied, and a vector
// cannot insert a range of its own.
void HolidaysDialog::takeRules(const HolidaySet& taken, RulesUse use) {
    if (use == RulesUse::Replace) rules_.clear();
    rules_.insert(rules_.end(), taken.begin(), taken.end());
    // New rules stand behind the old ones, so the cut falls on the last of the new: a table two
    // short of the limit that takes five rules keeps the first two of them.
    if (rules_.size() > static_cast<std::size_t>(services::kMaxHolidayRules)) {
        rules_.resize(static_cast<std::size_t>(services::kMaxHolidayRules));
        services::ShowMessage(u"A holiday set holds at most " + services::u16(QString::number(services::kMaxHolidayRules)) +
                              u" rules: the first are kept.");
    }
    showRules();
}

// Row n shows rules_[n]; editing and removing rely on that, so every change of rules_ has to come
// through here before the user can act again. setItem() deletes the item it replaces, and a
// smaller row count drops the surplus rows with theirs.
void HolidaysDialog::showRules() {
    tblHolidayRules_->setRowCount(static_cast<int>(rules_.size()));
    for (int row = 0; row < static_cast<int>(rules_.size()); ++row) {
        const HolidayRule& rule = rules_[static_cast<std::size_t>(row)];
        tblHolidayRules_->setItem(row, 0, WholeTextItem(services::qs(rule.name)));
        tblHolidayRules_->setItem(row, 1, WholeTextItem(DayText(rule)));
    }
    FitColumns(tblHolidayRules_);
    // The dates are worked out from the rules, so they are redrawn here and the callers need not
    // think of them.
    showDates();
}

// A holiday on a day that is no working day skips no work: it is shown greyed.
void HolidaysDialog::showDates() {
    // Worked out afresh from the rules, the week and the year box at each call; no result is kept
    // that could grow stale.
    const std::vector<DatedHoliday> holidays = HolidaysOfYear(rules_, week_, sbHolidayYear_->value());
    tblHolidayDates_->setRowCount(static_cast<int>(holidays.size()));
    for (int row = 0; row < static_cast<int>(holidays.size()); ++row) {
        const DatedHoliday& h = holidays[static_cast<std::size_t>(row)];
        auto* date = WholeTextItem(services::qs(FormatDateValue(services::WindowLocale(), displayFormat_, h.date)));
        auto* name = WholeTextItem(services::qs(h.name));
        // isWorkingDay() takes a whole day number, so the cast drops what the date holds beyond
        // it.
        if (!week_.isWorkingDay(static_cast<std::int32_t>(h.date))) {
            for (QTableWidgetItem* item : {date, name}) {
                // The item itself stays enabled and only borrows the disabled colour. The brush is
                // copied now, so a new palette shows at the next refill.
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
                item->setToolTip(item->text() + QStringLiteral(" (not a working day)"));
            }
        }
        tblHolidayDates_->setItem(row, 0, date);
        tblHolidayDates_->setItem(row, 1, name);
    }
    FitColumns(tblHolidayDates_);
}

}  // namespace quillory::app

namespace quillory::app {

// The list keeps the country chosen while it is among those found; "None" heads an empty search.
void HolidaysDialog::findCountries() {
    // clear() and setCurrentItem() would otherwise run countryChosen() for entries the user did
    // not choose, in the middle of the refill.
    const QSignalBlocker quiet(lvCountries_);
    lvCountries_->clear();
    const QString text = edCountrySearch_->text().trimmed();
    if (text.isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("None"), lvCountries_);
        none->setData(Qt::UserRole, QString());
        // Current only when no country is chosen. If a search does not find the chosen country,
        // the list has no current entry, and code_ still keeps the choice.
        if (code_.isEmpty()) lvCountries_->setCurrentItem(none);
    }
    for (const CountryPick* pick : FindCountries(text)) {
        auto* item = new QListWidgetItem(PickText(*pick), lvCountries_);
        item->setData(Qt::UserRole, pick->code);
        item->setToolTip(item->text().trimmed());
        if (pick->code == code_) lvCountries_->setCurrentItem(item);
    }
    // Done after the loop, when all rows are in the list and the entry has its final place.
    if (QListWidgetItem* current = lvCountries_->currentItem()) lvCountries_->scrollToItem(current);
}

void HolidaysDialog::countryChosen() {
    const QListWidgetItem* item = lvCountries_->currentItem();
    // There is no current item when the list has been emptied or the search hides the chosen
    // country; the choice then stays.
    if (!item) return;
    const QString code = item->data(Qt::UserRole).toString();
    // Choosing the same country again must not go on: the line that sets daysOff_ would undo the
    // boxes the user has changed.
    if (code == code_) return;
    code_ = code;
    // "None" carries an empty code and clears the division. For other codes Load may also come
    // back empty, which showCountryHolidays() reports.
    division_ = code.isEmpty() ? std::nullopt : HolidayDivision::Load(code.toStdString());
    // The ticks made for the previous country do not carry over; the new one starts with its usual
    // days off. This comes before the redraw, which sets the boxes from daysOff_.
    daysOff_ = UsualDaysOff(code.toStdString());
    showCountryHolidays();
}

void HolidaysDialog::daysOffChanged() {
    // Rebuilt from all the boxes, one bit for each: boxes 0 and 2 ticked give 1 + 4 = 5.
    HolidayTypes types = 0;
    for (int t = 0; t < kHolidayTypeCount; ++t)
        if (cbDaysOff_[static_cast<std::size_t>(t)]->isChecked()) types = static_cast<HolidayTypes>(types | (1u << t));
    // An unchanged set needs no refill of the table.
    if (types == daysOff_) return;
    daysOff_ = types;
    showCountryHolidays();
}

// A holiday of a type that is no day off is shown greyed.
void HolidaysDialog::showCountryHolidays() {
    for (int t = 0; t < kHolidayTypeCount; ++t) {
        QCheckBox* box = cbDaysOff_[static_cast<std::size_t>(t)];
        // Without it setChecked() would run daysOffChanged() while some boxes still show the old
        // set. With only box 1 ticked and 5 to be shown, ticking box 0 would store 3 in daysOff_,
        // and the rest of the loop would show that.
        const QSignalBlocker quiet(box);
        // Bit t belongs to box t: for 5, boxes 0 and 2 are ticked and box 1 is not.
        box->setChecked((daysOff_ >> t) & 1u);
        box->setEnabled(division_.has_value());
    }
    // Without a division there are no holidays to list. The label tells the two reasons apart: no
    // country chosen, or a code that could not be loaded. The week's text and the rows are
    // emptied, so nothing of the previous country stays.
    if (!division_) {
        lblCountry_->setText(code_.isEmpty() ? QStringLiteral("No country: only the rules above count.")
                                             : QStringLiteral("%1 is not a country or region the data knows.").arg(code_));
        lblCountryWeek_->clear();
        tblCountryHolidays_->setRowCount(0);
        return;
    }
    const CountryPick* pick = CountryPickOf(code_);
    // The code stands alone when the picker has no entry for it.
    lblCountry_->setText(pick ? QStringLiteral("%1 (%2), beside the rules above").arg(pick->name, code_) : code_);
    // The country's weekend is named in both cases; weekByHand_ only decides whether the text says
    // that the working week follows it.
    lblCountryWeek_->setText(weekByHand_ ? QStringLiteral("Its weekend: %1. The working week set in Settings stays.")
                                               .arg(WeekendText(division_->workingWeek()))
                                         : QStringLiteral("Its weekend: %1, which the working week follows.")
                                               .arg(WeekendText(division_->workingWeek())));
    const std::vector<std::string> owned = NameLanguages();
    // These views point into the strings of `owned`, which therefore has to stay alive and
    // unchanged until the last name has been looked up.
    const std::vector<std::string_view> languages(owned.begin(), owned.end());
    const std::vector<WorldHoliday> holidays = division_->HolidaysOfYear(sbHolidayYear_->value());
    tblCountryHolidays_->setRowCount(static_cast<int>(holidays.size()));
    for (int row = 0; row < static_cast<int>(holidays.size()); ++row) {
        const WorldHoliday& h = holidays[static_cast<std::size_t>(row)];
        QString name = services::qs(division_->NameOf(h, languages));
        // A holiday of several days takes a single row, dated by h.day, and tells its length in
        // the name, as in "(3 days)".
        if (h.days > 1) name += QStringLiteral(" (%1 days)").arg(h.days);
        // In the order of the table's headers. The items are made without an owner, and the loop
        // below hands all three to the table.
        QTableWidgetItem* items[] = {
            WholeTextItem(services::qs(FormatDateValue(services::WindowLocale(), displayFormat_, h.day))),
            WholeTextItem(name),
            WholeTextItem(QString::fromLatin1(HolidayTypeName(h.type))),
        };
        // TypeBit must give the bit that daysOffChanged() sets for the same type. With daysOff_ at
        // 1, only rows of the type with value 0 keep the normal colour.
        const bool off = (daysOff_ & TypeBit(h.type)) != 0;
        for (int column = 0; column < 3; ++column) {
            if (!off) {
                items[column]->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
                items[column]->setToolTip(items[column]->text() + QStringLiteral(" (not a day off)"));
            }
            tblCountryHolidays_->setItem(row, column, items[column]);
        }
    }
    FitColumns(tblCountryHolidays_);
}

}  // namespace quillory::app
