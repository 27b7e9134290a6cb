#include "app/presentation/about_panel.h"

#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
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
    QMatrix4x4 m;
    m.rotate(static_cast<float>(degrees), 0, 1, 0);
    m.translate(0, 0, static_cast<float>(-back));
    m.translate(static_cast<float>(-centre.x()), static_cast<float>(-centre.y()));
    return m.toTransform(static_cast<float>(kEyeDistance)) * QTransform::fromTranslate(centre.x(), centre.y());
}

QTimer* DelayOf(const QVariantAnimation& animation) {
    return animation.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// The scale at which pictures are made for this painter: that of its device transform when it
// only scales (the scale slider, the screen's pixel ratio); 0 under any other transform (the
// fly-in's turn), which takes the pictures at hand as they are.
qreal PictureScale(const QPainter& painter) {
    const QTransform device = painter.deviceTransform();
    const bool plain = device.type() <= QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    return plain ? device.m11() : 0;
}

bool AnyViewOnScreen(const QGraphicsScene* scene) {
    if (!scene) return false;
    const QList<QGraphicsView*> views = scene->views();
    return std::any_of(views.begin(), views.end(), [](const QGraphicsView* view) { return OnScreen(*view); });
}

// The window the user sees the widget in, through the views that embed its own window.
const QWidget* ScreenWindow(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return proxy ? nullptr : window;
    return ScreenWindow(*proxy->scene()->views().constFirst());
}

// See DriveByPanelClock.
class PanelClock : public QObject {
public:
    PanelClock(QWidget& panel, std::initializer_list<QVariantAnimation*> animations) : QObject(&panel), panel_(panel) {
        frames_.setTimerType(Qt::PreciseTimer);
        connect(&frames_, &QTimer::timeout, this, &PanelClock::tick);
        for (QVariantAnimation* animation : animations) {
            animations_.emplace_back(animation);
            connect(animation, &QAbstractAnimation::stateChanged, this, &PanelClock::follow);
            // While Qt's clock drives it (a window not shown yet), its ticks look for the showing.
            connect(animation, &QVariantAnimation::valueChanged, this, [this, animation] {
                if (animation->state() == QAbstractAnimation::Running) follow();
            });
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::Expose:
            case QEvent::WindowStateChange: follow(); break;
            default: break;
        }
        return false;
    }

private:
    // Takes the running animations over once the window is shown, and runs the frames while
    // the panel can be seen.
    void follow() {
        const QWidget* window = ScreenWindow(panel_);
        if (!window || !window->isVisible()) return;
        if (!watching_) {
            watching_ = true;
            watch(panel_);
        }
        bool any = false;
        for (const QPointer<QVariantAnimation>& animation : animations_) {
            if (!animation) continue;
            if (animation->state() == QAbstractAnimation::Running) animation->pause();
            if (animation->state() == QAbstractAnimation::Paused) {
                any = true;
                const int step = std::max(1, animation->duration() / TurnFrames::kPerTurn);  // ms a picture
                if (frames_.interval() != step) frames_.setInterval(step);
            }
        }
        if (!any || !OnScreen(panel_)) {
            frames_.stop();
        } else if (!frames_.isActive()) {
            sinceTick_.start();  // the time out of sight is not made up for
            frames_.start();
        }
    }

    void tick() {
        const qint64 elapsed = sinceTick_.restart();
        for (const QPointer<QVariantAnimation>& animation : animations_) {
            if (!animation || animation->state() != QAbstractAnimation::Paused) continue;
            const int duration = animation->duration();
            // Within the first turn: the same angle, and no count of turns that could overflow.
            animation->setCurrentTime(static_cast<int>((animation->currentTime() + elapsed) % duration));
        }
        follow();  // also notices going out of sight that no event reported
    }

    // Everything whose showing or hiding can change whether the panel is seen: the panel itself
    // (its tab), each view that embeds its window, and the window the user sees with its surface.
    void watch(QWidget& widget) {
        widget.installEventFilter(this);
        QWidget* window = widget.window();
        if (QGraphicsProxyWidget* proxy = window->graphicsProxyWidget()) {
            if (proxy->scene()) {
                for (QGraphicsView* view : proxy->scene()->views()) watch(*view);
            }
            return;
        }
        window->installEventFilter(this);
        if (QWindow* surface = window->windowHandle()) surface->installEventFilter(this);
    }

    QWidget& panel_;
    std::vector<QPointer<QVariantAnimation>> animations_;
    QTimer frames_;
    QElapsedTimer sinceTick_;
    bool watching_ = false;
};

}  // namespace

