#pragma once
// The desktop backend: a resizable portrait window with the 1080 x 1920 reference screen
// letterboxed into it, the mouse as finger 0, Escape as the back key, Korean text through
// SDL2_ttf and sound through SDL2_mixer.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlGlyphAtlas.h"
#include "platform/sdl/SdlTextureStore.h"

class SdlBackend : public Backend {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // No limit of its own: the game loop paces its frames (and counting a wait inside Present
  // would make drawing look slower than it is). A loop that does not pace sets one.
  static constexpr int kDefaultFrameLimit = 0;

  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window (sizes <= 0 take the defaults), the renderer and the fonts from
  // Resources::root() + "/Fonts/". False with a reason in `error` (also logged).
  bool Open(int windowWidth, int windowHeight, std::string& error);

  bool headless() const override { return false; }
  double Now() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  TextureInfo LoadTexture(const std::string& file) override;
  void Present(const DrawList& frame) override;
  int LoadClip(const std::string& file) override { return audio_.LoadClip(file); }
  float ClipLength(int clip) override { return audio_.ClipLength(clip); }
  int PlayClip(int clip, bool loop, float volume) override { return audio_.Play(clip, loop, volume); }
  void StopVoice(int voice) override { audio_.Stop(voice); }
  void PauseVoice(int voice, bool paused) override { audio_.Pause(voice, paused); }
  void SetVoiceVolume(int voice, float volume) override { audio_.SetVolume(voice, volume); }
  bool VoicePlaying(int voice) override { return audio_.Playing(voice); }
  // Saves the game area (not the bars) of the frame just presented; call right after
  // Present, while that frame's draw list still exists.
  bool SaveScreenshot(const std::string& file) override;

  // Without vsync, Present waits so frames come at most this often (0: as fast as possible).
  void SetFrameLimit(int framesPerSecond) { frameLimit_ = framesPerSecond; }
  bool vsync() const { return vsync_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const char* rendererName() const;
  const SdlGlyphAtlas& textCache() const { return text_; }

 private:
  bool Fail(const std::string& why, std::string& error);
  bool CreateRenderer(std::string& error);
  void Close();
  void Draw(const DrawList& frame, const Letterbox& box);
  void SetClip(const PixelRect& clip);
  bool OutsideClip(const DrawCommand& c, const Letterbox& box) const;
  void DrawQuad(const DrawCommand& c, const Letterbox& box);
  void FillQuad(const DrawCommand& c, const Letterbox& box);
  void DrawTexture(SDL_Texture* t, const SDL_Rect* src, float width, float height, const DrawCommand& c,
                   const Letterbox& box);
  void DrawText(const DrawCommand& c, const Letterbox& box);
  Letterbox OutputBox() const;
  void Pace();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* white_ = nullptr;  // 1 x 1, tinted for flat rectangles
  SdlTextureStore store_;
  PixelRect clip_;  // the clip rectangle set on the renderer while drawing a frame
  SdlGlyphAtlas text_;
  SdlAudio audio_;
  SdlEvents events_;
  bool sdlStarted_ = false, imageStarted_ = false;
  uint64_t startCounter_ = 0;
  double counterFrequency_ = 1;
  double lastNow_ = 0;
  const DrawList* lastFrame_ = nullptr;
  bool vsync_ = false;
  int frameLimit_ = kDefaultFrameLimit;
  double nextFrameAt_ = 0;
};
