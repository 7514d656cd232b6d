/*
 * Turns a game log's last three fields, the two teams' points and an away flag, into a result text
 * and a place mark. shaped copies each row's leading fields and appends the texts from resultText
 * and placeText. It then copies the display formats and colour markers of the kept fields.
 */
#include "models/GameResultColumns.h"

namespace zorvex {

namespace {

constexpr int kReadFields = 3;

} // namespace

QString GameResultColumns::resultText(int ownPoints, int opponentPoints)
{
    // A tie is not greater, so it shows as "L".
    const QString text = ownPoints > opponentPoints ? tr("W %1-%2") : tr("L %1-%2");
    return text.arg(ownPoints).arg(opponentPoints);
}

QString GameResultColumns::placeText(bool away) { return away ? QStringLiteral("@") : QString(); }

ResultSet GameResultColumns::shaped(const ResultSet& log)
{
    // A log with fewer than three fields is returned unchanged.
    if (log.fieldCount() < kReadFields) return log;
    const int kept = log.fieldCount() - kReadFields;
    QStringList names = log.fieldNames().mid(0, kept);
    names << kResultField << kPlaceField;
    std::vector<std::vector<Value>> rows;
    for (int r = 0; r < log.rowCount(); ++r) {
        const std::vector<Value>& read = log.row(r);
        std::vector<Value> row(read.begin(), read.begin() + kept);
        // If either score is null the game is treated as unplayed and gets an empty result.
        const bool played = !read[kept].isNull() && !read[kept + 1].isNull();
        row.emplace_back(played ? resultText(int(read[kept].toInt()), int(read[kept + 1].toInt())) : QString());
        row.emplace_back(placeText(read[kept + 2].toInt() != 0));
        rows.push_back(std::move(row));
    }
    ResultSet shaped(names, std::move(rows));
    for (int f = 0; f < kept; ++f) {
        shaped.setDisplayFormat(f, log.displayFormat(f));
        shaped.setColorMarker(f, log.colorMarker(f));
    }
    return shaped;
}

} // namespace zorvex
