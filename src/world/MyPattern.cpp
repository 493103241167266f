/*
 * Stores a pattern as nine fixed rows, numbered from 1 at the bottom of the screen grid, and reads
 * them back by row and column.
 */
#include "world/MyPattern.h"

#include <algorithm>

MyPattern::MyPattern(std::span<const int> r1, std::span<const int> r2, std::span<const int> r3, std::span<const int> r4,
                     std::span<const int> r5, std::span<const int> r6, std::span<const int> r7, std::span<const int> r8,
                     std::span<const int> r9)
    : row1(Copy(r1)),
      row2(Copy(r2)),
      row3(Copy(r3)),
      row4(Copy(r4)),
      row5(Copy(r5)),
      row6(Copy(r6)),
      row7(Copy(r7)),
      row8(Copy(r8)),
      row9(Copy(r9)) {}

// The row starts as zeros, so a short source is padded with 0 and a long one is cut at kSize.
MyPattern::Row MyPattern::Copy(std::span<const int> source) {
  Row row{};
  std::copy_n(source.begin(), std::min<size_t>(source.size(), kSize), row.begin());
  return row;
}

// The last line of the screen grid, g[8], becomes row1.
MyPattern MyPattern::FromScreenGrid(const PatternGrid& g) {
  return MyPattern(g[8], g[7], g[6], g[5], g[4], g[3], g[2], g[1], g[0]);
}

const MyPattern::Row& MyPattern::GetRow(int r) const {
  static constexpr Row MyPattern::*kRows[kSize] = {&MyPattern::row1, &MyPattern::row2, &MyPattern::row3,
                                                   &MyPattern::row4, &MyPattern::row5, &MyPattern::row6,
                                                   &MyPattern::row7, &MyPattern::row8, &MyPattern::row9};
  // Out-of-range rows are clamped: 0 gives row1 and 12 gives row9.
  return this->*kRows[std::clamp(r, 1, kSize) - 1];
}

int MyPattern::Cell(int r, int c) const {
  // Rows count from 1, columns from 0. Checking first makes outside cells 0; GetRow would clamp to
  // an edge row.
  if (r < 1 || r > kSize || c < 0 || c >= kSize) return 0;
  return GetRow(r)[static_cast<size_t>(c)];
}
