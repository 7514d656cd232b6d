#pragma once

#include <QStringList>

namespace zorvex {

// The legend under the league player table.
class PlayerTableLegend {
public:
    static QString title() { return QStringLiteral("Расшифровка обозначений :"); }
    static QStringList lines()
    {
        return {
            QStringLiteral("MIN - минут в среднем за матч"),
            QStringLiteral("FGM - количество попаданий с игры | FGA - количество попыток с игры | FG% - процент "
                           "попадания с игры"),
            QStringLiteral("3PM - заброшенных 3-х за матч | FGA - 3-х очковых попыток за матч | 3P% - процент "
                           "попадания 3-х очковых"),
            QStringLiteral("FTM - заброшенных штрафных за матч | FTA - попыток со л. штрафного за матч | FT% - процент "
                           "попадания со штрафных"),
            QStringLiteral("REB - подборов в среднем за матч | AST -передач в среднем за матч | TO - потерь в среднем за "
                           "матч"),
            QStringLiteral("STL - перехватов в среднем за матч | BLK - блоков в среднем за матч | PTS - очков в среднем "
                           "за матч"),
            QStringLiteral("EFF - полезность в среднем за матч"),
            QStringLiteral("*Формула полезности (EFF) : (Pts + Reb + (Ast-TO) +Stl +Blk) - (Field Goals At. - Field "
                           "Goals M.) - (Free Throws At. - Free Throws M.) ."),
        };
    }
};

} // namespace zorvex
