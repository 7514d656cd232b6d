#pragma once

#include <QString>

namespace zorvex {

// Three-letter team codes for the logo badges: the league's usual code for the names the
// program knows, else the first three letters of the name in upper case.
class TeamCodes {
public:
    static QString code(const QString& teamName);
};

} // namespace zorvex
