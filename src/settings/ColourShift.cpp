/*
 * Maps slider positions to offsets and shifts colours in HSL: saturation is scaled, the hue is
 * rotated, and lightness and alpha are kept. The palette version shifts each role of each colour
 * group.
 */
#include "settings/ColourShift.h"

#include <QtGlobal>

namespace zorvex::ColourShift {

// Positions outside 0..100 give offsets outside -100..100, which shift() clamps.
int sliderValue(int position) { return position * 2 - 100; }

QString shownValue(int position)
{
    const int offset = sliderValue(position);
    return offset > 0 ? QStringLiteral("+%1").arg(offset) : QString::number(offset);
}

QColor shift(const QColor& color, int saturation, int hueOffset)
{
    saturation = qBound(-100, saturation, 100);
    hueOffset = qBound(-100, hueOffset, 100);
    // With both offsets at zero the colour is returned as is, without the HSL round trip.
    if (saturation == 0 && hueOffset == 0) return color;
    const QColor hsl = color.toHsl();
    int hue = hsl.hslHue();
    // A hue of -1, a grey, is kept. Hue 350 with offset 10 gives 350+18=368, then 8; hue 10 with
    // offset -100 gives -170, and the second modulo turns it into 190.
    if (hue >= 0) hue = ((hue + hueOffset * 180 / 100) % 360 + 360) % 360;
    // Saturation 200 with +50 gives 300, clamped to 255; -100 gives 0.
    const int sat = qBound(0, hsl.hslSaturation() * (100 + saturation) / 100, 255);
    QColor out = QColor::fromHsl(hue, sat, hsl.lightness(), hsl.alpha());
    return out.toRgb();
}

QPalette shift(const QPalette& palette, int saturation, int hueOffset)
{
    QPalette out = palette;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            out.setColor(group, role, shift(palette.color(group, role), saturation, hueOffset));
        }
    }
    return out;
}

} // namespace zorvex::ColourShift
