#pragma once

#include "data/Value.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zorvex {

// The refresh loader's own texts: which games wait for their page, and marking a game loaded.
// A page's records bring texts of their own; only the statement around a record is built here.
namespace RefreshQueries {
// The games played before today whose page has not been loaded.
QStringList gamesToLoad(const QDate& today);
// The game, when it still waits for its page (counted inside the page's transaction).
QStringList gameWaiting(const Value& key);
QStringList markLoaded(const Value& key);
// A record of the page into the season table: values is the record's text as the server sent it.
QStringList recordInsert(const QString& table, const QString& values);
} // namespace RefreshQueries

} // namespace zorvex
