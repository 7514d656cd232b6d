#pragma once

#include "teams/CourtPlacement.h"

#include <QWidget>
#include <array>

class QLabel;

namespace zorvex {

// One court diagram (400 x 223): a half court drawn with lines, paint and basket, and the
// five places with a name label (PG1 ...) and an info label (PG1info ...) each.
class CourtView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 223;

    // court: 1 for the first five (labels PG1 ... C1), 2 for the second unit (PG2 ... C2).
    CourtView(int court, QWidget* parent = nullptr);

    // Shows the court's five places (point guard first).
    void showPlaces(const CourtPlace* five);
    void clear();

    QLabel* nameLabel(int place) const { return names_[place]; }
    QLabel* infoLabel(int place) const { return infos_[place]; }
    // Top left corner of a place's name label; its info label lies right under it.
    static QPoint placePosition(int place);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 5> names_{};
    std::array<QLabel*, 5> infos_{};
};

} // namespace zorvex
