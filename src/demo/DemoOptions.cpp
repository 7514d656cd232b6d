/*
 * Turns the demo's command-line words into DemoOptions. ArgumentReader takes each named option,
 * any reader error or leftover word is rejected, and each given value is checked against its
 * range, while omitted optional values keep the defaults of DemoOptions.
 */
#include "demo/DemoOptions.h"

#include "cli/ArgumentReader.h"

namespace zorvex {

std::optional<DemoOptions> DemoOptions::parse(const QStringList& args, QString* error)
{
    // Stores the reason only when the caller passed somewhere to put it, and returns an empty
    // optional either way.
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::optional<DemoOptions>();
    };
    ArgumentReader reader(args);
    DemoOptions options;
    options.dataRoot = reader.take(QStringLiteral("--data-dir"));
    const QString today = reader.take(QStringLiteral("--today"));
    const QString seed = reader.take(QStringLiteral("--seed"));
    const QString seasons = reader.take(QStringLiteral("--seasons"));
    // All options are taken before any check, so a reader error reported here can concern any of
    // them.
    if (!reader.error().isEmpty()) return fail(reader.error());
    if (!reader.rest().isEmpty()) return fail(QStringLiteral("unexpected argument: %1").arg(reader.rest().first()));
    if (options.dataRoot.isEmpty()) return fail(QStringLiteral("--data-dir is required"));
    // Without --today the date stays at QDate::currentDate() from the struct's initializer and is
    // not range-checked.
    if (!today.isEmpty()) {
        options.today = QDate::fromString(today, QStringLiteral("yyyy-MM-dd"));
        if (!options.today.isValid() || options.today.year() < 1950 || options.today.year() > 2200)
            return fail(QStringLiteral("--today wants a date YYYY-MM-DD between 1950 and 2200, not \"%1\"").arg(today));
    }
    if (!seed.isEmpty()) {
        bool ok = false;
        options.seed = seed.toULongLong(&ok);
        if (!ok) return fail(QStringLiteral("--seed wants a whole number from 0 to 18446744073709551615, not \"%1\"").arg(seed));
    }
    if (!seasons.isEmpty()) {
        bool ok = false;
        options.seasons = seasons.toInt(&ok);
        // A value that is not an integer and one out of range get the same message, e.g. for "x"
        // and for "0".
        if (!ok || options.seasons < 1 || options.seasons > kMostSeasons)
            return fail(QStringLiteral("--seasons wants a number from 1 to %1, not \"%2\"").arg(kMostSeasons).arg(seasons));
    }
    return options;
}

} // namespace zorvex
