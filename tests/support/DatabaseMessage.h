#pragma once

#include "data/DatabaseError.h"

#include <QString>

#include <functional>

namespace zorvex::testsupport {

// The database's message of the error a step throws; empty when it throws none.
inline QString databaseMessageOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DatabaseError& e) {
        return e.databaseMessage();
    }
    return {};
}

} // namespace zorvex::testsupport
