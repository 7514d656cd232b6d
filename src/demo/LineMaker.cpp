#include "demo/LineMaker.h"

#include <cmath>

namespace zorvex {

int LineMaker::halfPointTenths(double points) { return int(std::floor(points * 2.0 + 0.5)) * 5; }

void LineMaker::make(const GameExpectation& expected, DemoRandom& random, GameRecord& game) const
{
    const bool none = random.chance(noLineChance_);
    // The market's view differs a little from the teams' true level.
    const int spread = -halfPointTenths(expected.margin() + random.normal(0.0, 1.2));
    const int total = halfPointTenths(expected.total() + random.normal(0.0, 2.0));
    game.hasLine = !none;
    game.lines[0] = {game.home, spread, total};
    game.lines[1] = {game.away, -spread, total};
}

} // namespace zorvex
