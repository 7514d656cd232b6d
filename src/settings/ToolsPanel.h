#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace zorvex {

class Shell;

// The settings panel that slides in at the right edge: language, theme, favourite team.
class ToolsPanel : public QFrame {
    Q_OBJECT
public:
    ToolsPanel(Shell& shell, QWidget* parent);

    QComboBox* favouriteTeam() const { return favourite_; }

private:
    Shell& shell_;
    QComboBox* language_;
    QComboBox* favourite_;
};

} // namespace zorvex
