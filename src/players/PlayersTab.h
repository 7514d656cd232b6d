#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// League player table tab: players and their season averages.
class PlayersTab : public QWidget {
    Q_OBJECT
public:
    PlayersTab(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& shell_;
};

} // namespace zorvex
