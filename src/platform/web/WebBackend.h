#pragma once
// The backend for a phone's browser: draws each frame on a Canvas 2D, plays sound through
// Web Audio and reads touches, the mouse, Escape and the back gesture. The browser work is
// in web/glue.js; this class only hands the engine's calls over to it. Pictures are decoded
// in the background in the order they were loaded; a frame is shown once the pictures it
// draws are decoded (until then the previous picture stays), whatever else is still waiting.
#include <array>
#include <string>
#include <vector>

#include "engine/Backend.h"

class WebBackend : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;
  // The page's one backend (the engine may see it through the replay backend); null before.
  static WebBackend* current();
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

  // Events of this type read so far (the browser test checks the back gesture arrives).
  int eventCount(InputEvent::Type type) const { return counts_[static_cast<size_t>(type)]; }
  // Where the last finger went down, in reference pixels (y down) as handed to the engine.
  const InputEvent& lastDown() const { return lastDown_; }

 private:
  static constexpr int kMaxEventsPerPoll = 64;
  void DrawQuad(const DrawCommand& c);
  void DrawText(const DrawCommand& c);
  bool TexturesReady(const DrawList& frame);
  std::array<float, kMaxEventsPerPoll * 4> events_{};
  std::vector<int> drawn_;  // the textures of the frame being presented (kept, not reallocated)
  std::array<int, 8> counts_{};
  InputEvent lastDown_{InputEvent::Type::Down};
  double start_ = -1;
};
