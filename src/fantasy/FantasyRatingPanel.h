#pragma once

#include "models/FantasyRatingEngine.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace zorvex {

// The filter controls of one fantasy sub-tab: period, positions, minimum games, base, arena
// and the eighteen categories of the rating. The sub-tabs tell their copies apart by a
// suffix of the control names ("2" on the ranking sub-tab); the minimum-games edit and the
// summary button are named per sub-tab.
class FantasyRatingPanel : public QWidget {
    Q_OBJECT
public:
    struct Names {
        QString suffix;
        QString minGames;  // "MG3"
        QString summary;   // "RB_sum2"
    };
    static Names rankingNames() { return {QStringLiteral("2"), QStringLiteral("MG3"), QStringLiteral("RB_sum2")}; }
    static Names teamNames() { return {QString(), QStringLiteral("MG1"), QStringLiteral("RB_Sum")}; }
    static Names compareNames() { return {QStringLiteral("3"), QStringLiteral("MG2"), QStringLiteral("RB_sum3")}; }

    FantasyRatingPanel(const Names& names, QWidget* parent = nullptr);

    // What the controls say now.
    FantasyPanelState state() const;
    // Sets the week date; the change selects the week period.
    void setWeekDay(const QDate& day);

private:
    QWidget* group(const QString& title, const QRect& geometry);
    QRadioButton* radio(QWidget* parent, const QString& name, const QString& text, int x, int y, int width = 150);
    void buildPeriod(const Names& names);
    void buildPositionsAndGames(const Names& names);
    void buildBaseAndArena(const Names& names);
    void buildCategories(const Names& names);

    std::array<QRadioButton*, 6> period_{};  // full season, month, two weeks, week, last days, week of day
    QLineEdit* lastDays_ = nullptr;
    QDateEdit* weekDay_ = nullptr;
    std::array<QCheckBox*, 5> positions_{};
    QLineEdit* minGames_ = nullptr;
    std::array<QRadioButton*, 3> base_{};   // per minute, per game, summary
    std::array<QRadioButton*, 3> arena_{};  // all, home, away
    std::array<QCheckBox*, FantasyCategoryCount> categories_{};
};

} // namespace zorvex
