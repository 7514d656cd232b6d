/*
 * Tests the team logos: short codes made from team names, per-league colour badges kept in named
 * image lists of two sizes, the team key read from result-set rows, and a delegate that paints the
 * current league's badge at a cell's left with the name beside it. Each test builds its own
 * LogoLists and fills it through setTeams before asking for colours, codes or lists. The delegate
 * gets the league from a callback on every paint, so changing the captured string between paints
 * switches leagues. The pixel checks require a badge's face and teamColor to be exactly the same
 * RGB value.
 */
#include "data/ResultSet.h"
#include "grid/LogoCell.h"
#include "grid/LogoDelegate.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"
#include "grid/TeamBadge.h"
#include "grid/TeamCodes.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

using namespace zorvex;

namespace {

// Keys run 1 to 31 in the order of the names, so key 3 is Charlotte and key 4 is Chicago; the
// colour test walks exactly these 31 keys.
std::vector<TeamLogo> nbaTeams()
{
    const char* names[] = {"Atlanta", "Boston", "Charlotte", "Chicago", "Cleveland", "Dallas", "Denver",
                           "Detroit", "Golden State", "Houston", "Indiana", "LA Clippers", "LA Lakers",
                           "Memphis", "Miami", "Milwaukee", "Minnesota", "New Jersey", "New Orleans",
                           "New York", "Orlando", "Philadelphia", "Phoenix", "Portland", "Sacramento",
                           "San Antonio", "Seattle", "Toronto", "Utah", "Washington", "World Select"};
    std::vector<TeamLogo> teams;
    int key = 1;
    for (const char* name : names) teams.push_back({key++, QString::fromLatin1(name)});
    return teams;
}

// Key 3 here is Connecticut, against Charlotte under the same key in the NBA list, which shows
// that codes are looked up per league.
std::vector<TeamLogo> wnbaTeams()
{
    return {{1, "Atlanta"}, {2, "Chicago"}, {3, "Connecticut"}, {4, "Dallas"}, {5, "Las Vegas"},
            {6, "Los Angeles"}, {7, "New York"}, {8, "USA Select"}};
}

// A sample of the badge's face: above the code, in the middle.
QColor faceOf(const QPixmap& badge)
{
    // For a 24-pixel badge this samples (12, 1), for an 80-pixel one (40, 1); the tests require
    // that pixel to equal teamColor exactly.
    return badge.toImage().pixelColor(badge.width() / 2, 1);
}

} // namespace

// The private slots run in declaration order, each as its own test; the moc include at the end
// supplies the Q_OBJECT code for a class declared in a .cpp.
class TestLogoLists : public QObject {
    Q_OBJECT

private slots:
    // Phoenix → PHX and New Orleans → NOK do not follow their first letters, so they must come
    // from a table; the rest expect the first three letters upper-cased, with "  Utah " trimmed
    // before it gives UTA and the empty name giving an empty code.
    void codesFromTheTableOrTheName()
    {
        const struct { const char* name; const char* code; } cases[] = {
            {"LA Lakers", "LAL"}, {"Phoenix", "PHX"}, {"Golden State", "GSW"}, {"New Orleans", "NOK"},
            {"Connecticut", "CON"}, {"Las Vegas", "LAS"}, {"World Select", "WOR"}, {"USA Select", "USA"},
            {"  Utah ", "UTA"}, {"", ""},
        };
        for (const auto& c : cases) QCOMPARE(TeamCodes::code(QString::fromLatin1(c.name)), QString::fromLatin1(c.code));
    }

    void everyTeamHasItsOwnColour()
    {
        LogoLists logos;
        logos.setTeams("NBA", nbaTeams());
        QSet<QRgb> colors;
        for (const TeamLogo& t : nbaTeams()) {
            const QColor c = logos.teamColor("NBA", t.key);
            QVERIFY(c.isValid());
            colors.insert(c.rgb());
            // The badge shows that colour.
            QCOMPARE(faceOf(logos.small("NBA").image(t.key)).rgb(), c.rgb());
            QCOMPARE(faceOf(logos.large("NBA").image(t.key)).rgb(), c.rgb());
        }
        // The set drops equal RGB values, so its size reaches 31 only when no two keys share a
        // colour.
        QCOMPARE(colors.size(), int(nbaTeams().size()));
        // Neighbouring keys are far apart, not two shades of one colour.
        for (int key = 1; key < 31; ++key) {
            const QColor a = logos.teamColor("NBA", key), b = logos.teamColor("NBA", key + 1);
            // Manhattan distance over the three channels: (200,40,40) against (180,50,40) gives 20
            // + 10 + 0 = 30, which would fail the bound of 40.
            const int distance = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            QVERIFY2(distance > 40, qPrintable(QString::number(key)));
        }
    }

