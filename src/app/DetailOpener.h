#pragma once

#include <QtGlobal>

namespace zorvex {

// What a view may ask of the floating detail windows: open one, and close them all when the
// league they read goes. The main window owns the windows and hands the shell this opener, so
// the views (and the shell) need nothing of the windows themselves.
class DetailOpener {
public:
    static constexpr int kProfile = 1;
    static constexpr int kBoxScore = 2;

    virtual ~DetailOpener() = default;

    // Opens a new window: kind kProfile the profile of player key, kBoxScore the box score of
    // game key. Returns its slot, or -1 for an unknown kind; a failing query throws.
    virtual int openDetail(int kind, qint64 key) = 0;
    virtual void closeAllDetails() = 0;
};

} // namespace zorvex
