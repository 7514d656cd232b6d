#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

namespace zorvex {

// Panel31: "1]Личные встречи." (two teams, "turn", "Go", the first team's balance) and
// "2]Матчи команды." (one team, "Go", its balance). The games tab connects the buttons.
class HeadToHeadPanel : public QFrame {
    Q_OBJECT
public:
    explicit HeadToHeadPanel(QWidget* parent = nullptr);

    QComboBox* firstTeam() const { return ComboBoxEx3_; }
    QComboBox* secondTeam() const { return ComboBoxEx4_; }
    QPushButton* turn() const { return Button8_; }
    QPushButton* headToHeadGo() const { return Button5_; }
    QLabel* headToHeadBalance() const { return Lstat2_; }
    QComboBox* team() const { return ComboBoxEx2_; }
    QPushButton* teamGamesGo() const { return Button6_; }
    QLabel* teamBalance() const { return Lstat_; }

private:
    QComboBox* ComboBoxEx3_;
    QComboBox* ComboBoxEx4_;
    QPushButton* Button8_;
    QPushButton* Button5_;
    QLabel* Lstat2_;
    QComboBox* ComboBoxEx2_;
    QPushButton* Button6_;
    QLabel* Lstat_;
};

} // namespace zorvex