    // The 24 lists hold 24×24 images and the 80 lists hold 80×64, one per team of their league.
    void listsHaveTheirSizesAndNames()
    {
        LogoLists logos;
        logos.setTeams("NBA", nbaTeams());
        logos.setTeams("WNBA", wnbaTeams());
        const struct { const char* name; QSize size; int count; } cases[] = {
            {"ILNBA24", {24, 24}, 31}, {"ILWNBA24", {24, 24}, 8}, {"ILNBA80", {80, 64}, 31}, {"ILWNBA80", {80, 64}, 8},
        };
        for (const auto& c : cases) {
            const ImageList& list = logos.list(QString::fromLatin1(c.name));
            QCOMPARE(list.name(), QString::fromLatin1(c.name));
            QCOMPARE(list.size(), c.size);
            QCOMPARE(list.count(), c.count);
            // Every stored image must have its list's size, so no badge is kept at another size.
            for (int key : list.indexes()) QCOMPARE(list.image(key).size(), c.size);
        }
        // A key with no team gives a null image rather than an error.
        QVERIFY(logos.small("NBA").image(99).isNull());
        // An unknown list name yields an empty list.
        QCOMPARE(logos.list("ILNBA48").count(), 0);
    }

    void theLeagueChoosesTheList()
    {
        LogoLists logos;
        logos.setTeams("NBA", nbaTeams());
        logos.setTeams("WNBA", wnbaTeams());
        QCOMPARE(logos.small("WNBA").name(), QStringLiteral("ILWNBA24"));
        QCOMPARE(logos.large("WNBA").name(), QStringLiteral("ILWNBA80"));
        QCOMPARE(logos.small("NBA").name(), QStringLiteral("ILNBA24"));
        QCOMPARE(logos.large("NBA").name(), QStringLiteral("ILNBA80"));
        QCOMPARE(logos.teamCode("WNBA", 3), QStringLiteral("CON"));
        QCOMPARE(logos.teamCode("NBA", 3), QStringLiteral("CHA"));
        // Drawing one league again leaves the other alone.
        logos.setTeams("NBA", {{5, "Utah"}});
        QCOMPARE(logos.small("NBA").count(), 1);
        QCOMPARE(logos.small("WNBA").count(), 8);
    }

    void teamsFromAResultSet()
    {
        // The middle row has an empty BTADR value and must be dropped, so three rows give two
        // teams, and row order is kept: the second team is key 9.
        ResultSet rows({"BTADR", "TNAME"}, {{Value(4), Value("Dallas")}, {Value(), Value("None")}, {Value(9), Value("Utah")}});
        const std::vector<TeamLogo> teams = LogoLists::teamsOf(rows);
        QCOMPARE(int(teams.size()), 2);
        QCOMPARE(teams[1].key, 9);
        QCOMPARE(teams[1].name, QStringLiteral("Utah"));
    }

    void onlyTheTeamColumnCarriesALogo()
    {
        ResultSet rows({"c1", "c2", "BTADR"}, {{Value("A [G] "), Value("       Dallas"), Value(4)},
                                               {Value("B [C] "), Value("       Nobody"), Value()}});
        // Only column 1 of a row with a BTADR value yields a key; column 0, a row whose BTADR is
        // empty and a row index past an empty set all give nullopt.
        QCOMPARE(LogoCell::teamKey(rows, 0, 1), std::optional<int>(4));
        QCOMPARE(LogoCell::teamKey(rows, 0, 0), std::nullopt);
        QCOMPARE(LogoCell::teamKey(rows, 1, 1), std::nullopt);
        ResultSet empty({"c1", "c2", "BTADR"}, {});
        QCOMPARE(LogoCell::teamKey(empty, 0, 1), std::nullopt);
        // The logo sits 2 pixels in from the cell's left edge at its top: (100, 48) becomes (102,
        // 48).
        QCOMPARE(LogoCell::logoPosition(QRect(100, 48, 127, 24)), QPoint(102, 48));
    }

