#pragma once
// What the window checks share: whether a tool they drive is installed, and reading back the
// files the game wrote.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {
inline bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace e2e
