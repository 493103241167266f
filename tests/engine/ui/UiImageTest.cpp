// What images, raw images and labels put in the draw list: fill parts, nine-slice
// pieces with their texture regions, aspect fitting and text commands.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {
using Box = UiFactory::Box;

// A quad as the test reads it: canvas centre (y up), size, texture region.
struct Quad {
  float x, y, w, h;
  // srcY counts down from the texture's top row, while y above counts up from the bottom of the
  // canvas.
  float srcX, srcY, srcW, srcH;
};

// Tests set up an image or label, draw one frame through Drawn and compare the resulting quads
// with rectangles worked out by hand. Most images use the same small sprite on a rectangle of
// twice its size.
class UiImageTest : public UiTest {
 protected:
  // The base set-up comes first because it creates the engine and the canvas that the images are
  // added to.
  void SetUp() override {
    UiTest::SetUp();
    sprite_.texture = 7;
    // Half the size of the 200 x 100 image each way, so one texture pixel covers two canvas units.
    sprite_.width = 100;
    sprite_.height = 50;
  }
  // A 200 x 100 image centred on the screen: it spans x 440..640 and y 910..1010.
  Image* MakeImage() { return UiFactory::Picture(root(), "img", Box::At({0, 0}, {200, 100}), &sprite_); }
  // Returns each command of the frame, not those of one image, so a test that makes several images
  // must hide the earlier ones. Commands measure y from the top, so it is turned round here.
  std::vector<Quad> Drawn() {
    RunFrames(1);
    std::vector<Quad> out;
    for (const DrawCommand& c : engine_->lastFrame().commands())
      out.push_back({c.x, kReferenceHeight - c.y, c.w, c.h, c.srcX, c.srcY, c.srcW, c.srcH});
    return out;
  }
  // Adds the quads up without looking for overlaps; a part drawn twice counts twice.
  static float Area(const std::vector<Quad>& qs) {
    float a = 0;
    for (const Quad& q : qs) a += q.w * q.h;
    return a;
  }
  Sprite sprite_;
};

// A wrong count returns from this helper before any index is used, but the calling test goes on
// with its next case.
void ExpectQuads(const std::vector<Quad>& got, const std::vector<Quad>& want, const char* name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) {
    const Quad &g = got[i], &w = want[i];
    const float tol = 1e-3f;
    EXPECT_NEAR(g.x, w.x, tol) << name << " quad " << i;
    EXPECT_NEAR(g.y, w.y, tol) << name << " quad " << i;
    EXPECT_NEAR(g.w, w.w, tol) << name << " quad " << i;
    EXPECT_NEAR(g.h, w.h, tol) << name << " quad " << i;
    EXPECT_NEAR(g.srcX, w.srcX, tol) << name << " quad " << i;
    EXPECT_NEAR(g.srcY, w.srcY, tol) << name << " quad " << i;
    EXPECT_NEAR(g.srcW, w.srcW, tol) << name << " quad " << i;
    EXPECT_NEAR(g.srcH, w.srcH, tol) << name << " quad " << i;
  }
}

TEST_F(UiImageTest, LinearFillDrawsTheFilledShareOfRectangleAndTexture) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float fill;
    std::vector<Quad> quads;
  };
  // The full picture: the whole rectangle showing the whole 100 x 50 texture.
  const Quad whole{540, 960, 200, 100, 0, 0, 100, 50};
  const std::vector<Case> cases = {
      {"horizontal empty", Image::FillMethod::Horizontal, Image::Left, 0, {}},
      {"horizontal half from left", Image::FillMethod::Horizontal, Image::Left, 0.5f, {{490, 960, 100, 100, 0, 0, 50, 50}}},
      {"horizontal half from right", Image::FillMethod::Horizontal, Image::Right, 0.5f, {{590, 960, 100, 100, 50, 0, 50, 50}}},
      {"horizontal full", Image::FillMethod::Horizontal, Image::Left, 1, {whole}},
      // Texture rows run top down, so the bottom half of the picture is rows 25..50.
      {"vertical half from bottom", Image::FillMethod::Vertical, Image::Bottom, 0.5f, {{540, 935, 200, 50, 0, 25, 100, 25}}},
      {"vertical half from top", Image::FillMethod::Vertical, Image::Top, 0.5f, {{540, 985, 200, 50, 0, 0, 100, 25}}},
      {"vertical full", Image::FillMethod::Vertical, Image::Bottom, 1, {whole}},
      {"radial empty", Image::FillMethod::Radial360, Image::RadialTop, 0, {}},
      {"radial full", Image::FillMethod::Radial360, Image::RadialTop, 1, {whole}},
      // From the bottom clockwise: the bottom-left quarter, then the top-left one.
      {"radial half from bottom", Image::FillMethod::Radial360, Image::RadialBottom, 0.5f,
       {{490, 935, 100, 50, 0, 25, 50, 25}, {490, 985, 100, 50, 0, 0, 50, 25}}},
  };
  for (const Case& c : cases) {
    Image* image = MakeImage();
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    // Rectangle and texture are cut by the same share. Half from the right keeps x 540 to 640,
    // centred on 590, and texture columns 50 to 100; half from the bottom keeps y 910 to 960,
    // centred on 935.
    image->SetFillAmount(c.fill);
    ExpectQuads(Drawn(), c.quads, c.name);
    // Hides this image so that the next case's draw list holds only its own quads.
    image->gameObject()->SetActive(false);
  }
}

