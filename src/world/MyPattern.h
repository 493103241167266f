#pragma once
// One spawn pattern: a fixed 9 x 9 grid of cell codes. row1 lies nearest the player, row9
// farthest; column 0 is the leftmost. A pattern owns copies of its rows and never changes.
#include <array>
#include <span>

#include "world/PatternSets.h"

class MyPattern {
 public:
  static constexpr int kSize = 9;
  using Row = std::array<int, kSize>;

  // Copies the first nine values of each source row (a shorter source is padded with 0).
  MyPattern(std::span<const int> r1, std::span<const int> r2, std::span<const int> r3, std::span<const int> r4,
            std::span<const int> r5, std::span<const int> r6, std::span<const int> r7, std::span<const int> r8,
            std::span<const int> r9);
  // Builds a pattern from a grid written as on screen (row9 first).
  static MyPattern FromScreenGrid(const PatternGrid& grid);

  const Row& Row1() const { return row1; }
  const Row& Row2() const { return row2; }
  const Row& Row3() const { return row3; }
  const Row& Row4() const { return row4; }
  const Row& Row5() const { return row5; }
  const Row& Row6() const { return row6; }
  const Row& Row7() const { return row7; }
  const Row& Row8() const { return row8; }
  const Row& Row9() const { return row9; }
  // Row r = 1 ... 9.
  const Row& GetRow(int r) const;
  // The code at row r (1 ... 9), column c (0 ... 8); 0 outside the grid.
  int Cell(int r, int c) const;

  bool operator==(const MyPattern& other) const = default;

 private:
  static Row Copy(std::span<const int> source);

  Row row1, row2, row3, row4, row5, row6, row7, row8, row9;
};
