// The opening of a stage 1 run: four sparse winding enemy lines.
// Each grid reads as it appears on screen: its first line is row9 (farthest ahead), its
// last row1 (nearest the player); columns 0 ... 8 run left to right.
#include "world/PatternSets.h"

namespace PatternSets {
namespace {
// clang-format off
constexpr PatternGrid kStage1Default[] = {
    // 1: a row of speed-ups, then a column of enemies
    {{
        {  0,   0,   0,   0,   3,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   3,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0, 200, 200, 200, 200, 200, 200, 200,   0},
    }},
    // 2: 10 enemies
    {{
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   0,   1,   0,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   0,   2,   0,   0,   0},
        {  0,   0,   0,   0,   0,   2,   3,   0,   0},
        {  0,   0,   0,   0,   0,   0,   2,   0,   0},
        {  0,   0,   0,   0,   0,   0,   1,   0,   0},
        {  0,   0,   0,   0,   0,   0,   3,   0,   0},
        {  0,   0,   0,   0,   0,   1,   0,   0,   0},
    }},
    // 3: 9 enemies, speed-ups at the far edge
    {{
        {  0, 200, 200, 200, 200, 200, 200, 200,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   3,   0,   0,   0,   0,   0},
        {  0,   0,   0,   3,   0,   0,   0,   0,   0},
        {  0,   0,   0,   2,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   0,   2,   0,   0,   0},
    }},
    // 4: 12 enemies
    {{
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   3,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   1,   2,   0,   0,   0,   0,   0},
        {  0,   2,   1,   0,   0,   0,   0,   0,   0},
        {  0,   0,   1,   0,   0,   0,   0,   0,   0},
        {  0,   0,   0,   3,   0,   0,   0,   0,   0},
        {  0,   0,   0,   3,   2,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
    }},
};
// clang-format on
}  // namespace

std::span<const PatternGrid> Stage1Default() {
  return kStage1Default;
}
}  // namespace PatternSets
