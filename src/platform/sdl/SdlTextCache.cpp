/*
 * Turns styled strings into SDL textures and keeps them in a fixed array of slots, with a map from
 * request hash to slot number. A lookup that misses picks a slot, renders through one of two
 * shared fonts whose size and alignment are set just before each render, and uploads the surface.
 * Sweeping and eviction both free slots through the same release step, which keeps array and map
 * in agreement. Open has to succeed before lookups give anything but an empty image.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace {
constexpr size_t kCapacity = 512;         // entries kept at most
constexpr double kUnusedSeconds = 3.0;    // an entry not drawn for this long is freed
constexpr double kSweepInterval = 1.0;    // seconds between sweeps
constexpr int kMaxPixelSize = 512;        // larger text is not worth a texture this size
const char* const kRegularFont = "NanumGothic.ttf";
const char* const kBoldFont = "NanumGothicBold.ttf";

TTF_Font* OpenFont(const std::string& file, std::string& error) {
  TTF_Font* f = TTF_OpenFont(file.c_str(), 32);
  if (f == nullptr) error = "cannot load font " + file + ": " + TTF_GetError();
  return f;
}

int TtfAlign(SdlTextCache::LineAlign a) {
  switch (a) {
    case SdlTextCache::LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case SdlTextCache::LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}
}  // namespace

SdlTextCache::SdlTextCache() {
  // The array keeps this size for good, so references into it stay valid; a returned image still
  // changes once its slot is released or reused.
  entries_.resize(kCapacity);
  index_.reserve(kCapacity * 2);
}

SdlTextCache::~SdlTextCache() { Close(); }

bool SdlTextCache::Open(SDL_Renderer* renderer, const std::string& fontDir, std::string& error) {
  Close();
  renderer_ = renderer;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
    return false;
  }
  regular_ = OpenFont(fontDir + "/" + kRegularFont, error);
  // Bold is tried only after regular loads, so the error names the first font that failed.
  if (regular_ != nullptr) bold_ = OpenFont(fontDir + "/" + kBoldFont, error);
  if (regular_ == nullptr || bold_ == nullptr) {
    Close();
    return false;
  }
  // Must equal the size OpenFont passes to TTF_OpenFont, or FontFor would skip a size change that
  // is needed.
  regularSize_ = boldSize_ = 32;
  return true;
}

void SdlTextCache::Close() {
  // Textures go first, while the renderer that made them is still expected to exist.
  for (size_t i = 0; i < entries_.size(); ++i) Release(i);
  if (regular_ != nullptr) TTF_CloseFont(regular_);
  if (bold_ != nullptr) TTF_CloseFont(bold_);
  regular_ = bold_ = nullptr;
  renderer_ = nullptr;
}

uint64_t SdlTextCache::Hash(const Key& key) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (char c : key.text) mix(static_cast<unsigned char>(c));
  // Size and weight share one value: 24 regular mixes in 48, 24 bold 49.
  mix(static_cast<uint64_t>(key.pixelSize) << 1 | (key.bold ? 1u : 0u));
  mix(static_cast<uint64_t>(key.wrapWidth));
  mix(static_cast<uint64_t>(key.align));
  mix(static_cast<uint64_t>(key.lineSpacingPercent));
  return h;
}

// Equal hashes do not prove equal requests, so every field is compared, the text last as the
// costliest.
bool SdlTextCache::Matches(const Entry& e, const Key& key) {
  return e.pixelSize == key.pixelSize && e.bold == key.bold && e.wrapWidth == key.wrapWidth &&
         e.align == key.align && e.lineSpacingPercent == key.lineSpacingPercent && e.text == key.text;
}

const SdlTextCache::Image& SdlTextCache::Get(const Key& key, double now) {
  // Checking the regular font is enough, because Open leaves either both fonts loaded or neither.
  if (key.text.empty() || key.pixelSize <= 0 || regular_ == nullptr) return none_;
  const uint64_t h = Hash(key);
  if (auto it = index_.find(h); it != index_.end()) {
    Entry& e = entries_[it->second];
    if (Matches(e, key)) {
      e.lastUsed = now;
      return e.image;
    }
    Release(it->second);  // a hash collision: the newer text takes the place
  }
  ++misses_;
  const size_t slot = FreeSlot();
  Entry& e = entries_[slot];
  e.used = true;
  e.hash = h;
  e.text.assign(key.text);
  e.pixelSize = std::min(key.pixelSize, kMaxPixelSize);
  e.bold = key.bold;
  e.wrapWidth = std::max(0, key.wrapWidth);
  e.align = key.align;
  e.lineSpacingPercent = key.lineSpacingPercent;
  e.lastUsed = now;
  Rasterise(e);
  // A request for 600 is drawn at 512 but stored as 600; otherwise the next request for 600 would
  // not match and would be drawn again.
  e.pixelSize = key.pixelSize;  // keyed by what was asked for
  index_.emplace(h, slot);
  return e.image;
}

void SdlTextCache::Sweep(double now) {
  // Called every frame, an entry can outlive its three seconds by up to about one more: idle for
  // 2.5 s at one sweep it stays, and at 3.5 s on the next it goes.
  if (now - lastSweep_ < kSweepInterval) return;
  lastSweep_ = now;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].used && now - entries_[i].lastUsed > kUnusedSeconds) Release(i);
}

// A linear scan that takes the first free slot, or else evicts the smallest lastUsed, the lower
// index winning a tie.
size_t SdlTextCache::FreeSlot() {
  size_t oldest = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].used) return i;
    if (entries_[i].lastUsed < entries_[oldest].lastUsed) oldest = i;
  }
  Release(oldest);
  return oldest;
}

void SdlTextCache::Release(size_t slot) {
  Entry& e = entries_[slot];
  if (!e.used) return;
  if (e.image.texture != nullptr) SDL_DestroyTexture(e.image.texture);
  e.image = {};
  e.used = false;
  // The map entry is erased only if it still points at this slot, so another slot's entry under
  // the same hash survives.
  if (auto it = index_.find(e.hash); it != index_.end() && it->second == slot) index_.erase(it);
}

// SDL2_ttf stacks wrapped lines exactly one line skip apart; this moves each line's strip
// to the spacing asked for. Takes ownership of `lines`.
SDL_Surface* SdlTextCache::Respace(SDL_Surface* lines, int lineSkip, int percent) {
  const int count = lineSkip > 0 ? lines->h / lineSkip : 0;
  if (count < 2 || percent <= 0) return lines;
  // With a line skip of 40 and three lines, 150 percent gives a step of 60 and a height of 160; 80
  // percent gives 32 and 104, so neighbouring strips overlap by 8 rows.
  const int step = std::max(1, lineSkip * percent / 100);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, lines->w, step * (count - 1) + lineSkip, 32, lines->format->format);
  // Without a new surface the text keeps its normal spacing rather than vanishing.
  if (out == nullptr) return lines;
  // White and clear, so blending overlapping lines keeps the glyphs white.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(lines, SDL_BLENDMODE_BLEND);
  for (int i = 0; i < count; ++i) {
    SDL_Rect from{0, i * lineSkip, lines->w, lineSkip};
    SDL_Rect to{0, i * step, lines->w, lineSkip};
    SDL_BlitSurface(lines, &from, out, &to);
  }
  SDL_FreeSurface(lines);
  return out;
}

TTF_Font* SdlTextCache::FontFor(bool bold, int pixelSize) {
  TTF_Font* font = bold ? bold_ : regular_;
  int& current = bold ? boldSize_ : regularSize_;
  // The recorded size changes only on success, so a failed change is tried again on the next call.
  if (current != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) current = pixelSize;
  return font;
}

void SdlTextCache::Rasterise(Entry& e) {
  TTF_Font* font = FontFor(e.bold, e.pixelSize);
  // Alignment stays on the shared font between renders, so it is set each time.
  TTF_SetFontWrappedAlign(font, TtfAlign(e.align));
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), white, static_cast<Uint32>(e.wrapWidth));
  if (s == nullptr) {
    // Blanks alone have nothing to draw; anything else is a text the player will not see.
    if (e.text.find_first_not_of(" \t\n") != std::string::npos)
      Log::Error("cannot render text \"" + e.text + "\": " + TTF_GetError());
    // The entry stays cached with a null texture, so the same text is not rendered or logged again
    // until its slot is released.
    return;
  }
  if (e.lineSpacingPercent != 100) s = Respace(s, TTF_FontLineSkip(font), e.lineSpacingPercent);
  if (s == nullptr) return;
  e.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
  if (e.image.texture != nullptr) {
    SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    e.image.width = s->w;
    e.image.height = s->h;
  } else {
    Log::Warn(std::string("cannot make a texture for text: ") + SDL_GetError());
  }
  SDL_FreeSurface(s);
}
