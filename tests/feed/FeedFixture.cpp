/*
 * Rewrites one value inside a JSON text for tests. The text is parsed to its root object, the
 * slash-separated path is walked recursively, and each level is rebuilt with its changed child
 * before being written back as compact JSON.
 */
#include "feed/FeedFixture.h"

#include <QJsonArray>

namespace zorvex::testfeed {

namespace {

// Each call takes off one path step. On an array the step is an index. Any other node is read as
// an object, and a missing key yields an empty one, so keys absent along the path are created.
QJsonValue replaceIn(const QJsonValue& node, QStringList path, const QJsonValue& value)
{
    const QString step = path.takeFirst();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int at = step.toInt();
        array[at] = path.isEmpty() ? value : replaceIn(array.at(at), path, value);
        return array;
    }
    QJsonObject object = node.toObject();
    if (path.isEmpty()) {
        if (value.isUndefined()) object.remove(step);
        else object.insert(step, value);
    } else {
        object.insert(step, replaceIn(object.value(step), path, value));
    }
    return object;
}

} // namespace

QByteArray replaced(const QByteArray& json, const QString& path, const QJsonValue& value)
{
    // Unparseable text, or a root that is not an object, becomes an empty object.
    const QJsonValue root = QJsonDocument::fromJson(json).object();
    return QJsonDocument(replaceIn(root, path.split(QLatin1Char('/')), value).toObject()).toJson(QJsonDocument::Compact);
}

} // namespace zorvex::testfeed
