#pragma once

#include "data/ResultSet.h"

#include <QCoreApplication>
#include <QString>

namespace zorvex {

// The result and the place of each game of a player's game log, as the log shows them after
// its own columns: "W 112-104" or "L 98-101" (his team's points first) and "@" for a game away.
class GameResultColumns {
    Q_DECLARE_TR_FUNCTIONS(GameResultColumns)
public:
    static inline const QString kResultField = QStringLiteral("Result");
    static inline const QString kPlaceField = QStringLiteral("HA");

    static QString resultText(int ownPoints, int opponentPoints);
    static QString placeText(bool away);

    // The log whose last three fields are his team's points, the opponent's points and 1 when
    // he was away (0 at home), with those three replaced by the result and the place. Display
    // formats and colour markers of the other fields stay.
    static ResultSet shaped(const ResultSet& log);
};

} // namespace zorvex
