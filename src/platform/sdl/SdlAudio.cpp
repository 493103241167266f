#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;       // samples per mixing pass: ~23 ms of latency
constexpr int kStartChannels = 32;     // overlapping effects before the mixer must grow
constexpr int kMaxChannels = 128;      // voice ids encode the channel below this
constexpr int kMaxSerial = 0x7fffffff / kMaxChannels - 1;
constexpr size_t kOggScan = 65536;     // bytes read at each end of an Ogg file for its length

int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The mixer converts a clip into a buffer sized for the conversion's widest step (several
// times the final sound for a mono or lower-rate file) and keeps all of it. The chunk owns
// its buffer through SDL's allocator, so it can give the unused end back.
void TrimChunk(Mix_Chunk& chunk) {
  if (chunk.allocated == 0 || chunk.abuf == nullptr || chunk.alen == 0) return;
  if (void* tight = SDL_realloc(chunk.abuf, chunk.alen); tight != nullptr) chunk.abuf = static_cast<Uint8*>(tight);
}

// A WAV file's length from its header, for when there is no device to decode into.
float WavLength(const std::string& file) {
  SDL_AudioSpec audioFormat;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &audioFormat, &buffer, &bytes) == nullptr) return 0;
  SDL_FreeWAV(buffer);
  const int frameBytes = SDL_AUDIO_BITSIZE(audioFormat.format) / 8 * audioFormat.channels;
  return frameBytes > 0 && audioFormat.freq > 0 ? static_cast<float>(bytes) / static_cast<float>(frameBytes * audioFormat.freq) : 0;
}

uint64_t ReadLe(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// An Ogg Vorbis file's length: the last page's sample position over the stream's rate.
float OggLength(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return 0;
  std::vector<unsigned char> head(kOggScan), tail(kOggScan);
  const size_t headBytes = std::fread(head.data(), 1, head.size(), f);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  const long from = std::max(0L, size - static_cast<long>(kOggScan));
  std::fseek(f, from, SEEK_SET);
  const size_t tailBytes = std::fread(tail.data(), 1, tail.size(), f);
  std::fclose(f);
  // The identification header: "\x01vorbis", version (4 bytes), channels (1), rate (4).
  uint64_t rate = 0;
  for (size_t i = 0; i + 16 <= headBytes && rate == 0; ++i)
    if (head[i] == 1 && std::memcmp(&head[i + 1], "vorbis", 6) == 0) rate = ReadLe(&head[i + 12], 4);
  if (rate == 0) return 0;
  for (size_t i = tailBytes >= 14 ? tailBytes - 13 : 0; i-- > 0;) {
    if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;  // capture pattern, version 0
    const uint64_t samples = ReadLe(&tail[i + 6], 8);
    return samples == ~0ull ? 0 : static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
  }
  return 0;
}

// A clip's length read from its file, for when there is no device to decode into.
float FileLength(const std::string& file) {
  const float wav = WavLength(file);
  return wav > 0 ? wav : OggLength(file);
}

bool Readable(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}
}  // namespace

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Close() {
  if (state_ == State::Open) {
    Mix_HaltChannel(-1);
    for (Clip& c : clips_)
      if (c.chunk != nullptr) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  clips_.clear();
  channelVoice_.clear();
  mixerChannels_ = 0;
  state_ = State::Closed;
}

bool SdlAudio::EnsureOpen() {
  if (state_ != State::Closed) return state_ == State::Open;
  state_ = State::Failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    Log::Warn(std::string("no sound: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&frequency_, &format_, &outputChannels_);
  mixerChannels_ = Mix_AllocateChannels(kStartChannels);
  channelVoice_.assign(kMaxChannels, -1);
  state_ = State::Open;
  return true;
}

int SdlAudio::LoadClip(const std::string& file) {
  if (!Readable(file)) return -1;
  Clip clip;
  if (EnsureOpen()) {
    clip.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (clip.chunk == nullptr) {
      Log::Warn("cannot decode " + file + ": " + Mix_GetError());
      return -1;
    }
    TrimChunk(*clip.chunk);
    clip.length = LengthOf(*clip.chunk);
  } else {
    // Silent: the clip still exists for the game, it just never sounds.
    clip.length = FileLength(file);
  }
  clips_.push_back(clip);
  return static_cast<int>(clips_.size()) - 1;
}

float SdlAudio::LengthOf(const Mix_Chunk& chunk) const {
  const int frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * outputChannels_;
  if (frameBytes <= 0 || frequency_ <= 0) return 0;
  return static_cast<float>(chunk.alen) / static_cast<float>(frameBytes * frequency_);
}

float SdlAudio::ClipLength(int clip) const {
  return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[static_cast<size_t>(clip)].length : 0;
}

int SdlAudio::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 && mixerChannels_ < kMaxChannels) {
    const int before = mixerChannels_;
    mixerChannels_ = Mix_AllocateChannels(std::min(kMaxChannels, mixerChannels_ * 2));
    if (mixerChannels_ > before) channel = before;
  }
  return channel;
}

int SdlAudio::Play(int clip, bool loop, float volume) {
  if (clip < 0 || clip >= static_cast<int>(clips_.size()) || !EnsureOpen()) return -1;
  Mix_Chunk* chunk = clips_[static_cast<size_t>(clip)].chunk;
  if (chunk == nullptr) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;  // every channel busy: the effect is dropped
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
  if (nextSerial_ > kMaxSerial) nextSerial_ = 1;
  const int voice = nextSerial_++ * kMaxChannels + channel;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudio::ChannelOf(int voice) const {
  if (voice < 0 || state_ != State::Open) return -1;
  const int channel = voice % kMaxChannels;
  return channelVoice_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudio::Stop(int voice) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::Pause(int voice, bool paused) {
  const int ch = ChannelOf(voice);
  if (ch < 0) return;
  if (paused)
    Mix_Pause(ch);
  else
    Mix_Resume(ch);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

bool SdlAudio::Playing(int voice) const {
  const int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;  // a paused voice still counts as playing
}
