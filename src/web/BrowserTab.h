#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// Browser tab: portals, injury reports and team pages.
class BrowserTab : public QWidget {
    Q_OBJECT
public:
    BrowserTab(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& shell_;
};

} // namespace zorvex
