#pragma once

#include <QString>
#include <optional>

namespace zorvex {

// Three-letter team codes for the logo badges: the league's usual code for the names the
// program knows, else the first three letters of the name in upper case.
class TeamCodes {
public:
    static QString code(const QString& teamName);
    // The usual code of a name exactly as the table lists it (case and blanks count); nothing
    // for another name.
    static std::optional<QString> listed(const QString& teamName);
};

} // namespace zorvex
