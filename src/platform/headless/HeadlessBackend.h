#pragma once
// The backend for tests, bots and benchmarks: no window and no sound, frames of exactly
// 1/60 s (or of another fixed rate a test asks for), and a record of what would have been
// drawn and played.
#include <string>
#include <vector>

#include "engine/Backend.h"

class HeadlessBackend : public Backend {
 public:
  bool headless() const override { return true; }
  double Now() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  TextureInfo LoadTexture(const std::string& file) override;
  void Present(const DrawList& frame) override;
  int LoadClip(const std::string& file) override;
  float ClipLength(int clip) override;
  int PlayClip(int clip, bool loop, float volume) override;
  void StopVoice(int voice) override;
  void PauseVoice(int voice, bool paused) override;
  void SetVoiceVolume(int voice, float volume) override;
  bool VoicePlaying(int voice) override;

  // Tests push device events here as a person would produce them.
  void Push(const InputEvent& e) { pending_.push_back(e); }
  uint64_t frames() const { return frames_; }
  // Frames per second of the clock, before the first frame (a 120 Hz screen, a slow phone).
  void SetFrameRate(double fps) { fps_ = fps > 0 ? fps : 60.0; }
  size_t lastDrawCount() const { return lastDrawCount_; }
  size_t textDrawCount() const { return lastTextCount_; }
  // Items of the last frame drawn inside a scroll view's window.
  size_t clippedDrawCount() const { return lastClippedCount_; }
  HeadlessBackend();
  // Every clip started, by file name, in order (named when asked: starting a clip only
  // notes its number, so playing a sound never allocates).
  const std::vector<std::string>& played() const;
  void ClearPlayed() { playedClips_.clear(); }
  const std::string& clipFile(int clip) const { return clips_[static_cast<size_t>(clip)].file; }

 private:
  struct Clip {
    std::string file;
    float length;
  };
  static constexpr size_t kPlayedRecord = 4096;
  struct Voice {
    int clip;
    bool loop, paused, stopped;
    double startedAt;
    double pausedFor;
    double pausedAt;
  };
  double Seconds() const { return static_cast<double>(frames_) / fps_; }
  double fps_ = 60.0;
  uint64_t frames_ = 0;
  bool started_ = false;
  std::vector<InputEvent> pending_;
  std::vector<Clip> clips_;
  std::vector<Voice> voices_;
  std::vector<int> playedClips_;
  mutable std::vector<std::string> played_;
  int nextTexture_ = 0;
  size_t lastDrawCount_ = 0;
  size_t lastTextCount_ = 0;
  size_t lastClippedCount_ = 0;
};
