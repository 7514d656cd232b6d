/*
 * Team colours come from evenly spaced hues with alternating lightness, and text colours from a
 * weighted brightness.
 */
#include "colours/TeamColours.h"

#include <QtGlobal>

namespace zorvex {

QColor TeamColours::color(int index, int count)
{
    const int n = qMax(1, count);
    // Example: index 3 of 8 gives hue 3 * 360 / 8 = 135 and, being odd, lightness 140.
    const int hue = int((qint64(index % n) * 360) / n);
    const int lightness = index % 2 == 0 ? 95 : 140;
    return QColor::fromHsl(hue % 360, 190, lightness);
}

QColor TeamColours::textColor(const QColor& background)
{
    const int luma = (background.red() * 299 + background.green() * 587 + background.blue() * 114) / 1000;
    return luma < 150 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

} // namespace zorvex
