/*
 * Paints a grid cell as FittingDelegate does. In the Team column of a ResultSetModel it then draws
 * the row's small team logo over the cell, looked up by the row's BTADR in the logo list of the
 * league that the callback names.
 */
#include "teams/StandingsLogoDelegate.h"

#include "data/ResultSet.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"

#include <QPainter>

namespace zorvex {

StandingsLogoDelegate::StandingsLogoDelegate(const LogoLists* logos, std::function<QString()> leagueName,
                                             QObject* parent)
    : FittingDelegate(parent), logos_(logos), leagueName_(std::move(leagueName))
{
}

void StandingsLogoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    FittingDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const ResultSetModel*>(index.model());
    // Without the model, its result set or the logo lists, the cell keeps its plain painting.
    if (!model || !model->resultSet() || !logos_) return;
    const ResultSet& rows = *model->resultSet();
    // The column match ignores case. Other columns and empty result sets get no logo.
    if (rows.isEmpty() || rows.fieldName(index.column()).compare(QLatin1String("Team"), Qt::CaseInsensitive) != 0)
        return;
    const Value& key = rows.value(index.row(), QStringLiteral("BTADR"));
    if (key.isNull()) return;
    // Without a callback the logos are looked up under an empty league name. A team with no image
    // gives a null pixmap and no logo.
    const QPixmap logo = logos_->small(leagueName_ ? leagueName_() : QString()).image(int(key.toInt()));
    if (logo.isNull()) return;
    painter->save();
    // The clip keeps the logo inside its cell, and save/restore leaves the painter as it was for
    // the next cell.
    painter->setClipRect(option.rect);
    painter->drawPixmap(logoPosition(option.rect), logo);
    painter->restore();
}

} // namespace zorvex
