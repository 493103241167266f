#pragma once
// The --frame-trace file: one JSON line per presented frame with its number, time,
// interpolation share and where the runner and the camera were drawn (world units), so
// the smoothness of motion on screen can be checked from outside.
#include <cstdio>
#include <string>

class Engine;

class FrameTrace {
 public:
  FrameTrace() = default;
  ~FrameTrace();
  FrameTrace(const FrameTrace&) = delete;
  FrameTrace& operator=(const FrameTrace&) = delete;

  // False (with the reason on standard error) when the file cannot be written.
  bool Open(const std::string& path);
  // After each engine frame; does nothing while no file is open.
  void Write(const Engine& engine);
  void Close();

 private:
  std::FILE* file_ = nullptr;
};
