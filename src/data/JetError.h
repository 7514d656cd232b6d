#pragma once

#include <stdexcept>
#include <string>

namespace zorvex {

// Why the translator refused a text; JetTranslator turns it into a DatabaseError that also
// carries the original text.
class JetError : public std::runtime_error {
public:
    explicit JetError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace zorvex
