// The settings rows as the views read and store them, on the hand-made league: the server
// addresses, the theme row, absent rows and fields, and a save read back with apostrophes.

#include "models/LeagueSettingsModel.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

using LeagueSettingsModelTest = HandFixtureTest;

// Each lookup takes a row name and a field name. The named accessors read fields of the srv row,
// and value() reaches any row.
TEST_F(LeagueSettingsModelTest, ServerAddressesOfTheSrvRow)
{
    LeagueSettingsModel model(read());
    struct Case {
        const char* what;
        QString value;
        QString expected;
    };
    // The last three cases show that an absent row, a real column that is not a settings field,
    // and field text with SQL in it all give an empty string rather than an error.
    const Case cases[] = {
        {"refresh server", model.refreshServer(), "http://127.0.0.1:8765/"},
        {"photo base", model.photoBase(), "http://127.0.0.1:8765/photos/"},
        {"team pages", model.teamPagesBase(), "http://127.0.0.1:8765/teams/"},
        {"feed (none)", model.feedBase(), ""},
        {"fantasy site", model.value("srv", "A3"), "http://127.0.0.1:8765/fantasy/"},
        {"a name with an apostrophe", model.value("fteam", "A1"), "O'Brien City"},
        {"selection column", model.value("portal", "Sel"), "2"},
        {"absent row", model.value("O'Hara", "A1"), ""},
        {"not a settings field", model.value("srv", "Name"), ""},
        {"not a field at all", model.value("srv", "A1 from settings --"), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
    // addresses() lists the srv fields in a fixed order that differs from the accessors above: the
    // fantasy address (A3) comes before the team pages. Save writes back in this same order.
    EXPECT_EQ(model.addresses(), QStringList({"http://127.0.0.1:8765/", "http://127.0.0.1:8765/photos/",
                                              "http://127.0.0.1:8765/fantasy/", "http://127.0.0.1:8765/teams/"}));
}

TEST_F(LeagueSettingsModelTest, ThemeRowWithItsSliders)
{
    // saved is true here because the fixture holds a theme row. The sliders come back as plain
    // integers.
    const LeagueSettingsModel::Theme theme = LeagueSettingsModel(read()).theme();
    EXPECT_TRUE(theme.saved);
    EXPECT_EQ(theme.skin, "Fusion");
    EXPECT_EQ(theme.brightness, 50);
    EXPECT_EQ(theme.gamma, 40);
}

// The save runs on a writable connection inside its own scope, so that connection is closed before
// the read-only one opens the same file.
TEST(LeagueSettingsModelSave, ThemeAndAddressesAreReadBackAndNothingElseChanges)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    {
        Connection write(league.file(), Connection::Mode::ReadWrite);
        // Apostrophes in both the skin and an address check that saved text is stored and read
        // back unchanged.
        LeagueSettingsModel::save(write, {.saved = true, .skin = "O'Neil's Dark", .brightness = 7, .gamma = 93},
                                  {"http://a/", "", "http://b/'x'"});
    }
    Connection read(league.file(), Connection::Mode::ReadOnly);
    LeagueSettingsModel model(read);
    const LeagueSettingsModel::Theme theme = model.theme();
    EXPECT_EQ(theme.skin, "O'Neil's Dark");
    EXPECT_EQ(theme.brightness, 7);
    EXPECT_EQ(theme.gamma, 93);
    // A missing address is stored empty.
    EXPECT_EQ(model.addresses(), QStringList({"http://a/", "", "http://b/'x'", ""}));
    // The fteam and injury rows still hold their fixture values, so save touches only the theme
    // and the server addresses.
    EXPECT_EQ(model.value("fteam", "A1"), "O'Brien City");
    EXPECT_EQ(model.value("injury", "A1"), "http://127.0.0.1:8765/injuries");
}

} // namespace
} // namespace zorvex::testviews
