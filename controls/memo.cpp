#include "controls/memo.h"

#include <QScrollBar>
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

// As QTextEdit::setPlainText leaves a memo (no undo history, the cursor at the start, the view
// at the top), without its search for the cursor through the new text's layout.
void Memo::setLines(const std::vector<std::u16string>& lines) {
    QStringList texts;
    for (const std::u16string& line : lines) texts << services::qs(line);
    document()->setPlainText(texts.join(QLatin1Char('\n')));
    document()->setModified(false);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void Memo::addLine(std::u16string_view line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(services::qs(line));
}

void Memo::clear() { QTextEdit::clear(); }

}  // namespace quillory::controls
