/*
 * Draws text from glyphs cached in texture pages. Draw settles the pixel size and outline and
 * makes up to three DrawLayer passes, which lay out the lines with FontMetrics and ask Find for
 * the glyphs. On a miss Find calls Rasterise, which renders the glyph in white and trims it, and
 * Place packs it into a page; the colour is applied when drawing. When the table or the pages run
 * out, Reset drops all of them, so a Glyph pointer must not be kept across another Find.
 */
#include "platform/sdl/SdlGlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "platform/sdl/Letterbox.h"

namespace {
constexpr int kPageSize = 1024;          // atlas texture side, pixels
constexpr size_t kMaxPages = 4;          // at most this many pages (4 MB each) before starting over
constexpr size_t kTableSize = 8192;      // glyph slots (a power of two)
// 6144 of the 8192 slots. The table never fills, so a probe in Find always meets an empty slot and
// ends.
constexpr size_t kMaxGlyphs = kTableSize * 3 / 4;
constexpr int kPadding = 1;              // clear pixels between glyphs, for filtering when turned
constexpr int kMaxPixelSize = 400;       // larger text is drawn at this size
constexpr int kMaxOutline = 32;          // pixels
constexpr float kMaxLineSpacing = 10.0f;
const char* const kRegularFont = "NanumGothic.ttf";
const char* const kBoldFont = "NanumGothicBold.ttf";

TTF_Font* OpenFont(const std::string& file, std::string& error) {
  TTF_Font* f = TTF_OpenFont(file.c_str(), 32);
  if (f == nullptr) error = "cannot load font " + file + ": " + TTF_GetError();
  return f;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Packs what makes a glyph unique: code point in bits 0 to 20, size in 21 to 30, bold in 31,
// outline from 32. The size limit of 400 fits its 10 bits (up to 1023); raising it past that would
// run into the bold bit. Bit 40 is always set, so no real key is 0, the mark of an empty slot.
uint64_t KeyOf(uint32_t cp, int px, bool bold, int outline) {
  return (static_cast<uint64_t>(cp) & 0x1FFFFF) | static_cast<uint64_t>(px) << 21 |
         static_cast<uint64_t>(bold ? 1 : 0) << 31 | static_cast<uint64_t>(outline) << 32 | uint64_t{1} << 40;
}

// The shift by 51 keeps the top 13 bits of the product, 0 to 8191, exactly the table's range. A
// different kTableSize needs a different shift.
size_t SlotOf(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 51) & (kTableSize - 1); }

// The smallest rectangle holding every pixel with some coverage; empty when there is none.
SDL_Rect InkBounds(const SDL_Surface* s) {
  // Starts inside out, so the first covered pixel sets all four edges and x1 stays -1 when there
  // is none. Covered columns 3 to 7 give a width of 5.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // Alpha is the top byte of an ARGB8888 pixel, so the surface must already be in that format.
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

SdlGlyphAtlas::SdlGlyphAtlas() {
  table_.resize(kTableSize);
  pages_.reserve(kMaxPages);
}

SdlGlyphAtlas::~SdlGlyphAtlas() { Close(); }

bool SdlGlyphAtlas::Open(SDL_Renderer* renderer, const std::string& fontDir, std::string& error) {
  Close();
  renderer_ = renderer;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
    return false;
  }
  regular_ = OpenFont(fontDir + "/" + kRegularFont, error);
  if (regular_ != nullptr) bold_ = OpenFont(fontDir + "/" + kBoldFont, error);
  if (regular_ == nullptr || bold_ == nullptr) {
    Close();
    return false;
  }
  // The size OpenFont loads at; FontFor compares against these to know when a font must change.
  regularSize_ = boldSize_ = 32;
  regularOutline_ = boldOutline_ = 0;
  return true;
}

// Can be called repeatedly. It must run before the renderer is destroyed and before TTF_Quit,
// since it frees textures and fonts that belong to them.
void SdlGlyphAtlas::Close() {
  if (renderer_ != nullptr)
    Log::Info("text: " + std::to_string(misses_) + " glyphs rasterised, " + std::to_string(texturesCreated_) +
              " text textures created");
  for (Page& p : pages_)
    if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  pages_.clear();
  std::fill(table_.begin(), table_.end(), Glyph{});
  glyphCount_ = 0;
  if (regular_ != nullptr) TTF_CloseFont(regular_);
  if (bold_ != nullptr) TTF_CloseFont(bold_);
  regular_ = bold_ = nullptr;
  renderer_ = nullptr;
}

// Each face is one shared TTF_Font whose size and outline are switched on demand. Changing them
// makes SDL_ttf drop its cached glyphs, so they are set only when they differ; a failed resize is
// not recorded and is tried again next time.
TTF_Font* SdlGlyphAtlas::FontFor(bool bold, int pixelSize, int outline) {
  TTF_Font* font = bold ? bold_ : regular_;
  int& size = bold ? boldSize_ : regularSize_;
  int& border = bold ? boldOutline_ : regularOutline_;
  if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
  if (border != outline) {
    TTF_SetFontOutline(font, outline);
    border = outline;
  }
  return font;
}

// Linear probing from the key's home slot, wrapping at the table's end; the first empty slot
// proves a miss and is where the new glyph goes. Entries are never removed singly, which would
// break the probe chains.
const SdlGlyphAtlas::Glyph* SdlGlyphAtlas::Find(uint32_t cp, int px, bool bold, int outline) {
  const uint64_t key = KeyOf(cp, px, bold, outline);
  size_t i = SlotOf(key);
  for (; table_[i].key != 0; i = (i + 1) & (kTableSize - 1))
    if (table_[i].key == key) return &table_[i];
  // A new glyph: rasterised once, kept until the atlas starts over.
  if (glyphCount_ >= kMaxGlyphs) {
    Reset();
    // The table is empty after Reset, so the slot found by the probe no longer applies and the
    // home slot is free.
    i = SlotOf(key);
  }
  Glyph g = Rasterise(cp, px, bold, outline);
  if (g.key == 0) {  // the pages are full: start over and place it on a fresh one
    Reset();
    i = SlotOf(key);
    g = Rasterise(cp, px, bold, outline);
    if (g.key == 0) return nullptr;
  }
  table_[i] = g;
  ++glyphCount_;
  return &table_[i];
}

// Returns key 0 only when Place finds no room, which tells Find to start over. A blank or failed
// glyph keeps its key, so it is cached and not rasterised again at each draw.
SdlGlyphAtlas::Glyph SdlGlyphAtlas::Rasterise(uint32_t cp, int px, bool bold, int outline) {
  Glyph g;
  g.key = KeyOf(cp, px, bold, outline);
  ++misses_;
  TTF_Font* font = FontFor(bold, px, outline);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (s == nullptr) return g;  // a blank or a glyph the font lacks: nothing to draw
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
    if (s == nullptr) return g;
  }
  // The surface has the pen at its left edge (moved right by a negative bearing) and the
  // baseline at the ascent; an outline grows it by its width on every side.
  const int ascent = TTF_FontAscent(font) - 2 * outline;
  const SDL_Rect ink = InkBounds(s);
  if (ink.w > 0) {
    // Offsets from the pen and baseline to the trimmed ink. With minx -3, outline 2 and ink.x 1,
    // left is -3 - 2 + 1 = -4; with ascent 30 and ink.y 5, top is -30 - 2 + 5 = -27, above the
    // baseline.
    g.left = static_cast<int16_t>(std::min(0, minx) - outline + ink.x);
    g.top = static_cast<int16_t>(-ascent - outline + ink.y);
    if (!Place(s, ink, g)) g.key = 0;
  }
  SDL_FreeSurface(s);
  return g;
}

