#pragma once

#include <QFrame>
#include <functional>

namespace zorvex {

class LogoLists;

// The team logo of the profile: a framed panel that draws the team's 80 x 64 logo at 2, 2 from
// the league's large list each time it paints; nothing for the key -1.
class LogoPanel : public QFrame {
    Q_OBJECT
public:
    LogoPanel(const LogoLists& logos, std::function<QString()> leagueName, QWidget* parent = nullptr);

    int teamKey() const { return teamKey_; }
    void setTeamKey(int key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LogoLists& logos_;
    std::function<QString()> leagueName_;
    int teamKey_ = -1;
};

} // namespace zorvex
