#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace zorvex {

// Ordered reactions of several views to one event (the season reload, the team activation of
// the calendar): each view adds its own step at its stage, and the steps run in stage order
// whatever the order in which the views were made; stages without a view are skipped. Steps
// of one stage keep the order in which they were added. A view made late (a tab made when it is
// first shown) catches up by running only the steps added since a mark taken before it was made.
template <typename Stage, typename... Args>
class StagedSteps {
public:
    using Step = std::function<void(Args...)>;
    using BeforeStage = std::function<void(Stage)>;

    void add(Stage stage, QString name, Step step)
    {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), stage,
                                   [](Stage s, const Entry& e) { return s < e.stage; });
        entries_.insert(at, Entry{stage, std::move(name), std::move(step), added_++});
    }

    // Runs every step in stage order; before, when set, is told each step's stage first.
    void run(const BeforeStage& before, Args... args) const { runAddedSince(0, before, args...); }

    // How many steps were ever added: the mark of the steps added from now on.
    std::size_t mark() const { return added_; }
    // Runs, in stage order, the steps added since the mark was taken.
    void runAddedSince(std::size_t mark, const BeforeStage& before, Args... args) const
    {
        // A step may add steps (a view made on first use): run over a copy.
        const std::vector<Entry> entries = entries_;
        for (const Entry& e : entries) {
            if (e.serial < mark) continue;
            if (before) before(e.stage);
            e.step(args...);
        }
    }

    // Names of the steps in the order they run (for tests and diagnostics).
    QStringList order() const
    {
        QStringList names;
        for (const Entry& e : entries_) names << e.name;
        return names;
    }

private:
    struct Entry {
        Stage stage;
        QString name;
        Step step;
        std::size_t serial;  // the order of adding, over all stages
    };
    std::vector<Entry> entries_;
    std::size_t added_ = 0;
};

} // namespace zorvex
