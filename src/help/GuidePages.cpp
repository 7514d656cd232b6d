/*
 * Lists the guide's pages with their translated contents lines and builds their resource
 * addresses. all() fixes the order of the contents, and url() adds the "ru/" folder only for
 * Russian.
 */
#include "help/GuidePages.h"

#include <QCoreApplication>

namespace zorvex {

QList<GuidePages::Page> GuidePages::all()
{
    // Titles are translated under the context "zorvex::GuidePages". The Russian text is the
    // source, so it shows unchanged when no translation is installed.
    const auto tr = [](const char* text) { return QCoreApplication::translate("zorvex::GuidePages", text); };
    return {
        {startPage(), tr("Окно и верхнее меню")},
        {QStringLiteral("players"), tr("Игроки")},
        {QStringLiteral("teams"), tr("Команды")},
        {QStringLiteral("games"), tr("Матчи и таблица")},
        {QStringLiteral("fantasy"), tr("Fantasy")},
        {QStringLiteral("analytics"), tr("Аналитика")},
        {QStringLiteral("browser"), tr("Браузер")},
        {QStringLiteral("details"), tr("Профили и протоколы матчей")},
        {QStringLiteral("refresh"), tr("Загрузка сыгранных матчей")},
        {QStringLiteral("tools"), tr("Настройки")},
    };
}

QString GuidePages::url(const QString& name, InterfaceLanguage::Language language)
{
    const bool russian = language == InterfaceLanguage::Language::Russian;
    // ("players", Russian) gives "qrc:/guide/ru/players.html"; English gives
    // "qrc:/guide/players.html".
    return QStringLiteral("qrc:/guide/%1%2.html").arg(russian ? QStringLiteral("ru/") : QString(), name);
}

QString GuidePages::resourcePath(const QString& file) { return QStringLiteral(":/guide/") + file; }

} // namespace zorvex
