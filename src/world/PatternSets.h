#pragma once
// The level data of the pattern catalogue: every grid of every set, as it reads on screen.
#include <array>
#include <span>

// One grid in screen order: entry 0 is row9 (farthest ahead), entry 8 is row1; nine columns.
using PatternGrid = std::array<std::array<int, 9>, 9>;

namespace PatternSets {
std::span<const PatternGrid> Stage1Default();
std::span<const PatternGrid> Stage2Default();
std::span<const PatternGrid> Stage3Default();
std::span<const PatternGrid> Stage1();
std::span<const PatternGrid> Stage2();
std::span<const PatternGrid> Stage3();
std::span<const PatternGrid> Fever();
std::span<const PatternGrid> Bonus();
}  // namespace PatternSets
