#include "platform/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

MixLimiter::MixLimiter(float makeUp, float ceiling, float releaseSeconds, int sampleRate)
    : makeUp_(makeUp), ceiling_(std::clamp(ceiling, 0.0f, 1.0f) * static_cast<float>(kFullScale)) {
  // Per frame, the share of the way back to full gain: after releaseSeconds about 63 % of it.
  const float frames = std::max(1.0f, releaseSeconds * static_cast<float>(std::max(1, sampleRate)));
  release_ = 1.0f - std::exp(-1.0f / frames);
}

void MixLimiter::Process(std::span<int16_t> samples, int channels) {
  if (channels <= 0) return;
  const size_t step = static_cast<size_t>(channels);
  for (size_t frame = 0; frame + step <= samples.size(); frame += step) {
    int peak = 0;
    for (size_t c = 0; c < step; ++c) peak = std::max(peak, std::abs(static_cast<int>(samples[frame + c])));
    gain_ += (1.0f - gain_) * release_;
    // Attack at once: this frame already gets the gain that keeps it under the ceiling.
    const float loud = static_cast<float>(peak) * makeUp_;
    if (loud * gain_ > ceiling_) gain_ = ceiling_ / loud;
    const float g = gain_ * makeUp_;
    for (size_t c = 0; c < step; ++c) {
      const float v = std::round(static_cast<float>(samples[frame + c]) * g);
      samples[frame + c] = static_cast<int16_t>(std::clamp(v, -ceiling_, ceiling_));
    }
  }
}
