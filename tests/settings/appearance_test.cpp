// The appearance rules without widgets: slider offsets, the colour shift, palette files, the
// theme list and the texts that store the theme and the server addresses.
#include "data/Connection.h"
#include "settings/ColourShift.h"
#include "settings/PaletteFile.h"
#include "league/SettingsQueries.h"
#include "settings/ThemeCatalog.h"
#include "support/HandFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorvex {
namespace {

// In QPalette's nine-colour constructor order, window text and text are black and the window is
// (192,192,192), so any role a parsed file leaves out, or a shift keeps, can be checked against
// these known values.
QPalette plainBase()
{
    return QPalette(Qt::black, QColor(200, 200, 200), Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white,
                    Qt::white, QColor(192, 192, 192));
}

TEST(ColourShiftTest, SliderPositionsGiveOffsetsFromMinusToPlusHundred)
{
    // The cases fit offset = 2 × position − 100: 25 gives −50, 50 gives 0 and 51 gives 2, so one
    // slider step is two offset points.
    const std::pair<int, int> cases[] = {{0, -100}, {25, -50}, {50, 0}, {51, 2}, {100, 100}};
    // Streaming the position names the failing case in the message.
    for (const auto& [position, offset] : cases) EXPECT_EQ(ColourShift::sliderValue(position), offset) << position;
}

TEST(ColourShiftTest, ShownValuesCarryTheirSign)
{
    // The shown text is the same offset with a '+' before positive values only: 55 gives 2×55−100
    // = 10, shown "+10", while 50 gives a bare "0".
    const std::pair<int, const char*> cases[] = {{0, "-100"}, {30, "-40"}, {50, "0"}, {55, "+10"}, {100, "+100"}};
    for (const auto& [position, shown] : cases) EXPECT_EQ(ColourShift::shownValue(position), shown) << position;
}

TEST(ColourShiftTest, SaturationAndHueChangeColourButNeverLightness)
{
    const QColor blue(0x3D, 0x7B, 0xC8);
    // Zero offsets must return exactly the same colour, not just a close one.
    EXPECT_EQ(ColourShift::shift(blue, 0, 0), blue);
    // Saturation −100 must leave no colour at all: all three channels equal.
    const QColor grey = ColourShift::shift(blue, -100, 0);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    const QColor vivid = ColourShift::shift(blue, 100, 0);
    EXPECT_GT(vivid.toHsl().hslSaturation(), blue.toHsl().hslSaturation());
    // One hue step is 1.8 degrees: +100 turns the hue by 180 and −50 by −90, written as +270
    // modulo 360 so the expected hue stays within 0..359.
    EXPECT_EQ(ColourShift::shift(blue, 0, 100).toHsl().hslHue(), (blue.toHsl().hslHue() + 180) % 360);
    EXPECT_EQ(ColourShift::shift(blue, 0, -50).toHsl().hslHue(), (blue.toHsl().hslHue() + 270) % 360);
    // Lightness may differ by one only, which leaves room for rounding in the HSL conversions.
    for (const QColor& c : {grey, vivid, ColourShift::shift(blue, 40, -70)})
        EXPECT_NEAR(c.toHsl().lightness(), blue.toHsl().lightness(), 1);
    // Greys stay grey (black text stays black) whatever the sliders say.
    EXPECT_EQ(ColourShift::shift(QColor(Qt::black), 100, 100), QColor(Qt::black));
    // A light grey must come back exactly, even at full saturation and a large hue offset.
    EXPECT_EQ(ColourShift::shift(QColor(0xEF, 0xEF, 0xEF), 100, 60), QColor(0xEF, 0xEF, 0xEF));
}

TEST(ColourShiftTest, EveryGroupOfThePaletteShifts)
{
    QPalette p = plainBase();
    // These colours are set in groups other than the one widgets usually show, so a shift that
    // touched only the current group would leave them coloured.
    p.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 40, 40));
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 40, 200));
    const QPalette grey = ColourShift::shift(p, -100, 0);
    EXPECT_EQ(grey.color(QPalette::Disabled, QPalette::Window).toHsl().hslSaturation(), 0);
    EXPECT_EQ(grey.color(QPalette::Active, QPalette::Highlight).toHsl().hslSaturation(), 0);
    // Black window text from the base must stay black after the shift.
    EXPECT_EQ(grey.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
}

