/*
 * Reads typed fields out of feed JSON. Each FeedFields carries its object and a dotted path, so
 * every failure throws FeedError naming the exact field. document parses the bytes into the root
 * object with an empty path. object and objects descend into nested objects, extending the path
 * with the field name and, inside arrays, the index.
 */
#include "feed/FeedFields.h"

#include "feed/FeedError.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace zorvex {

FeedFields FeedFields::document(const QByteArray& json, const QString& fileName)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw FeedError(QStringLiteral("%1 is no JSON (%2 at byte %3)").arg(fileName, error.errorString()).arg(error.offset));
    if (!doc.isObject()) throw FeedError(QStringLiteral("%1 holds no JSON object").arg(fileName));
    return FeedFields(doc.object(), QString());
}

QJsonValue FeedFields::value(const QString& name) const
{
    const QJsonValue v = object_.value(name);
    // Only an absent field fails here: a null one passes and is then refused by each type check,
    // while has() treats it as absent.
    if (v.isUndefined()) throw FeedError(QStringLiteral("the field %1 is missing").arg(pathOf(name)));
    return v;
}

void FeedFields::wrongType(const QString& name, const char* wanted) const
{
    throw FeedError(QStringLiteral("the field %1 is not %2").arg(pathOf(name), QLatin1String(wanted)));
}

FeedFields FeedFields::object(const QString& name) const
{
    const QJsonValue v = value(name);
    if (!v.isObject()) wrongType(name, "an object");
    return FeedFields(v.toObject(), pathOf(name));
}

QList<FeedFields> FeedFields::objects(const QString& name) const
{
    const QJsonValue v = value(name);
    if (!v.isArray()) wrongType(name, "an array");
    QList<FeedFields> list;
    const QJsonArray array = v.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The root's "games" array gives "games[3]"; inside "league" it gives "league.games[3]".
        const QString at = QStringLiteral("%1[%2]").arg(pathOf(name)).arg(i);
        if (!array.at(i).isObject()) throw FeedError(QStringLiteral("the field %1 is not an object").arg(at));
        list.push_back(FeedFields(array.at(i).toObject(), at));
    }
    return list;
}

qint64 FeedFields::integer(const QString& name) const
{
    const QJsonValue v = value(name);
    const double d = v.toDouble();
    // Whole numbers only, and within what a double holds exactly.
    if (!v.isDouble() || d != std::floor(d) || std::fabs(d) > 9007199254740992.0) wrongType(name, "a whole number");
    return qint64(d);
}

QString FeedFields::text(const QString& name) const
{
    const QJsonValue v = value(name);
    if (!v.isString()) wrongType(name, "a text");
    return v.toString();
}

double FeedFields::number(const QString& name) const
{
    const QJsonValue v = value(name);
    if (v.isDouble()) return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        // A text such as " -6.5 " is trimmed and read as -6.5; a non-finite result is refused.
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
    }
    // wrongType never returns, so no value has to follow it.
    wrongType(name, "a number");
}

bool FeedFields::flag(const QString& name) const
{
    const QJsonValue v = value(name);
    if (v.isBool()) return v.toBool();
    // Only 0 and 1, whether as numbers or as texts, are read as flags; 2 or "true" is refused.
    if (v.isDouble() && (v.toDouble() == 0 || v.toDouble() == 1)) return v.toDouble() == 1;
    if (v.isString() && (v.toString() == QLatin1String("0") || v.toString() == QLatin1String("1")))
        return v.toString() == QLatin1String("1");
    wrongType(name, "a flag (\"1\" or \"0\")");
}

} // namespace zorvex