TEST_F(UiImageTest, RadialFillCoversItsShareAndStaysOnItsSide) {
  struct Case {
    int origin;
    bool clockwise;
    float fill;
  };
  // A quarter fills one whole quadrant; the other shares end partway through one, where upright
  // rectangles can only approximate the slanted edge.
  for (const Case c : {Case{Image::RadialTop, true, 0.25f}, Case{Image::RadialTop, true, 0.375f},
                       Case{Image::RadialTop, false, 0.4f}, Case{Image::RadialLeft, true, 0.7f},
                       Case{Image::RadialRight, false, 0.1f}}) {
    Image* image = MakeImage();
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.fill);
    const std::vector<Quad> qs = Drawn();
    // The tolerance of 0.02 is 400 of the 20000 square units.
    EXPECT_NEAR(Area(qs) / (200 * 100), c.fill, 0.02f) << c.origin << " " << c.fill;
    if (c.origin == Image::RadialTop && c.fill <= 0.5f) {
      // Sweeping from the top, less than half never crosses to the other side.
      for (const Quad& q : qs) {
        if (c.clockwise) {
          // The left edge of a clockwise piece may not pass the centre line x = 540; for the other
          // direction the right edge is held to it.
          EXPECT_GE(q.x - q.w * 0.5f, 540 - 1e-3f);
        } else {
          EXPECT_LE(q.x + q.w * 0.5f, 540 + 1e-3f);
        }
      }
    }
    image->gameObject()->SetActive(false);
  }
}

TEST_F(UiImageTest, FillAmountIsClampedToZeroOne) {
  Image* image = MakeImage();
  // Values outside the range are stored as its ends: -1 reads back as 0 and 7 as 1.
  for (const float v : {-1.0f, 0.0f, 0.3f, 1.0f, 7.0f}) {
    image->SetFillAmount(v);
    EXPECT_EQ(image->fillAmount(), Mathf::Clamp01(v));
  }
}

TEST_F(UiImageTest, SlicedKeepsBordersAndStretchesTheMiddle) {
  // Equal borders of 10 leave 180 x 80 of the rectangle and 80 x 30 of the texture for the middle
  // piece.
  sprite_.border[0] = sprite_.border[1] = sprite_.border[2] = sprite_.border[3] = 10;
  Image* image = MakeImage();
  image->type = Image::Type::Sliced;
  const std::vector<Quad> qs = Drawn();
  // The pieces come in rows from the bottom left, so index 0 is the first corner, 4 the middle and
  // 8 the opposite corner. The count must hold before they are indexed.
  ASSERT_EQ(qs.size(), 9u);
  // Bottom-left corner: 10 x 10 pixels from the texture's bottom-left corner.
  ExpectQuads({qs[0]}, {{445, 915, 10, 10, 0, 40, 10, 10}}, "corner");
  // The middle stretches the texture's middle over what the borders leave.
  ExpectQuads({qs[4]}, {{540, 960, 180, 80, 10, 10, 80, 30}}, "middle");
  // Top-right corner.
  ExpectQuads({qs[8]}, {{635, 1005, 10, 10, 90, 0, 10, 10}}, "top right");
  // The nine pieces together have exactly the area of the image.
  EXPECT_NEAR(Area(qs), 200 * 100, 1e-2f);
}

