/*
 * Holds a moment as one signed count of local-calendar seconds since 1970-01-01 and derives every
 * field from it. The constructor turns fields into a day number with DaysFromCivil, and the
 * getters split the count again with FloorDiv and CivilFromDays, which keeps dates before 1970
 * correct. Every day counts 86400 seconds, with no daylight-saving shift. Now reads either the
 * system clock or the fixed clock, whose state is shared by the whole program.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <ctime>
#include <cstdio>

namespace {
constexpr int64_t kSecondsPerDay = 86400;

bool fixedClock = false;
DateTime fixedStart;
double (*fixedElapsed)() = nullptr;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before the month: April gives
  // 31, May 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so the sum
  // is 719468 and the result 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: doy 306 gives mp 10, which is January, and day 306 - 306 + 1 = 1.
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

// Rounds down where plain division rounds toward zero: second -1 belongs to day -1 (1969-12-31),
// not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `width` digits at text[pos].
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
  out = 0;
  for (size_t i = 0; i < width; ++i) {
    // There is no length check here; TryParse has already required 19 characters.
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t m0 = static_cast<int64_t>(month) - 1;
  // Month 14 of 2023 has m0 13, which carries one year and leaves February 2024; month 0 becomes
  // December of the year before.
  const int64_t y = year + FloorDiv(m0, 12);
  const int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
  // Days are added to the first of the month, so 31 April comes out as 1 May.
  const int64_t days = DaysFromCivil(y, m, 1) + day - 1;
  seconds_ = days * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
}

DateTime DateTime::FromTotalSeconds(int64_t seconds) {
  DateTime t;
  t.seconds_ = seconds;
  return t;
}

DateTime DateTime::Now() {
  if (fixedClock) {
    const double elapsed = fixedElapsed != nullptr ? fixedElapsed() : 0.0;
    return fixedStart.AddSeconds(elapsed);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_sec can be 60 on a leap second, which would carry into the next minute.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec);
}

// With a null elapsedSeconds the clock stands still at start; otherwise the function is called on
// each Now().
void DateTime::SetFixedClock(DateTime start, double (*elapsedSeconds)()) {
  fixedClock = true;
  fixedStart = start;
  fixedElapsed = elapsedSeconds;
}

void DateTime::UseRealClock() {
  fixedClock = false;
  fixedElapsed = nullptr;
}

// Written within years 1-9999, so that whatever is written reads back with TryParse (a
// cool-down end past the year 9999 would otherwise never parse and never run).
std::string DateTime::ToString() const {
  static const DateTime first(1, 1, 1);
  static const DateTime last(9999, 12, 31, 23, 59, 59);
  const DateTime t = *this < first ? first : (last < *this ? last : *this);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return buf;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
  // The size test comes first, since the index tests after it rely on it.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return false;
  // The month is checked before DaysInMonth, which uses it as a table index. `out` is written only
  // after all checks pass.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) return false;
  out = DateTime(y, mo, d, h, mi, s);
  return true;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN or an infinite offset leaves the time unchanged.
  if (!std::isfinite(seconds)) return *this;
  // Absurd offsets are capped (about 10,000 years) so the sum cannot overflow.
  constexpr double kLimit = 3.2e11;
  if (seconds > kLimit) seconds = kLimit;
  if (seconds < -kLimit) seconds = -kLimit;
  // Fractions round down: 1.9 adds one second, -0.5 takes one away.
  return FromTotalSeconds(seconds_ + static_cast<int64_t>(std::floor(seconds)));
}

// The 64-bit constant widens the product; 30000 days is 2,592,000,000 seconds, too many for a
// 32-bit int.
DateTime DateTime::AddDays(int days) const { return FromTotalSeconds(seconds_ + days * kSecondsPerDay); }

double DateTime::SecondsUntil(const DateTime& other) const {
  return static_cast<double>(other.seconds_ - seconds_);
}

DateTime DateTime::Date() const { return FromTotalSeconds(FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay); }

int DateTime::DayOfWeek() const {
  // days % 7 lies between -6 and 6, and adding 11 (4 for Thursday plus 7) keeps the sum positive:
  // day -1 gives 10 % 7 = 3, Wednesday.
  const int64_t days = FloorDiv(seconds_, kSecondsPerDay);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 11) % 7);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(seconds_, kSecondsPerDay)).day; }
// Subtracting the floored day leaves 0 to 86399 seconds since midnight even before 1970: second -1
// gives 86399, hour 23.
int DateTime::Hour() const { return static_cast<int>(seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay) / 3600; }
int DateTime::Minute() const {
  return static_cast<int>((seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay) % 3600) / 60;
}
int DateTime::Second() const { return static_cast<int>((seconds_ - FloorDiv(seconds_, kSecondsPerDay) * kSecondsPerDay) % 60); }
