#pragma once
// The fly-in's 3D layer: a scene item that fills an area, clips what it carries to that area,
// and shows it at a depth (away from the viewer) and turned about the area's horizontal centre
// line, in perspective. At depth 0 and no turn it changes nothing: its content keeps its size
// in pixels.

#include <QGraphicsObject>

namespace quillory::app {

class FlyInLayer : public QGraphicsObject {
    Q_OBJECT
    Q_PROPERTY(qreal depth READ depth WRITE setDepth)
    Q_PROPERTY(qreal turn READ turn WRITE setTurn)
public:
    explicit FlyInLayer(const QRectF& area);

    qreal depth() const { return depth_; }
    void setDepth(qreal depth);
    // Degrees about the horizontal axis; negative angles tilt the top away from the viewer.
    qreal turn() const { return turn_; }
    void setTurn(qreal degrees);
    // Follows the place it fills when that changes size.
    void setArea(const QRectF& area);

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void project();

    QRectF area_;
    qreal depth_ = 0;
    qreal turn_ = 0;
};

}  // namespace quillory::app
