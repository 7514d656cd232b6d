#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace zorvex {

// The demo's player photos: for every player of a league a drawn portrait, the silhouette of
// head and shoulders in a jersey of his team's logo colour with his number on it, stored as
// a JPEG where the league's photo base address points.
//
// Everything is drawn with paths, no font: the portraits come out the same on every machine
// and need no GUI application (the command-line tool builds demos too).
class DemoPortraits {
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 132; // the profile's 60 x 66 frame, twice

    static QImage draw(const QColor& jersey, int number);
    // Writes one portrait per plb row of the league file into
    // "<data root>/pages/photos/<league>/players/2005/<BADR>.jpg", after removing the portraits
    // of an earlier demo. Returns how many were written; throws std::runtime_error when a file
    // cannot be written.
    static int write(const QString& dataRoot, const QString& league);
};

} // namespace zorvex
