/*
 * Maps a scale in tenths onto QSlider's integer positions: 1.0 is held as 10.
 */
#include "controls/track_bar.h"

#include <cmath>

#include "services/event_relay.h"

namespace quillory::controls {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(5, 20);
    setSingleStep(1);
    setPageStep(1);
    QSlider::setValue(10);
}

double TrackBar::value() const { return QSlider::value() / 10.0; }

void TrackBar::setValue(double value) {
    // Compared after the set, so 1.04 at position 10 rounds back to 10 and propagates nothing.
    const int before = QSlider::value();
    QSlider::setValue(static_cast<int>(std::lround(value * 10)));
    if (QSlider::value() != before) services::Propagate();
}

}  // namespace quillory::controls
