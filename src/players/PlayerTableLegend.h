/*
 * Supplies the translatable title and lines of the legend under the league player table: each
 * abbreviation with its meaning, and the efficiency formula. PlayersTab joins the lines with
 * newlines into one label.
 */
#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace zorvex {

// The legend under the league player table.
class PlayerTableLegend {
    // Gives the class a static tr() with PlayerTableLegend as its translation context, without
    // deriving from QObject.
    Q_DECLARE_TR_FUNCTIONS(PlayerTableLegend)

public:
    static QString title() { return tr("Расшифровка обозначений :"); }
    // Each entry is a single legend line; the caller supplies the breaks between them, so adjacent
    // string literals only continue a line.
    static QStringList lines()
    {
        return {
            tr("MIN - минут в среднем за матч"),
            tr("FGM - количество попаданий с игры | FGA - количество попыток с игры | FG% - процент "
                           "попадания с игры"),
            tr("3PM - заброшенных 3-х за матч | FGA - 3-х очковых попыток за матч | 3P% - процент "
                           "попадания 3-х очковых"),
            tr("FTM - заброшенных штрафных за матч | FTA - попыток со л. штрафного за матч | FT% - процент "
                           "попадания со штрафных"),
            tr("REB - подборов в среднем за матч | AST -передач в среднем за матч | TO - потерь в среднем за "
                           "матч"),
            tr("STL - перехватов в среднем за матч | BLK - блоков в среднем за матч | PTS - очков в среднем "
                           "за матч"),
            tr("EFF - полезность в среднем за матч"),
            tr("*Формула полезности (EFF) : (Pts + Reb + (Ast-TO) +Stl +Blk) - (Field Goals At. - Field "
                           "Goals M.) - (Free Throws At. - Free Throws M.) ."),
        };
    }
};

} // namespace zorvex
