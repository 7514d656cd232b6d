#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zorvex {

// A named list of images of one size, indexed by a number (the team key for the logo lists).
class ImageList {
public:
    ImageList() = default;
    ImageList(QString name, QSize size) : name_(std::move(name)), size_(size) {}

    const QString& name() const { return name_; }
    QSize size() const { return size_; }
    int count() const { return int(images_.size()); }
    bool contains(int index) const { return images_.contains(index); }
    // A null pixmap for an index the list does not hold.
    QPixmap image(int index) const { return images_.value(index); }
    QList<int> indexes() const;

    void clear() { images_.clear(); }
    void set(int index, const QPixmap& image) { images_.insert(index, image); }

private:
    QString name_;
    QSize size_;
    QHash<int, QPixmap> images_;
};

} // namespace zorvex
