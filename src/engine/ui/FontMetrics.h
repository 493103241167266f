#pragma once
// The horizontal metrics of a TrueType font, read from the font file itself: advance widths,
// kerning pairs and line heights. Text layout measures with these on every backend, so a test
// on the headless backend measures exactly what the window and the browser draw.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FontMetrics {
 public:
  // The game's regular or bold face (Fonts/NanumGothic.ttf, Fonts/NanumGothicBold.ttf under
  // the asset folder), read on first use. A face that cannot be read falls back to estimates.
  static const FontMetrics& Face(bool bold);

  // Reads the tables it needs; false (and the estimates stay) when the file is not a font.
  bool Load(const std::string& file);
  bool loaded() const { return unitsPerEm_ > 0; }

  // In ems (multiply by the font size in pixels).
  float Advance(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // positive, below the baseline
  float lineSkip() const { return ascent_ + descent_ + lineGap_; }

  // Width in ems of one line (no '\n' inside), kerning included.
  float LineWidth(std::string_view line) const;

  // The next code point of UTF-8 text at `pos`, which moves past it; U+FFFD for a bad byte.
  static uint32_t NextCodepoint(std::string_view text, size_t& pos);

 private:
  uint16_t GlyphOf(uint32_t codepoint) const;
  uint16_t U16(size_t at) const;

  std::string root_;  // the asset folder it was read from
  int unitsPerEm_ = 0;
  float ascent_ = 0.92f, descent_ = 0.23f, lineGap_ = 0;
  std::vector<uint8_t> cmap_;      // the format 4 subtable
  std::vector<uint16_t> advances_;  // by glyph, in font units
  std::vector<uint32_t> kernKeys_;  // left << 16 | right, sorted
  std::vector<int16_t> kernValues_;
};
