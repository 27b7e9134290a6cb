// Copy all and Export facts… through the real window: the context menus of the year panel and the
// tab area, Ctrl+Shift+C, the clipboard's text, files written in each form as named and filtered
// in the export's file choice, and the message of a file that cannot be written.
#include "app/dialogs/fact_menu.h"

#include <QAction>
#include <QClipboard>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include "tests/app/fixed_clock_window.h"

namespace quillory {
namespace {

std::string FileText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FactMenuTest : FixedClockWindowTest {
    QTemporaryDir folder;

    QAction* action(QWidget* area, const QString& text) {
        for (QAction* a : area->actions()) {
            if (a->text() == text) return a;
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    // Exports as the user does: the menu entry, then a file name typed and a filter chosen (the
    // answer of the file dialog, given for the user).
    void exportAs(const QString& path, const QString& filter) {
        int asked = 0;
        app::SetExportFileChooser([&](QWidget*, const QStringList& filters, QString* chosen) {
            ++asked;
            EXPECT_TRUE(filters.contains(filter)) << filter.toStdString();
            *chosen = filter;
            return path;
        });
        action(f().TabControl1, QStringLiteral("Export facts\u2026"))->trigger();
        app::SetExportFileChooser({});
        EXPECT_EQ(asked, 1);
    }
    std::string sheet(views::SheetForm form) {
        const app::ShownFacts facts = app::FactsShown(f());
        return views::WriteSheet(form, facts.values, facts.fields, services::WindowLocale());
    }
};

TEST_F(FactMenuTest, BothAreasOfferTheEntriesWithTheirShortcutsAndFieldsKeepTheirOwnMenu) {
    for (QWidget* area : {static_cast<QWidget*>(f().Panel1), static_cast<QWidget*>(f().TabControl1)}) {
        EXPECT_EQ(area->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(action(area, QStringLiteral("Copy all"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        EXPECT_EQ(action(area, QStringLiteral("Export facts\u2026"))->shortcut(),
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    }
    EXPECT_EQ(f().edFirst->contextMenuPolicy(), Qt::DefaultContextMenu);
    EXPECT_EQ(f().edDate->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(FactMenuTest, CopyAllPutsTheYearPanelAndTheCurrentTabOnTheClipboard) {
    showActive();
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string onDate = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(onDate, sheet(views::SheetForm::Text));
    EXPECT_EQ(onDate.rfind("Year\n  Century:", 0), 0u) << onDate;
    EXPECT_NE(onDate.find("\nDate\n  Date:"), std::string::npos) << onDate;
    EXPECT_NE(onDate.find("Tuesday, 05 February 2013"), std::string::npos) << onDate;
    EXPECT_EQ(onDate.find("\nDates\n"), std::string::npos) << "another tab's facts";

    f().TabControl1->setCurrentWidget(f().TabItem3);  // "Dates"
    action(f().Panel1, QStringLiteral("Copy all"))->trigger();
    const std::string onDates = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(onDates.find("\nDates\n  New Years:"), std::string::npos) << onDates;
    EXPECT_NE(onDates.find("  Friday 13th:"), std::string::npos) << onDates;
    EXPECT_EQ(onDates.find("\nDate\n"), std::string::npos) << onDates;
    EXPECT_TRUE(shown.empty());
}

TEST_F(FactMenuTest, FactsNotYetComputedAreLeftOut) {
    f().TabControl1->setCurrentWidget(f().TabItem4);  // "Range Calcs", before "Go..."
    const std::string text = app::FactsAsText(f()).toStdString();
    EXPECT_EQ(text.find("Start Date:"), std::string::npos) << text;
    EXPECT_NE(text.find("\nRange Calcs\n  Zodiac Sign:"), std::string::npos) << "the day's sign is there" << text;
    f().Button1->click();
    EXPECT_NE(app::FactsAsText(f()).toStdString().find("\n  Start Date:"), std::string::npos);
}

TEST_F(FactMenuTest, ExportWritesTheFormOfTheExtensionElseOfTheFilter) {
    f().TabControl1->setCurrentWidget(f().TabItem2);  // " Standards"
    const struct {
        const char* name;
        const char* filter;
        views::SheetForm form;
    } cases[] = {
        {"facts.txt", "Text (*.txt)", views::SheetForm::Text},
        {"facts.csv", "Text (*.txt)", views::SheetForm::Csv},
        {"facts.json", "CSV (*.csv)", views::SheetForm::Json},
        {"facts", "JSON (*.json)", views::SheetForm::Json},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        exportAs(path, QString::fromLatin1(c.filter));
        // A name without an extension is given the filter's.
        const QString written = QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".json") : path;
        EXPECT_EQ(FileText(written), sheet(c.form)) << c.name;
    }
    EXPECT_NE(FileText(folder.filePath(QStringLiteral("facts.csv"))).find("date,sql_date"), std::string::npos);
    EXPECT_TRUE(shown.empty());
}

TEST_F(FactMenuTest, AFileThatCannotBeWrittenGetsAMessageNamingItsPath) {
    // A folder no file can be made in, even by root, that the dialog still accepts as a place
    // (sysfs: unlike /proc, none of its files blocks the dialog's look at their contents).
    const QString blocked = QStringLiteral("/sys/quillory-facts.txt");
    exportAs(blocked, QStringLiteral("Text (*.txt)"));
    EXPECT_FALSE(QFileInfo::exists(blocked));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(services::qs(shown[0]), QStringLiteral("Unable to write to ") + blocked + u'.');

    shown.clear();
    const QString missing = folder.filePath(QStringLiteral("no such folder/facts.txt"));
    ASSERT_THROW(app::ExportFacts(f(), missing, views::SheetForm::Text), std::runtime_error);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace quillory
