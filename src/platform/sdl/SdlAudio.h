#pragma once
// Sound through SDL2_mixer. Effects are decoded into chunks the first time they play, each
// play a voice on a mixer channel, at most two copies of one clip starting together; music
// (any clip long enough to be a track) is streamed from its file and repeats seamlessly,
// so it is never decoded whole and never restarts with a gap. The voices play with
// headroom and a limiter lifts and holds the final mix under full scale. The device opens
// on first use; without one every call is a no-op. Voice ids stay valid after their channel
// is given to another sound (they just stop reporting as playing).
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/EffectThrottle.h"
#include "platform/sdl/MixLimiter.h"

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // SDL chooses its CPU-specific paths (sound format converters among them) the first time
  // each is needed, with no lock. Call this on the main thread before any other thread uses
  // SDL (the picture decoders), or a sound converted while a picture is blitted can find no
  // converter, and every sound of the session then fails to load.
  static void ChooseConvertersEarly();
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
    std::string file;
    float length = 0;
    bool streamed = false;         // a music track: played from the file, never decoded whole
    Mix_Chunk* chunk = nullptr;    // an effect's sound, decoded at its first play
    Mix_Music* music = nullptr;    // a track's stream, opened at its first play
    EffectThrottle throttle;
  };
  bool EnsureOpen();
  bool Decode(Clip& clip);
  int PlayStream(Clip& clip, float volume);
  int NextVoice(int channel);
  int ChannelOf(int voice) const;  // -1 once the voice is over and its channel reused
  int FreeChannel();
  static void PostMix(void* self, Uint8* stream, int bytes);

  State state_ = State::Closed;
  int frequency_ = 0, outputChannels_ = 0;
  Uint16 format_ = 0;
  int mixerChannels_ = 0;
  std::vector<Clip> clips_;
  std::vector<int> channelVoice_;  // the voice id last started on each channel
  int nextSerial_ = 1;
  bool streamPaused_ = false;
  MixLimiter limiter_;
  std::atomic<uint64_t> clippedSamples_{0};  // samples the mixer itself saturated
};
