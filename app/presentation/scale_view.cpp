#include "app/presentation/scale_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <cmath>

namespace quillory::app {

ScaleView::ScaleView(QWidget* parent) : QGraphicsView(parent) {
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Window);  // follows the palette when the theme changes
}

QGraphicsProxyWidget* ScaleView::host(QWidget* content) {
    item_ = scene()->addWidget(content);
    item_->setPos(kMargin, kMargin);
    item_->setTransformOriginPoint(0, 0);
    fitContent();
    return item_;
}

void ScaleView::setContentScale(double scale) {
    item_->setScale(scale);
    fitContent();
}

QSize ScaleView::wholeContentSize() const {
    const QSizeF least = item_->effectiveSizeHint(Qt::MinimumSize) * std::max(item_->scale(), 1.0);
    return {static_cast<int>(std::ceil(least.width())) + 2 * kMargin,
            static_cast<int>(std::ceil(least.height())) + 2 * kMargin};
}

void ScaleView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitContent();
}

void ScaleView::fitContent() {
    if (!item_) return;
    // The room is the whole view's, whether or not the scroll bars show now: the item's size
    // must not depend on them, or they would come and go with it.
    const QSize view = size();
    const double scale = item_->scale();
    QSizeF room(view.width() - 2 * kMargin, view.height() - 2 * kMargin);
    if (scale > 1) room /= scale;
    item_->resize(room.expandedTo(item_->effectiveSizeHint(Qt::MinimumSize)));
    const QRectF shown = item_->mapRectToScene(item_->rect());
    scene()->setSceneRect(0, 0, std::max<double>(view.width(), shown.right() + kMargin),
                          std::max<double>(view.height(), shown.bottom() + kMargin));
}

}  // namespace quillory::app