TEST(PaletteFileTest, ReadsRolesForEveryGroupOrOne)
{
    QString error;
    // The text mixes a ';' comment line, an [About] section whose Window key must be ignored,
    // spaces around '=', a "Disabled." group prefix and a colour given by name.
    const auto palette = PaletteFile::parse("; a theme\n[About]\nWindow=#123456\n[Palette]\nWindow = #D6E2F0\n"
                                            "WindowText=#000000\nDisabled.Text=#808080\nHighlight=steelblue\n",
                                            plainBase(), &error);
    // Stops here with the parser's message rather than dereferencing an empty optional below.
    ASSERT_TRUE(palette.has_value()) << error.toStdString();
    EXPECT_EQ(palette->color(QPalette::Active, QPalette::Window), QColor(0xD6, 0xE2, 0xF0));
    // A role without a group prefix sets both the Active and the Inactive colour.
    EXPECT_EQ(palette->color(QPalette::Inactive, QPalette::Window), QColor(0xD6, 0xE2, 0xF0));
    EXPECT_EQ(palette->color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
    // The file sets no Text role, so Active Text keeps the black of plainBase().
    EXPECT_EQ(palette->color(QPalette::Active, QPalette::Text), QColor(Qt::black));  // kept from the base
    // "steelblue" is an SVG colour name that QColor knows, (70,130,180); the one-argument color()
    // reads the current group.
    EXPECT_EQ(palette->color(QPalette::Highlight), QColor(70, 130, 180));
}

// Each text must be refused as a whole and its error must contain the given phrase; in the first
// case one bad key spoils a file whose first line was good.
TEST(PaletteFileTest, RefusesWhatItCannotRead)
{
    // An unknown group prefix such as "Some." is reported as an unknown colour role, and a file
    // with no [Palette] entries, or an empty one, as having no colour.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"[Palette]\nWindow=#D6E2F0\nWindowColour=#000000\n", "unknown colour role \"WindowColour\""},
        {"[Palette]\nActive.Windw=#000000\n", "unknown colour role"},
        {"[Palette]\nSome.Window=#000000\n", "unknown colour role"},
        {"[Palette]\nWindow=#GGHHII\n", "is not a colour"},
        {"[Palette]\nWindow\n", "no '='"},
        {"[Other]\nWindow=#FFFFFF\n", "no colour"},
        {"", "no colour"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(PaletteFile::parse(c.text, plainBase(), &error).has_value()) << c.text;
        EXPECT_TRUE(error.contains(c.why)) << error.toStdString();
    }
    QString error;
    // A path that cannot be opened is refused too, with some error text.
    EXPECT_FALSE(PaletteFile::read("/nonexistent/Options.dat", plainBase(), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST(ThemeCatalogTest, BuiltInThemesThenFoldersWithAPaletteFile)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    // Zebra and Amber get valid files, Broken a value that is not a colour, and NoFile no palette
    // file at all.
    for (const char* name : {"Zebra", "Amber", "NoFile", "Broken"}) dir.mkpath(name);
    auto write = [&](const QString& path, const QByteArray& text) {
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("Zebra/Options.dat", "[Palette]\nWindow=#FFFFFF\n");
    write("Amber/Options.dat", "[Palette]\nWindow=#FFBF00\nWindowText=#000000\n");
    write("Broken/Options.dat", "[Palette]\nWindow=bright\n");
    // A palette file at the top of the root belongs to no theme folder and must not add a name.
    write("Options.dat", "[Palette]\nWindow=#000000\n");

    const ThemeCatalog catalog(root.path());
    // Built-in themes come first in a fixed order, then folders sorted by name; Broken is listed
    // because its file is there, even though it cannot be read, while NoFile is not.
    const QStringList expected = {"BlueGauze (internal)", "Graphite (internal)", "Silver (internal)", "Amber",
                                  "Broken", "Zebra"};
    EXPECT_EQ(catalog.names(), expected);
    EXPECT_EQ(catalog.palette("Amber").color(QPalette::Window), QColor(0xFF, 0xBF, 0x00));

    const QPalette fallback = catalog.palette(ThemeCatalog::kDefault);
    QString error;
    // A theme that cannot be read yields the default palette and the parser's reason in the error.
    EXPECT_EQ(catalog.palette("Broken", &error).color(QPalette::Window), fallback.color(QPalette::Window));
    EXPECT_TRUE(error.contains("is not a colour")) << error.toStdString();
    error.clear();
    EXPECT_EQ(catalog.palette("NoFile", &error).color(QPalette::Window), fallback.color(QPalette::Window));
    EXPECT_FALSE(error.isEmpty());
    // A name that reaches a valid folder through ".." still falls back to the default, so the name
    // must be a plain folder name.
    EXPECT_EQ(catalog.palette("../" + QDir(root.path()).dirName() + "/Amber").color(QPalette::Window),
              fallback.color(QPalette::Window));

    // A root that does not exist leaves just the built-in names.
    EXPECT_EQ(ThemeCatalog(root.path() + "/missing").names(), ThemeCatalog::builtInNames());
}

TEST(ThemeCatalogTest, BuiltInThemesKeepTextReadable)
{
    const ThemeCatalog catalog({});
    for (const QString& name : ThemeCatalog::builtInNames()) {
        const QPalette p = catalog.palette(name);
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Window, QPalette::WindowText},
            {QPalette::Base, QPalette::Text},
            {QPalette::Button, QPalette::ButtonText},
            {QPalette::Highlight, QPalette::HighlightedText}};
        // Each background must differ from its text role by at least 110 in lightness (0..255), in
        // every built-in theme.
        for (const auto& [back, fore] : pairs)
            EXPECT_GE(std::abs(p.color(back).lightness() - p.color(fore).lightness()), 110)
                << name.toStdString() << " role " << int(back);
    }
    // Graphite is dark and the default theme's window leans to blue.
    EXPECT_LT(catalog.palette("Graphite (internal)").color(QPalette::Window).lightness(), 100);
    const QColor blue = catalog.palette(ThemeCatalog::kDefault).color(QPalette::Window);
    EXPECT_GT(blue.blue(), blue.red());
}

TEST(ThemeCatalogTest, SavedNameSelectsItsLastEntryOrTheFirst)
{
    const QStringList names = {"A", "B", "A", "C"};
    // "A" stands at 0 and 2 and the later index wins; a name not in the list, or an empty one,
    // gives 0.
    EXPECT_EQ(ThemeCatalog::savedIndex(names, "A"), 2);
    EXPECT_EQ(ThemeCatalog::savedIndex(names, "C"), 3);
    EXPECT_EQ(ThemeCatalog::savedIndex(names, "Fusion"), 0);
    EXPECT_EQ(ThemeCatalog::savedIndex(names, ""), 0);
}

TEST(SettingsQueriesTest, ThemeAndAddressesGoIntoTheirRowsWithApostrophesIntact)
{
    testviews::HandFixture fixture;
    Connection write(fixture.file(), Connection::Mode::ReadWrite);
    // The three statements are checked by running them; the first sets A1 with each apostrophe
    // doubled, as SQL quoting needs.
    const auto statements = SettingsQueries::saveTheme("O'Neil's theme", 7, 93);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[0].join('\n'), "UPDATE settings\nSet A1 ='O''Neil''s theme'\nWhere Name ='thm'");
    // Each statement must change exactly one row.
    for (const QStringList& s : statements) EXPECT_EQ(write.execute(s), 1);
    const ResultSet theme = write.query(SettingsQueries::themeRow());
    ASSERT_EQ(theme.rowCount(), 1);
    EXPECT_EQ(theme.value(0, 0).toString(), "O'Neil's theme");
    // The numbers are compared trimmed, so padding in their stored columns does not matter.
    EXPECT_EQ(theme.value(0, 1).toString().trimmed(), "7");
    EXPECT_EQ(theme.value(0, 2).toString().trimmed(), "93");

    // Three addresses for four columns still make one statement changing one row; the apostrophes
    // in the second must survive.
    EXPECT_EQ(write.execute(SettingsQueries::saveAddresses({"http://a", "http://b/'x'", "http://c"})), 1);
    const ResultSet srv = write.query(SettingsQueries::addressRow());
    ASSERT_EQ(srv.rowCount(), 1);
    EXPECT_EQ(srv.value(0, 1).toString(), "http://b/'x'");
    EXPECT_EQ(srv.value(0, 3).toString(), "");  // the missing fourth is emptied
    // Nothing else changed.
    EXPECT_EQ(write.query(QStringList{"Select A1 from settings Where Name ='fteam'"}).value(0, 0).toString(),
              "O'Brien City");
}

} // namespace
} // namespace zorvex

