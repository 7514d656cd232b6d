/*
 * Creates one flat button per team name inside the frame, places it on the grid given by cell(),
 * and turns its click into teamClicked with that name. The lists teams_ and tiles_ stay
 * index-aligned, so tile() can find a team's button.
 */
#include "teams/TeamTiles.h"

#include <QPushButton>

namespace zorvex {

TeamTiles::TeamTiles(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DBCtrlGrid1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setToolTip(tr("*Click to get Roster!"));
}

void TeamTiles::setTeams(const QStringList& teams)
{
    // The earlier buttons are deleted before the new list is stored, so no stale button remains
    // and the two lists keep matching indexes.
    qDeleteAll(tiles_);
    tiles_.clear();
    teams_ = teams;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    font.setBold(true);
    for (int n = 0; n < teams.size(); ++n) {
        auto* tile = new QPushButton(teams[n], this);
        tile->setObjectName(QStringLiteral("DBText1"));
        tile->setFlat(true);
        tile->setFont(font);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setToolTip(tr("*Click to get Roster!"));
        tile->setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding-left:4px;border:none;}"
                                           "QPushButton:hover{color:rgb(0,0,160);text-decoration:underline;}"));
        const QPoint at = cell(n);
        // Team 7 sits at cell (1, 2), so its tile starts at x 2+93=95 and y 2+42=44. The one pixel
        // taken off each size leaves a gap between tiles.
        tile->setGeometry(2 + at.x() * kTileWidth, 2 + at.y() * kTileHeight, kTileWidth - 1, kTileHeight - 1);
        const QString team = teams[n];
        connect(tile, &QPushButton::clicked, this, [this, team] { emit teamClicked(team); });
        tile->show();
        tiles_ << tile;
    }
}

QPushButton* TeamTiles::tile(const QString& team) const
{
    // indexOf gives the first match, so with duplicate names only the first button is found.
    // value() returns null for an index past the list.
    const int n = teams_.indexOf(team);
    return n < 0 ? nullptr : tiles_.value(n);
}

} // namespace zorvex
