#pragma once
// How many times a piece of text occurs in a larger one (overlapping matches counted), for
// tests that check how many rows a written catalogue holds.
#include <string>

inline size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
