/*
 * Pins the text of a progress counter: a float rounded to a whole number, alone, joined to its
 * target by a slash, or written into a string that already exists.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "progression/ProgressText.h"

namespace {
struct F0Case {
  float value;
  const char* text;
};

TEST(ProgressTextTest, FormatF0RoundsLikeTheGamesNumberPrinting) {
  // Two roundings in a row explain the odd rows: first to 7 significant digits, then to a whole
  // number. A float holds 16777217 as 16777216, and 7 digits turn that into 16777220.
  const F0Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {3855.0f, "3855"},
      {205000.0f, "205000"},
      {0.4f, "0"},
      {0.5f, "1"},   // halves go away from zero
      {1.5f, "2"},
      {2.5f, "3"},
      {-0.4f, "0"},  // never "-0"
      {-2.5f, "-3"},
      {299.99f, "300"},
      {0.49999997f, "1"},  // 7 significant digits first: 0.5000000
      {123456789.0f, "123456800"},
      {16777217.0f, "16777220"},
      {1e30f, "1000000000000000000000000000000"},
      {999.9999f, "1000"},  // a carry that adds a digit
      {std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},  // the longest text
      {-std::numeric_limits<float>::max(), "-340282300000000000000000000000000000000"},
      {std::numeric_limits<float>::denorm_min(), "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgressText::FormatF0(c.value), c.text) << c.value;
}

TEST(ProgressTextTest, JoinWritesProgressOverTarget) {
  EXPECT_EQ(ProgressText::Join(0.0f, 3855.0f), "0/3855");
  // 1.5 is rounded as in the table above, hence 2.
  EXPECT_EQ(ProgressText::Join(1.5f, 300.0f), "2/300");
}

TEST(ProgressTextTest, JoinIntoReplacesWhatTheTextHeld) {
  // Longer than the result, so leftover characters would show.
  std::string text = "a much longer text than any progress";
  ProgressText::JoinInto(text, 12.0f, 300.0f);
  EXPECT_EQ(text, "12/300");
  ProgressText::JoinInto(text, 300.0f, 300.0f);
  EXPECT_EQ(text, "300/300");
}
}  // namespace
