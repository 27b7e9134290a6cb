#include "services/holiday_section.h"

#include <QSet>

#include "services/text.h"
#include "toolkit/holiday_rule_text.h"

namespace quillory::services {
namespace {

const QString kHolidays = QStringLiteral("Holidays");

constexpr int kLinesNamed = 10;
constexpr qsizetype kLineShown = 120;  // characters of one line in a message

bool IsComment(const QString& text) { return text.startsWith(u';') || text.startsWith(u'#'); }

// Names match without regard to case, as IniFile matches them.
QString Folded(const QString& key) { return key.toCaseFolded(); }

QString LineText(const IniFile::Line& line) { return line.keyed ? line.key + u'=' + line.text.trimmed() : line.text; }

}  // namespace

HolidaySection ReadHolidaySection(const IniFile& file) {
    HolidaySection section;
    QSet<QString> seen;
    for (const IniFile::Line& line : file.ReadSection(kHolidays)) {
        if (IsComment(line.keyed ? line.key : line.text)) continue;
        const auto refuse = [&](std::u16string why) {
            section.unread.push_back({LineText(line), std::move(why)});
            if (line.keyed) section.unreadKeys.push_back(line.key);
        };
        if (!line.keyed) {
            refuse(u"no \"=\" between a key and a rule");
            continue;
        }
        const bool firstOfKey = !seen.contains(Folded(line.key));
        seen.insert(Folded(line.key));
        if (!firstOfKey) {
            refuse(u"the key " + u16(line.key) + u" stands before");
        } else if (line.text.contains(QChar::ReplacementCharacter)) {
            refuse(u"bytes that are not UTF-8");  // rewritten, they would be lost
        } else if (line.text.size() > IniFile::kMaxValueLength) {
            refuse(u"longer than " + u16(QString::number(IniFile::kMaxValueLength)) + u" characters");
        } else if (section.rules.size() >= static_cast<std::size_t>(kMaxHolidayRules)) {
            refuse(u"more than " + u16(QString::number(kMaxHolidayRules)) + u" rules");
        } else {
            try {
                section.rules.push_back(ParseRuleText(u16(line.text)));
                section.ruleKeys.push_back(line.key);
            } catch (const DateError& e) {
                refuse(e.message());
            }
        }
    }
    // Only the first section of a name is read; the lines of another would be lost without a word.
    for (const IniFile::Line& line : file.ReadLaterSections(kHolidays)) {
        if (IsComment(line.keyed ? line.key : line.text)) continue;
        section.unread.push_back({LineText(line), u"in a second section [Holidays], which is not read"});
    }
    return section;
}

void WriteHolidaySection(IniFile& file, const HolidaySection& asRead, const HolidaySet& rules) {
    if (rules == asRead.rules) return;
    for (const QString& key : asRead.ruleKeys) file.DeleteKey(kHolidays, key);
    QSet<QString> taken;
    for (const QString& key : asRead.unreadKeys) taken.insert(Folded(key));
    int number = 0;
    for (const HolidayRule& rule : rules) {
        QString key;
        do {
            key = QStringLiteral("Holiday%1").arg(++number);
        } while (taken.contains(Folded(key)));
        file.WriteString(kHolidays, key, qs(RuleText(rule)));
    }
}

std::u16string UnreadHolidayLinesMessage(const HolidaySection& section, const QString& path) {
    if (section.unread.empty()) return {};
    QString text = QStringLiteral("These lines of section [Holidays] of %1 cannot be read; they are kept in the file as "
                                  "they are:")
                       .arg(path);
    const int named = std::min<int>(kLinesNamed, static_cast<int>(section.unread.size()));
    for (int i = 0; i < named; ++i) {
        const HolidaySection::Unread& u = section.unread[static_cast<std::size_t>(i)];
        const QString line = u.line.size() > kLineShown ? u.line.left(kLineShown) + QChar(0x2026) : u.line;
        text += u'\n' + line + QStringLiteral(" (") + qs(u.why) + u')';
    }
    if (section.unread.size() > static_cast<std::size_t>(named)) {
        text += QStringLiteral("\n%1 more.").arg(section.unread.size() - static_cast<std::size_t>(named));
    }
    return u16(text);
}

}  // namespace quillory::services
