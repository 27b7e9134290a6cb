// Copy all and Export facts… through the real window: the context menus of the year panel and the
// tab area, Ctrl+Shift+C, the clipboard's text, files written in each form as named and filtered
// in the export's file choice, and the message of a file that cannot be written.
#include "app/dialogs/fact_menu.h"

#include <QAction>
#include <QClipboard>
#include <QTemporaryDir>

#include <fstream>
#include <map>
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
    std::string exported(const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        exportAs(path, QStringLiteral("Text (*.txt)"));
        return FileText(path);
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
        // The text form is the window's texts; the machine forms are checked below.
        if (c.form == views::SheetForm::Text) {
            EXPECT_EQ(FileText(written), sheet(c.form)) << c.name;
        }
    }
    EXPECT_NE(FileText(folder.filePath(QStringLiteral("facts.csv"))).find("date,sql_date"), std::string::npos);
    EXPECT_TRUE(shown.empty());
}

// The cells of a CSV file of a header and one row, by key (RFC 4180 quotes).
std::map<std::string, std::string> CsvCells(const std::string& csv) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    std::map<std::string, std::string> cells;
    EXPECT_GE(rows.size(), 2u);
    for (std::size_t k = 0; rows.size() >= 2 && k < rows[0].size() && k < rows[1].size(); ++k) cells[rows[0][k]] = rows[1][k];
    return cells;
}

TEST_F(FactMenuTest, MachineFormsCarryValuesAndTheTextFormTheWindowsTexts) {
    ClickDay(f().Calendar1, 20);  // 20 February 2013, on the "Date" tab
    ASSERT_EQ(f().TabControl1->currentWidget(), f().TabItem1);
    EXPECT_NE(exported("date.json").find("\"long_date\": \"2013-02-20\""), std::string::npos);
    f().TabControl1->setCurrentWidget(f().TabItem4);  // "Range Calcs": a year from New Year's Day
    for (auto [box, value] : {std::pair{f().sbStartYr, 2013}, {f().sbStartMth, 1}, {f().sbStartDay, 1},
                              {f().sbEndYr, 2014}, {f().sbEndMth, 1}, {f().sbEndDay, 1}}) {
        box->setValue(value);
    }
    f().Button1->click();
    ASSERT_EQ(f().edHours->text(), QStringLiteral("8,760"));

    const std::string json = exported("range.json");
    for (const char* want : {
             "\"first_day_of_year\": \"2013-01-01\"", "\"first_monday_of_month\": \"2013-02-04\"",
             "\"start_date\": \"2013-01-01\"", "\"end_date\": \"2014-01-01\"", "\"hours\": 8760",
             "\"seconds\": 31536000", "\"week_span\": 52.1429", "\"leap_year\": false",
             "\"calendar_difference\": {\"years\": 1, \"months\": 0, \"days\": 0",
         }) {
        EXPECT_NE(json.find(want), std::string::npos) << want << "\n" << json;
    }
    const std::map<std::string, std::string> csv = CsvCells(exported("range.csv"));
    const std::pair<const char*, const char*> cells[] = {
        {"start_date", "2013-01-01"}, {"last_day_of_year", "2013-12-31"}, {"hours", "8760"}, {"minutes", "525600"},
        {"calendar_years", "1"},      {"zodiac_sign", "Capricorn"},
    };
    for (const auto& [key, want] : cells) EXPECT_EQ(csv.count(key) ? csv.at(key) : "(none)", want) << key;

    // The text form keeps the window's texts.
    const std::string text = exported("range.txt");
    for (const char* want : {"First Day of the Year:    Tuesday 1 of January 2013", "Hours:                    8,760",
                             "Start Date:               Tuesday 1 of January 2013"}) {
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }

    // Lists: an array of objects in JSON, a cell of one item a line in CSV, their dates ISO.
    f().TabControl1->setCurrentWidget(f().TabItem3);  // "Dates"
    const std::string dates = exported("dates.json");
    for (const char* want : {
             "\"friday_13ths\": [{\"date\": \"2013-09-13\"}, {\"date\": \"2013-12-13\"}]",
             "\"dates_next_year\": [{\"name\": \"New Years\", \"date\": \"2014-01-01\"}]",
             "{\"quarter\": 4, \"start\": \"2013-10-01\", \"end\": \"2013-12-31\", \"current\": false}",
         }) {
        EXPECT_NE(dates.find(want), std::string::npos) << want << "\n" << dates;
    }
    EXPECT_EQ(CsvCells(exported("dates.csv")).at("friday_13ths"), "2013-09-13\n2013-12-13");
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
