#include "program/WindowPlacement.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {
constexpr QSize kDescribed{1032, 748};
const QMargins kFrame{4, 30, 4, 4};

// The framed window lies inside the free area.
bool onScreen(const QRect& inside, const QRect& available) { return available.contains(inside.marginsAdded(kFrame)); }
} // namespace

TEST(WindowPlacement, FirstStartFitsTheScreenUnderItsPanel)
{
    struct Case { const char* screen; QRect available; QRect inside; };
    const Case cases[] = {
        // A large screen: the described size at the top left of the free area.
        {"1920x1080 panel at top", QRect(0, 27, 1920, 1053), QRect(4, 57, 1032, 748)},
        // 1280x720 under a panel: as wide as described, as tall as the free area leaves.
        {"1280x720 panel at top", QRect(0, 32, 1280, 688), QRect(4, 62, 1032, 654)},
        {"1280x720 panel at left", QRect(64, 0, 1216, 720), QRect(68, 30, 1032, 686)},
        // Smaller than described both ways.
        {"1024x600", QRect(0, 0, 1024, 600), QRect(4, 30, 1016, 566)},
        // A second screen to the right of the first.
        {"second screen", QRect(1920, 0, 1280, 1024), QRect(1924, 30, 1032, 748)},
    };
    for (const Case& c : cases) {
        const QRect inside = WindowPlacement::firstPlace(kDescribed, c.available, kFrame);
        EXPECT_EQ(inside, c.inside) << c.screen;
        EXPECT_TRUE(onScreen(inside, c.available)) << c.screen;
    }
}

TEST(WindowPlacement, ARememberedPlaceIsBroughtBackOnScreen)
{
    const QRect available(0, 32, 1280, 688);
    struct Case { const char* what; QRect wanted; QRect inside; };
    const Case cases[] = {
        {"fits as it was", QRect(100, 100, 800, 500), QRect(100, 100, 800, 500)},
        {"three pixels off the left edge", QRect(-3, 100, 800, 500), QRect(4, 100, 800, 500)},
        {"under the bottom edge", QRect(100, 600, 800, 500), QRect(100, 216, 800, 500)},
        {"off the right edge", QRect(900, 100, 800, 500), QRect(476, 100, 800, 500)},
        {"larger than the screen", QRect(0, 0, 1600, 1000), QRect(4, 62, 1272, 654)},
    };
    for (const Case& c : cases) {
        const QRect inside = WindowPlacement::fit(c.wanted, available, kFrame);
        EXPECT_EQ(inside, c.inside) << c.what;
        EXPECT_TRUE(onScreen(inside, available)) << c.what;
    }
}

TEST(WindowPlacement, ThePlaceIsKeptForTheNextStart)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("zorvex.conf"), QSettings::IniFormat);
    EXPECT_FALSE(WindowPlacement::remembered(settings).isValid());
    WindowPlacement::remember(settings, QRect(40, 50, 1200, 640));
    settings.sync();
    const QSettings again(dir.filePath("zorvex.conf"), QSettings::IniFormat);
    EXPECT_EQ(WindowPlacement::remembered(again), QRect(40, 50, 1200, 640));
}
