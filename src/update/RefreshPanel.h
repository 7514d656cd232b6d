#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zorvex {

class Shell;

// The refresh panel that slides in at the right edge: loads played games from the data server.
class RefreshPanel : public QFrame {
    Q_OBJECT
public:
    RefreshPanel(Shell& shell, QWidget* parent);

    QPushButton* refreshButton() const { return button_; }

private:
    Shell& shell_;
    QLabel* title_;
    QPushButton* button_;
    QProgressBar* gauge_;
    QLabel* progress_;
};

} // namespace zorvex
