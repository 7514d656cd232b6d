#include "grid/LogoDelegate.h"

#include "data/ResultSet.h"
#include "grid/LogoCell.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"

#include <QPainter>

namespace zorvex {

LogoDelegate::LogoDelegate(const LogoLists* logos, std::function<QString()> leagueName, QObject* parent)
    : FittingDelegate(parent), logos_(logos), leagueName_(std::move(leagueName))
{
}

void LogoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    FittingDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const ResultSetModel*>(index.model());
    if (!model || !model->resultSet() || !logos_) return;
    const auto key = LogoCell::teamKey(*model->resultSet(), index.row(), index.column());
    if (!key) return;
    const QPixmap logo = logos_->small(leagueName_ ? leagueName_() : QString()).image(*key);
    if (!logo.isNull()) painter->drawPixmap(LogoCell::logoPosition(option.rect), logo);
}

} // namespace zorvex
