// The opening of a stage 2 run: three sparse winding enemy lines.
// Each grid reads as it appears on screen: its first line is row9 (farthest ahead), its
// last row1 (nearest the player); columns 0 ... 8 run left to right.
#include "world/PatternSets.h"

namespace PatternSets {
namespace {
// clang-format off
constexpr PatternGrid kStage2Default[] = {
    // 1: 10 enemies
    {{
        {  0,   0,   3,   0,   0,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
        {  0,   0,   0,   0,   2,   3,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   0,   0,   2,   0,   0,   0},
    }},
    // 2: 10 enemies
    {{
        {  0,   0,   0,   0,   0,   0,   0,   3,   0},
        {  0,   0,   0,   0,   0,   0,   0,   1,   0},
        {  0,   0,   0,   0,   0,   0,   0,   2,   0},
        {  0,   0,   0,   0,   0,   0,   0,   1,   0},
        {  0,   0,   0,   0,   0,   0,   2,   0,   0},
        {  0,   0,   0,   0,   0,   0,   0,   3,   0},
        {  0,   0,   0,   0,   0,   0,   1,   3,   0},
        {  0,   0,   0,   0,   0,   2,   0,   0,   0},
        {  0,   0,   0,   0,   2,   0,   0,   0,   0},
    }},
    // 3: 9 enemies, speed-ups at the far edge
    {{
        {  0, 200, 200, 200, 200, 200, 200, 200,   0},
        {  0,   0,   0,   0,   0,   2,   0,   0,   0},
        {  0,   0,   0,   0,   2,   2,   0,   0,   0},
        {  0,   0,   0,   3,   0,   0,   0,   0,   0},
        {  0,   0,   0,   0,   3,   0,   0,   0,   0},
        {  0,   0,   0,   0,   1,   0,   0,   0,   0},
        {  0,   0,   0,   2,   0,   0,   0,   0,   0},
        {  0,   0,   0,   1,   0,   0,   0,   0,   0},
        {  0,   0,   0,   1,   0,   0,   0,   0,   0},
    }},
};
// clang-format on
}  // namespace

std::span<const PatternGrid> Stage2Default() {
  return kStage2Default;
}
}  // namespace PatternSets