// Packs glyphs left to right on shelves, trying only the newest page. False means only that all
// pages are used up; a glyph too large for a page, or one whose page cannot be created, returns
// true with g.page untouched, as starting over would not help.
bool SdlGlyphAtlas::Place(SDL_Surface* s, const SDL_Rect& ink, Glyph& g) {
  if (ink.w + kPadding > kPageSize || ink.h + kPadding > kPageSize) return true;  // too large: not drawn
  for (;;) {
    if (pages_.empty() && !NewPage()) return true;
    Page& p = pages_.back();
    // With shelfX at 1000, a glyph 30 wide needs 1031 of 1024 pixels and opens a new shelf. Under
    // a shelf 40 high at 0 that one starts at 41, leaving a clear row between them.
    if (p.shelfX + ink.w + kPadding > kPageSize) {
      p.shelfX = 0;
      p.shelfY += p.shelfHeight + kPadding;
      p.shelfHeight = 0;
    }
    if (p.shelfY + ink.h + kPadding <= kPageSize) {
      g.page = static_cast<int16_t>(pages_.size() - 1);
      g.src = {p.shelfX, p.shelfY, ink.w, ink.h};
      Upload(p.texture, s, ink, g.src);
      p.shelfX += ink.w + kPadding;
      p.shelfHeight = std::max(p.shelfHeight, ink.h);
      return true;
    }
    if (pages_.size() >= kMaxPages) return false;
    if (!NewPage()) return true;
  }
}

