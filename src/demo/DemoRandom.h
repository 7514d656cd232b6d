#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace zorvex {

// The demo generator's own random source: xoshiro256** seeded through splitmix64, with
// draws built only from integer arithmetic and plain double operations, so that one seed
// gives the same league on every machine and library version.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed);

    // A generator for a named part of the work, independent of how much this one was used.
    DemoRandom fork(quint64 salt) const;

    quint64 next();
    // 0 .. bound-1 without modulo bias; bound must be positive.
    int below(int bound);
    // lo .. hi inclusive.
    int between(int lo, int hi);
    // [0, 1) with 53 random bits.
    double unit();
    double uniform(double lo, double hi);
    bool chance(double probability);
    // Close to a normal distribution (sum of twelve uniforms), clipped to about +-6 sigma.
    double normal(double mean, double sigma);
    // Successes out of n trials of probability p.
    int binomial(int n, double p);
    // Index drawn with the given non-negative weights; -1 when every weight is zero.
    int weighted(const std::vector<double>& weights);

    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (int i = int(items.size()) - 1; i > 0; --i) std::swap(items[size_t(i)], items[size_t(below(i + 1))]);
    }

    // A stable 64-bit value of a text, for salts such as a league name.
    static quint64 hashText(const char* text);

private:
    quint64 s_[4];
};

} // namespace zorvex
