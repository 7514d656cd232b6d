#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// Fantasy tab: ratings, fantasy teams, comparison, schedule counter.
class FantasyTab : public QWidget {
    Q_OBJECT
public:
    FantasyTab(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& shell_;
};

} // namespace zorvex
