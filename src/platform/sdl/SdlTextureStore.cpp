#include "platform/sdl/SdlTextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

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
// Of a quad wider than the window the sized copy keeps the columns shown and this many on
// either side (a camera shake moves them), cut where the picture's pixels fall on whole
// window pixels, if that happens at least every this many window pixels.
constexpr int kCropMarginPixels = 32;
constexpr int kMaxCropStepPixels = 64;
// A sized copy not drawn for this many frames is freed.
constexpr uint64_t kSizedUnusedFrames = 600;
// A full-size texture a shrunk copy could stand in for is freed after this many frames
// without a draw that needed it.
constexpr uint64_t kFullUnusedFrames = 600;
// A shrunk copy not drawn from for this many frames is freed; the picture is decoded again
// when next drawn (or asked for ahead of that). A floor tile drawn larger than its shrunk
// copy, or another stage's art, would otherwise hold its copy for the whole session.
constexpr uint64_t kFittedUnusedFrames = 600;
// The most bytes of copies decoded ahead of their first draw (a screen's art asked for while
// the one before shows): past this, pictures wait until drawn or until drawn ones make room.
constexpr long kAheadBudgetBytes = 16L * 1024 * 1024;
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

// The columns [x, x + span) of a quad `drawn` pixels wide, showing a picture `own` pixels
// wide, that cover the shown columns [left, right) with a margin and begin and end on whole
// pixels of the picture; all of them where such edges are too far apart.
void CropColumns(int own, int drawn, int left, int right, int& x, int& span) {
  x = 0;
  span = drawn;
  if (own <= 0 || drawn <= 0) return;
  const int step = drawn / std::gcd(own, drawn);
  if (step > kMaxCropStepPixels) return;
  const int x0 = std::max(0, left - kCropMarginPixels) / step * step;
  const int x1 = std::min(drawn, (std::min(drawn, right + kCropMarginPixels) + step - 1) / step * step);
  if (x1 <= x0) return;
  x = x0;
  span = x1 - x0;
}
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
  deferred_.clear();
  deferredNext_ = 0;
  aheadBytes_ = 0;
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
    if (e.aheadBytes > 0) EndAhead(e);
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
    e.fittedUsed = frame_;
  }
  if (e.fitted == nullptr && e.aheadBytes > 0) EndAhead(e);  // nothing disuse would free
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
        e.sizedX = r.job.cropWidth > 0 ? r.job.cropX : 0;
        e.sizedFullWidth = r.job.sizedWidth;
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
  if (!e.loaded || (e.fitted == nullptr && e.full == nullptr && e.sized == nullptr)) {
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
  deferred_.reserve(entries_.size());
  if (known) {
    SubmitAhead(id);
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

// The bytes of the copy a first decode makes at today's scale.
long SdlTextureStore::FirstCopyBytes(const Entry& e) const {
  const long w = std::max(1, Round(static_cast<float>(e.width) * std::min(scaleX_, 1.0f)));
  const long h = std::max(1, Round(static_cast<float>(e.height) * std::min(scaleY_, 1.0f)));
  return w * h * 4;
}

bool SdlTextureStore::AheadHasRoom(const Entry& e) const {
  return aheadBytes_ == 0 || aheadBytes_ + FirstCopyBytes(e) <= kAheadBudgetBytes;
}

// Decodes a picture no draw has asked for yet if the budget for those has room, else later.
void SdlTextureStore::SubmitAhead(int id) {
  Entry& e = entries_[static_cast<size_t>(id)];
  if (!AheadHasRoom(e)) {
    deferred_.push_back(id);
    return;
  }
  e.aheadBytes = FirstCopyBytes(e);
  aheadBytes_ += e.aheadBytes;
  Submit(JobFor(id));
}

// The picture was drawn (or let go): it no longer counts as decoded ahead.
void SdlTextureStore::EndAhead(Entry& e) {
  aheadBytes_ -= e.aheadBytes;
  e.aheadBytes = 0;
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
                             Choice& out, float shownLeft, float shownRight) {
  if (id < 0 || id >= static_cast<int>(entries_.size())) return false;
  Entry& e = entries_[static_cast<size_t>(id)];
  if (e.aheadBytes > 0) EndAhead(e);
  if (!e.loaded || (e.dropped && e.fitted == nullptr && e.full == nullptr && e.sized == nullptr)) {
    e.dropped = false;
    AwaitLoad(id, e);
  }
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
  if (current && e.fitted != nullptr && FromFitted(e, whole, region, width, height, false, out)) {
    e.fittedUsed = frame_;
    return true;
  }
  if (whole && ChooseSized(id, e, width, height, shownLeft, shownRight, out)) {
    e.standInSince = 0;
    return true;
  }
  if (e.full != nullptr) {
    e.fullUsed = frame_;
    out.texture = e.full;
    return true;
  }
  if (e.fitted == nullptr || !current) e.standInSince = 0;
  if (e.fitted != nullptr) {
    // The full-size picture is decoded on the side (not while a resize settles: the copies
    // are made again then); the shrunk copy, stretched, stands in until it is here. A whole
    // quad held at one size gets its sized copy instead, without the full picture between.
    if (e.standInSince == 0) e.standInSince = frame_;
    const bool sizedComing = sizedCopies_ && whole && (e.sizeQueued || frame_ - e.standInSince <= kSteadyDraws);
    if (current && !e.fullQueued && !sizedComing) {
      SdlImageDecoder::Job job = JobFor(id);
      job.fit = false;
      job.keepFull = true;
      e.fullQueued = true;
      Submit(std::move(job));
    }
    e.fittedUsed = frame_;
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
bool SdlTextureStore::ChooseSized(int id, Entry& e, float width, float height, float shownLeft, float shownRight,
                                  Choice& out) {
  if (!sizedCopies_) return false;
  const int w = Round(width), h = Round(height);
  if (std::fabs(width - static_cast<float>(w)) >= 1.0f || std::fabs(height - static_cast<float>(h)) >= 1.0f) return false;
  const int left = std::clamp(static_cast<int>(std::floor(shownLeft)), 0, w);
  const int right = shownRight < 0 ? w : std::clamp(static_cast<int>(std::ceil(shownRight)), left, w);
  if (e.sized != nullptr && e.sizedFullWidth == w && e.sizedHeight == h && e.sizedX <= left &&
      e.sizedX + e.sizedWidth >= right) {
    e.sizedUsed = frame_;
    out.texture = e.sized;
    out.src = {0, 0, e.sizedWidth, h};
    out.width = static_cast<float>(e.sizedWidth);
    out.height = static_cast<float>(h);
    out.shiftX = static_cast<float>(e.sizedX) + static_cast<float>(e.sizedWidth - w) * 0.5f;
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
  CropColumns(e.width, w, left, right, e.wantX, e.wantSpan);
  const long pixels = static_cast<long>(e.wantSpan) * h;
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

// Frees the shrunk copy; with nothing else left, the picture is decoded again at its next draw.
void SdlTextureStore::DropFitted(Entry& e) {
  SDL_DestroyTexture(e.fitted);
  e.fitted = nullptr;
  e.fittedWidth = e.fittedHeight = 0;
  e.dropped = true;
  if (e.aheadBytes > 0) EndAhead(e);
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
    if (e.fitted != nullptr && frame_ - e.fittedUsed > kFittedUnusedFrames) DropFitted(e);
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
    if (e.wantSpan < e.wantWidth) {
      job.cropX = e.wantX;
      job.cropWidth = e.wantSpan;
    }
    Submit(std::move(job));
  }
  sizeQueue_.clear();
  // Pictures loaded past the budget for art not drawn yet, as room frees (a first draw
  // decodes its own on the spot).
  while (deferredNext_ < deferred_.size()) {
    const int id = deferred_[deferredNext_];
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.loaded) {
      ++deferredNext_;
      continue;
    }
    if (!AheadHasRoom(e)) break;
    e.aheadBytes = FirstCopyBytes(e);
    aheadBytes_ += e.aheadBytes;
    Submit(JobFor(id));
    ++deferredNext_;
  }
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
