#pragma once
// Breaks a label's text into lines for a box and says whether it fits: lines break at
// spaces and at '\n'; a word wider than the box either breaks between characters or marks
// the text as not fitting. Sizes are in reference pixels.
#include <string>
#include <string_view>

class FontMetrics;

class TextLayout {
 public:
  struct Result {
    int lines = 0;
    float width = 0;        // of the widest line
    bool wordsFit = true;   // no word was wider than the box
  };
  // Writes the lines of `text`, joined by '\n', into `out` (its storage is kept, so a label
  // laid out again and again stops allocating). width <= 0 breaks only at '\n'.
  static Result Wrap(std::string_view text, const FontMetrics& font, float size, float width, bool breakWords,
                     std::string& out);
  // Height the lines need: the first line's glyphs, then one line step for each further line.
  static float Height(int lines, const FontMetrics& font, float size, float lineSpacing);
};
