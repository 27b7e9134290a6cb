#include "app/presentation/fly_in_layer.h"

#include <QMatrix4x4>
#include <QtMath>

namespace quillory::app {

FlyInLayer::FlyInLayer(const QRectF& area) : area_(area) {
    setFlag(ItemHasNoContents);
    setFlag(ItemClipsChildrenToShape);
}

void FlyInLayer::setDepth(qreal depth) {
    depth_ = depth;
    project();
}

void FlyInLayer::setTurn(qreal degrees) {
    turn_ = degrees;
    project();
}

void FlyInLayer::setArea(const QRectF& area) {
    prepareGeometryChange();
    area_ = area;
    project();
}

void FlyInLayer::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

// A camera with a 45° vertical field of view, placed so that depth 0 is drawn at one pixel
// per unit, looks at the area's centre.
void FlyInLayer::project() {
    const QPointF centre = area_.center();
    const qreal eye = area_.height() / 2 / std::tan(qDegreesToRadians(22.5));
    QMatrix4x4 m;
    m.translate(0, 0, static_cast<float>(-depth_));
    m.rotate(static_cast<float>(-turn_), 1, 0, 0);
    m.translate(static_cast<float>(-centre.x()), static_cast<float>(-centre.y()));
    setTransform(m.toTransform(static_cast<float>(eye)) * QTransform::fromTranslate(centre.x(), centre.y()));
}

}  // namespace quillory::app
