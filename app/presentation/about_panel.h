#pragma once
// The about panel's turning items: the maker's name as 3D text and the maker's logo, each
// turning about its own vertical centre line, and their two animations (one turn every 2 s
// after a delay of 0.1 s, waited once per start).
//
// Drawing is kept cheap, since the panel turns for as long as the program runs: an item shows
// one of TurnFrames::kPerTurn pictures per turn, each made the first time it is needed and kept,
// and asks for a repaint only when its angle reaches another picture and the panel can be seen
// (its tab showing, its window neither minimised nor hidden). The angle itself is always
// stored, so what the animations hold and what Turn() reads never depend on the drawing.

#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QVariantAnimation>

#include <functional>
#include <initializer_list>
#include <vector>

namespace quillory::app {

// The pictures of a turning item, one per step of the turn, made at the painter's scale (the
// scale slider and the screen's pixel ratio) and then only copied.
class TurnFrames {
public:
    // One turn takes 2 s: 180° a second, and the rim of the text (about 50 pixels from its
    // centre line) moves at up to 150 pixels a second, the logo's at 140. 50 pictures a turn
    // (7.2° apart) are 25 a second, a step of at most 6 pixels at the rim and well under one
    // pixel when facing front, at the rate of film and video: smooth to the eye, while each
    // repaint of the tab area costs about half a millisecond.
    static constexpr int kPerTurn = 50;

    // Paints the item turned by `degrees`, in item coordinates.
    using Draw = std::function<void(QPainter&, double degrees)>;

    TurnFrames() = default;
    // face: the item's front face; depth: pixels between its front and back face.
    TurnFrames(const QRectF& face, qreal depth, Draw draw);

    // The step whose picture shows `degrees` (any value; 0 and 360 are step 0): [0, kPerTurn).
    static int StepOf(double degrees);

    // Made for this face (a default TurnFrames is made for none).
    bool madeFor(const QRectF& face) const { return !areas_.empty() && face == face_; }
    // Where a step's picture lies, in item coordinates (whole units, room for antialiasing).
    const QRectF& area(int step) const { return areas_[static_cast<std::size_t>(step)]; }
    // Draws the step's picture, making the pictures first if needed.
    void paint(QPainter& painter, int step);

private:
    const QImage& picture(int step);

    QRectF face_;
    Draw draw_;
    std::vector<QRectF> areas_;  // one per step
    qreal scale_ = 0;  // of the pictures made so far
    std::vector<QImage> pictures_;
};

// What the two items share: their pictures and the step they last painted.
class TurningItem {
public:
    virtual ~TurningItem() = default;
    virtual TurnFrames& frames() = 0;

protected:
    void paintTurn(QGraphicsItem& self, QPainter& painter);

private:
    friend void SetTurn(QGraphicsItem& item, double degrees);
    int paintedStep_ = -1;
};

// Bold text with a depth: front and back faces and the edge between them, lit in midnight blue.
class Text3DItem : public QGraphicsSimpleTextItem, public TurningItem {
public:
    explicit Text3DItem(const QString& text);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    TurnFrames& frames() override;

private:
    TurnFrames frames_;
};

// A flat picture, turned in perspective.
class Image3DItem : public QGraphicsPixmapItem, public TurningItem {
public:
    explicit Image3DItem(const QPixmap& picture);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    TurnFrames& frames() override;

private:
    TurnFrames frames_;
};

// The item's angle about its vertical centre line, in degrees (0 and 360 face front).
void SetTurn(QGraphicsItem& item, double degrees);
double Turn(const QGraphicsItem& item);

// Whether the widget can be seen: shown, in a window that is exposed and not minimised, also
// through the graphics views that embed its window (the tab area is such a widget).
bool OnScreen(const QWidget& widget);

// Qt advances every running animation 60 times a second, seen or not. Once the panel's window
// is shown, the panel's own clock advances its animations instead: one step of the pictures at
// a time (TurnFrames::kPerTurn a turn) while the panel can be seen, and not at all while it
// cannot (another tab showing, the window minimised, hidden or unmapped), so that an unseen
// panel costs nothing. For Qt's clock they are then paused (state Paused while switched on);
// their angles, durations, loops and what starting and stopping do are unchanged. Until the
// window is first shown, Qt's clock drives them as they were started.
void DriveByPanelClock(QWidget& panel, std::initializer_list<QVariantAnimation*> animations);

// On: after the delay, turns item from `from` to 360 and again, until switched off. Switching
// on what is on (or waiting for its delay, or paused while unseen) does nothing.
void StartTurning(QVariantAnimation& animation, double from);
// Off: stops at once (a pending start included) and sets item to 360, facing front. Switching
// off what is off does nothing.
void StopTurning(QVariantAnimation& animation, QGraphicsItem& item);
bool IsTurning(const QVariantAnimation& animation);

}  // namespace quillory::app
