#include "progression/ProgressText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A float has 24 significant bits; printed at this precision its decimal expansion is exact.
constexpr int kExactDigits = 120;
constexpr int kSignificantDigits = 7;

// Decimal digits of |value| and the power of ten of the first one, exact.
struct Digits {
  std::string digits;  // without the decimal point, first digit non-zero
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1)
};

Digits ExactDigits(double magnitude) {
  char buffer[kExactDigits + 16];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, magnitude);
  Digits out;
  out.digits.push_back(buffer[0]);
  const char* p = buffer + 2;  // skip "d."
  while (*p != 'e') out.digits.push_back(*p++);
  out.exponent = std::atoi(p + 1);
  return out;
}

// Adds one unit at the last digit of `digits`; returns true when a new leading 1 was needed.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Keeps the first `count` digits, rounding half away from zero on the rest.
void RoundTo(Digits& d, int count) {
  if (static_cast<int>(d.digits.size()) <= count) return;
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count));
  if (up && IncrementDigits(d.digits)) {
    d.digits.pop_back();
    ++d.exponent;
  }
}

// Whole-number text of the (already 7-digit) decimal, rounding half away from zero.
std::string WholeNumber(Digits d) {
  if (d.exponent < -1) return "0";
  if (d.exponent == -1) return d.digits[0] >= '5' ? "1" : "0";
  const auto wholeCount = static_cast<std::size_t>(d.exponent) + 1;
  if (d.digits.size() < wholeCount) d.digits.append(wholeCount - d.digits.size(), '0');
  const bool up = d.digits.size() > wholeCount && d.digits[wholeCount] >= '5';
  d.digits.resize(wholeCount);
  if (up) IncrementDigits(d.digits);
  return d.digits;
}
}  // namespace

namespace ProgressText {
std::string FormatF0(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";
  Digits d = ExactDigits(std::fabs(static_cast<double>(value)));
  RoundTo(d, kSignificantDigits);
  std::string whole = WholeNumber(std::move(d));
  if (whole == "0") return whole;
  return value < 0 ? "-" + whole : whole;
}

std::string Join(float progress, float target) { return FormatF0(progress) + "/" + FormatF0(target); }
}  // namespace ProgressText
