#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace zorvex {

// The small "Loading..." panel with a gauge shown centred on the window during a season reload.
class BusyIndicator : public QFrame {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* window);
    void setPercent(int percent);
    int percent() const;

private:
    QLabel* caption_;
    QProgressBar* gauge_;
};

} // namespace zorvex
