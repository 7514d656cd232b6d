// Season names as the user reads them: the stored Russian word "Сезон" in the interface's
// language, every other name as stored.
#include "language/SeasonNames.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {

struct Case {
    const char* stored;
    const char* russian;
    const char* english;
};

const Case kCases[] = {
    {"Сезон 2026-2027", "Сезон 2026-2027", "Season 2026-2027"},
    {"Сезон 2026", "Сезон 2026", "Season 2026"},
    {"Сезон 1999-2000", "Сезон 1999-2000", "Season 1999-2000"},
    // Other names are the league's own: as stored.
    {"Playoffs 2027", "Playoffs 2027", "Playoffs 2027"},
    {"Сезон", "Сезон", "Сезон"},
    {"Сезон ", "Сезон ", "Сезон "},
    {"Мой Сезон 2026", "Мой Сезон 2026", "Мой Сезон 2026"},
    {"", "", ""},
};

} // namespace

TEST(SeasonNames, RussianShowsTheStoredName)
{
    for (const Case& c : kCases)
        EXPECT_EQ(SeasonNames::shown(QString::fromUtf8(c.stored)), QString::fromUtf8(c.russian)) << c.stored;
}

TEST(SeasonNames, EnglishSaysSeason)
{
    int argc = 1;
    char name[] = "season_names_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    QTranslator english;
    ASSERT_TRUE(english.load(":/translations/zorvex_en.qm"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    for (const Case& c : kCases)
        EXPECT_EQ(SeasonNames::shown(QString::fromUtf8(c.stored)), QString::fromUtf8(c.english)) << c.stored;
    QCoreApplication::removeTranslator(&english);
}
