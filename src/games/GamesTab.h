#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// Games tab: standings, calendar and results, head-to-head.
class GamesTab : public QWidget {
    Q_OBJECT
public:
    GamesTab(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& shell_;
};

} // namespace zorvex
