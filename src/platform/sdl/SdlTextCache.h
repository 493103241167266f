#pragma once
// Rasterised text: each (text, pixel size, bold, wrap width, line alignment, spacing) is drawn
// once with SDL2_ttf into a white texture and reused while it stays on screen. Entries
// not used for a few seconds are freed, and the least recently used one makes room
// when the cache is full.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SdlTextCache {
 public:
  enum class LineAlign : uint8_t { Left, Center, Right };
  struct Image {
    SDL_Texture* texture = nullptr;  // null for text with nothing to draw
    int width = 0, height = 0;
  };
  struct Key {
    std::string_view text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
    LineAlign align = LineAlign::Left;
    int lineSpacingPercent = 100;  // distance between lines, in hundredths of the font's
  };

  SdlTextCache();
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // Loads NanumGothic.ttf and NanumGothicBold.ttf from fontDir; false and a reason when
  // either is missing (text must never silently come out blank).
  bool Open(SDL_Renderer* renderer, const std::string& fontDir, std::string& error);
  void Close();

  // The texture for this text, rasterising it on a miss. `now` is in seconds.
  const Image& Get(const Key& key, double now);
  // Frees entries unused for a while; cheap, call once a frame.
  void Sweep(double now);

  size_t size() const { return index_.size(); }
  uint64_t misses() const { return misses_; }

 private:
  struct Entry {
    bool used = false;
    uint64_t hash = 0;
    std::string text;
    int pixelSize = 0, wrapWidth = 0;
    bool bold = false;
    LineAlign align = LineAlign::Left;
    int lineSpacingPercent = 100;
    Image image;
    double lastUsed = 0;
  };
  static uint64_t Hash(const Key& key);
  static bool Matches(const Entry& e, const Key& key);
  size_t FreeSlot();
  void Release(size_t slot);
  void Rasterise(Entry& e);
  static SDL_Surface* Respace(SDL_Surface* lines, int lineSkip, int percent);
  TTF_Font* FontFor(bool bold, int pixelSize);

  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  int regularSize_ = 0, boldSize_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<uint64_t, size_t> index_;
  double lastSweep_ = 0;
  uint64_t misses_ = 0;
  Image none_;
};
