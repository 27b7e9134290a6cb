#include "controls/memo.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "services/text.h"

namespace quillory::controls {

Memo::Memo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
}

void Memo::setLineAlignment(Qt::Alignment alignment) {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

std::vector<std::u16string> Memo::lines() const {
    std::vector<std::u16string> result;
    if (document()->isEmpty()) return result;
    for (const QString& line : toPlainText().split(QLatin1Char('\n'))) result.push_back(services::u16(line));
    return result;
}

void Memo::setLines(const std::vector<std::u16string>& lines) {
    QStringList texts;
    for (const std::u16string& line : lines) texts << services::qs(line);
    setPlainText(texts.join(QLatin1Char('\n')));
}

void Memo::addLine(std::u16string_view line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(services::qs(line));
}

void Memo::clear() { QTextEdit::clear(); }

}  // namespace quillory::controls