// --- TurnFrames -------------------------------------------------------------------------------

TurnFrames::TurnFrames(const QRectF& face, qreal depth, Draw draw) : face_(face), draw_(std::move(draw)) {
    for (int step = 0; step < kPerTurn; ++step) {
        const double degrees = step * 360.0 / kPerTurn;
        QRectF reach;
        for (const qreal back : {qreal(0), depth}) reach |= Projection(face.center(), degrees, back).mapRect(face);
        areas_.push_back(QRectF(reach.adjusted(-1, -1, 1, 1).toAlignedRect()));
    }
}

int TurnFrames::StepOf(double degrees) {
    const double turn = std::fmod(degrees, 360.0);                        // (-360, 360)
    const long step = std::lround((turn < 0 ? turn + 360 : turn) * kPerTurn / 360);  // [0, kPerTurn]
    return static_cast<int>(step % kPerTurn);
}

void TurnFrames::paint(QPainter& painter, int step) {
    const qreal scale = PictureScale(painter);
    if (scale > 0 ? scale != scale_ : scale_ == 0) {
        scale_ = scale > 0 ? scale : 1;
        pictures_.assign(kPerTurn, QImage());
        // At the screen's own scale (the slider at 100%) the whole turn is made at once, some
        // 50 ms the first time the panel shows: its memory is settled from then on. At other
        // scales a picture is made when first shown, so that moving the slider stays quick.
        if (scale_ == painter.device()->devicePixelRatio()) {
            for (int each = 0; each < kPerTurn; ++each) picture(each);
        }
    }
    painter.drawImage(area(step), picture(step));
}

const QImage& TurnFrames::picture(int step) {
    QImage& picture = pictures_[static_cast<std::size_t>(step)];
    if (picture.isNull()) {
        const QRectF where = area(step);
        picture = QImage(QSize(static_cast<int>(std::ceil(where.width() * scale_)),
                               static_cast<int>(std::ceil(where.height() * scale_))),
                         QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale_, scale_);
        painter.translate(-where.topLeft());
        draw_(painter, step * 360.0 / kPerTurn);
    }
    return picture;
}

// --- The items --------------------------------------------------------------------------------

void TurningItem::paintTurn(QGraphicsItem& self, QPainter& painter) {
    paintedStep_ = TurnFrames::StepOf(Turn(self));
    frames().paint(painter, paintedStep_);
}

Text3DItem::Text3DItem(const QString& text) : QGraphicsSimpleTextItem(text) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

// Room for the faces turned in perspective and for the edge.
QRectF Text3DItem::boundingRect() const {
    const QRectF face = QGraphicsSimpleTextItem::boundingRect();
    const qreal margin = face.width() * 0.25 + kTextDepth;
    return face.adjusted(-margin, -margin, margin, margin);
}

void Text3DItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { paintTurn(*this, *painter); }

