#pragma once
// The track bar: a horizontal slider over 0.5 to 2.0 in steps of 0.1 (held as the integers
// 5 to 20). QSlider::valueChanged(int) is its change event: raised when the snapped value
// changes, continuously while dragging, and when the program sets it.

#include <QSlider>

namespace quillory::controls {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    // Hide QSlider's integer value: the bar's value is the scale.
    double value() const;
    // Snaps to the nearest step; passes on an error raised by its handlers.
    void setValue(double value);
};

}  // namespace quillory::controls