bool SdlGlyphAtlas::NewPage() {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
  if (t == nullptr) {
    Log::Warn(std::string("cannot make a texture for text: ") + SDL_GetError());
    return false;
  }
  ++texturesCreated_;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Not cleared: each glyph brings its own clear border (Upload), and filtering never
  // reaches further than that (clearing a whole page cost the first frame 8 MB of copying).
  pages_.push_back({t, 0, 0, 0});
  return true;
}

void SdlGlyphAtlas::Upload(SDL_Texture* page, const SDL_Surface* s, const SDL_Rect& ink, const SDL_Rect& at) {
  // The glyph's ink with a clear (transparent white) frame of one pixel around it, cut at
  // the page's edges; the frame lies in the padding, which no other glyph's ink uses.
  const int x0 = std::max(0, at.x - kPadding), y0 = std::max(0, at.y - kPadding);
  // A 10 x 12 glyph at (50, 41) uploads 12 x 14 pixels from (49, 40); at the page's corner (0, 0)
  // it is only 11 x 13.
  const int x1 = std::min(kPageSize, at.x + at.w + kPadding), y1 = std::min(kPageSize, at.y + at.h + kPadding);
  const int w = x1 - x0;
  // White with zero alpha rather than black, so filtering at a glyph's edge fades its alpha
  // without darkening its colour.
  uploadBuffer_.assign(static_cast<size_t>(w) * static_cast<size_t>(y1 - y0), 0x00FFFFFFu);
  for (int y = 0; y < at.h; ++y) {
    // The pitch counts bytes, so the row is found through a byte pointer before stepping ink.x
    // whole pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (ink.y + y) * s->pitch) + ink.x;
    std::copy(row, row + at.w, uploadBuffer_.begin() + static_cast<std::ptrdiff_t>((at.y - y0 + y) * w + (at.x - x0)));
  }
  const SDL_Rect framed{x0, y0, w, y1 - y0};
  SDL_UpdateTexture(page, &framed, uploadBuffer_.data(), w * 4);
}

// Leaves the fonts and their recorded sizes alone; pages come back one at a time as Place needs
// them.
void SdlGlyphAtlas::Reset() {
  Log::Info("text: the glyph atlas is full and starts over");
  for (Page& p : pages_)
    if (p.texture != nullptr) SDL_DestroyTexture(p.texture);
  pages_.clear();
  std::fill(table_.begin(), table_.end(), Glyph{});
  glyphCount_ = 0;
}

// Layers go back to front: shadow, outline, then the glyphs. The shadow uses the outline's width
// too, so it matches the shape of the outlined text. The negated comparisons also turn away NaN
// sizes.
void SdlGlyphAtlas::Draw(const DrawCommand& c, const Letterbox& box) {
  if (regular_ == nullptr || c.text.empty() || !(c.fontSize > 0) || !(c.w >= 0)) return;
  // Rasterising at the final window size avoids scaling: size 40 at scale 0.5 becomes 20 pixels. A
  // positive outline gets at least one pixel, however small the window.
  const int px = std::clamp(static_cast<int>(std::lround(c.fontSize * box.scaleY)), 1, kMaxPixelSize);
  const int outline =
      c.outlineWidth > 0 ? std::clamp(static_cast<int>(std::lround(c.outlineWidth * box.scaleY)), 1, kMaxOutline) : 0;
  if (c.shadowColor.a > 0)
    DrawLayer(c, box, px, outline, c.shadowColor, c.shadowX * box.scaleX, c.shadowY * box.scaleY);
  if (outline > 0 && c.outlineColor.a > 0) DrawLayer(c, box, px, outline, c.outlineColor, 0, 0);
  if (c.color.a > 0) DrawLayer(c, box, px, 0, c.color, 0, 0);
}

