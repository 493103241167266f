#pragma once
// Text drawn from a glyph atlas: each glyph (code point, pixel size, weight, outline width)
// is rasterised once with SDL2_ttf into a shared atlas texture and every label is drawn as a
// row of glyph quads, so a counter that changes every frame costs no new texture and no
// allocation. Glyphs sit on the font's own (unhinted) advances, the same metrics the labels
// were laid out with, so what is drawn is what was measured. When the atlas pages are all
// full they are emptied and refilled with what is drawn next.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"

struct Letterbox;

class SdlGlyphAtlas {
 public:
  SdlGlyphAtlas();
  ~SdlGlyphAtlas();
  SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
  SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

  // Loads NanumGothic.ttf and NanumGothicBold.ttf from fontDir; false and a reason when
  // either is missing (text must never silently come out blank).
  bool Open(SDL_Renderer* renderer, const std::string& fontDir, std::string& error);
  void Close();

  // Draws a text command (its lines already broken) with its shadow and outline.
  void Draw(const DrawCommand& c, const Letterbox& box);

  size_t size() const { return glyphCount_; }                // glyphs held now
  uint64_t misses() const { return misses_; }                // glyphs rasterised so far
  uint64_t texturesCreated() const { return texturesCreated_; }

 private:
  struct Glyph {
    uint64_t key = 0;  // 0: an empty slot
    int16_t page = -1;  // -1: nothing to draw (a blank)
    SDL_Rect src{};
    int16_t left = 0, top = 0;  // of the bitmap, from the pen on the baseline (y down)
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  struct Run;  // one line of glyphs being drawn (SdlGlyphAtlas.cpp)

  const Glyph* Find(uint32_t codepoint, int pixelSize, bool bold, int outline);
  Glyph Rasterise(uint32_t codepoint, int pixelSize, bool bold, int outline);
  bool Place(SDL_Surface* s, const SDL_Rect& ink, Glyph& g);
  bool NewPage();
  void Upload(SDL_Texture* page, const SDL_Surface* s, const SDL_Rect& ink, const SDL_Rect& at);
  void Reset();
  TTF_Font* FontFor(bool bold, int pixelSize, int outline);
  void DrawLayer(const DrawCommand& c, const Letterbox& box, int pixelSize, int outline, Color color, float dx,
                 float dy);

  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  int regularSize_ = 0, boldSize_ = 0, regularOutline_ = 0, boldOutline_ = 0;
  std::vector<Glyph> table_;  // open addressing by key
  size_t glyphCount_ = 0;
  std::vector<Page> pages_;
  std::vector<Uint32> uploadBuffer_;  // one framed glyph on its way to a page
  uint64_t misses_ = 0, texturesCreated_ = 0;
};
