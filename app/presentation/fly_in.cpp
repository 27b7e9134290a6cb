#include "app/presentation/fly_in.h"

#include <QEventLoop>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "app/presentation/fly_in_layer.h"
#include "services/event_relay.h"

namespace quillory::app {
namespace {

constexpr qreal kFarDepth = 500;
int duration = 2000;

QPropertyAnimation* Animate(FlyInLayer* layer, const char* property, qreal to, int milliseconds) {
    auto* animation = new QPropertyAnimation(layer, property);
    animation->setEndValue(to);
    animation->setDuration(milliseconds);
    return animation;
}

}  // namespace

QEasingCurve FlyInTurnEasing() { return QEasingCurve(QEasingCurve::InOutBack); }

void SetFlyInDuration(int milliseconds) { duration = milliseconds; }

void RunFlyIn(QGraphicsView& view, QGraphicsItem& content) {
    QGraphicsScene* scene = view.scene();
    QPointer<FlyInLayer> layer = new FlyInLayer(scene->sceneRect());
    scene->addItem(layer);
    QObject::connect(scene, &QGraphicsScene::sceneRectChanged, layer, &FlyInLayer::setArea);

    // Turned in perspective, the live controls would be drawn glyph by glyph at every frame; a
    // picture of them, brought up to date where they change, keeps the turn smooth.
    const QGraphicsItem::CacheMode cacheMode = content.cacheMode();
    const bool smooth = view.renderHints().testFlag(QPainter::SmoothPixmapTransform);
    content.setCacheMode(QGraphicsItem::ItemCoordinateCache);
    view.setRenderHint(QPainter::SmoothPixmapTransform);
    content.setParentItem(layer);

    const int half = duration / 2;
    QPropertyAnimation* recede = Animate(layer, "depth", kFarDepth, half);
    recede->setParent(layer);
    // Comes back from wherever the recession left it.
    auto* comeBack = new QSequentialAnimationGroup(layer);
    comeBack->addPause(half);
    comeBack->addAnimation(Animate(layer, "depth", 0, duration - half));
    QPropertyAnimation* turn = Animate(layer, "turn", 360, duration);
    turn->setParent(layer);
    turn->setStartValue(0.0);
    turn->setEasingCurve(FlyInTurnEasing());

    QEventLoop wait;
    QObject::connect(turn, &QAbstractAnimation::finished, &wait, &QEventLoop::quit);
    recede->start();
    comeBack->start();
    turn->start();
    if (turn->state() == QAbstractAnimation::Running) {
        const services::NestedEventLevel events;
        wait.exec();
    }
    if (!layer) return;  // the window went away meanwhile, and the scene with it

    // A fly-in run meanwhile has already put the content back; putting it back again is harmless.
    content.setParentItem(nullptr);
    content.setCacheMode(cacheMode);
    view.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    delete layer;
}

}  // namespace quillory::app
