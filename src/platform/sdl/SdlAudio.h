#pragma once
// Sound through SDL2_mixer: clips are decoded once into chunks, each play is a voice on
// a mixer channel. The device opens on first use; without one every call is a no-op.
// Voice ids stay valid after their channel is given to another sound (they just stop
// reporting as playing).
#include <SDL_mixer.h>

#include <string>
#include <vector>

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Frees every clip and closes the device (before SDL itself shuts down).
  void Close();
  int LoadClip(const std::string& file);  // -1 when the file cannot be read
  float ClipLength(int clip) const;       // seconds; 0 when unknown
  int Play(int clip, bool loop, float volume);
  void Stop(int voice);
  void Pause(int voice, bool paused);
  void SetVolume(int voice, float volume);
  bool Playing(int voice) const;
  bool silent() const { return state_ == State::Failed; }

 private:
  enum class State { Closed, Open, Failed };
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    float length = 0;
  };
  bool EnsureOpen();
  float LengthOf(const Mix_Chunk& chunk) const;
  int ChannelOf(int voice) const;  // -1 once the voice is over and its channel reused
  int FreeChannel();

  State state_ = State::Closed;
  int frequency_ = 0, outputChannels_ = 0;
  Uint16 format_ = 0;
  int mixerChannels_ = 0;
  std::vector<Clip> clips_;
  std::vector<int> channelVoice_;  // the voice id last started on each channel
  int nextSerial_ = 1;
};