// One pass over the glyphs in one colour: the shadow, the outline or the glyphs themselves.
void SdlGlyphAtlas::DrawLayer(const DrawCommand& c, const Letterbox& box, int px, int outline, Color color,
                              float dx, float dy) {
  const Uint8 r = ToByte(color.r), gr = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  int tinted = -1;  // the page last given this layer's colour
  const FontMetrics& metrics = FontMetrics::Face(c.bold);
  const float size = static_cast<float>(px);
  const float ascent = std::ceil(metrics.ascent() * size);
  const float lineHeight = std::round(metrics.lineSkip() * size);
  const float spacing = c.lineSpacing > 0 ? std::min(c.lineSpacing, kMaxLineSpacing) : 1.0f;
  // A line height of 23 with spacing 1.25 gives 28.75, floored to a step of 28. Three lines are
  // then 2 * 28 + 23 = 79 high, as the last line adds no spacing.
  const float step = std::max(1.0f, std::floor(lineHeight * spacing));
  const int lines = 1 + static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'));
  const float blockHeight = step * static_cast<float>(lines - 1) + lineHeight;
  const Vector2 topLeft = box.ToWindow(c.x - c.w * 0.5f, c.y - c.h * 0.5f);
  const float bw = c.w * box.scaleX, bh = c.h * box.scaleY;
  // The alignment counts through a 3 x 3 grid row by row: 5 is column 2, row 1, so right and
  // vertically centred. Half the spare space times the index gives offsets of none, half or all of
  // it.
  const int column = static_cast<int>(c.align) % 3, row = static_cast<int>(c.align) / 3;
  const float top = std::round(topLeft.y + (bh - blockHeight) * 0.5f * static_cast<float>(row));
  const bool plain = c.angle == 0 && !c.flipX && !c.flipY;
  const SDL_FPoint centre{topLeft.x + bw * 0.5f, topLeft.y + bh * 0.5f};
  const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);

  size_t start = 0;
  for (int line = 0; line < lines; ++line) {
    // A trailing newline gives an empty last line. After the last line start lies past the end of
    // the text, but the loop stops before using it.
    size_t end = c.text.find('\n', start);
    if (end == std::string_view::npos) end = c.text.size();
    const std::string_view text = c.text.substr(start, end - start);
    start = end + 1;
    const float width = metrics.LineWidth(text) * size;
    const float left = std::round(topLeft.x + (bw - width) * 0.5f * static_cast<float>(column));
    const float baseline = top + static_cast<float>(line) * step + ascent;
    float pen = 0;
    uint32_t previous = 0;
    for (size_t pos = 0; pos < text.size();) {
      const uint32_t cp = FontMetrics::NextCodepoint(text, pos);
      if (previous != 0) pen += metrics.Kerning(previous, cp) * size;
      previous = cp;
      const Glyph* g = Find(cp, px, c.bold, outline);
      // Only the drawn position is rounded, while pen keeps its fraction, so errors do not add up:
      // two advances of 10.4 place the next glyph at 21, not 20.
      const float x = left + std::round(pen);
      // Advanced before the skip below, so spaces and glyphs that cannot be drawn still take their
      // width.
      pen += metrics.Advance(cp) * size;
      if (g == nullptr || g->page < 0) continue;
      SDL_FRect dst{x + g->left + dx, baseline + g->top + dy, static_cast<float>(g->src.w),
                    static_cast<float>(g->src.h)};
      SDL_Texture* t = pages_[static_cast<size_t>(g->page)].texture;
      if (g->page != tinted) {
        SDL_SetTextureColorMod(t, r, gr, b);
        SDL_SetTextureAlphaMod(t, a);
        tinted = g->page;
      }
      if (plain) {
        SDL_RenderCopyF(renderer_, t, &g->src, &dst);
        continue;
      }
      // Turned and mirrored about the centre of the label's box, as one piece.
      if (c.flipX) dst.x = 2 * centre.x - dst.x - dst.w;
      // Mirrors the glyph's place in the box; the flip flag mirrors its picture. About a centre at
      // 100, a glyph from 120 to 130 moves to 200 - 120 - 10 = 70.
      if (c.flipY) dst.y = 2 * centre.y - dst.y - dst.h;
      // SDL measures the turning point from the top left of dst, so the shared centre is converted
      // for each glyph, after the mirroring has moved it.
      const SDL_FPoint about{centre.x - dst.x, centre.y - dst.y};
      SDL_RenderCopyExF(renderer_, t, &g->src, &dst, static_cast<double>(c.angle), &about,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
}
