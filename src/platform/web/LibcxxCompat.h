#pragma once
// Fills in the C++20 library parts that Emscripten's older libc++ lacks (std::bit_cast and
// the floating-point to_chars / from_chars), so the core builds for the browser unchanged.
// Only the web build force-includes this header; the native build never sees it.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace uprush_compat {
// Shortest "%g" text that reads back as the same value, as std::to_chars gives.
template <class F>
std::to_chars_result ShortestToChars(char* first, char* last, F value, int maxDigits) {
  char buf[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (static_cast<F>(std::strtod(buf, nullptr)) == value) break;
  }
  if (n <= 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(n));
  return {first + n, std::errc()};
}

template <class F>
std::from_chars_result StrtodFromChars(const char* first, const char* last, F& value) {
  char buf[128];
  const size_t len = static_cast<size_t>(last - first);
  if (len == 0 || len >= sizeof buf || first[0] == ' ' || first[0] == '+') return {first, std::errc::invalid_argument};
  std::memcpy(buf, first, len);
  buf[len] = '\0';
  char* end = nullptr;
  const double d = std::strtod(buf, &end);
  if (end == buf) return {first, std::errc::invalid_argument};
  value = static_cast<F>(d);
  return {first + (end - buf), std::errc()};
}
}  // namespace uprush_compat

namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
  return uprush_compat::ShortestToChars(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return uprush_compat::ShortestToChars(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return uprush_compat::StrtodFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return uprush_compat::StrtodFromChars(first, last, value);
}
}  // namespace std
#endif
