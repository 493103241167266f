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
// A sized copy not drawn for this many frames is freed.
constexpr uint64_t kSizedUnusedFrames = 600;
// A full-size texture a shrunk copy could stand in for is freed after this many frames
// without a draw that needed it.
constexpr uint64_t kFullUnusedFrames = 600;

// Gives fully transparent pixels the colour of a visible neighbour. Filtering a scaled
// sprite mixes in the colour of its clear pixels, and exporters leave those black, which
// would show as a dark fringe. Works on a 32-bit RGBA surface; returns whether every pixel
// is fully opaque.
bool BleedEdges(SDL_Surface* rgba) {
  if (SDL_LockSurface(rgba) != 0) return false;
  const int w = rgba->w, h = rgba->h, pitch = rgba->pitch;
  auto* px = static_cast<Uint8*>(rgba->pixels);
  auto at = [&](int x, int y) { return px + y * pitch + x * 4; };
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint8* p = at(x, y);
      if (p[3] != 255) opaque = false;
      if (p[3] != 0) continue;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const Uint8* q = at(nx, ny);
        if (q[3] == 0) continue;
        p[0] = q[0];
        p[1] = q[1];
        p[2] = q[2];
        break;
      }
    }
  }
  SDL_UnlockSurface(rgba);
  return opaque;
}

