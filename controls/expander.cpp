/*
 * Folds a widget away under a caption bar: the bar's checked state is the only record of being
 * expanded, and its toggled signal turns the arrow and shows or hides the content.
 */
#include "controls/expander.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace quillory::controls {

Expander::Expander(const QString& caption, QWidget* parent) : QWidget(parent) {
    bar_ = new QToolButton(this);
    bar_->setObjectName(QStringLiteral("bar"));
    bar_->setText(caption);
    bar_->setCheckable(true);
    bar_->setChecked(true);
    bar_->setArrowType(Qt::DownArrow);
    bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(bar_);
    connect(bar_, &QToolButton::toggled, this, [this](bool expanded) {
        bar_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        if (content_) content_->setVisible(expanded);
    });
}

void Expander::setContent(QWidget* content) {
    // The previous content is destroyed, so pointers to it end here; the first call deletes a null
    // pointer, which does nothing.
    delete content_;
    content_ = content;
    content_->setParent(this);
    static_cast<QVBoxLayout*>(layout())->addWidget(content_, 1);
    // Content given while the bar is folded must start hidden, as no toggle follows.
    content_->setVisible(isExpanded());
}

void Expander::setExpanded(bool expanded) { bar_->setChecked(expanded); }

bool Expander::isExpanded() const { return bar_->isChecked(); }

}  // namespace quillory::controls
