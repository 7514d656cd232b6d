/*
 * Runs the staged activation steps for a clicked game and keeps that game, as the steps left it,
 * so late views can replay it. It also selects a team in a combo box.
 */
#include "app/TeamActivation.h"

#include <QComboBox>

namespace zorvex {

void TeamActivation::run(const QString& clicked, const QString& opponent)
{
    Game game{clicked, opponent, -1, -1};
    steps_.run({}, game);
    last_ = game;
}

void TeamActivation::replayAddedSince(std::size_t mark) const
{
    if (!last_) return;
    Game game = *last_;
    steps_.runAddedSince(mark, {}, game);
}

int TeamActivation::selectTeam(QComboBox* box, int from, const QString& team)
{
    if (!box) return -1;
    for (int i = qMax(0, from); i < box->count(); ++i) {
        if (box->itemText(i) == team) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

} // namespace zorvex
