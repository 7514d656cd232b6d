#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zorvex {

// Keeps the best time (CPU or wall clock) of each benchmark over its rounds: rounds are
// registered as "name#1", "name#2" ..., and the best of them is the least disturbed by other
// work on the machine. Prints as the console reporter does.
class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { Cpu, Real };
    explicit BestTimeReporter(Clock clock = Clock::Cpu) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.run_name.function_name;
            name = name.substr(0, name.rfind('#'));
            const double t = clock_ == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            if (!times.count(name) || t < times[name]) times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Best time per name (without the round), in the benchmark's time unit.
    std::map<std::string, double> times;

private:
    Clock clock_;
};

} // namespace zorvex
