#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace zorvex {

// Colours as the grids are described: "$BBGGRR" texts and decimal colour values both hold
// the blue byte highest and the red byte lowest, the reverse of QColor's #RRGGBB.
namespace GridColors {

// "$EBECF1" -> RGB(241, 236, 235). Anything that is not "$" and six hex digits gives nothing.
std::optional<QColor> fromBgrText(const QString& text);
// 14604248 (0xDED7D8) -> RGB(216, 215, 222).
QColor fromBgrValue(quint32 value);
// The "$BBGGRR" text of a colour.
QString toBgrText(const QColor& color);
// A column's paint: its marker colour when the marker is one, else white.
QColor columnColor(const QString& marker);

inline const QColor kWhite{255, 255, 255};
inline const QColor kSkyBlue = fromBgrValue(0xF0CAA6);   // clicked title
inline const QColor kCream = fromBgrValue(0xF0FBFF);     // clicked column
inline const QColor kStripGrey = fromBgrValue(0xEFEFEF); // title strip
inline const QColor kRuleGrey = fromBgrValue(0x808080);  // lower rule of the strip
inline const QColor kShade = fromBgrValue(0xEBECF1);     // the usual shaded-column marker
inline const QColor kListFixed = fromBgrValue(14604248); // fixed colour of the player and games lists

} // namespace GridColors

} // namespace zorvex
