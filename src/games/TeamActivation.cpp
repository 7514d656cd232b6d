#include "games/TeamActivation.h"

#include "app/Shell.h"

#include <QComboBox>
#include <algorithm>

namespace zorvex {

TeamActivation& TeamActivation::of(Shell& shell)
{
    if (auto* existing = shell.findChild<TeamActivation*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    auto* made = new TeamActivation(&shell);
    made->setObjectName(QStringLiteral("TeamActivation"));
    return *made;
}

TeamActivation::TeamActivation(QObject* parent) : QObject(parent) {}

void TeamActivation::add(Stage stage, QString name, Step step)
{
    // Stable: steps of one stage keep the order in which they were added.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), stage,
                               [](Stage s, const Entry& e) { return s < e.stage; });
    steps_.insert(at, Entry{stage, std::move(name), std::move(step)});
}

void TeamActivation::run(const QString& clicked, const QString& opponent)
{
    Game game{clicked, opponent, -1, -1};
    // A step may add steps (a view made on first use); run over a copy.
    const std::vector<Entry> steps = steps_;
    for (const Entry& e : steps) e.step(game);
}

QStringList TeamActivation::order() const
{
    QStringList names;
    for (const Entry& e : steps_) names << e.name;
    return names;
}

int TeamActivation::selectTeam(QComboBox* box, int from, const QString& team)
{
    if (!box) return -1;
    for (int i = qMax(0, from); i < box->count(); ++i) {
        if (box->itemText(i) == team) {
            box->setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

} // namespace zorvex
