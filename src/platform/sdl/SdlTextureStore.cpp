#include "platform/sdl/SdlTextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace {
// A window being dragged to a new size changes scale every frame: wait until it rests
// before shrinking copies again (the old copies, or the full textures, draw meanwhile).
constexpr double kSettleSeconds = 0.3;
// Time a frame may spend re-reading files for new shrunk copies.
constexpr double kRefreshBudgetSeconds = 0.004;
// A quad up to this much larger than the shrunk copy still draws from it.
constexpr float kFitSlackPixels = 1.0f;
// Draws in a row at one size before a copy of that size is made, and the most pixels all
// sized copies may hold together (4 bytes each).
constexpr int kSteadyDraws = 4;
constexpr long kMaxSizedPixels = 12L * 1024 * 1024;
// A sized copy may hold at most this many times the picture's own pixels: a small picture
// blown up for a moment (a transition's keyhole filling the screen) is stretched per frame
// rather than kept at many times its size.
constexpr long kMaxSizedGrowth = 2;
// A sized copy not drawn for this many frames is freed.
constexpr uint64_t kSizedUnusedFrames = 600;
// A full-size texture a shrunk copy could stand in for is freed after this many frames
// without a draw that needed it.
constexpr uint64_t kFullUnusedFrames = 600;
// Threads decoding pictures beside the main thread.
constexpr int kDecodeThreads = 2;