#include "app/ContrastGuard.h"

namespace zorvex {
namespace {

TEST(ContrastGuardTest, TextTooCloseToItsBackgroundTurnsBlackOrWhite)
{
    const struct {
        QColor background, text, expected;
    } cases[] = {
        {Qt::white, QColor(0xEE, 0xEE, 0xEE), Qt::black},              // light theme text on a white panel
        {QColor(0x3A, 0x3F, 0x46), QColor(0x20, 0x20, 0x20), Qt::white}, // dark text on dark chrome
        {Qt::white, Qt::black, Qt::black},                               // readable: kept
        {QColor(0x3A, 0x3F, 0x46), QColor(0xEE, 0xEE, 0xEE), QColor(0xEE, 0xEE, 0xEE)},
        {QColor(0xEF, 0xEF, 0xEF), QColor(0x10, 0x20, 0x40), QColor(0x10, 0x20, 0x40)},
    };
    // readable() keeps text whose lightness is far enough from its background and otherwise
    // returns black or white, whichever stands off the background: near-white text on white
    // becomes black, near-black on dark grey becomes white.
    for (const auto& c : cases)
        EXPECT_EQ(ContrastGuard::readable(c.background, c.text), c.expected) << c.background.name().toStdString();
}

} // namespace
} // namespace zorvex
