#pragma once
// Colours the program draws with, kept readable on the palette they are drawn on: the contrast
// ratio of two colours as WCAG 2 defines it (1 to 21; 4.5 is enough for body text), and a
// colour of the same hue made lighter or darker until it reaches a ratio on a background.

#include <QColor>

namespace quillory::controls {

inline constexpr double kReadableContrast = 4.5;

double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself when it reaches `ratio` on `background`; otherwise the nearest colour of the
// same hue and saturation, lighter on a dark background and darker on a light one, that does
// (or the lightest or darkest one, when none does).
QColor ReadableOn(const QColor& colour, const QColor& background, double ratio = kReadableContrast);

}  // namespace quillory::controls
