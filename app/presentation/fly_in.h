#pragma once
// The fly-in: the tab area is carried by a 3D layer that recedes to depth 500 and comes back
// (one linear second each way) while it turns once about its horizontal axis with a back
// in-out easing. The event loop runs meanwhile, so clock ticks, repaints and input go on, and
// a further tab change runs a fly-in inside this one. The controls stay the live ones.

#include <QEasingCurve>
#include <QGraphicsItem>
#include <QGraphicsView>

namespace quillory::app {

// The turn's easing: Penner's back in-out, overshoot 1.70158.
QEasingCurve FlyInTurnEasing();

// How long a fly-in lasts, 2000 ms; tests shorten it.
void SetFlyInDuration(int milliseconds);

// Moves content (an item of the view's scene) into a new layer filling the scene, animates the
// layer and waits for the turn, running the event loop; then moves content back to the top of
// the scene and destroys the layer with its animations.
void RunFlyIn(QGraphicsView& view, QGraphicsItem& content);

}  // namespace quillory::app
