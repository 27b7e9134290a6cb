#pragma once
// The about panel's turning items: the maker's name as 3D text and the maker's logo, each
// turning about its own vertical centre line, and their two animations (one turn every 2 s
// after a delay of 0.1 s, waited once per start).

#include <QGraphicsSimpleTextItem>
#include <QVariantAnimation>

namespace quillory::app {

// Bold text with a depth: front and back faces and the edge between them, lit in midnight blue.
class Text3DItem : public QGraphicsSimpleTextItem {
public:
    explicit Text3DItem(const QString& text);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The item's angle about its vertical centre line, in degrees (0 and 360 face front).
void SetTurn(QGraphicsItem& item, double degrees);
double Turn(const QGraphicsItem& item);

// On: after the delay, turns item from `from` to 360 and again, until switched off. Switching
// on what is on (or waiting for its delay) does nothing.
void StartTurning(QVariantAnimation& animation, double from);
// Off: stops at once (a pending start included) and sets item to 360, facing front. Switching
// off what is off does nothing.
void StopTurning(QVariantAnimation& animation, QGraphicsItem& item);
bool IsTurning(const QVariantAnimation& animation);

}  // namespace quillory::app
