/*
 * Measures the contrast of two colours from their luminance and shifts a colour's lightness until
 * a wanted contrast is reached.
 */
#include "controls/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace quillory::controls {
namespace {

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// [0, 1]
double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Black on white gives 1.05 / 0.05 = 21; the added 0.05 also keeps black from dividing by
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) return colour;
    const bool lighten = Luminance(background) < 0.18;  // mid grey's luminance: a dark background
    const QColor hsl = colour.toHsl();
    QColor best = colour;
    // HSL lightness in steps of 1/100 toward white or black.
    for (int step = 1; step <= 100; ++step) {
        // Each step counts from the original lightness: 0.30 at step 5 becomes 0.35 or 0.25.
        const double lightness = std::clamp(hsl.lightnessF() + (lighten ? step : -step) / 100.0, 0.0, 1.0);
        // A grey reports hue -1; hue 0 serves as well, since its saturation of 0 keeps it grey.
        best = QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), static_cast<float>(lightness));
        if (ContrastRatio(best, background) >= ratio) break;
    }
    return best;
}

}  // namespace quillory::controls
