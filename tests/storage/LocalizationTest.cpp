/*
 * Checks what Localization returns for a key, how it fills numbered placeholders, and what its
 * table holds under different language codes. Lookups go through the shared instance, while
 * formatting, the entry list and the choice of language are static calls. The expected texts are
 * those of the table in place when a test starts, so the fixture resets that state after each one.
 */
#include "storage/Localization.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

class LocalizationTest : public ::testing::Test {
 protected:
  // The language test switches the shared table, so without this reset a later test in the same
  // process could look up keys in another language's entries.
  void TearDown() override { Localization::ResetForTests(); }
  Localization& loc = Localization::Instance();
};

TEST_F(LocalizationTest, LookupRules) {
  EXPECT_EQ(loc.GetString("mis-tuto-01"), "mis-tuto-01");
  // This key has an entry holding a single space, so the space comes back and not the key.
  EXPECT_EQ(loc.GetString("que-none"), " ");
  EXPECT_EQ(loc.GetString(""), "");
  EXPECT_EQ(loc.GetString("que-dist-title"), "{0}m 돌파");  // no arguments: braces stay
  EXPECT_EQ(loc.GetString("mis-tuto-01", 5), "mis-tuto-01");  // no entry: the key, unformatted
  EXPECT_EQ(loc.GetString("cmt-type-{0}", 1), "cmt-type-{0}");
  EXPECT_EQ(loc.GetString("st-select-condi-label", 3000), "누적 이동 거리\n3000m 이상 돌파");
  EXPECT_EQ(loc.GetString("itm-hp-name"), "HP증가");
  EXPECT_EQ(loc.GetString("que-dist-title", std::vector<std::string>{}), "{0}m 돌파");  // empty list
  EXPECT_EQ(loc.GetString("que-dist-title", std::vector<std::string>{"12"}), "12m 돌파");
}

TEST_F(LocalizationTest, ArgumentsOfEveryKind) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Whole floats lose their fraction (3.0f gives 3), and 1234567 is written in full while -1e10
  // takes an exponent.
  const Case cases[] = {
      {loc.GetString("que-dist-title", -5), "-5m 돌파"},
      {loc.GetString("que-dist-title", INT_MIN), "-2147483648m 돌파"},
      {loc.GetString("que-dist-title", INT64_MAX), "9223372036854775807m 돌파"},
      {loc.GetString("que-dist-title", 0.7f), "0.7m 돌파"},
      {loc.GetString("que-dist-title", 3.0f), "3m 돌파"},
      {loc.GetString("que-dist-title", -1e10f), "-1E+10m 돌파"},
      {loc.GetString("que-dist-title", 1234567.0f), "1234567m 돌파"},
      {loc.GetString("que-dist-title", 0.1), "0.1m 돌파"},
      {loc.GetString("que-dist-title", std::string("사")), "사m 돌파"},
      {loc.GetString("que-dist-title", "{1}"), "{1}m 돌파"},  // an argument is not formatted again
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(LocalizationTest, FormatLeavesUnmatchedPlaceholders) {
  const std::string args[] = {"a", "b"};
  EXPECT_EQ(Localization::Format("{0}-{1}-{2}-{0}", args), "a-b-{2}-a");
  // Empty braces, a letter and an unclosed brace stay as text, while {01} reads as index 1 and
  // gives b.
  EXPECT_EQ(Localization::Format("{}{x}{01}{1", args), "{}{x}b{1");
  // The index is too large for 32 bits; it must stay as text, not wrap round to a valid argument.
  EXPECT_EQ(Localization::Format("{99999999999999}", args), "{99999999999999}");
}

TEST_F(LocalizationTest, TableKeepsInsertionOrder) {
  const auto& entries = Localization::Entries();
  // Stops the test on a wrong size, since the lines below index up to 37.
  ASSERT_EQ(entries.size(), 58u);
  EXPECT_EQ(entries.front().first, "st-select-condi-label");
  EXPECT_EQ(entries[4].first, "itm-hp-deslev");
  EXPECT_EQ(entries[29].first, "ttl-inf-01");
  EXPECT_EQ(entries[37].first, "que-none");
  EXPECT_EQ(entries.back().first, "quest-type-main");
  EXPECT_EQ(entries.back().second, "업적");
}

TEST_F(LocalizationTest, LanguageCodes) {
  Localization::InitLocalization("en");
  EXPECT_EQ(loc.GetString("itm-hp-name"), "itm-hp-name");
  EXPECT_TRUE(Localization::Entries().empty());
  // The table is empty after "en", so the first pass also shows that a later call fills it again.
  for (const char* code : {"ko", "ja", "kr", "", "zz"}) {
    Localization::InitLocalization(code);
    EXPECT_EQ(loc.GetString("quest-type-daily"), "일일") << code;
  }
}
