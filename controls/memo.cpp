#include "controls/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include "controls/readable_colour.h"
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
    // The edit's cursor went along with the inserted text to its end, and the edit would scroll
    // there once laid out: a memo whose lines are wider than it would show their ends.
    setTextCursor(QTextCursor(document()));
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void Memo::clear() { QTextEdit::clear(); }

QString Memo::clippedLineAt(QPoint point) const {
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QTextBlock block = cursorForPosition(point).block();
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block).translated(-scrolled);
    if (!block.isValid() || !block.layout() || !blockRect.contains(QPointF(blockRect.x(), point.y()))) return {};
    const QTextLayout* layout = block.layout();
    // Lines never wrap: a block is one line.
    if (layout->lineCount() != 1) return {};
    const QRectF line = layout->lineAt(0).naturalTextRect().translated(blockRect.topLeft());
    constexpr qreal kTolerance = 0.5;  // the last pixel's fraction
    const bool clipped = line.left() < -kTolerance || line.right() > viewport()->width() + kTolerance;
    return clipped ? block.text() : QString();
}

bool Memo::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString line = clippedLineAt(help->pos());
        if (!line.isEmpty()) {
            QToolTip::showText(help->globalPos(), line, viewport());
            return true;
        }
        if (toolTip().isEmpty()) {
            // A whole line needs no tip; the parent's (the expander's) would describe something else.
            QToolTip::hideText();
            return true;
        }
    }
    return QTextEdit::viewportEvent(event);
}

void Memo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) keepDimmedTextReadable();
}

void Memo::keepDimmedTextReadable() {
    if (settingPalette_) return;  // our own change
    settingPalette_ = true;
    if (dimmedTextSet_) {
        setPalette(QPalette());  // back to the inherited colours, to start from the new palette's
        dimmedTextSet_ = false;
    }
    if (!isEnabled()) {
        QPalette p = palette();
        const QColor dimmed = p.color(QPalette::Disabled, QPalette::Text);
        const QColor readable = ReadableOn(dimmed, p.color(QPalette::Disabled, QPalette::Base));
        if (readable != dimmed) {
            p.setColor(QPalette::Disabled, QPalette::Text, readable);
            setPalette(p);
            dimmedTextSet_ = true;
        }
    }
    settingPalette_ = false;
}

}  // namespace quillory::controls
