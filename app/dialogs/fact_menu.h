#pragma once
// The facts the window shows, taken out in one go: "Copy all" (Ctrl+Shift+C) puts every fact of
// the year panel and of the current tab on the clipboard, as the command line's text form writes
// them; "Export facts…" (Ctrl+Shift+S) saves the same facts as text, CSV or JSON in a file chosen
// in a file dialog (the form follows the file's extension, else the chosen filter): the text as
// Copy all has it, CSV and JSON with the shown texts read as values (views/machine_values.h),
// the long and short dates as the picked day. Both stand in
// the context menu of the year panel and of the tab area; a field's own menu (Copy) stays as it is.
//
// The file is replaced at once or not at all (services/file_bytes.h); when it cannot be written,
// the message "Unable to write to <path>" reaches the window's error display.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "app/window/form.h"
#include "views/fact_sheet.h"
#include "views/record_sink.h"

namespace quillory::app {

void InstallFactMenu(Form& form);

// The facts of the year panel and the current tab, as their controls show them now: an edit or
// label that shows nothing counts as not written.
struct ShownFacts {
    std::vector<views::Field> fields;
    views::RecordSink values;
};
ShownFacts FactsShown(const Form& form);

// The shown facts as the command line's text form (Copy all).
QString FactsAsText(const Form& form);

// Asks where to export: the file name, or empty when the user cancels; `filter` holds the
// filter offered first and receives the one chosen. A file dialog by default; tests answer for
// the user through SetExportFileChooser, since a dialog applies its first name when it pleases.
using ExportFileChooser = std::function<QString(QWidget* parent, const QStringList& filters, QString* filter)>;
void SetExportFileChooser(ExportFileChooser chooser);  // empty: the file dialog again

// Writes the shown facts to the file in that form; raises "Unable to write to <path>".
void ExportFacts(const Form& form, const QString& path, views::SheetForm sheetForm);

}  // namespace quillory::app
