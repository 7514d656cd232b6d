#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace zorvex {

// Saturation and hue offset of the theme, each -100..+100, as the two sliders set them.
// Lightness never changes, so text stays as readable as on the theme itself.
namespace ColourShift {
// A slider position 0..100 as the offset it stands for: 0 -> -100, 50 -> 0, 100 -> +100.
int sliderValue(int position);
// The offset of a slider position as shown beside the slider: "+20", "0", "-40".
QString shownValue(int position);
// Saturation -100 turns the colour grey, +100 doubles its saturation (greys stay grey); the hue
// offset turns the hue by offset x 1.8 degrees.
QColor shift(const QColor& color, int saturation, int hueOffset);
// Every colour of every group of the palette shifted.
QPalette shift(const QPalette& palette, int saturation, int hueOffset);
} // namespace ColourShift

} // namespace zorvex
