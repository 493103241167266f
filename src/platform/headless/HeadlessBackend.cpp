/*
 * Stands in for screen, input and sound by keeping counts and lists. Time is the frame count over
 * the frame rate, and Now() alone advances that count, so a sound runs out only as frames pass.
 * Clips are numbered by their place in clips_ and voices by their slot in voices_; a voice's state
 * is worked out from the clock when asked, with no mixing behind it.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstdint>
#include <cstdio>

namespace {
// Reads the width and height from a PNG header without decoding the image.
bool PngSize(const std::string& file, int& w, int& h) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  unsigned char b[24];
  const size_t n = std::fread(b, 1, sizeof b, f);
  std::fclose(f);
  if (n < 24 || b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  // PNG stores sizes with the high byte first: 00 00 04 38 reads as 1080.
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return w > 0 && h > 0;
}

// Length of a PCM WAV file from its header; 0 when it is not one.
float WavLength(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return 0;
  unsigned char b[44];
  const size_t n = std::fread(b, 1, sizeof b, f);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  if (n < 44 || b[0] != 'R' || b[8] != 'W') return 0;
  const uint32_t byteRate = b[28] | (b[29] << 8) | (b[30] << 16) | (static_cast<uint32_t>(b[31]) << 24);
  // The 44 header bytes are not sound: 88244 bytes at 88200 bytes per second last 1 s.
  return byteRate == 0 ? 0.0f : static_cast<float>(size - 44) / static_cast<float>(byteRate);
}
}  // namespace

// PlayClip trims the record before it outgrows this capacity, so noting a clip never reallocates.
HeadlessBackend::HeadlessBackend() { playedClips_.reserve(kPlayedRecord); }

const std::vector<std::string>& HeadlessBackend::played() const {
  // Rebuilt on each call, so a reference from an earlier call shows the new contents.
  played_.clear();
  for (int clip : playedClips_) played_.push_back(clips_[static_cast<size_t>(clip)].file);
  return played_;
}

double HeadlessBackend::Now() {
  // The first call returns 0; at 60 frames per second the second returns 1/60.
  if (started_) ++frames_;
  started_ = true;
  return Seconds();
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

TextureInfo HeadlessBackend::LoadTexture(const std::string& file) {
  TextureInfo t;
  if (!PngSize(file, t.width, t.height)) return t;
  t.id = nextTexture_++;
  return t;
}

void HeadlessBackend::Present(const DrawList& frame) {
  lastDrawCount_ = frame.size();
  lastTextCount_ = lastClippedCount_ = 0;
  for (const DrawCommand& c : frame.commands()) {
    lastTextCount_ += c.kind == DrawCommand::Kind::Text ? 1 : 0;
    lastClippedCount_ += c.clipped ? 1 : 0;
  }
}

int HeadlessBackend::LoadClip(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return -1;
  std::fclose(f);
  const float len = WavLength(file);
  // A clip with no readable WAV length counts as 1 s, so its voice still ends.
  clips_.push_back({file, len > 0 ? len : 1.0f});
  return static_cast<int>(clips_.size()) - 1;
}

float HeadlessBackend::ClipLength(int clip) {
  return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[static_cast<size_t>(clip)].length : 0;
}

int HeadlessBackend::PlayClip(int clip, bool loop, float /*volume*/) {
  if (clip < 0 || clip >= static_cast<int>(clips_.size())) return -1;
  // The record of what played keeps its newest entries only, so long sessions stay flat.
  if (playedClips_.size() >= kPlayedRecord)
    playedClips_.erase(playedClips_.begin(), playedClips_.begin() + kPlayedRecord / 2);
  playedClips_.push_back(clip);
  const Voice voice{clip, loop, false, false, Seconds(), 0, 0};
  // Like a mixer's channels, a voice that has finished is used again.
  for (size_t i = 0; i < voices_.size(); ++i) {
    // A reused slot keeps its number, so an id held after its sound ended can come to mean a newer
    // sound.
    if (!VoicePlaying(static_cast<int>(i))) {
      voices_[i] = voice;
      return static_cast<int>(i);
    }
  }
  voices_.push_back(voice);
  return static_cast<int>(voices_.size()) - 1;
}

void HeadlessBackend::StopVoice(int voice) {
  if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<size_t>(voice)].stopped = true;
}

void HeadlessBackend::PauseVoice(int voice, bool paused) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  Voice& v = voices_[static_cast<size_t>(voice)];
  // A repeated pause would move pausedAt forward and lose paused time; a repeated resume would add
  // the same span twice.
  if (v.paused == paused) return;
  v.paused = paused;
  // Time spent paused does not count as playing time.
  if (paused) {
    v.pausedAt = Seconds();
  } else {
    v.pausedFor += Seconds() - v.pausedAt;
  }
}

void HeadlessBackend::SetVoiceVolume(int, float) {}

bool HeadlessBackend::VoicePlaying(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
  const Voice& v = voices_[static_cast<size_t>(voice)];
  if (v.stopped) return false;
  // A paused voice counts as playing, which also keeps PlayClip from taking its slot.
  if (v.loop || v.paused) return true;
  // A 1 s clip started at 2 s and paused for 0.5 s ends at 3.5 s.
  return Seconds() - v.startedAt - v.pausedFor < clips_[static_cast<size_t>(v.clip)].length;
}
