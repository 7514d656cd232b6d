#pragma once

#include <QLabel>

namespace zorvex {

// The key of the court diagrams, beside them: what the number in brackets after a player's name
// is (his efficiency, EFF, less 3 at his second position) and what the line under it says.
class CourtKey : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 104;

    explicit CourtKey(QWidget* parent = nullptr);

    static QString text();
};

} // namespace zorvex
