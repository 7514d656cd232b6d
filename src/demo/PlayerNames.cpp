/*
 * Supplies the fixed word lists from which PlayerFactory builds player names. Each list is one
 * space-separated literal split into a function-local static QStringList. It is built on first use
 * and returned by reference afterwards, so callers may keep the reference.
 */
#include "demo/PlayerNames.h"

namespace zorvex {

namespace {

// SkipEmptyParts drops the empty parts that doubled or trailing spaces would produce, so every
// entry is a name. PlayerFactory indexes with below(size()), so no list may end up empty.
QStringList split(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

const QStringList& PlayerNames::givenNames(bool women)
{
    // Both statics are initialised on the first call, whichever list is asked for, because control
    // passes both declarations before the return.
    static const QStringList men = split(
        "Aaron Adrian Alec Andre Anthony Austin Bennett Bobby Brandon Bruno Caleb Cameron Carlos Cedric Colin "
        "Corey Dalton Damian Dante Darius Davion Deandre Dejan Derrick Desmond Devin Dillon Dorian Elijah Emeka "
        "Evan Franz Gabriel Gideon Goran Hakeem Harrison Isaiah Ivan Jabari Jalen Jamal Jaylen Jericho Jonah "
        "Jordan Josh Julius Kalen Kendall Keon Kevin Khalil Kobe Lamar Landry Lonnie Luka Malik Marcus Mateo "
        "Miles Moses Nate Nikola Noah Oliver Omari Oscar Paolo Pascal Quentin Quincy Rashad Reggie Rudy Ryan "
        "Scotty Shane Stefan Terrence Theo Tobias Trey Tyler Tyrese Ulysses Victor Vince Walker Wendell Xavier "
        "Yusuf Zach Zion");
    static const QStringList wnba = split(
        "Aaliyah Aja Alana Alexis Alyssa Amara Ariel Ashley Bria Brianna Brittney Caitlin Chelsea "
        "Courtney Dana Dearica Destiny Diamond Ebony Elena Erica Fatima Gabrielle Haley Imani Jasmine Jewell "
        "Kahleah Kayla Kelsey Kiara Layla Lexie Marina Maya Monique Naomi Natasha Nneka Odessa Olivia Paige "
        "Quinn Rhyne Riley Sabrina Sasha Satou Shakira Skylar Sonia Tamika Tasha Teaira Tiffany Uche Valeria "
        "Vanessa Whitney Yolanda Zoe");
    // PlayerFactory passes rules_.women, so the WNBA rules pick the second list.
    return women ? wnba : men;
}

const QStringList& PlayerNames::surnames()
{
    // One surname list serves both leagues. Surnames times distinct initials bounds how many plain
    // box names PlayerFactory can make before it falls back to hyphenated surnames.
    static const QStringList names = split(
        "Abbott Adebayo Aldridge Alvarado Ambrose Anders Archer Armstrong Ashby Baker Banks Barlow Barrett "
        "Bates Bellamy Benson Blackwell Blair Bogdan Bowen Bradley Brennan Brock "
        "Burke Caldwell Camara Carver Castillo Chambers Chandler Coleman Collier Conley Cooper "
        "Crawford Crowder Cunningham Dalton Daniels Davidson Dawkins Delaney Diallo Dixon Donovan Drake "
        "Dunn Easley Ellison Emerson Ennis Eriksen Fairbanks Farrell Fisher Fleming Flores Foster "
        "Fowler Frazier Fuller Gallagher Garrett Gibson Gilmore Goodwin Graham Grant Graves "
        "Greer Griffin Hampton Harper Hartley Hawkins Henderson Hicks Holloway Horton Hudson Hunter "
        "Ibaka Irving Jackson Jefferson Jennings Johnston Jovanovic Keller Kennedy Kimura "
        "Knight Kovac Lambert Langford Lawson Lindqvist Lowry Lucero Maddox Malone Marsh Mathis "
        "McCoy Mercer Middleton Mills Monroe Morales Moreau Mullins Nash Navarro "
        "Nelson Newsome Nicholls Norris Nowak Nwosu O'Bryant Okafor Okoro Oliver Osborne Owens Palmer "
        "Parker Patterson Pearson Perkins Petrovic Pierce Powell Prescott Quinn Ramsey "
        "Reeves Reid Rhodes Richards Riley Rivers Russell Salazar Sampson "
        "Sanders Santos Shaw Silva Simmons Singleton Sloan Spencer Stanley Stokes Strickland "
        "Sullivan Sutton Tatum Taylor Terry Thornton Todd Townsend Tucker Turner Underwood Valentine Vance "
        "Vasquez Vaughn Vidal Wade Walton Warren Watkins Weaver Webb Whitfield Wiggins Wilder "
        "Winslow Wolfe Woodard Wright Yates Young Zeller Zubac");
    return names;
}

} // namespace zorvex
