#pragma once
// A local date and time to the second, with the text form "yyyy-MM-dd HH:mm:ss". Now()
// reads the real local clock, or a fixed clock (start + game time) in headless runs.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class DateTime {
 public:
  DateTime() = default;  // 0001-01-01 00:00:00
  // Fields out of their ranges are carried over (month 13 is January of the next year).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  // Headless runs: Now() is `start` plus elapsedSeconds() (whole seconds, rounded down).
  static void SetFixedClock(DateTime start, double (*elapsedSeconds)());
  static void UseRealClock();

  std::string ToString() const;
  // Accepts exactly "yyyy-MM-dd HH:mm:ss" with a real calendar date; false otherwise.
  static bool TryParse(std::string_view text, DateTime& out);

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  // other - this, in seconds (negative when `other` is earlier).
  double SecondsUntil(const DateTime& other) const;
  // Midnight of the same day.
  DateTime Date() const;
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // Seconds since 1970-01-01 00:00:00 of the same (local) calendar.
  int64_t TotalSeconds() const { return seconds_; }
  static DateTime FromTotalSeconds(int64_t seconds);

  auto operator<=>(const DateTime& other) const = default;
  bool operator==(const DateTime& other) const = default;

 private:
  int64_t seconds_ = -62135596800;  // 0001-01-01
};
