/*
 * Fills lines greedily in a single pass. Wrap cuts the text at '\n', Paragraph cuts each piece at
 * spaces, and Word puts each word on the open line, on a new one, or hands it to BrokenWord. Text
 * goes straight into the caller's string while lineWidth tracks the open line, so whatever is
 * appended must be added to lineWidth as well. NewLine folds that width into the result, and Wrap
 * does so for the last line.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"

namespace {
constexpr float kSlack = 0.01f;      // reference px a line may pass the box by (rounding)
constexpr float kFirstLineEm = 1.0f;  // height of one line's glyphs, in ems

// Builds lines one word at a time.
struct LineBuilder {
  const FontMetrics& font;
  float size, width;
  bool breakWords;
  std::string& out;
  TextLayout::Result result;
  float lineWidth = 0;
  bool lineEmpty = true;

  void NewLine() {
    result.width = std::max(result.width, lineWidth);
    out.push_back('\n');
    ++result.lines;
    lineWidth = 0;
    lineEmpty = true;
  }
  bool Room(float w) const { return width <= 0 || lineWidth + w <= width + kSlack; }

  void BrokenWord(std::string_view word) {
    for (size_t pos = 0; pos < word.size();) {
      const size_t start = pos;
      const float w = font.Advance(FontMetrics::NextCodepoint(word, pos)) * size;
      // A character wider than the box still goes on an empty line, so no blank lines are
      // produced. NextCodepoint has moved pos on, so the bytes of one character stay together.
      if (!lineEmpty && !Room(w)) NewLine();
      out.append(word.substr(start, pos - start));
      lineWidth += w;
      lineEmpty = false;
    }
  }

  // Spaces before the next word beyond the one that separates words (runs of spaces are
  // kept inside a line as typed, and dropped where the line breaks).
  int extraSpaces = 0;

  void Separator(float space) {
    out.append(static_cast<size_t>(extraSpaces + (lineEmpty ? 0 : 1)), ' ');
    lineWidth += space;
  }

  void Word(std::string_view word) {
    const float w = font.LineWidth(word) * size;
    const float space = font.Advance(' ') * size * static_cast<float>(extraSpaces + (lineEmpty ? 0 : 1));
    // Recurses once at most: NewLine leaves the line empty, so the second call skips this branch.
    // The pending spaces are dropped with the break.
    if (!lineEmpty && !Room(space + w)) {
      NewLine();
      extraSpaces = 0;
      Word(word);
      return;
    }
    Separator(space);
    extraSpaces = 0;
    // A word this wide never follows another on its line, since Room has refused it above. Without
    // breakWords it is written whole and sticks out.
    if (width > 0 && w > width + kSlack) {
      result.wordsFit = false;
      if (breakWords) {
        BrokenWord(word);
        return;
      }
    }
    out.append(word);
    lineWidth += w;
    lineEmpty = false;
  }

  void Paragraph(std::string_view para) {
    extraSpaces = 0;
    for (size_t start = 0;;) {
      const size_t end = para.find(' ', start);
      const std::string_view word = para.substr(start, end == std::string_view::npos ? para.npos : end - start);
      // An empty word means a further space: "a  b" counts one extra, and Separator writes it with
      // the usual one. Spaces ending a paragraph are not written, as only a following word writes
      // them.
      if (!word.empty())
        Word(word);
      else if (end != std::string_view::npos && (!lineEmpty || start == 0 || extraSpaces > 0))
        ++extraSpaces;
      if (end == std::string_view::npos) return;
      start = end + 1;
    }
  }
};
}  // namespace

TextLayout::Result TextLayout::Wrap(std::string_view text, const FontMetrics& font, float size, float width,
                                    bool breakWords, std::string& out) {
  out.clear();
  LineBuilder b{font, size, width, breakWords, out, {}};
  // The last line has no NewLine call, so counting starts at 1 and empty text is one line.
  b.result.lines = 1;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    b.Paragraph(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    b.NewLine();
    start = end + 1;
  }
  b.result.width = std::max(b.result.width, b.lineWidth);
  return b.result;
}

float TextLayout::Height(int lines, const FontMetrics& font, float size, float lineSpacing) {
  if (lines <= 0) return 0;
  // Three lines at size 20 with a lineSkip of 1.2 and spacing 1 need 20 * (1 + 2 * 1.2) = 68.
  return size * (kFirstLineEm + static_cast<float>(lines - 1) * font.lineSkip() * lineSpacing);
}
