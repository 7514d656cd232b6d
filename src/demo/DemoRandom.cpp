/*
 * Deterministic random numbers for the demo generator. The constructor expands one seed into four
 * state words with splitmix64, next() steps the xoshiro256** state, and every other draw is built
 * on next() or unit(). The same seed and the same order of calls give the same values.
 */
#include "demo/DemoRandom.h"

namespace zorvex {

namespace {

quint64 splitmix64(quint64& state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

DemoRandom::DemoRandom(quint64 seed)
{
    quint64 state = seed;
    // The four words are successive splitmix64 outputs of one running state.
    for (quint64& word : s_) word = splitmix64(state);
}

DemoRandom DemoRandom::fork(quint64 salt) const
{
    // The child's seed mixes the current s_[0] and rotated s_[1] with the scaled salt, so it
    // depends on this generator's current state. This generator's state is left unchanged.
    quint64 state = s_[0] ^ rotl(s_[1], 17) ^ (salt * 0xD1B54A32D192ED03ULL);
    return DemoRandom(splitmix64(state));
}

quint64 DemoRandom::next()
{
    const quint64 result = rotl(s_[1] * 5, 7) * 9;
    const quint64 t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int DemoRandom::below(int bound)
{
    // A bound of one or less returns 0 without drawing.
    if (bound <= 1) return 0;
    const quint64 range = quint64(bound);
    // limit is the largest multiple of range that fits. Draws at or above it are redrawn so that
    // every residue is equally likely.
    const quint64 limit = ~quint64(0) - (~quint64(0) % range);
    quint64 value;
    do value = next();
    while (value >= limit);
    return int(value % range);
}

// between(3, 5) is 3 + below(3). If hi is not above lo, the result is lo without drawing.
int DemoRandom::between(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }

// The top 53 bits are scaled into [0, 1), so 1.0 is never reached.
double DemoRandom::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double DemoRandom::uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }

bool DemoRandom::chance(double probability) { return unit() < probability; }

double DemoRandom::normal(double mean, double sigma)
{
    double sum = 0.0;
    // Twelve uniforms sum to mean 6 and variance 1.
    for (int i = 0; i < 12; ++i) sum += unit();
    return mean + sigma * (sum - 6.0);
}

int DemoRandom::binomial(int n, double p)
{
    if (p <= 0.0) return 0;
    if (p >= 1.0) return n;
    int hits = 0;
    for (int i = 0; i < n; ++i)
        if (unit() < p) ++hits;
    return hits;
}

int DemoRandom::weighted(const std::vector<double>& weights)
{
    double total = 0.0;
    // Negative weights count as zero. For {1, 0, 3} the total is 4; a point of 2.5 passes index 0
    // (leaving 1.5), skips index 1 and lands on index 2.
    for (double w : weights) total += w > 0.0 ? w : 0.0;
    if (total <= 0.0) return -1;
    double point = unit() * total;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0) continue;
        last = int(i);
        if (point < weights[i]) return int(i);
        point -= weights[i];
    }
    return last;
}

quint64 DemoRandom::hashText(const char* text)
{
    quint64 hash = 0xCBF29CE484222325ULL; // FNV-1a
    for (const char* c = text; *c; ++c) {
        hash ^= quint64(static_cast<unsigned char>(*c));
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace zorvex
