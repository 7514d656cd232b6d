#pragma once

#include <QListWidget>

namespace zorvex {

// A roster list of the fantasy sub-tabs: a double click marks the line as a reserve (or takes
// the mark off), Up and Down move the selected line one place, keeping it selected. The order of
// the list is the order in which a save writes its rows.
class FantasyRosterList : public QListWidget {
    Q_OBJECT
public:
    FantasyRosterList(const QString& name, const QRect& geometry, QWidget* parent);

    QStringList lines() const;
    void setLines(const QStringList& lines);
    // Adds a line at the end.
    void append(const QString& line);
    // The selected line marked or unmarked as a reserve.
    void toggleReserve();
    // Takes out the selected line.
    void removeSelected();

signals:
    // Any mouse press into the list, on a line or not.
    void touched();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace zorvex
