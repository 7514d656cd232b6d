#pragma once

#include <QString>
#include <QStringList>

namespace zorvex {

class Connection;

// The league's own settings rows as the views read and store them: the server addresses of
// 'srv' (refresh server, photo base, fantasy site, team pages base, public feed) and the theme
// row 'thm' (skin and the two slider positions). Database errors go to the caller's command.
class LeagueSettingsModel {
public:
    struct Theme {
        bool saved = false;  // the league holds a theme row
        QString skin;
        int brightness = 0;
        int gamma = 0;
    };

    explicit LeagueSettingsModel(Connection& read) : read_(read) {}

    // One field of a settings row by row name; empty when the row or the field is absent.
    QString value(const QString& rowName, const QString& field);
    QString refreshServer() { return value(QStringLiteral("srv"), QStringLiteral("A1")); }
    QString photoBase() { return value(QStringLiteral("srv"), QStringLiteral("A2")); }
    QString teamPagesBase() { return value(QStringLiteral("srv"), QStringLiteral("A4")); }
    QString feedBase() { return value(QStringLiteral("srv"), QStringLiteral("A5")); }
    // The addresses the settings panel edits (A1..A4 of 'srv'); empty texts without the row.
    QStringList addresses();
    Theme theme();

    // Stores the theme and the edited addresses, on the write connection.
    static void save(Connection& write, const Theme& theme, const QStringList& addresses);

private:
    Connection& read_;
};

} // namespace zorvex
