#pragma once
// The one narrow interface between the engine and a device: window and pixels, sound,
// touches and keys, the frame clock. The headless, SDL2 and web backends implement it.
#include <string>
#include <vector>

#include "engine/DrawList.h"

// Raw pointer and key events in reference pixels (1080 x 1920, origin top left).
struct InputEvent {
  enum class Type { Down, Move, Up, Back, PauseApp, ResumeApp, Quit } type;
  int finger = 0;
  float x = 0, y = 0;
};

struct TextureInfo {
  int id = -1;
  int width = 0, height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool headless() const = 0;

  // Seconds since the backend started, read once per frame.
  virtual double Now() = 0;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;

  virtual TextureInfo LoadTexture(const std::string& file) = 0;
  virtual void Present(const DrawList& frame) = 0;

  // Sound: clips are loaded once; voices are one playing instance each.
  virtual int LoadClip(const std::string& file) = 0;  // -1 when it cannot be read
  virtual float ClipLength(int clip) = 0;            // seconds; 0 when unknown
  virtual int PlayClip(int clip, bool loop, float volume) = 0;  // voice id, -1 on failure
  virtual void StopVoice(int voice) = 0;
  virtual void PauseVoice(int voice, bool paused) = 0;
  virtual void SetVoiceVolume(int voice, float volume) = 0;
  virtual bool VoicePlaying(int voice) = 0;

  // Writes the last presented frame as a PNG; false where there are no pixels.
  virtual bool SaveScreenshot(const std::string& /*file*/) { return false; }
};
