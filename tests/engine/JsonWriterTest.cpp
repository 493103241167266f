/*
 * Drives a fresh writer through its chained calls and compares the complete text from str(), so a
 * misplaced comma, quote or escape fails the test.
 */
#include "engine/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(JsonWriter, NestsObjectsAndArraysWithCommas) {
  JsonWriter w;
  w.BeginObject();
  w.Key("a").Int(-3);
  // The caller never asks for a comma; the writer must put one between neighbours and none after
  // the last.
  w.Key("list").BeginArray().Int(1).Bool(true).Null().BeginObject().EndObject().EndArray();
  w.Key("empty").BeginArray().EndArray();
  w.Key("s").String("x");
  w.EndObject();
  EXPECT_EQ(w.str(), R"({"a":-3,"list":[1,true,null,{}],"empty":[],"s":"x"})");
}

TEST(JsonWriter, EscapesTextAndKeepsKorean) {
  struct Case { std::string in; std::string out; };
  // Malformed UTF-8 becomes one U+FFFD per bad byte: ED A0 80 gives three, EA B0 two.
  const Case cases[] = {
      {"누적 이동 거리\n{0}m", "\"누적 이동 거리\\n{0}m\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {std::string("\x01\t", 2), "\"\\u0001\\t\""},
      {"\xFF" "a", "\"\xEF\xBF\xBD" "a\""},          // stray byte
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate half
      {"\xEA\xB0", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // cut-off sequence
  };
  for (const auto& c : cases) {
    JsonWriter w;
    w.String(c.in);
    EXPECT_EQ(w.str(), c.out) << c.in;
  }
}

TEST(JsonWriter, FloatsUseShortestRoundTripText) {
  struct Case { float in; const char* out; };
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216.
  const Case cases[] = {{0.7f, "0.7"}, {3.0f, "3"}, {16777217.0f, "16777216"},
                        {-4000.5f, "-4000.5"}, {1e30f, "1e+30"}};
  for (const auto& c : cases) {
    JsonWriter w;
    w.Float(c.in);
    EXPECT_EQ(w.str(), c.out);
  }
  JsonWriter w;
  // JSON has no NaN or infinity, so both become null.
  w.BeginArray().Float(std::numeric_limits<float>::quiet_NaN()).Float(INFINITY).EndArray();
  EXPECT_EQ(w.str(), "[null,null]");
}
