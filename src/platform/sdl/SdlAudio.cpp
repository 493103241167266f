#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;       // samples per mixing pass: ~23 ms of latency
constexpr int kStartChannels = 32;     // overlapping effects before the mixer must grow
constexpr int kMaxChannels = 128;      // voice ids encode the channel below this
constexpr int kMaxSerial = 0x7fffffff / kMaxChannels - 1;
constexpr size_t kOggScan = 65536;     // bytes read at each end of an Ogg file for its length
constexpr int kStreamChannel = kMaxChannels - 1;  // the voice slot of the music stream
constexpr float kStreamSeconds = 4.0f;  // a clip longer than this is a music track: streamed

// Headroom: voices play well below their own level, so that even the loudest moments of a
// run (music, a burst of coins, a hit, a fever start at once) sum to less than full scale
// and the mixer never saturates; the limiter gives the level back and holds the peaks.
constexpr float kEffectGain = 0.3f;
constexpr float kMusicGain = 0.35f;
constexpr float kMakeUp = 2.2f;        // music ends ~2 dB and effects ~3.6 dB below their files
constexpr float kCeiling = 0.89f;      // -1 dBFS
constexpr float kReleaseSeconds = 0.25f;

int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The mixer converts a clip into a buffer sized for the conversion's widest step (several
// times the final sound for a mono or lower-rate file) and keeps all of it. The chunk owns
// its buffer through SDL's allocator, so it can give the unused end back.
void TrimChunk(Mix_Chunk& chunk) {
  if (chunk.allocated == 0 || chunk.abuf == nullptr || chunk.alen == 0) return;
  if (void* tight = SDL_realloc(chunk.abuf, chunk.alen); tight != nullptr) chunk.abuf = static_cast<Uint8*>(tight);
}

uint64_t ReadLe(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// A WAV file's length from its header: the byte rate of its format chunk and the size of
// its data chunk, without reading the sound itself.
float WavLength(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return 0;
  unsigned char riff[12];
  uint64_t byteRate = 0, dataBytes = 0;
  if (std::fread(riff, 1, 12, f) == 12 && std::memcmp(riff, "RIFF", 4) == 0 && std::memcmp(riff + 8, "WAVE", 4) == 0) {
    unsigned char head[8];
    while (dataBytes == 0 && std::fread(head, 1, 8, f) == 8) {
      const uint64_t size = ReadLe(head + 4, 4);
      if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
        unsigned char fmt[16];
        if (std::fread(fmt, 1, 16, f) != 16) break;
        byteRate = ReadLe(fmt + 8, 4);
        std::fseek(f, static_cast<long>(size - 16 + (size & 1)), SEEK_CUR);
      } else if (std::memcmp(head, "data", 4) == 0) {
        dataBytes = size;
      } else if (std::fseek(f, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
        break;
      }
    }
  }
  std::fclose(f);
  return byteRate > 0 ? static_cast<float>(static_cast<double>(dataBytes) / static_cast<double>(byteRate)) : 0;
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

// A clip's length read from its file's header.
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

SdlAudio::SdlAudio() : limiter_(kMakeUp, kCeiling, kReleaseSeconds, kFrequency) {}

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::ChooseConvertersEarly() {
  SDL_GetCPUCount();
  SDL_HasSSE2();
  SDL_AudioCVT conversion;
  SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, kFrequency / 2, AUDIO_S16SYS, 2, kFrequency);
}

void SdlAudio::Close() {
  if (state_ == State::Open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Clip& c : clips_) {
      if (c.chunk != nullptr) Mix_FreeChunk(c.chunk);
      if (c.music != nullptr) Mix_FreeMusic(c.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (const uint64_t clipped = clippedSamples_.exchange(0); clipped > 0)
      Log::Warn("sound mix: " + std::to_string(clipped) + " samples reached full scale before the limiter");
  }
  clips_.clear();
  channelVoice_.clear();
  mixerChannels_ = 0;
  streamPaused_ = false;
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
  limiter_ = MixLimiter(kMakeUp, kCeiling, kReleaseSeconds, frequency_);
  if (format_ == AUDIO_S16SYS) Mix_SetPostMix(&SdlAudio::PostMix, this);
  mixerChannels_ = Mix_AllocateChannels(kStartChannels);
  channelVoice_.assign(kMaxChannels, -1);
  state_ = State::Open;
  return true;
}

// On the audio thread, once per mixing pass, after every voice has been added.
void SdlAudio::PostMix(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  std::span<int16_t> samples(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
  uint64_t saturated = 0;
  for (const int16_t s : samples) saturated += s == INT16_MAX || s == INT16_MIN;
  if (saturated > 0) audio.clippedSamples_.fetch_add(saturated, std::memory_order_relaxed);
  audio.limiter_.Process(samples, audio.outputChannels_);
}

int SdlAudio::LoadClip(const std::string& file) {
  if (!Readable(file)) return -1;
  Clip clip;
  clip.file = file;
  clip.length = FileLength(file);
  clip.streamed = clip.length > kStreamSeconds;
  // Opened now so the first sound does not wait for the device; a missing device leaves the
  // clip in place for the game, it just never sounds.
  EnsureOpen();
  clips_.push_back(std::move(clip));
  return static_cast<int>(clips_.size()) - 1;
}

bool SdlAudio::Decode(Clip& clip) {
  if (clip.chunk != nullptr) return true;
  clip.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1);
  if (clip.chunk == nullptr) {
    Log::Warn("cannot decode " + clip.file + ": " + Mix_GetError());
    clip.file.clear();  // warned once; it stays silent
    return false;
  }
  TrimChunk(*clip.chunk);
  return true;
}

float SdlAudio::ClipLength(int clip) const {
  return clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[static_cast<size_t>(clip)].length : 0;
}

int SdlAudio::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 && mixerChannels_ < kStreamChannel) {
    const int before = mixerChannels_;
    mixerChannels_ = Mix_AllocateChannels(std::min(kStreamChannel, mixerChannels_ * 2));
    if (mixerChannels_ > before) channel = before;
  }
  return channel;
}

