#pragma once
// The backend for a phone's browser: draws each frame on a Canvas 2D, plays sound through
// Web Audio and reads touches, the mouse, Escape and the back gesture. The browser work is
// in web/glue.js; this class only hands the engine's calls over to it.
#include <array>
#include <string>
#include <vector>

#include "engine/Backend.h"

class WebBackend : public Backend {
 public:
  bool headless() const override { return false; }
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

 private:
  static constexpr int kMaxEventsPerPoll = 64;
  void DrawQuad(const DrawCommand& c);
  void DrawText(const DrawCommand& c);
  std::array<float, kMaxEventsPerPoll * 4> events_{};
  double start_ = -1;
};
