#pragma once

#include <QChartView>

namespace zorvex {

// A chart view that the user pans sideways by dragging with the mouse; its context menu copies
// the picture or saves it as PNG.
class PannedChartView : public QChartView {
    Q_OBJECT
public:
    explicit PannedChartView(QChart* chart, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    qreal lastX_ = 0;
};

} // namespace zorvex
