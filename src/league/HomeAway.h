#pragma once

namespace zorvex {

// The arena filter of the statistics views: every game, home games only, away games only.
enum class HomeAway { All = 0, Home = 1, Away = 2 };

} // namespace zorvex
