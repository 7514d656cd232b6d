/*
 * Builds the HTML refresh page for one game and writes it to disk. page() wraps each SQL
 * statement, and each season-table row that SeasonRows turns into literals, in a record()
 * envelope. save() then stores the text under the game's key.
 */
#include "demo/RefreshPageWriter.h"

#include "demo/DemoHtml.h"
#include "demo/SeasonRows.h"

#include <stdexcept>

namespace zorvex {

QString RefreshPageWriter::record(char kind, const QString& payload)
{
    // These are rejected, not escaped, so the text between the markers stays exactly as given;
    // ")###" inside a payload would end the record early.
    for (const char* bad : {"&", "<", ">", ")###"})
        if (payload.contains(QLatin1String(bad)))
            throw std::invalid_argument(QStringLiteral("A refresh record cannot carry \"%1\": %2")
                                            .arg(QLatin1String(bad), payload)
                                            .toStdString());
    // E.g. kind '2' with payload 1,'X' gives 2:###(1,'X')###.
    return QLatin1Char(kind) + QStringLiteral(":###(") + payload + QStringLiteral(")###");
}

QString RefreshPageWriter::page(const GameRecord& game, const QStringList& statements, const QString& caption)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Qorb</title>\n</head>\n<body>\n");
    QString heading = caption;
    // The ampersand is replaced first, so the & of each &lt; and &gt; produced next is not escaped
    // a second time.
    heading.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    html += QStringLiteral("<h1>") + heading + QStringLiteral("</h1>\n");
    for (const QString& statement : statements) html += QStringLiteral("<p>") + record('0', statement) + QStringLiteral("</p>\n");
    html += QStringLiteral("<pre>\n");
    for (const TeamLine& t : game.teams) html += record('2', SeasonRows::literals(SeasonRows::team(game, t))) + QLatin1Char('\n');
    for (const PlayerLine& p : game.players)
        html += record('1', SeasonRows::literals(SeasonRows::player(game, p))) + QLatin1Char('\n');
    if (game.hasLine)
        for (const LineRow& l : game.lines) html += record('3', SeasonRows::literals(SeasonRows::line(game, l))) + QLatin1Char('\n');
    html += QStringLiteral("</pre>\n</body>\n</html>\n");
    return html;
}

void RefreshPageWriter::save(const QString& folder, int key, const QString& html)
{
    // Key 123 is written as 123.html inside folder.
    DemoHtml::save(folder, QString::number(key) + QStringLiteral(".html"), html);
}

} // namespace zorvex
