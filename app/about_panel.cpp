/*
 * Turns graphics items about their vertical centre line with a perspective projection, and starts
 * and stops the animations behind that. An item's angle lives in its own data slot: SetTurn writes
 * it, and Turn reads it back, also while painting. Starting goes through a single-shot timer owned
 * by the animation, so "turning" covers both the wait and the run.
 */
#include "app/about_panel.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace quillory::app {
namespace {

constexpr int kTurnKey = 0;        // the item's data slot that holds its angle
constexpr int kDelayMs = 100;
constexpr qreal kTextDepth = 6;    // pixels between the front and the back face
constexpr qreal kEyeDistance = 600;  // pixels from the viewer to the item's plane

const QColor kFace(212, 175, 55);
const QColor kEdge(25, 25, 112);  // midnight blue

// Turned about the vertical line through centre, `back` pixels behind the face, in perspective.
QTransform Projection(const QPointF& centre, double degrees, qreal back) {
    // Each call multiplies on the right, so a point meets them in reverse: centre to the origin,
    // then back in depth, then the turn. The final translation follows the projection, which keeps
    // the vanishing point at the item's centre.
    QMatrix4x4 m;
    m.rotate(static_cast<float>(degrees), 0, 1, 0);
    m.translate(0, 0, static_cast<float>(-back));
    m.translate(static_cast<float>(-centre.x()), static_cast<float>(-centre.y()));
    return m.toTransform(static_cast<float>(kEyeDistance)) * QTransform::fromTranslate(centre.x(), centre.y());
}

// The timer is kept as a direct child of the animation instead of in a field; nullptr until the
// first start.
QTimer* DelayOf(const QVariantAnimation& animation) {
    return animation.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

Text3DItem::Text3DItem(const QString& text) : QGraphicsSimpleTextItem(text) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

// Room for the faces turned in perspective and for the edge.
QRectF Text3DItem::boundingRect() const {
    const QRectF face = QGraphicsSimpleTextItem::boundingRect();
    // A face 100 pixels wide gets 25 + 6 = 31 pixels on every side.
    const qreal margin = face.width() * 0.25 + kTextDepth;
    return face.adjusted(-margin, -margin, margin, margin);
}

void Text3DItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPainterPath glyphs;
    const QFontMetricsF metrics(font());
    glyphs.addText(0, metrics.ascent(), font(), text());
    const QPointF centre = QGraphicsSimpleTextItem::boundingRect().center();
    const double degrees = Turn(*this);
    const QTransform base = painter->transform();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The far face first, then the edge slice by slice, then the near face.
    const bool frontNear = std::cos(degrees * M_PI / 180) >= 0;
    // There is no depth buffer, so what is drawn later covers what came before. At 180 degrees the
    // cosine is -1: the back face, at depth 6, is then the near one and comes last.
    const qreal farFace = frontNear ? kTextDepth : 0;
    const qreal nearFace = frontNear ? 0 : kTextDepth;
    const auto draw = [&](qreal back, const QColor& colour) {
        painter->setTransform(Projection(centre, degrees, back) * base);
        painter->fillPath(glyphs, colour);
    };
    draw(farFace, kFace);
    // Depths 5 down to 1, or 1 up to 5 when seen from behind: far to near either way.
    for (qreal step = 1; step < kTextDepth; ++step) draw(frontNear ? kTextDepth - step : step, kEdge);
    draw(nearFace, kFace);
    painter->setTransform(base);
}

void SetTurn(QGraphicsItem& item, double degrees) {
    item.setData(kTurnKey, degrees);
    // The text projects itself in paint and only needs a repaint; other items get the transform
    // itself.
    if (dynamic_cast<Text3DItem*>(&item)) {
        item.update();
    } else {
        item.setTransform(Projection(item.boundingRect().center(), degrees, 0));
    }
}

double Turn(const QGraphicsItem& item) { return item.data(kTurnKey).toDouble(); }

void StartTurning(QVariantAnimation& animation, double from) {
    if (IsTurning(animation)) return;
    QTimer* delay = DelayOf(animation);
    if (!delay) {
        delay = new QTimer(&animation);
        delay->setSingleShot(true);
        delay->setInterval(kDelayMs);
        // The timer is the animation's child, so the captured reference cannot outlive it.
        QObject::connect(delay, &QTimer::timeout, &animation, [&animation] { animation.start(); });
    }
    animation.setStartValue(from);
    animation.setEndValue(360.0);
    delay->start();
}

void StopTurning(QVariantAnimation& animation, QGraphicsItem& item) {
    if (!IsTurning(animation)) return;
    // Without this, a start still waiting would set the animation going after the stop.
    if (QTimer* delay = DelayOf(animation)) delay->stop();
    animation.stop();
    SetTurn(item, 360);
}

bool IsTurning(const QVariantAnimation& animation) {
    const QTimer* delay = DelayOf(animation);
    return animation.state() == QAbstractAnimation::Running || (delay && delay->isActive());
}

}  // namespace quillory::app
