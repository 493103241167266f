#pragma once
// Stands between the engine and the real backend at the two places where the outside world
// enters a frame, the device clock and the input events. Recording, it passes them on and
// writes them down; replaying, it hands the engine the recorded ones instead (the real
// window still shows the frames and plays the sound). Everything else goes straight through.
#include <string>
#include <vector>

#include "engine/Backend.h"

class ReplayPlayer;
class ReplayRecorder;

class ReplayBackend : public Backend {
 public:
  explicit ReplayBackend(Backend& device);
  ~ReplayBackend() override;
  ReplayBackend(const ReplayBackend&) = delete;
  ReplayBackend& operator=(const ReplayBackend&) = delete;

  void RecordInto(ReplayRecorder* recorder) { recorder_ = recorder; }
  void PlayFrom(ReplayPlayer* player) { player_ = player; }
  // The window was closed while a replay played.
  bool closedDuringReplay() const { return closed_; }
  // The device clock at the start of the current frame (0 before the first): what the dates
  // of a window session follow, so that a replay sees the same dates.
  static double DeviceSeconds();

  bool headless() const override { return device_.headless(); }
  double Now() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  TextureInfo LoadTexture(const std::string& file) override { return device_.LoadTexture(file); }
  void Present(const DrawList& frame) override { device_.Present(frame); }
  int LoadClip(const std::string& file) override { return device_.LoadClip(file); }
  float ClipLength(int clip) override { return device_.ClipLength(clip); }
  int PlayClip(int clip, bool loop, float volume) override { return device_.PlayClip(clip, loop, volume); }
  void StopVoice(int voice) override { device_.StopVoice(voice); }
  void PauseVoice(int voice, bool paused) override { device_.PauseVoice(voice, paused); }
  void SetVoiceVolume(int voice, float volume) override { device_.SetVoiceVolume(voice, volume); }
  bool VoicePlaying(int voice) override { return device_.VoicePlaying(voice); }
  bool SaveScreenshot(const std::string& file) override { return device_.SaveScreenshot(file); }

 private:
  Backend& device_;
  ReplayRecorder* recorder_ = nullptr;
  ReplayPlayer* player_ = nullptr;
  std::vector<InputEvent> ignored_;  // the real device's events while a replay plays
  double now_ = 0;
  bool closed_ = false;
};
