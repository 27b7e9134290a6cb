#include "app/presentation/tab_area.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

#include "app/parts/tabs.h"
#include "app/presentation/animate.h"
#include "app/presentation/scale_view.h"

namespace quillory::app {

namespace {

// The window grows, as far as its screen's free area allows, until the scaled tab area shows
// whole; what still does not fit scrolls.
void GrowToShowTabArea(Form& form) {
    auto* view = static_cast<ScaleView*>(form.ScaleRoot);
    const QSize missing = (view->wholeContentSize() - view->size()).expandedTo(QSize(0, 0));
    if (missing.isEmpty()) return;
    const QScreen* screen = form.Form1->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    QRect frame = form.Form1->frameGeometry();
    const QSize grown = (frame.size() + missing).boundedTo(free.size()).expandedTo(frame.size());
    if (grown == frame.size()) return;
    form.Form1->resize(form.Form1->size() + (grown - frame.size()));
    // Kept on the screen's free area: moved left or up where growing took it past the edge.
    frame.setSize(grown);
    const QPoint topLeft(std::clamp(frame.left(), free.left(), free.right() + 1 - grown.width()),
                         std::clamp(frame.top(), free.top(), free.bottom() + 1 - grown.height()));
    if (topLeft != frame.topLeft()) form.Form1->move(topLeft);
}

}  // namespace

void ScaleTrackChange(Form& form) {
    const double scale = form.ScaleTrack->value();
    static_cast<ScaleView*>(form.ScaleRoot)->setContentScale(scale);
    GrowToShowTabArea(form);
    form.TextScale->setText(QString::number(std::lround(scale * 100)) + QLatin1Char('%'));
}

void TabControl1Change(Form& form) {
    if (form.cbAnimate->isChecked()) Anim3DClick(form);
    const TabRow* tab = CurrentTab(form);
    if (tab && tab->shown) tab->shown(form);
}

}  // namespace quillory::app
