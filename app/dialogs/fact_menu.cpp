/*
 * Collects the facts the window shows and hands them out as clipboard text or as a file.
 * FactsShown picks the fields of the year panel and the current tab and reads their controls into
 * a record; both the copy and the export start from that record. The text form writes it as shown,
 * while CSV and JSON first turn it into machine values. The two menu actions run through
 * RunHandler, and the export asks a replaceable chooser for its path.
 */
#include "app/dialogs/fact_menu.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include <stdexcept>
#include <utility>

#include "app/handlers/display_format.h"
#include "app/handlers/other_calendars.h"
#include "app/parts/tabs.h"
#include "app/window/window_sink.h"
#include "datetime/format_settings.h"
#include "services/event_relay.h"
#include "services/file_bytes.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "views/calendars_tab.h"
#include "views/machine_values.h"

namespace quillory::app {
namespace {

using views::Field;
using views::Place;

// The file dialog's filters, each with the extension that picks its form.
const struct {
    const char16_t* filter;
    // Lower case and without the dot, as it is compared with the lowered suffix of the chosen
    // path.
    const char16_t* suffix;
    views::SheetForm form;
} kFileForms[] = {
    {u"Text (*.txt)", u"txt", views::SheetForm::Text},
    {u"CSV (*.csv)", u"csv", views::SheetForm::Csv},
    {u"JSON (*.json)", u"json", views::SheetForm::Json},
};

// The year panel counts on every tab; the current tab adds its own place if there is one.
std::vector<Field> FieldsShown(const Form& form) {
    std::vector<Place> places = {Place::YearPanel};
    if (const TabRow* tab = CurrentTab(form)) places.push_back(tab->place);
    std::vector<Field> fields = views::FactsOf(places);
    // Of the calendars of the world, those the "Calendars" tab shows.
    const std::vector<WorldCalendar> shown = ShownCalendars(form);
    // A field that belongs to no world calendar gives an empty optional and stays.
    std::erase_if(fields, [&](Field field) {
        const std::optional<WorldCalendar> calendar = views::CalendarOfField(field);
        return calendar && std::find(shown.begin(), shown.end(), *calendar) == shown.end();
    });
    return fields;
}

// The casts are unchecked: the kind recorded for a field must match the class of its control, or
// the read is undefined.
void ReadControl(const Form& form, Field field, views::Sink& sink) {
    QWidget* control = ControlRowOf(field).control(form);
    switch (views::InfoOf(field).kind) {
        case views::FieldKind::Check: sink.Check(field, static_cast<QCheckBox*>(control)->isChecked()); return;
        case views::FieldKind::Lines: sink.SetLines(field, static_cast<controls::Memo*>(control)->lines()); return;
        case views::FieldKind::Number: return;  // no fact is a number box's value
        case views::FieldKind::Text: break;
    }
    const QString text = ControlRowOf(field).kind == Kind::Label ? static_cast<QLabel*>(control)->text()
                                                                 : static_cast<QLineEdit*>(control)->text();
    // An empty text is not passed on, so the field stays unwritten in the record; ExportFacts
    // relies on that difference for the dates.
    if (!text.isEmpty()) sink.Text(field, services::u16(text));
}

void CopyAll(const Form& form) { QGuiApplication::clipboard()->setText(FactsAsText(form)); }

// Asks for the file and writes it. The dialog runs the event loop: what happens meanwhile are
// events of their own.
QString ChooseWithDialog(QWidget* parent, const QStringList& filters, QString* filter) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export facts"), QStringLiteral("quillory-facts.txt"),
                                        filters.join(QStringLiteral(";;")), filter);
}

// Returns a reference to the one stored chooser, so that SetExportFileChooser can assign through
// it.
ExportFileChooser& ExportChooser() {
    static ExportFileChooser chooser = ChooseWithDialog;
    return chooser;
}

