/*
 * Gives a team name a three-letter code: an exact lookup of the trimmed name in a fixed table of
 * city names, else the first three letters or digits of the name in upper case.
 */
#include "grid/TeamCodes.h"

#include <QHash>

namespace zorvex {

namespace {

const QHash<QString, QString>& knownCodes()
{
    // A function-local static, built once on the first call.
    static const QHash<QString, QString> codes = {
        {"Atlanta", "ATL"},      {"Boston", "BOS"},       {"Charlotte", "CHA"},   {"Chicago", "CHI"},
        {"Cleveland", "CLE"},    {"Dallas", "DAL"},       {"Denver", "DEN"},      {"Detroit", "DET"},
        {"Golden State", "GSW"}, {"Houston", "HOU"},      {"Indiana", "IND"},     {"LA Clippers", "LAC"},
        {"LA Lakers", "LAL"},    {"Memphis", "MEM"},      {"Miami", "MIA"},       {"Milwaukee", "MIL"},
        {"Minnesota", "MIN"},    {"New Jersey", "NJN"},   {"New Orleans", "NOK"}, {"New York", "NYK"},
        {"Orlando", "ORL"},      {"Philadelphia", "PHI"}, {"Phoenix", "PHX"},     {"Portland", "POR"},
        {"Sacramento", "SAC"},   {"San Antonio", "SAS"},  {"Seattle", "SEA"},     {"Toronto", "TOR"},
        {"Utah", "UTA"},         {"Washington", "WAS"},
    };
    return codes;
}

} // namespace

std::optional<QString> TeamCodes::listed(const QString& teamName)
{
    // The match is exact: " Atlanta" is not listed, though code finds it after trimming.
    const auto known = knownCodes().constFind(teamName);
    if (known == knownCodes().constEnd()) return std::nullopt;
    return *known;
}

QString TeamCodes::code(const QString& teamName)
{
    const QString name = teamName.trimmed();
    if (const auto known = listed(name)) return *known;
    QString letters;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) letters += c;
        // Stops at three; shorter names give shorter codes: "St. Louis" gives "STL", "A1" gives
        // "A1", an empty name an empty code.
        if (letters.size() == 3) break;
    }
    return letters.toUpper();
}

} // namespace zorvex
