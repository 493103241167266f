#include "progression/ProgressText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// A float has 24 significant bits; printed at this precision its decimal expansion is exact.
constexpr int kExactDigits = 120;
constexpr int kSignificantDigits = 7;
// Room for any float's whole-number text: at most 39 digits, a sign and a carried-in digit.
constexpr std::size_t kTextRoom = 48;

// Decimal digits of |value| and the power of ten of the first one, exact. Fixed storage: the
// progress texts are rebuilt during a run, so none of this may touch the heap.
struct Digits {
  char digits[kExactDigits + 4];  // without the decimal point, first digit non-zero
  int count = 0;
  int exponent = 0;  // value = 0.d1d2d3... * 10^(exponent + 1)
};

void ExactDigits(double magnitude, Digits& out) {
  char buffer[kExactDigits + 16];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, magnitude);
  out.count = 0;
  out.digits[out.count++] = buffer[0];
  const char* p = buffer + 2;  // skip "d."
  while (*p != 'e') out.digits[out.count++] = *p++;
  out.exponent = std::atoi(p + 1);
}

// Adds one unit at the last digit; returns true when a new leading 1 was needed.
bool IncrementDigits(Digits& d) {
  for (int i = d.count - 1; i >= 0; --i) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return false;
    }
    d.digits[i] = '0';
  }
  std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(d.count));
  d.digits[0] = '1';
  ++d.count;
  return true;
}

// Keeps the first `count` digits, rounding half away from zero on the rest.
void RoundTo(Digits& d, int count) {
  if (d.count <= count) return;
  const bool up = d.digits[count] >= '5';
  d.count = count;
  if (up && IncrementDigits(d)) {
    --d.count;
    ++d.exponent;
  }
}

// Whole-number text of the (already 7-digit) decimal, rounding half away from zero; returns
// its length.
std::size_t WholeNumber(Digits& d, char* out) {
  if (d.exponent < -1) {
    out[0] = '0';
    return 1;
  }
  if (d.exponent == -1) {
    out[0] = d.digits[0] >= '5' ? '1' : '0';
    return 1;
  }
  const int wholeCount = d.exponent + 1;
  while (d.count < wholeCount) d.digits[d.count++] = '0';
  const bool up = d.count > wholeCount && d.digits[wholeCount] >= '5';
  d.count = wholeCount;
  if (up) IncrementDigits(d);
  std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
  return static_cast<std::size_t>(d.count);
}

std::size_t CopyText(const char* text, char* out) {
  const std::size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return n;
}

// FormatF0's text into `out` (kTextRoom bytes); returns its length.
std::size_t FormatF0Into(float value, char* out) {
  if (std::isnan(value)) return CopyText("NaN", out);
  if (std::isinf(value)) return CopyText(value > 0 ? "Infinity" : "-Infinity", out);
  if (value == 0.0f) return CopyText("0", out);
  Digits d;
  ExactDigits(std::fabs(static_cast<double>(value)), d);
  RoundTo(d, kSignificantDigits);
  const bool negative = value < 0;
  std::size_t n = WholeNumber(d, out + 1);
  if (n == 1 && out[1] == '0') {
    out[0] = '0';
    return 1;
  }
  if (negative) {
    out[0] = '-';
    return n + 1;
  }
  std::memmove(out, out + 1, n);
  return n;
}
}  // namespace

namespace ProgressText {
std::string FormatF0(float value) {
  char text[kTextRoom];
  return std::string(text, FormatF0Into(value, text));
}

std::string Join(float progress, float target) {
  std::string out;
  JoinInto(out, progress, target);
  return out;
}

void JoinInto(std::string& out, float progress, float target) {
  char text[kTextRoom];
  out.clear();
  out.append(text, FormatF0Into(progress, text));
  out.push_back('/');
  out.append(text, FormatF0Into(target, text));
}
}  // namespace ProgressText
