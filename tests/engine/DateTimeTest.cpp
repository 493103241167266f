/*
 * Checks the date type through its text form: which strings parse, what second and day arithmetic
 * gives across calendar borders, the weekday numbers, and a clock that can be fixed and driven by
 * a function. Most results are compared as strings, so parsing and printing are exercised
 * together.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, ParsesOnlyTheExactForm) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"2026-12-23 09:25:05", true},  {"2024-02-29 23:59:59", true}, {"0001-01-01 00:00:00", true},
      {"2023-02-29 00:00:00", false}, {"2026-13-01 00:00:00", false}, {"2026-00-10 00:00:00", false},
      {"2026-12-32 00:00:00", false}, {"2026-12-23 24:00:00", false}, {"2026-12-23 09:60:00", false},
      {"2026-12-23 09:25:60", false}, {"2026-12-23T09:25:05", false}, {"2026-12-23 9:25:05", false},
      {"2026-12-23 09:25:05 ", false}, {"", false},                   {"abcd-ef-gh ij:kl:mn", false},
      {"0000-01-01 00:00:00", false}, {"-026-12-23 09:25:05", false},
  };
  for (const Case& c : cases) {
    DateTime t;
    EXPECT_EQ(DateTime::TryParse(c.text, t), c.ok) << c.text;
    // Accepted text must print back unchanged, which would show a field that was parsed into the
    // wrong place.
    if (c.ok) {
      EXPECT_EQ(t.ToString(), c.text);
    }
  }
}

TEST(DateTime, ArithmeticCrossesDaysMonthsAndLeapYears) {
  DateTime t;
  ASSERT_TRUE(DateTime::TryParse("2024-02-28 23:59:30", t));
  EXPECT_EQ(t.AddSeconds(30).ToString(), "2024-02-29 00:00:00");
  // The first 30 seconds reach midnight on the leap day and the remaining 86400 cross it into
  // March.
  EXPECT_EQ(t.AddSeconds(86400 + 30).ToString(), "2024-03-01 00:00:00");
  // 59 days back from 28 February: 28 lead to 31 January and 31 more to 31 December.
  EXPECT_EQ(t.AddSeconds(-86400.0 * 59).ToString(), "2023-12-31 23:59:30");
  // A part of a second does not show in the text: 30.99 still prints as 30.
  EXPECT_EQ(t.AddSeconds(0.99).ToString(), t.ToString());
  EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "2027-01-01 00:00:00");
  EXPECT_EQ(t.AddDays(366).ToString(), "2025-02-28 23:59:30");

  const DateTime start(2026, 12, 23, 9, 0, 0);
  const DateTime end = start.AddSeconds(300);
  EXPECT_EQ(start.SecondsUntil(end), 300.0);
  EXPECT_EQ(end.SecondsUntil(start), -300.0);
  EXPECT_LT(start, end);
  EXPECT_EQ(end.Date(), DateTime(2026, 12, 23));
  EXPECT_EQ(end.Date().ToString(), "2026-12-23 00:00:00");
}

TEST(DateTime, DayOfWeek) {
  struct Case {
    DateTime date;
    int day;
  };
  // Sunday is 0. The 1969 date lies four days before 1 January 1970, so it covers a negative day
  // count if days are counted from there.
  const Case cases[] = {{DateTime(1970, 1, 1), 4}, {DateTime(2000, 1, 1), 6}, {DateTime(2026, 12, 23), 3},
                        {DateTime(1969, 12, 28), 0}, {DateTime(1, 1, 1), 1}};
  for (const Case& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.day) << c.date.ToString();
}

namespace {
// Kept outside the test so that a plain function can return it as the elapsed time.
double fakeElapsed = 0.0;
double FakeElapsed() { return fakeElapsed; }
}  // namespace

TEST(DateTime, FixedClockAdvancesWithGameTime) {
  DateTime::SetFixedClock(DateTime(2026, 1, 1, 12, 0, 0), FakeElapsed);
  fakeElapsed = 0.0;
  EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 12:00:00");
  fakeElapsed = 61.5;
  // 61.5 seconds are one minute and 1.5 seconds, and the half is dropped.
  EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 12:01:01");
  // The clock setting is static, so leaving it fixed would carry over into other tests in this
  // process.
  DateTime::UseRealClock();
  EXPECT_GT(DateTime::Now().Year(), 2000);
}