// Made again when the text or its font has changed its face.
TurnFrames& Text3DItem::frames() {
    const QRectF face = QGraphicsSimpleTextItem::boundingRect();
    if (frames_.madeFor(face)) return frames_;
    QPainterPath glyphs;
    glyphs.addText(0, QFontMetricsF(font()).ascent(), font(), text());
    frames_ = TurnFrames(face, kTextDepth, [glyphs, centre = face.center()](QPainter& painter, double degrees) {
        const QTransform base = painter.transform();
        painter.setPen(Qt::NoPen);
        // The far face first, then the edge slice by slice, then the near face.
        const bool frontNear = std::cos(degrees * M_PI / 180) >= 0;
        const auto draw = [&](qreal back, const QColor& colour) {
            painter.setTransform(Projection(centre, degrees, back) * base);
            painter.fillPath(glyphs, colour);
        };
        draw(frontNear ? kTextDepth : 0, kFace);
        for (qreal step = 1; step < kTextDepth; ++step) draw(frontNear ? kTextDepth - step : step, kEdge);
        draw(frontNear ? 0 : kTextDepth, kFace);
    });
    return frames_;
}

Image3DItem::Image3DItem(const QPixmap& picture) : QGraphicsPixmapItem(picture) {}

// Room for the near edge, which grows in perspective.
QRectF Image3DItem::boundingRect() const {
    const QRectF face = QGraphicsPixmapItem::boundingRect();
    const qreal margin = face.width() * 0.1 + 2;
    return face.adjusted(-margin, -margin, margin, margin);
}

void Image3DItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { paintTurn(*this, *painter); }

TurnFrames& Image3DItem::frames() {
    const QRectF face(offset(), pixmap().deviceIndependentSize());
    if (frames_.madeFor(face)) return frames_;
    frames_ = TurnFrames(face, 0, [face, picture = pixmap()](QPainter& painter, double degrees) {
        painter.setTransform(Projection(face.center(), degrees, 0) * painter.transform());
        painter.drawPixmap(face, picture, QRectF(picture.rect()));
    });
    return frames_;
}

// --- Turning ----------------------------------------------------------------------------------

// The angle is always kept; a repaint is asked for only when the panel can be seen and the
// item's picture changes, and covers only where the old and the new picture lie.
void SetTurn(QGraphicsItem& item, double degrees) {
    item.setData(kTurnKey, degrees);
    auto* turning = dynamic_cast<TurningItem*>(&item);
    if (!turning || !AnyViewOnScreen(item.scene())) return;  // its next paint shows the angle
    const int step = TurnFrames::StepOf(degrees);
    const int painted = turning->paintedStep_;
    if (step == painted) return;
    TurnFrames& frames = turning->frames();
    item.update(painted < 0 ? item.boundingRect() : frames.area(step) | frames.area(painted));
}

double Turn(const QGraphicsItem& item) { return item.data(kTurnKey).toDouble(); }

bool OnScreen(const QWidget& widget) {
    if (!widget.isVisible()) return false;
    const QWidget* window = widget.window();
    if (const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget()) {
        return proxy->isVisible() && AnyViewOnScreen(proxy->scene());
    }
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed() && !window->isMinimized();
}

void DriveByPanelClock(QWidget& panel, std::initializer_list<QVariantAnimation*> animations) {
    new PanelClock(panel, animations);
}

void StartTurning(QVariantAnimation& animation, double from) {
    if (IsTurning(animation)) return;
    QTimer* delay = DelayOf(animation);
    if (!delay) {
        delay = new QTimer(&animation);
        delay->setSingleShot(true);
        delay->setInterval(kDelayMs);
        QObject::connect(delay, &QTimer::timeout, &animation, [&animation] { animation.start(); });
    }
    animation.setStartValue(from);
    animation.setEndValue(360.0);
    delay->start();
}

void StopTurning(QVariantAnimation& animation, QGraphicsItem& item) {
    if (!IsTurning(animation)) return;
    if (QTimer* delay = DelayOf(animation)) delay->stop();
    animation.stop();
    SetTurn(item, 360);
}

bool IsTurning(const QVariantAnimation& animation) {
    const QTimer* delay = DelayOf(animation);
    return animation.state() != QAbstractAnimation::Stopped || (delay && delay->isActive());
}

}  // namespace quillory::app
