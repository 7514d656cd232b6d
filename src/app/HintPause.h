#pragma once

#include <QObject>

namespace zorvex {

// Shows every hint of the application for a fixed time, whatever its length: an application
// event filter that answers the tooltip events of widgets without a duration of their own.
class HintPause : public QObject {
    Q_OBJECT
public:
    static constexpr int kHidePauseMs = 7000;

    explicit HintPause(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zorvex
