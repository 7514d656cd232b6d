#include "help/GuidePages.h"

#include <QCoreApplication>

namespace zorvex {

QList<GuidePages::Page> GuidePages::all()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("zorvex::GuidePages", text); };
    return {
        {startPage(), tr("The window and the top menu")},
        {QStringLiteral("players"), tr("Players")},
        {QStringLiteral("teams"), tr("Teams")},
        {QStringLiteral("games"), tr("Games and standings")},
        {QStringLiteral("fantasy"), tr("Fantasy")},
        {QStringLiteral("analytics"), tr("Analytics")},
        {QStringLiteral("browser"), tr("Browser")},
        {QStringLiteral("details"), tr("Profiles and box scores")},
        {QStringLiteral("refresh"), tr("Loading played games")},
        {QStringLiteral("tools"), tr("Settings")},
    };
}

QString GuidePages::url(const QString& name) { return QStringLiteral("qrc:/guide/%1.html").arg(name); }

QString GuidePages::resourcePath(const QString& file) { return QStringLiteral(":/guide/") + file; }

} // namespace zorvex
