#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

// Name banks for invented players: given names for men and women and one list of surnames.
class PlayerNames {
public:
    static const QStringList& givenNames(bool women);
    static const QStringList& surnames();
};

} // namespace zorvex
