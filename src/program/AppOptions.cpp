/*
 * Turns the command-line arguments into AppOptions, starting from defaults: the default data root
 * and today's date. Options that take a value read it through a small lambda that consumes the
 * next argument. Any missing value, rejected value, unreadable action file or unknown option stops
 * the parse with false and a message in error. --help, -h and --version return true at once and
 * leave the later arguments unread. --do and --do-file append to the same action list, so repeated
 * use keeps the actions in command-line order.
 */
#include "program/AppOptions.h"

#include "data/LeagueDatabase.h"
#include "language/InterfaceLanguage.h"

#include <QFile>

namespace zorvex {

bool AppOptions::parse(const QStringList& args, AppOptions& options, QString& error)
{
    // Resetting first means a reused options object keeps nothing from an earlier parse.
    options = AppOptions();
    options.dataDir = LeagueDatabase::defaultDataRoot();
    options.today = QDate::currentDate();
    for (int i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        // Advances i past the value, so the loop does not read it as an option: for "--league
        // NBA", i goes from 0 to 1 and the loop ends.
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = name + QStringLiteral(" needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            options.help = true;
            return true;
        } else if (name == QLatin1String("--version")) {
            options.version = true;
            return true;
        } else if (name == QLatin1String("--data-dir")) {
            if (!value(options.dataDir)) return false;
        } else if (name == QLatin1String("--league")) {
            if (!value(v)) return false;
            // The comparison is case-sensitive, so "nba" is rejected.
            if (v != QLatin1String("NBA") && v != QLatin1String("WNBA")) {
                error = QStringLiteral("--league must be NBA or WNBA, not %1").arg(v);
                return false;
            }
            options.league = v;
        } else if (name == QLatin1String("--today")) {
            if (!value(v)) return false;
            // The date has to be ISO, for example 2024-03-01.
            options.today = QDate::fromString(v, Qt::ISODate);
            if (!options.today.isValid()) {
                error = QStringLiteral("--today needs a date YYYY-MM-DD, not %1").arg(v);
                return false;
            }
        } else if (name == QLatin1String("--lang")) {
            if (!value(v)) return false;
            if (!InterfaceLanguage::fromCode(v)) {
                error = QStringLiteral("--lang must be en or ru, not %1").arg(v);
                return false;
            }
            // Stored lower-cased whatever case fromCode accepted.
            options.language = v.toLower();
        } else if (name == QLatin1String("--screenshot")) {
            if (!value(options.screenshotFile)) return false;
        } else if (name == QLatin1String("--tab")) {
            if (!value(v)) return false;
            bool ok = false;
            options.screenshotTab = v.toInt(&ok);
            // "abc" fails the conversion and "-1" is negative; both are rejected.
            if (!ok || options.screenshotTab < 0) {
                error = QStringLiteral("--tab needs a tab number from 0, not %1").arg(v);
                return false;
            }
        } else if (name == QLatin1String("--do")) {
            if (!value(v)) return false;
            // "a; ;b" gives the actions "a" and "b": empty pieces are skipped and blank ones
            // dropped after trimming.
            for (const QString& action : v.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!action.trimmed().isEmpty()) options.actions << action.trimmed();
        } else if (name == QLatin1String("--do-file")) {
            if (!value(v)) return false;
            QFile file(v);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                error = QStringLiteral("cannot read %1").arg(v);
                return false;
            }
            // One action per non-blank line, read as UTF-8 and trimmed.
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty()) options.actions << line.trimmed();
        } else {
            // Any other argument, including one without dashes, is an error.
            error = QStringLiteral("unknown option %1").arg(name);
            return false;
        }
    }
    return true;
}

} // namespace zorvex
