#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>

struct sqlite3;

namespace zorvex {

// Bounds the database work of one connection while it lives (SQLite's progress handler):
// once the work has taken more virtual-machine steps or more time than allowed, or once the
// stop flag was raised (from any thread), the running statement ends as interrupted and so
// does every later one, until the budget is gone.
class WorkBudget {
public:
    struct Limits {
        std::int64_t milliseconds = 10000;
        std::int64_t steps = 20'000'000;
    };
    enum class End { None, Time, Steps, Stopped };

    WorkBudget(sqlite3* db, Limits limits, const std::atomic<bool>* stop = nullptr);
    ~WorkBudget();
    WorkBudget(const WorkBudget&) = delete;
    WorkBudget& operator=(const WorkBudget&) = delete;

    // Why the work was ended; None while it may go on.
    End end() const { return end_; }
    std::int64_t stepsTaken() const { return steps_; }
    const Limits& limits() const { return limits_; }
    // "more than 10 s", "more than 200000000 steps", "stopped": for the messages.
    QString endText() const;

    // The handler is called after every this many steps.
    static constexpr int kStepsPerCall = 1000;

private:
    static int onProgress(void* budget);

    sqlite3* db_;
    Limits limits_;
    std::chrono::steady_clock::time_point deadline_;
    const std::atomic<bool>* stop_;
    std::int64_t steps_ = 0;
    End end_ = End::None;
};

} // namespace zorvex