// Width and height from a PNG file's header, without decoding it.
bool PngSize(const std::string& file, int& w, int& h) {
  SDL_RWops* f = SDL_RWFromFile(file.c_str(), "rb");
  if (f == nullptr) return false;
  Uint8 b[24];
  const size_t n = SDL_RWread(f, b, 1, sizeof b);
  SDL_RWclose(f);
  static const Uint8 kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n < sizeof b || std::memcmp(b, kSignature, sizeof kSignature) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
    return false;
  w = static_cast<int>((Uint32{b[16]} << 24) | (Uint32{b[17]} << 16) | (Uint32{b[18]} << 8) | b[19]);
  h = static_cast<int>((Uint32{b[20]} << 24) | (Uint32{b[21]} << 16) | (Uint32{b[22]} << 8) | b[23]);
  return w > 0 && h > 0;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* s) {
  if (s == nullptr) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

int Round(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

SdlTextureStore::~SdlTextureStore() { Close(); }

void SdlTextureStore::Open(SDL_Renderer* renderer) {
  Close();
  renderer_ = renderer;
  SDL_RendererInfo info;
  // Sized copies pay off where stretching is done pixel by pixel on every frame; a GPU
  // (or GL on the CPU) filters a stretched texture as cheaply as a copy, so there they
  // would only hold memory.
  sizedCopies_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 &&
                 std::strcmp(info.name, "software") == 0;
  decoder_.Start(kDecodeThreads);
}

void SdlTextureStore::Close() {
  decoder_.Stop();
  for (Entry& e : entries_) {
    if (e.full != nullptr) SDL_DestroyTexture(e.full);
    if (e.fitted != nullptr) SDL_DestroyTexture(e.fitted);
    if (e.sized != nullptr) SDL_DestroyTexture(e.sized);
  }
  entries_.clear();
  queue_.clear();
  sizeQueue_.clear();
  sizedPixels_ = 0;
  renderer_ = nullptr;
}

void SdlTextureStore::BeginFrame(float scaleX, float scaleY, double now) {
  ++frame_;
  Collect();
  if (scaleX == scaleX_ && scaleY == scaleY_) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  scaleSince_ = now;
}

SdlImageDecoder::Job SdlTextureStore::JobFor(int id) const {
  SdlImageDecoder::Job job;
  job.id = id;
  job.file = entries_[static_cast<size_t>(id)].file;
  job.scaleX = scaleX_;
  job.scaleY = scaleY_;
  return job;
}

void SdlTextureStore::Submit(SdlImageDecoder::Job job) { decoder_.Submit(std::move(job)); }

// Makes textures of what the decoder finished since the last frame.
void SdlTextureStore::Collect() {
  SdlImageDecoder::Result r;
  while (decoder_.TakeReady(r)) Apply(r);
}

void SdlTextureStore::Apply(SdlImageDecoder::Result& r) {
  Entry& e = entries_[static_cast<size_t>(r.id)];
  if (r.job.keepFull) e.fullQueued = false;
  if (r.job.sizedWidth > 0) e.sizeQueued = false;
  if (!r.ok) {
    if (!e.loaded) Log::Warn("cannot read the picture " + e.file + ": " + SDL_GetError());
    if (r.fit) {
      e.fittedScaleX = scaleX_;  // do not ask again at this scale
      e.fittedScaleY = scaleY_;
    }
    e.loaded = true;
    return;
  }
  e.opaque = r.opaque;
  if (r.fit) {
    if (e.fitted != nullptr) SDL_DestroyTexture(e.fitted);
    e.fitted = MakeTexture(renderer_, r.fitted);
    e.fittedWidth = r.fitted != nullptr ? r.fitted->w : 0;
    e.fittedHeight = r.fitted != nullptr ? r.fitted->h : 0;
    e.fittedScaleX = r.scaleX;
    e.fittedScaleY = r.scaleY;
  }
  e.loaded = true;
  if (r.full != nullptr && e.full == nullptr && r.width == e.width && r.height == e.height) {
    e.full = MakeTexture(renderer_, r.full);
    e.fullUsed = frame_;
  }
  if (r.sized != nullptr) {
    const long pixels = static_cast<long>(r.sized->w) * r.sized->h;
    if (sizedPixels_ + pixels <= kMaxSizedPixels) {
      FreeSized(e);
      e.sized = MakeTexture(renderer_, r.sized);
      if (e.sized != nullptr) {
        e.sizedWidth = r.sized->w;
        e.sizedHeight = r.sized->h;
        e.sizedUsed = frame_;
        sizedPixels_ += pixels;
        // The copy now serves this size and the shrunk copy smaller ones: the full texture
        // is not needed for either.
        if (e.full != nullptr && e.fitted != nullptr && FittedIsCurrent(e)) {
          SDL_DestroyTexture(e.full);
          e.full = nullptr;
        }
      }
    }
  }
  r.Free();
}

// The first draw of a picture not decoded yet: it is wanted now.
void SdlTextureStore::AwaitLoad(int id, Entry& e) {
  SdlImageDecoder::Result r;
  if (decoder_.Wait(id, r)) Apply(r);
  if (!e.loaded) {
    // Lost on the way (the decoder was stopped): decode it here.
    r = SdlImageDecoder::Run(JobFor(id));
    Apply(r);
  }
}

TextureInfo SdlTextureStore::Load(const std::string& file) {
  TextureInfo info;
  if (renderer_ == nullptr) return info;
  Entry e;
  e.file = file;
  const bool known = PngSize(file, e.width, e.height);
  const int id = static_cast<int>(entries_.size());
  entries_.push_back(std::move(e));
  queue_.reserve(entries_.size());
  sizeQueue_.reserve(entries_.size());
  if (known) {
    Submit(JobFor(id));
  } else {
    // Not a PNG whose size the header tells: decode it now to learn it.
    SdlImageDecoder::Result r = SdlImageDecoder::Run(JobFor(id));
    const bool ok = r.ok && (r.fitted != nullptr || r.full != nullptr);
    entries_.back().width = r.width;
    entries_.back().height = r.height;
    Apply(r);
    if (!ok) {
      entries_.pop_back();
      return info;
    }
  }
  entries_.back().fullUsed = frame_;
  info.id = id;
  info.width = entries_.back().width;
  info.height = entries_.back().height;
  return info;
}

// Shrinks the picture again for today's scale, here and now (a resize that has settled).
void SdlTextureStore::Rebuild(Entry& e) {
  SdlImageDecoder::Job job = JobFor(static_cast<int>(&e - entries_.data()));
  job.keepFull = e.fitted == nullptr && e.full == nullptr;
  SdlImageDecoder::Result r = SdlImageDecoder::Run(job);
  if (!r.ok) {
    // Keep drawing what there is; do not ask again at this scale.
    e.fittedScaleX = scaleX_;
    e.fittedScaleY = scaleY_;
    return;
  }
  // The full-size picture stays only where no shrunk copy stands in for it.
  if (r.fitted != nullptr && r.full != nullptr && !job.keepFull) {
    SDL_FreeSurface(r.full);
    r.full = nullptr;
  }
  Apply(r);
}

// Reads the full-size picture from the file here and now, if it is not kept.
bool SdlTextureStore::EnsureFull(Entry& e) {
  if (e.full != nullptr) return true;
  SdlImageDecoder::Job job = JobFor(static_cast<int>(&e - entries_.data()));
  job.fit = false;
  job.keepFull = true;
  SdlImageDecoder::Result r = SdlImageDecoder::Run(job);
  if (r.ok && r.full != nullptr && r.width == e.width && r.height == e.height) {
    e.full = MakeTexture(renderer_, r.full);
    e.fullUsed = frame_;
  }
  r.Free();
  return e.full != nullptr;
}

bool SdlTextureStore::Choose(int id, float srcX, float srcY, float srcW, float srcH, float width, float height,
                             Choice& out) {
  if (id < 0 || id >= static_cast<int>(entries_.size())) return false;
  Entry& e = entries_[static_cast<size_t>(id)];
  if (!e.loaded) AwaitLoad(id, e);
  // Sprites name their whole texture as the region; only a true part (a nine-slice piece,
  // a partly filled bar) is not whole.
  const bool whole = !(srcW > 0 && srcH > 0) || (Round(srcX) == 0 && Round(srcY) == 0 && Round(srcW) == e.width &&
                                                  Round(srcH) == e.height);
  const float region[4] = {srcX, srcY, srcW, srcH};
  out.src = whole ? SDL_Rect{0, 0, e.width, e.height} : SDL_Rect{Round(srcX), Round(srcY), Round(srcW), Round(srcH)};
  out.width = width;
  out.height = height;
  out.opaque = e.opaque;
  const bool current = !Shrinks() || FittedIsCurrent(e);
  if (Shrinks() && !current && !e.queued) {
    e.queued = true;
    queue_.push_back(id);
  }
  if (current && e.fitted != nullptr && FromFitted(e, whole, region, width, height, false, out)) return true;
  if (whole && ChooseSized(id, e, width, height, out)) return true;
  if (e.full != nullptr) {
    e.fullUsed = frame_;
    out.texture = e.full;
    return true;
  }
  if (e.fitted != nullptr) {
    // The full-size picture is decoded on the side (not while a resize settles: the copies
    // are made again then); the shrunk copy, stretched, stands in until it is here.
    if (current && !e.fullQueued) {
      SdlImageDecoder::Job job = JobFor(id);
      job.fit = false;
      job.keepFull = true;
      e.fullQueued = true;
      Submit(std::move(job));
    }
    return FromFitted(e, whole, region, width, height, true, out);
  }
  if (!EnsureFull(e)) return false;
  e.fullUsed = frame_;
  out.texture = e.full;
  return true;
}

// The region of the shrunk copy matching the asked region of the full texture. Without
// `stretch`, false when the quad is larger than that region (the full texture keeps it sharp).
bool SdlTextureStore::FromFitted(const Entry& e, bool whole, const float (&region)[4], float width, float height,
                                 bool stretch, Choice& out) const {
  const float fx = static_cast<float>(e.fittedWidth) / static_cast<float>(e.width);
  const float fy = static_cast<float>(e.fittedHeight) / static_cast<float>(e.height);
  const float srcX = region[0], srcY = region[1], srcW = region[2], srcH = region[3];
  const float x0 = whole ? 0.0f : srcX * fx, y0 = whole ? 0.0f : srcY * fy;
  const float x1 = whole ? static_cast<float>(e.fittedWidth) : (srcX + srcW) * fx;
  const float y1 = whole ? static_cast<float>(e.fittedHeight) : (srcY + srcH) * fy;
  if (!stretch && (width > x1 - x0 + kFitSlackPixels || height > y1 - y0 + kFitSlackPixels)) return false;
  const SDL_Rect src{Round(x0), Round(y0), Round(x1) - Round(x0), Round(y1) - Round(y0)};
  if (src.w <= 0 || src.h <= 0) return false;
  out.texture = e.fitted;
  out.src = src;
  // Within a pixel of the copy's size the copy is drawn 1:1, which the software renderer
  // does as a plain blit.
  if (std::fabs(width - static_cast<float>(src.w)) < 1.0f) out.width = static_cast<float>(src.w);
  if (std::fabs(height - static_cast<float>(src.h)) < 1.0f) out.height = static_cast<float>(src.h);
  return true;
}

// A whole-texture draw that no shrunk copy serves: true and the sized copy when it has
// this size, else false and the draw counted towards making one.
bool SdlTextureStore::ChooseSized(int id, Entry& e, float width, float height, Choice& out) {
  if (!sizedCopies_) return false;
  const int w = Round(width), h = Round(height);
  if (std::fabs(width - static_cast<float>(w)) >= 1.0f || std::fabs(height - static_cast<float>(h)) >= 1.0f) return false;
  if (e.sized != nullptr && e.sizedWidth == w && e.sizedHeight == h) {
    e.sizedUsed = frame_;
    out.texture = e.sized;
    out.src = {0, 0, w, h};
    out.width = static_cast<float>(w);
    out.height = static_cast<float>(h);
    return true;
  }
  if (w == e.wantWidth && h == e.wantHeight) {
    ++e.wantCount;
  } else {
    e.wantWidth = w;
    e.wantHeight = h;
    e.wantCount = 1;
  }
  const bool sameAsFull = w == e.width && h == e.height;
  const long pixels = static_cast<long>(w) * h;
  if (e.wantCount == kSteadyDraws && !sameAsFull && !e.sizeQueued && w > 0 && h > 0 &&
      pixels <= kMaxSizedGrowth * e.width * e.height && sizedPixels_ + pixels <= kMaxSizedPixels) {
    e.sizeQueued = true;
    sizeQueue_.push_back(id);
  }
  return false;
}

void SdlTextureStore::FreeSized(Entry& e) {
  if (e.sized == nullptr) return;
  SDL_DestroyTexture(e.sized);
  e.sized = nullptr;
  sizedPixels_ -= static_cast<long>(e.sizedWidth) * e.sizedHeight;
}

void SdlTextureStore::DropSized() {
  for (Entry& e : entries_) FreeSized(e);
}

void SdlTextureStore::Refresh(double now) {
  for (Entry& e : entries_) {
    if (e.sized != nullptr && frame_ - e.sizedUsed > kSizedUnusedFrames) FreeSized(e);
    if (e.full != nullptr && e.fitted != nullptr && FittedIsCurrent(e) && frame_ - e.fullUsed > kFullUnusedFrames) {
      SDL_DestroyTexture(e.full);
      e.full = nullptr;
    }
  }
  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto inBudget = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < kRefreshBudgetSeconds; };
  // Sized copies are stretched from the file by the decoder, with the filter the renderer
  // would apply on every frame.
  for (const int id : sizeQueue_) {
    Entry& e = entries_[static_cast<size_t>(id)];
    SdlImageDecoder::Job job = JobFor(id);
    job.fit = false;
    job.sizedWidth = e.wantWidth;
    job.sizedHeight = e.wantHeight;
    Submit(std::move(job));
  }
  sizeQueue_.clear();
  if (queue_.empty() || now - scaleSince_ < kSettleSeconds) return;
  while (!queue_.empty() && inBudget()) {
    Entry& e = entries_[static_cast<size_t>(queue_.back())];
    queue_.pop_back();
    e.queued = false;
    if (!FittedIsCurrent(e)) Rebuild(e);
  }
}

SdlTextureStore::Usage SdlTextureStore::usage() const {
  Usage u;
  for (const Entry& e : entries_) {
    if (e.full != nullptr) u.fullPixels += static_cast<long>(e.width) * e.height;
    if (e.fitted != nullptr) u.fittedPixels += static_cast<long>(e.fittedWidth) * e.fittedHeight;
  }
  u.sizedPixels = sizedPixels_;
  u.decoding = decoder_.pending();
  return u;
}