int SdlAudio::NextVoice(int channel) {
  if (nextSerial_ > kMaxSerial) nextSerial_ = 1;
  const int voice = nextSerial_++ * kMaxChannels + channel;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudio::Play(int clip, bool loop, float volume) {
  if (clip < 0 || clip >= static_cast<int>(clips_.size()) || !EnsureOpen()) return -1;
  Clip& c = clips_[static_cast<size_t>(clip)];
  if (c.file.empty()) return -1;
  if (c.streamed) return PlayStream(c, volume);
  if (!loop && !c.throttle.Allow(SDL_GetTicks64())) return -1;  // a third copy in one burst
  if (!Decode(c)) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;  // every channel busy: the effect is dropped
  Mix_Volume(channel, ToMixVolume(volume * kEffectGain));
  if (Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0) < 0) return -1;
  return NextVoice(channel);
}

// A track repeats from the stream itself, without a gap: to the game it simply goes on
// playing, as if it had been started again the moment it ended.
int SdlAudio::PlayStream(Clip& clip, float volume) {
  if (clip.music == nullptr) clip.music = Mix_LoadMUS(clip.file.c_str());
  if (clip.music == nullptr) {
    Log::Warn("cannot stream " + clip.file + ": " + Mix_GetError());
    clip.file.clear();
    return -1;
  }
  Mix_VolumeMusic(ToMixVolume(volume * kMusicGain));
  if (Mix_PlayMusic(clip.music, -1) != 0) return -1;
  streamPaused_ = false;
  return NextVoice(kStreamChannel);
}

int SdlAudio::ChannelOf(int voice) const {
  if (voice < 0 || state_ != State::Open) return -1;
  const int channel = voice % kMaxChannels;
  return channelVoice_[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudio::Stop(int voice) {
  const int ch = ChannelOf(voice);
  if (ch == kStreamChannel) {
    Mix_HaltMusic();
    channelVoice_[static_cast<size_t>(ch)] = -1;
    streamPaused_ = false;
  } else if (ch >= 0) {
    Mix_HaltChannel(ch);
  }
}

void SdlAudio::Pause(int voice, bool paused) {
  const int ch = ChannelOf(voice);
  if (ch == kStreamChannel) {
    if (paused)
      Mix_PauseMusic();
    else
      Mix_ResumeMusic();
    streamPaused_ = paused;
  } else if (ch >= 0) {
    if (paused)
      Mix_Pause(ch);
    else
      Mix_Resume(ch);
  }
}

void SdlAudio::SetVolume(int voice, float volume) {
  const int ch = ChannelOf(voice);
  if (ch == kStreamChannel)
    Mix_VolumeMusic(ToMixVolume(volume * kMusicGain));
  else if (ch >= 0)
    Mix_Volume(ch, ToMixVolume(volume * kEffectGain));
}

bool SdlAudio::Playing(int voice) const {
  const int ch = ChannelOf(voice);
  if (ch == kStreamChannel) return streamPaused_ || Mix_PlayingMusic() != 0;
  return ch >= 0 && Mix_Playing(ch) != 0;  // a paused voice still counts as playing
}
