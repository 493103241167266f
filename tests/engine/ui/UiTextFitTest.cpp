// Labels measured with the game's font: lines break at spaces, a text too wide or too tall
// for its box is shown smaller down to its minimum size, and one that cannot fit even then
// breaks inside its words and is reported once.
#include <algorithm>
#include <string>

#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {
// Labels sit in the middle of the canvas with a box of the given size. Tests read the result
// either from the label itself or from the command it puts in the draw list.
class UiTextFitTest : public UiTest {
 protected:
  Text* Label(const char* name, Vector2 size, const std::string& text, float fontSize) {
    return UiFactory::Label(root(), name, Box::At({0, 0}, size), text, fontSize);
  }
  // Returns the first text command, or null when none was drawn. It points into the last frame's
  // list, so fetch it again after running another frame.
  const DrawCommand* TextDrawn() const {
    for (const DrawCommand& c : engine_->lastFrame().commands())
      if (c.kind == DrawCommand::Kind::Text) return &c;
    return nullptr;
  }
};

// Advances and kerning are in units of the font size, so callers multiply by the size to get
// pixels. Kerning is negative where a pair moves closer together, and a line's width includes it.
TEST(FontMetricsTest, ReadsTheGameFontsAdvancesAndKerning) {
  const FontMetrics& f = FontMetrics::Face(false);
  ASSERT_TRUE(f.loaded()) << "assets/Fonts/NanumGothic.ttf";
  EXPECT_TRUE(FontMetrics::Face(true).loaded());
  EXPECT_NEAR(f.lineSkip(), 1.15f, 0.01f);
  EXPECT_GT(f.Advance(0xD654), f.Advance('9')) << "a Hangul syllable is wider than a digit";
  EXPECT_GT(f.Advance(0x20A9), 0.3f) << "the won sign has a glyph of its own";
  EXPECT_FLOAT_EQ(f.LineWidth("9999"), 4 * f.Advance('9'));
  EXPECT_LT(f.Kerning('A', 'V'), 0.0f);
  EXPECT_FLOAT_EQ(f.LineWidth("AV"), f.Advance('A') + f.Advance('V') + f.Kerning('A', 'V'));
}

TEST(FontMetricsTest, DecodesUtf8AndStepsOverBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> codepoints;
  };
  // A broken sequence yields one replacement character for each bad byte and decoding goes on with
  // the next. The won sign's literal is split in two because a hex escape would otherwise swallow
  // the digit after it.
  const Case cases[] = {
      {"a", {'a'}},
      {"\xE2\x82\xA9" "1", {0x20A9, '1'}},
      {"\xED\x99\x94", {0xD654}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xE2\x82", {0xFFFD, 0xFFFD}},  // cut short
      {"\x80x", {0xFFFD, 'x'}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // The call moves pos forward itself. It must advance by at least one byte even on bad input,
    // or this loop would never end.
    for (size_t pos = 0; pos < c.text.size();) got.push_back(FontMetrics::NextCodepoint(c.text, pos));
    EXPECT_EQ(got, c.codepoints) << c.text;
  }
}

TEST(TextLayoutTest, BreaksAtSpacesAndKeepsWordsWhole) {
  const FontMetrics& f = FontMetrics::Face(false);
  const float size = 40;
  // Widths below are multiples of this word, so the cases hold whatever the font's real advances
  // are. One and a half words leave room for six digits, hence 202620 and 26.
  const float word = f.LineWidth("2026") * size;
  struct Case {
    const char* text;
    float width;
    bool breakWords;
    const char* lines;
    bool wordsFit;
  };
  const Case cases[] = {
      {"2026 2026", 0, false, "2026 2026", true},                  // no width: only '\n' breaks
      {"2026 2026", word * 2.5f, false, "2026 2026", true},
      {"2026 2026", word * 1.5f, false, "2026\n2026", true},
      {"2026  2026", word * 3, false, "2026  2026", true},         // spaces inside a line stay
      {"2026\n2026", word * 3, false, "2026\n2026", true},
      {"20262026", word * 1.5f, false, "20262026", false},         // whole, but too wide
      {"20262026", word * 1.5f, true, "202620\n26", false},         // broken as a last resort
  };
  std::string out;
  for (const Case& c : cases) {
    // The output string is shared by the cases, so each call must replace what the last one left.
    const TextLayout::Result r = TextLayout::Wrap(c.text, f, size, c.width, c.breakWords, out);
    EXPECT_EQ(out, c.lines) << c.text << " in " << c.width;
    // False means that some word was wider than the line, even when breaking it made the pieces
    // fit. That is how a caller can tell it should try a smaller size first.
    EXPECT_EQ(r.wordsFit, c.wordsFit) << c.text << " in " << c.width;
    EXPECT_EQ(r.lines, 1 + static_cast<int>(std::count(out.begin(), out.end(), '\n'))) << c.text;
  }
}

TEST_F(UiTextFitTest, ANumberTooWideShrinksOnItsOneLineInsteadOfWrapping) {
  // Room for three digits at size 50: a fourth shrinks the text rather than breaking "9999".
  const float three = FontMetrics::Face(false).LineWidth("999") * 50;
  Text* t = Label("earnCoinLabel", {three + 2, 60}, "999", 50);
  RunFrames(1);
  EXPECT_EQ(t->shownFontSize(), 50);
  t->text = "9999";
  RunFrames(1);
  EXPECT_FALSE(t->overflowing());
  EXPECT_LT(t->shownFontSize(), 50);
  EXPECT_GE(t->shownFontSize(), 37) << "the largest whole size that fits, not the minimum";
  EXPECT_EQ(t->shownText(), "9999");
  const DrawCommand* c = TextDrawn();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->text, "9999");
  // The draw command must carry the reduced size, not the one the label was given.
  EXPECT_EQ(c->fontSize, t->shownFontSize());
  t->text = "9";
  RunFrames(1);
  EXPECT_EQ(t->shownFontSize(), 50) << "a shorter text grows back";
}

