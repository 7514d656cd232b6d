#pragma once

#include <QColor>
#include <QWidget>

namespace zorvex {

// A title button of a grid's title strip: a bevelled panel (raised inner, lowered outer bevel)
// with a bold centred caption, a fill colour and a click.
class TitleButton : public QWidget {
    Q_OBJECT
public:
    explicit TitleButton(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // The button's internal reference ("DBGrid1_!12!_c13": grid, column, field), read by the
    // title click; never shown to the user.
    QString hint() const { return hint_; }
    void setHint(const QString& hint) { hint_ = hint; }
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // Clicks the button as a mouse click would.
    void click();

signals:
    void clicked(TitleButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text_;
    QString hint_;
    QColor color_;
    bool pressed_ = false;
};

} // namespace zorvex
