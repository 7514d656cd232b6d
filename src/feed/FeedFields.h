#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace zorvex {

// One JSON object of a feed file and where it lies in the file. Each getter checks the
// field's type and throws FeedError naming the field's path when it is missing or of another
// type; nothing is guessed.
class FeedFields {
public:
    FeedFields(const QJsonObject& object, const QString& path) : object_(object), path_(path) {}

    // The top object of a file (no JSON, or an array, is refused naming the file).
    static FeedFields document(const QByteArray& json, const QString& fileName);

    FeedFields object(const QString& name) const;
    // The objects of an array field, each with its path ("games[3]").
    QList<FeedFields> objects(const QString& name) const;
    qint64 integer(const QString& name) const;
    QString text(const QString& name) const;
    // A number that the feeds write as a number or as a text ("-6.5").
    double number(const QString& name) const;
    // A flag written "1"/"0" (or as a number or a boolean).
    bool flag(const QString& name) const;
    bool has(const QString& name) const { return object_.contains(name) && !object_.value(name).isNull(); }

    const QString& path() const { return path_; }
    QString pathOf(const QString& name) const { return path_.isEmpty() ? name : path_ + QLatin1Char('.') + name; }

private:
    QJsonValue value(const QString& name) const;
    [[noreturn]] void wrongType(const QString& name, const char* wanted) const;

    QJsonObject object_;
    QString path_;
};

} // namespace zorvex