    void theDelegateDrawsTheLeaguesLogoOverTheBlanks()
    {
        LogoLists logos;
        logos.setTeams("NBA", nbaTeams());
        logos.setTeams("WNBA", wnbaTeams());
        QString league = "NBA";
        // The lambda captures league by reference, so each paint reads its current value.
        LogoDelegate delegate(&logos, [&league] { return league; });
        ResultSetModel model;
        model.setResultSet(std::make_shared<ResultSet>(
            QStringList{"c1", "c2", "BTADR"},
            std::vector<std::vector<Value>>{{Value("A [G] "), Value("       Dallas"), Value(4)}}));

        const auto paintCell = [&](int column) {
            QImage image(140, 24, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 127, 24);
            option.state = QStyle::State_Enabled;
            delegate.paint(&painter, option, model.index(0, column));
            painter.end();
            // x = 14 is 12 pixels into a 24-pixel logo that starts at x = 2, its middle.
            return image.pixelColor(2 + 12, 1); // inside the logo, above any text
        };
        QCOMPARE(paintCell(1).rgb(), logos.teamColor("NBA", 4).rgb());
        league = "WNBA";
        QCOMPARE(paintCell(1).rgb(), logos.teamColor("WNBA", 4).rgb());
        // Without this, both comparisons above could pass on one colour shared by both leagues.
        QVERIFY(logos.teamColor("NBA", 4) != logos.teamColor("WNBA", 4));
        // Column 0 is not the team column, so nothing is painted at the sampled pixel and it stays
        // white.
        QCOMPARE(paintCell(0).rgb(), QColor(Qt::white).rgb());
    }

    void theLogoFitsTheRowAndTheNameStandsBesideIt()
    {
        // The logo's place: at the left, no taller than the row, in the middle of its height.
        struct Case {
            QRect cell;
            QSize logo;
            QRect expected;
        };
        // Traced: a 20-pixel row scales 24×24 to 20×20; a 30-pixel row centres it at (30 − 24) / 2
        // = 3; a 12-pixel row scales 24×16 by 12/16 to 18×12; an empty logo size gives an empty
        // rect.
        const Case cases[] = {
            {QRect(100, 48, 127, 24), QSize(24, 24), QRect(102, 48, 24, 24)},  // as tall as the row
            {QRect(100, 40, 124, 20), QSize(24, 24), QRect(102, 40, 20, 20)},  // scaled down to the row
            {QRect(0, 0, 124, 30), QSize(24, 24), QRect(2, 3, 24, 24)},        // a taller row: centred
            {QRect(0, 0, 124, 12), QSize(24, 16), QRect(2, 0, 18, 12)},        // keeps its shape
            {QRect(0, 0, 124, 20), QSize(), QRect()},
        };
        for (const Case& c : cases) QCOMPARE(LogoCell::logoRect(c.cell, c.logo), c.expected);
        // The text starts after the logo's right edge plus the gap: 102 + 20 + kGap.
        QCOMPARE(LogoCell::textLeft(QRect(102, 40, 20, 20)), 102 + 20 + LogoCell::kGap);
        // Leading blanks are dropped, trailing ones kept.
        QCOMPARE(LogoCell::shownText("       LA Lakers"), QString("LA Lakers"));
        QCOMPARE(LogoCell::shownText("Utah "), QString("Utah "));

        // Painted in a 20-pixel row: nothing of the logo below the row, the name's first letter
        // right of the logo and clear of it.
        LogoLists logos;
        logos.setTeams("NBA", nbaTeams());
        LogoDelegate delegate(&logos, [] { return QString("NBA"); });
        ResultSetModel model;
        model.setResultSet(std::make_shared<ResultSet>(
            QStringList{"c1", "c2", "BTADR"},
            std::vector<std::vector<Value>>{{Value("A [G] "), Value("       Dallas"), Value(4)}}));
        // The image is 30 pixels tall against a 20-pixel cell, so rows 20 to 29 reveal anything
        // drawn below the row.
        QImage image(124, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 124, 20);
        option.state = QStyle::State_Enabled;
        option.font.setPixelSize(13);
        delegate.paint(&painter, option, model.index(0, 1));
        painter.end();
        const QColor team = logos.teamColor("NBA", 4);
        QCOMPARE(image.pixelColor(2 + 10, 1).rgb(), team.rgb());   // inside the logo, above its letters
        // Row 22 must be white across its whole width, which fails if the logo were painted at its
        // full 24 pixels.
        for (int x = 0; x < 124; ++x) QCOMPARE(image.pixelColor(x, 22).rgb(), QColor(Qt::white).rgb());
        // The text's dark pixels all lie right of the logo.
        int firstDark = -1;
        for (int x = 0; x < 124 && firstDark < 0; ++x)
            for (int y = 0; y < 20; ++y) {
                const QColor c = image.pixelColor(x, y);
                // x > 22 skips the logo (x 2 to 21), whose own code letters are dark; pixels
                // lighter than 80 count as background.
                if (c != team && c.lightness() < 80 && x > 22) {
                    firstDark = x;
                    break;
                }
            }
        // textLeft of (2, 0, 20, 20) is 22 + kGap, so the first dark text pixel must lie at or
        // past the gap; if none is found, firstDark stays −1 and this fails.
        QVERIFY(firstDark >= LogoCell::textLeft(QRect(2, 0, 20, 20)));
    }
};

QTEST_MAIN(TestLogoLists)
#include "tst_logo_lists.moc"
