#pragma once

#include <QElapsedTimer>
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
    static constexpr qint64 kRedrawMs = 40;
    QLabel* caption_;
    QProgressBar* gauge_;
    QElapsedTimer drawn_;  // since the gauge was last drawn
};

} // namespace zorvex
