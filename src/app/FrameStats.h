#pragma once
// The --profile report: each frame's update and drawing time from the engine's frame profile,
// the cold start to the intro's first frame and to the home screen, the longest wait between
// two presented frames (and each wait over a hitch's length), the pace of simulation and the
// peak memory, written as JSON when the game ends.
#include <cstdint>
#include <string>
#include <vector>

class Engine;

class FrameStats {
 public:
  // Only an enabled report keeps (and reserves room for) frame samples.
  explicit FrameStats(bool enabled);
  // After each engine frame.
  void Record(const Engine& engine);
  bool Write(const std::string& path, const Engine& engine) const;

 private:
  static double Mean(const std::vector<float>& v);
  static double Percentile(std::vector<float> v, double p);

  // A wait between two presented frames longer than a hitch: when it ended, where, and how
  // much of it the frame's update (scene loading and starts included), drawing and
  // presenting took (the rest is the wait before the frame began).
  struct Gap {
    float ms = 0, gameSeconds = 0;
    int scene = -1;
    float updateMs = 0, renderMs = 0, presentMs = 0;
  };
  void NoteGap(double ms, const Engine& engine);

  bool enabled_;
  std::vector<Gap> gaps_;
  double lastFrameMs_ = -1, longestGapMs_ = 0, firstFrameClockMs_ = 0;
  std::vector<float> update_, draw_;  // microseconds a frame
  double startMs_ = 0, firstFrameMs_ = -1, homeMs_ = -1, homeGameSeconds_ = -1, loopStart_ = 0;
};