TEST_F(UiTextFitTest, AWordyTextUsesTheLinesItsBoxHasBeforeShrinking) {
  // Two lines of size 40 fit a box 100 high (40 + 46), three do not.
  const float width = FontMetrics::Face(false).LineWidth("bbbb bbbb") * 40 + 2;
  Text* t = Label("title", {width, 100}, "bbbb bbbb bbbb bbbb", 40);
  // Layout is called directly, so the shown text and size can be read without running a frame.
  t->Layout();
  EXPECT_EQ(t->shownText(), "bbbb bbbb\nbbbb bbbb");
  EXPECT_EQ(t->shownFontSize(), 40);
  t->text = "bbbb bbbb bbbb bbbb bbbb";
  t->Layout();
  EXPECT_LT(t->shownFontSize(), 40);
  EXPECT_FALSE(t->overflowing());
  const int lines = 1 + static_cast<int>(std::count(t->shownText().begin(), t->shownText().end(), '\n'));
  // The line count at the smaller size depends on the font, so only the outcome is checked: the
  // lines shown, at the size shown, stay within the box height.
  EXPECT_LE(TextLayout::Height(lines, FontMetrics::Face(false), t->shownFontSize(), 1), 100) << t->shownText();
}

// The report is made once for a label: neither further frames with the same text nor a second text
// that also overflows adds a line to the log.
TEST_F(UiTextFitTest, ATextThatCannotFitIsReportedOnceByObjectAndText) {
  struct Case {
    bool bestFit;
    float minSize;
  };
  // With best fit on, the text goes down to its minimum of 30 and still overflows. With it off,
  // the size stays at 40. Both end up broken inside the word.
  for (const Case c : {Case{true, 30}, Case{false, 0}}) {
    Text* t = Label("priceLabel", {100, 60}, "", 40);
    t->bestFit = c.bestFit;
    t->minFontSize = c.minSize;
    t->text = "999,999,999";
    Log::StartCapture();
    RunFrames(3);
    t->text = "888,888,888";
    RunFrames(1);
    const std::string log = Log::StopCapture();
    EXPECT_TRUE(t->overflowing());
    EXPECT_EQ(log, "text overflow: Canvas/priceLabel \"999,999,999\"\n") << "best fit " << c.bestFit;
    EXPECT_EQ(t->shownFontSize(), c.bestFit ? 30 : 40) << "shown as small as it may be";
    EXPECT_NE(t->shownText().find('\n'), std::string::npos) << "broken inside the word as a last resort";
    // The next pass makes a new label with the same name. This one is hidden so that it takes no
    // part in that pass.
    t->gameObject()->SetActive(false);
  }
}

TEST_F(UiTextFitTest, OutlineAndShadowReachTheDrawCommandScaledAndFaded) {
  Text* t = Label("startHint", {900, 100}, "화면을 터치해서 출발!", 60);
  t->outlineWidth = 4;
  t->outlineColor = Color{0, 0, 0, 0.8f};
  t->shadowOffset = {3, -5};
  t->shadowColor = Color{0, 0, 0, 0.5f};
  // The label's own alpha also fades its outline and shadow: 0.8 * 0.5 = 0.4 and 0.5 * 0.5 = 0.25.
  // The shadow's y changes sign, from -5 to 5, as the draw list counts downwards.
  t->tint.a = 0.5f;
  RunFrames(1);
  const DrawCommand* c = TextDrawn();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->outlineWidth, 4);
  EXPECT_FLOAT_EQ(c->outlineColor.a, 0.4f);
  EXPECT_FLOAT_EQ(c->shadowX, 3);
  EXPECT_FLOAT_EQ(c->shadowY, 5) << "draw lists run top down";
  EXPECT_FLOAT_EQ(c->shadowColor.a, 0.25f);
  t->outlineWidth = 0;
  RunFrames(1);
  EXPECT_EQ(TextDrawn()->outlineWidth, 0);
}
}  // namespace