// The file as drawn: alpha images as 32-bit RGBA with their edges bled, others as they are.
// Null when it cannot be read.
SDL_Surface* ReadImage(const std::string& file, bool& opaque) {
  SDL_Surface* s = IMG_Load(file.c_str());
  opaque = true;
  if (s == nullptr || !SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return s;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (rgba != nullptr) opaque = BleedEdges(rgba);
  return rgba;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* s) {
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
}

void SdlTextureStore::Close() {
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
  if (scaleX == scaleX_ && scaleY == scaleY_) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  scaleSince_ = now;
}

TextureInfo SdlTextureStore::Load(const std::string& file) {
  TextureInfo info;
  if (renderer_ == nullptr) return info;
  Entry e;
  SDL_Surface* s = ReadImage(file, e.opaque);
  if (s == nullptr) return info;
  e.width = s->w;
  e.height = s->h;
  e.file = file;
  Fit(e, s);
  // Only a texture the shrunk copy cannot stand in for is made at full size now.
  if (e.fitted == nullptr) e.full = MakeTexture(renderer_, s);
  SDL_FreeSurface(s);
  if (e.fitted == nullptr && e.full == nullptr) {
    Log::Warn("cannot make a texture of " + file + ": " + SDL_GetError());
    return info;
  }
  e.fullUsed = frame_;
  entries_.push_back(std::move(e));
  queue_.reserve(entries_.size());
  sizeQueue_.reserve(entries_.size());
  info.id = static_cast<int>(entries_.size()) - 1;
  info.width = entries_.back().width;
  info.height = entries_.back().height;
  return info;
}

void SdlTextureStore::Fit(Entry& e, SDL_Surface* image) {
  if (e.fitted != nullptr) SDL_DestroyTexture(e.fitted);
  e.fitted = nullptr;
  e.fittedScaleX = scaleX_;
  e.fittedScaleY = scaleY_;
  const int w = std::max(1, Round(static_cast<float>(e.width) * scaleX_));
  const int h = std::max(1, Round(static_cast<float>(e.height) * scaleY_));
  if (w >= e.width && h >= e.height) return;  // not smaller: the full texture serves
  SDL_Surface* rgba = image->format->format == SDL_PIXELFORMAT_RGBA32
                          ? image
                          : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* small = rgba ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  // The same filter the renderers use to shrink a texture, applied once instead of every frame.
  if (small != nullptr && SDL_SoftStretchLinear(rgba, nullptr, small, nullptr) == 0) {
    e.fitted = MakeTexture(renderer_, small);
    e.fittedWidth = w;
    e.fittedHeight = h;
  }
  if (small != nullptr) SDL_FreeSurface(small);
  if (rgba != nullptr && rgba != image) SDL_FreeSurface(rgba);
}

void SdlTextureStore::Rebuild(Entry& e) {
  bool opaque = true;
  SDL_Surface* s = ReadImage(e.file, opaque);
  if (s == nullptr) {
    // Keep drawing what there is; do not ask again at this scale.
    e.fittedScaleX = scaleX_;
    e.fittedScaleY = scaleY_;
    return;
  }
  Fit(e, s);
  if (e.fitted == nullptr && e.full == nullptr) {
    e.full = MakeTexture(renderer_, s);
    e.fullUsed = frame_;
  }
  SDL_FreeSurface(s);
}

// Reads the full-size texture from the file again if it is not kept.
bool SdlTextureStore::EnsureFull(Entry& e) {
  if (e.full != nullptr) return true;
  bool opaque = true;
  SDL_Surface* s = ReadImage(e.file, opaque);
  if (s == nullptr) return false;
  if (s->w == e.width && s->h == e.height) e.full = MakeTexture(renderer_, s);
  SDL_FreeSurface(s);
  e.fullUsed = frame_;
  return e.full != nullptr;
}

bool SdlTextureStore::Choose(int id, float srcX, float srcY, float srcW, float srcH, float width, float height,
                             Choice& out) {
  if (id < 0 || id >= static_cast<int>(entries_.size())) return false;
  Entry& e = entries_[static_cast<size_t>(id)];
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
  // While a resize settles, a shrunk copy for the old scale stands in rather than reading
  // every file at once; the full texture draws where it is at hand.
  if (e.full == nullptr && !current && e.fitted != nullptr && FromFitted(e, whole, region, width, height, true, out))
    return true;
  if (EnsureFull(e)) {
    e.fullUsed = frame_;
    out.texture = e.full;
    return true;
  }
  // The file cannot be read again: the shrunk copy, stretched, is all there is.
  return e.fitted != nullptr && FromFitted(e, whole, region, width, height, true, out);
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
  if (e.wantCount == kSteadyDraws && !sameAsFull && !e.sizeQueued && w > 0 && h > 0 &&
      sizedPixels_ + static_cast<long>(w) * h <= kMaxSizedPixels) {
    e.sizeQueued = true;
    sizeQueue_.push_back(id);
  }
  return false;
}

// Draws the full texture into a new one of the wanted size, once, with the filter it would
// have been drawn with on every frame. Alpha is copied, not blended, so the copy blends
// later exactly as the texture would.
void SdlTextureStore::MakeSized(Entry& e) {
  const int w = e.wantWidth, h = e.wantHeight;
  if (!EnsureFull(e)) return;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t == nullptr) return;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, t) != 0) {
    SDL_DestroyTexture(t);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(e.full, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(e.full, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.full, 255);
  const bool ok = SDL_RenderCopy(renderer_, e.full, nullptr, nullptr) == 0;
  SDL_SetTextureBlendMode(e.full, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  if (!ok) {
    SDL_DestroyTexture(t);
    return;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  FreeSized(e);
  e.sized = t;
  e.sizedWidth = w;
  e.sizedHeight = h;
  e.sizedUsed = frame_;
  sizedPixels_ += static_cast<long>(w) * h;
  // The copy now serves this size and the shrunk copy smaller ones: the full texture was
  // read only to make it.
  if (e.fitted != nullptr && FittedIsCurrent(e)) {
    SDL_DestroyTexture(e.full);
    e.full = nullptr;
  }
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
  while (!sizeQueue_.empty() && inBudget()) {
    Entry& e = entries_[static_cast<size_t>(sizeQueue_.back())];
    sizeQueue_.pop_back();
    e.sizeQueued = false;
    if (sizedPixels_ + static_cast<long>(e.wantWidth) * e.wantHeight <= kMaxSizedPixels) MakeSized(e);
  }
  if (queue_.empty() || now - scaleSince_ < kSettleSeconds) return;
  while (!queue_.empty() && inBudget()) {
    Entry& e = entries_[static_cast<size_t>(queue_.back())];
    queue_.pop_back();
    e.queued = false;
    if (!FittedIsCurrent(e)) Rebuild(e);
  }
}
