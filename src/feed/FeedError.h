#pragma once

#include <stdexcept>
#include <QString>

namespace zorvex {

// A feed file that cannot be used: a field missing or of the wrong type (named by its path in
// the file, "game.homeTeam.players[2].statistics.points"), or a file that is no JSON at all.
class FeedError : public std::runtime_error {
public:
    explicit FeedError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace zorvex
