/*
 * Builds the bettor's choosers in a filter column and turns their state into a LineFilters value.
 * The choosers are the team's role, an optional spread range, the form and the seasons. Each
 * chooser emits changed() once its value settles, so the owning page can rebuild its view.
 * filters() then reads all of them at once and adds the arena and situation that the caller passes
 * for each table.
 */
#include "lines/BettingFilterChoosers.h"

#include "lines/LineControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

namespace zorvex {

namespace {

// Makes one end of the spread range: -30 to 30 in half-point steps with one decimal, disabled
// until the spread check box is ticked.
QDoubleSpinBox* spreadBound(QWidget* parent, const QString& name, const QRect& geometry, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setRange(-30, 30);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setValue(value);
    box->setEnabled(false);
    return box;
}

} // namespace

BettingFilterChoosers::BettingFilterChoosers(QWidget* column, int y, int width) : QObject(column)
{
    // filters() casts the index straight to LineRole, so the items added below must stay in the
    // enum's order.
    role_ = LineControls::chooser(column, QStringLiteral("sComboBox30"), tr("4) Фора команды :"), 0, y, width);
    role_->addItems({tr("Все матчи"), tr("Фаворит"), tr("Андердог")});

    spreadOn_ = new QCheckBox(tr("5) Фора от / до :"), column);
    spreadOn_->setObjectName(QStringLiteral("sCheckBox30"));
    // The check box sits 44 pixels under the role chooser, whose caption and list take 18 + 22
    // pixels; the bounds sit 18 pixels under the box.
    spreadOn_->setGeometry(0, y + 44, width, 18);
    // Each bound is half the width less 2. With width 134, both are 65 wide and the right one
    // starts at 69, which leaves a 4-pixel gap.
    const int half = width / 2 - 2;
    from_ = spreadBound(column, QStringLiteral("sDecimalSpinEdit30"), QRect(0, y + 62, half, 22), -5);
    to_ = spreadBound(column, QStringLiteral("sDecimalSpinEdit31"), QRect(width - half, y + 62, half, 22), 5);
    from_->setToolTip(tr("Фора команды от (в очках)"));
    to_->setToolTip(tr("Фора команды до (в очках)"));

    form_ = LineControls::chooser(column, QStringLiteral("sComboBox31"), tr("6) Форма :"), 0, y + 88, width);
    form_->addItems({tr("Весь сезон"), tr("Последние 5 игр"), tr("Последние 10 игр")});
    seasons_ = LineControls::chooser(column, QStringLiteral("sComboBox32"), tr("7) Сезоны :"), 0, y + 132, width);
    seasons_->addItems({tr("Этот сезон"), tr("Последние 3 сезона"), tr("Все сезоны")});

    for (QComboBox* box : {role_, form_, seasons_})
        connect(box, &QComboBox::currentIndexChanged, this, &BettingFilterChoosers::changed);
    // Ticking or unticking reruns at once, since the range enters or leaves the filters.
    connect(spreadOn_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        emit changed();
    });
    // A bound asks for the view once it is typed or stepped to, not at every key.
    for (QDoubleSpinBox* bound : {from_, to_})
        connect(bound, &QDoubleSpinBox::editingFinished, this, &BettingFilterChoosers::changed);
}

LineFilters BettingFilterChoosers::filters(HomeAway homeAway, Situation situation) const
{
    LineFilters filters;
    filters.homeAway = homeAway;
    filters.situation = situation;
    // qBound turns an empty combo's -1 into the first value and clips any index past Underdog to
    // it.
    filters.role = LineRole(qBound(0, role_->currentIndex(), int(LineRole::Underdog)));
    // Only a ticked box sets spread; otherwise the field keeps the default that LineFilters gives
    // it.
    if (spreadOn_->isChecked()) filters.spread = SpreadRange{from_->value(), to_->value()};
    filters.form = LineForm(qBound(0, form_->currentIndex(), int(LineForm::Last10)));
    filters.seasons = SeasonSpan(qBound(0, seasons_->currentIndex(), int(SeasonSpan::All)));
    return filters;
}

} // namespace zorvex
