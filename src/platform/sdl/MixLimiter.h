#pragma once
// The last stage of the sound mix: brings the mix up by a make-up gain and holds every
// sample under a ceiling below full scale. The mixer runs the voices with headroom (quiet
// enough that their sum never reaches full scale), so the limiter sees the whole peak and
// pulls the gain down at once instead of letting the mixer clip it; the gain comes back up
// slowly, so a loud moment sounds compressed, never cracked.
#include <cstdint>
#include <span>

class MixLimiter {
 public:
  // makeUp: gain given back to the quiet mix; ceiling: the highest sample level, as a share
  // of full scale; releaseSeconds: how long the gain takes to come most of the way back.
  MixLimiter(float makeUp, float ceiling, float releaseSeconds, int sampleRate);

  // Processes interleaved signed 16-bit samples in place; every channel shares one gain,
  // so the stereo picture does not move while the limiter works.
  void Process(std::span<int16_t> samples, int channels);

  float gain() const { return gain_; }  // the gain applied to the last frame
  static constexpr int kFullScale = 32767;

 private:
  float makeUp_, ceiling_, release_;
  float gain_ = 1.0f;  // of the make-up: 1 when nothing is being held down
};