void ExportWithDialog(Form& form) {
    QStringList filters;
    for (const auto& f : kFileForms) filters << QString::fromUtf16(f.filter);
    QString filter = filters.first();
    QString path;
    {
        // Lives just as long as the dialog: the block closes the nested level before any file is
        // written.
        const services::NestedEventLevel dialogEvents;
        path = ExportChooser()(form.Form1, filters, &filter);
    }
    // The dialog returns an empty path when the user cancels.
    if (path.isEmpty()) return;
    // The extension names the form; a name without one takes the chosen filter's.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The filter loop runs first and the suffix loop second, so a known extension wins: "a.json"
    // under the CSV filter is written as JSON. An unknown one, as in "a.dat", keeps its name and
    // takes the filter's form.
    const auto* chosen = &kFileForms[0];
    for (const auto& f : kFileForms) {
        if (filter == QString::fromUtf16(f.filter)) chosen = &f;
    }
    for (const auto& f : kFileForms) {
        if (suffix == QString::fromUtf16(f.suffix)) chosen = &f;
    }
    // "facts" under the CSV filter becomes "facts.csv".
    if (suffix.isEmpty()) path += u'.' + QString::fromUtf16(chosen->suffix);
    const views::SheetForm sheetForm = chosen->form;
    ExportFacts(form, path, sheetForm);
}

// The action belongs to the main window and captures `form` by reference, so the form must outlive
// it. `run` is a plain function pointer: a lambda passed here cannot capture anything.
QAction* MakeAction(Form& form, const QString& name, const QString& text, const QKeySequence& keys,
                    void (*run)(Form&)) {
    auto* action = new QAction(text, form.Form1);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, form.Form1, [&form, run] { services::RunHandler([&] { run(form); }); });
    return action;
}

}  // namespace

void InstallFactMenu(Form& form) {
    QAction* copyAll = MakeAction(form, QStringLiteral("CopyAll"), QStringLiteral("Copy all"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [](Form& f) { CopyAll(f); });
    QAction* exportFacts = MakeAction(form, QStringLiteral("ExportFacts"), QStringLiteral("Export facts\u2026"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ExportWithDialog);
    // One action serves both menus, so that its shortcut is bound once.
    for (QWidget* area : {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.TabControl1)}) {
        // With this policy a right click lists the widget's own actions, in the order they were
        // added.
        area->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The separator is made per area, unlike the two shared actions, and only where earlier
        // actions need parting from these. Whatever should stand above them must therefore be
        // added before this call.
        if (!area->actions().isEmpty()) {  // the year panel's "Go to date…" comes first
            auto* separator = new QAction(area);
            separator->setSeparator(true);
            area->addAction(separator);
        }
        area->addAction(copyAll);
        area->addAction(exportFacts);
    }
}

void SetExportFileChooser(ExportFileChooser chooser) {
    // An empty chooser brings the file dialog back, so the stored function can be called without a
    // check.
    ExportChooser() = chooser ? std::move(chooser) : ExportFileChooser(ChooseWithDialog);
}

ShownFacts FactsShown(const Form& form) {
    // The field list is fixed first and kept beside the values, since it also gives the writers
    // their selection.
    ShownFacts shown{FieldsShown(form), {}};
    for (Field field : shown.fields) ReadControl(form, field, shown.values);
    return shown;
}

QString FactsAsText(const Form& form) {
    const ShownFacts shown = FactsShown(form);
    return QString::fromStdString(views::WriteSheet(views::SheetForm::Text, shown.values, shown.fields, services::WindowLocale()));
}

void ExportFacts(const Form& form, const QString& path, views::SheetForm sheetForm) {
    const ShownFacts shown = FactsShown(form);
    const TFormatSettings& locale = services::WindowLocale();
    // The machine forms carry values, as the command line's do; the text form is the window's texts.
    std::string bytes;
    if (sheetForm == views::SheetForm::Text) {
        bytes = views::WriteSheet(sheetForm, shown.values, shown.fields, locale);
    } else {
        // The shown texts follow the user's display format, so that format and the locale are
        // needed to read them back into values.
        views::RecordSink values = views::ShownAsMachineValues(shown.values, shown.fields, DisplayFormat(form), locale);
        // The long and short dates are the picked day's, whose patterns may leave out its century.
        for (Field field : {Field::edDate, Field::edShortDate}) {
            // Taken from the calendar instead of the text: a pattern with a two-digit year shows
            // 1924 and 2024 alike. A date that was not shown is not added.
            if (values[field].written) values.Text(field, views::IsoDate(form.Calendar1->value()));
        }
        bytes = views::WriteMachineSheet(sheetForm == views::SheetForm::Json, values, shown.fields, locale);
    }
    // The path is encoded the way the file system expects. A failed write throws, so a caller
    // outside the menu's RunHandler has to catch it.
    if (!services::SaveFileBytes(QFile::encodeName(path).toStdString(), bytes)) {
        throw std::runtime_error("Unable to write to " + path.toStdString());
    }
}

}  // namespace quillory::app
