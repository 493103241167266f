// The opening of a stage 3 run: four sparse winding enemy lines.
// Each grid reads as it appears on screen: its first line is row9 (farthest ahead), its
// last row1 (nearest the player); columns 0 ... 8 run left to right.
#include "world/PatternSets.h"

namespace PatternSets {
namespace {
// clang-format off
constexpr PatternGrid kStage3Default[] = {
    // 1: 9 enemies, speed-ups at the near edge
    {{
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   3,   0,   0,   0},
        {  0,   0,   0,   0,   3,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   1,   0,   0,   0,   0,   0,   0},
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   0,   2,   0,   0,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0, 200, 200, 200, 200, 200, 200, 200,   0},
    }},
    // 2: 11 enemies
    {{
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   0,   3,   0,   0,   0},
        {  0,   0,   0,   0,   0,   3,   0,   0,   0},
        {  0,   0,   0,   0,   0,   0,   2,   0,   0},
        {  0,   0,   0,   0,   0,   0,   3,   1,   0},
        {  0,   0,   0,   0,   0,   0,   3,   0,   0},
        {  0,   0,   0,   0,   0,   2,   1,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
    }},
    // 3: 12 enemies
    {{
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   2,   0,   0,   0,   0,   0,   0,   0},
        {  0,   2,   3,   0,   0,   0,   0,   0,   0},
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   2,   2,   0,   0,   0,   0,   0,   0},
        {  0,   0,   1,   0,   0,   0,   0,   0,   0},
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   0,   1,   3,   0,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
    }},
    // 4: 12 enemies
    {{
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   0,   3,   0,   0,   0,   0,   0},
        {  0,   0,   2,   0,   0,   0,   0,   0,   0},
        {  0,   3,   0,   0,   0,   0,   0,   0,   0},
        {  0,   2,   1,   0,   0,   0,   0,   0,   0},
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   0,   2,   1,   0,   0,   0,   0,   0},
        {  0,   0,   0,   2,   3,   0,   0,   0,   0},
        {  0,   0,   0,   0,   0,   1,   0,   0,   0},
    }},
};
// clang-format on
}  // namespace

std::span<const PatternGrid> Stage3Default() {
  return kStage3Default;
}
}  // namespace PatternSets