TEST_F(UiImageTest, SlicedSmallerThanItsBordersShrinksThem) {
  sprite_.border[0] = sprite_.border[1] = sprite_.border[2] = sprite_.border[3] = 10;
  // Two borders of 10 do not fit in a width of 10, so each shrinks to 5 and only the corners
  // remain.
  Image* image = UiFactory::Picture(root(), "tiny", Box::At({0, 0}, {10, 10}), &sprite_);
  image->type = Image::Type::Sliced;
  const std::vector<Quad> qs = Drawn();
  ASSERT_EQ(qs.size(), 4u);  // the zero-wide middle pieces are left out
  for (const Quad& q : qs) {
    EXPECT_NEAR(q.w, 5, 1e-3f);
    EXPECT_NEAR(q.h, 5, 1e-3f);
  }
}

TEST_F(UiImageTest, PreserveAspectFitsInsideAndNativeSizeUsesPixels) {
  Image* image = UiFactory::Picture(root(), "square", Box::At({0, 0}, {200, 200}), &sprite_);
  image->preserveAspect = true;
  // The sprite is twice as wide as high, so in a 200 x 200 box the width limits it and the picture
  // is 200 x 100, still centred.
  ExpectQuads(Drawn(), {{540, 960, 200, 100, 0, 0, 100, 50}}, "fit");
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), Vector2(100, 50));
}

TEST_F(UiImageTest, NoSpriteDrawsAFlatColourAndColourTimesTintTimesGroupAlpha) {
  Image* image = UiFactory::Picture(root(), "flat", Box::At({0, 0}, {10, 10}), nullptr, Color(1, 0.5f, 0, 0.8f));
  // The factors multiply channel by channel: red 1 x 0.5 = 0.5, green 0.5 x 1 = 0.5, blue 0, and
  // alpha 0.8 x 0.5 x 0.5 = 0.2 with the group's share.
  image->tint = Color(0.5f, 1, 1, 0.5f);
  canvas_->AddComponent<CanvasGroup>()->alpha = 0.5f;
  RunFrames(1);
  ASSERT_EQ(engine_->lastFrame().size(), 1u);
  const DrawCommand& c = engine_->lastFrame().commands()[0];
  // -1 marks a command without a texture.
  EXPECT_EQ(c.texture, -1);
  EXPECT_EQ(c.color, Color(0.5f, 0.5f, 0, 0.2f));
}

TEST_F(UiImageTest, RawImageDrawsItsUvWindow) {
  auto* raw = UiFactory::Node(root(), "raw", Box::At({0, 0}, {200, 100}))->gameObject()->AddComponent<RawImage>();
  raw->texture = &sprite_;
  raw->uvRect = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter
  // The uv origin is at the bottom left but texture rows run from the top: u 0.5 to 1 gives
  // columns 50 to 100, and v 0 to 0.5 gives rows 25 to 50.
  ExpectQuads(Drawn(), {{540, 960, 200, 100, 50, 25, 50, 25}}, "uv");
}

TEST_F(UiImageTest, TextEmitsATextCommandPointingAtItsOwnString) {
  Text* label = UiFactory::Label(root(), "label", Box::At({0, 100}, {400, 90}), "안녕\n세계", 30,
                                 TextAlign::UpperLeft, Color(0, 0, 0, 1));
  label->bold = true;
  label->lineSpacing = 1.5f;
  RunFrames(1);
  ASSERT_EQ(engine_->lastFrame().size(), 1u);
  // Refers into the frame's own list, so all its checks come before the next frame is run.
  const DrawCommand& c = engine_->lastFrame().commands()[0];
  EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(c.text, "안녕\n세계");
  // Equal addresses show that the command points at the label's string and holds no copy, so that
  // string must stay unchanged for as long as the command is read.
  EXPECT_EQ(c.text.data(), label->shownText().data()) << "the label's own laid-out copy";
  // The box sits 100 above the screen centre, at 960 + 100 = 1060, counted here from the top.
  EXPECT_FLOAT_EQ(c.y, kReferenceHeight - 1060);
  EXPECT_FLOAT_EQ(c.w, 400);
  EXPECT_FLOAT_EQ(c.fontSize, 30);
  EXPECT_EQ(c.align, TextAlign::UpperLeft);
  EXPECT_TRUE(c.bold);
  EXPECT_FLOAT_EQ(c.lineSpacing, 1.5f);
  EXPECT_EQ(backend_->textDrawCount(), 1u);
  // An empty label adds no command at all, not one with empty text.
  label->text.clear();
  RunFrames(1);
  EXPECT_EQ(engine_->lastFrame().size(), 0u);  // nothing to draw
}
}  // namespace
