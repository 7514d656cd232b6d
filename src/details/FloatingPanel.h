#pragma once

#include <QFrame>
#include <QPoint>

namespace zorvex {

// A white bevelled panel lying on the main window above the tabs (a detail window or the
// manager of the detail windows). A press on its body brings it to the front and drags it
// until the button is released. It keeps the height to restore after hiding.
class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    explicit FloatingPanel(QWidget* parent = nullptr);

    int savedHeight() const { return savedHeight_; }
    void setSavedHeight(int height) { savedHeight_ = height; }
    // The height kept as text, as the panel's hint carried it: "h" + pixels.
    QString savedHeightText() const { return QStringLiteral("h%1").arg(savedHeight_); }

    void setHeight(int height) { resize(width(), height); }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int savedHeight_ = 0;
    bool dragging_ = false;
    QPoint lastGlobal_;
};

} // namespace zorvex
