#pragma once
// Writes a session into a replay file as it goes: the header at the start, then every
// frame's device clock and input events. Every second of device time it writes a check
// line and flushes, so a crash loses at most the last second. After an hour it stops, with
// a note in the header, and the session carries on unrecorded.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/ReplayFormat.h"

class ReplayRecorder {
 public:
  static constexpr double kLimitSeconds = 3600.0;

  ReplayRecorder() = default;
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Creates (or replaces) `path` and writes the header; false with a reason in `error`.
  bool Open(const std::string& path, const ReplayHeader& header, std::string& error);
  // A new frame starts at device time `now` (seconds); its events follow.
  void Frame(double now);
  void Event(const InputEvent& e);
  // The session ended on its own: closes the recording with its end line.
  void Finish();
  // Writes out everything so far (before the file is read while the session goes on).
  void Flush();
  // Stops writing without the end line, as a crash would (tests).
  void Abandon();

  bool open() const { return file_ != nullptr; }
  bool stoppedAtLimit() const { return stoppedAtLimit_; }
  const std::string& path() const { return path_; }
  uint64_t frames() const { return frame_; }
  // Tests shorten the hour.
  static void SetLimitForTests(double seconds);

 private:
  void Write(const char* text, size_t size);
  void WriteCheck();
  void StopAtLimit();

  std::FILE* file_ = nullptr;
  std::string path_;
  size_t limitOffset_ = 0;
  uint64_t frame_ = 0;
  double firstNow_ = 0, lastCheck_ = 0;
  uint32_t crc_ = 0;
  bool stoppedAtLimit_ = false;
  char line_[128] = {};
};
