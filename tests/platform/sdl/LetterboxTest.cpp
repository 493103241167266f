// Fitting the 9:16 game area into windows of any shape, and mapping pointer positions
// back to reference pixels (the desktop backend draws and reads touches through it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/sdl/Letterbox.h"

namespace {
struct FitCase {
  int windowW, windowH;
  int x, y, w, h;
};

TEST(Letterbox, FitsTheLargestCentredPortraitArea) {
  const FitCase cases[] = {
      {540, 960, 0, 0, 540, 960},      // exact shape: no bars
      {1080, 1920, 0, 0, 1080, 1920},  // reference size
      {900, 700, 253, 0, 394, 700},    // wide: bars left and right
      {540, 1200, 0, 120, 540, 960},   // tall: bars above and below
      {541, 961, 0, 0, 541, 961},      // odd sizes keep whole pixels inside the window
      {1, 1, 0, 0, 1, 1},              // tiny windows still get a pixel
  };
  for (const FitCase& c : cases) {
    const Letterbox b = Letterbox::Fit(c.windowW, c.windowH);
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.width, c.w);
    EXPECT_EQ(b.height, c.h);
    EXPECT_LE(b.x + b.width, c.windowW);
    EXPECT_LE(b.y + b.height, c.windowH);
  }
}

TEST(Letterbox, MinimisedWindowIsEmptyAndMapsSafely) {
  for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 960}, std::pair{540, 0}, std::pair{-5, 100}}) {
    const Letterbox b = Letterbox::Fit(w, h);
    EXPECT_TRUE(b.empty());
    const Vector2 p = b.ToReference(10, 10);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

TEST(Letterbox, PointerMapsToReferencePixelsThroughTheBars) {
  const Letterbox wide = Letterbox::Fit(900, 700);  // game area 394 x 700 at x 253
  const Vector2 topLeft = wide.ToReference(253, 0);
  EXPECT_NEAR(topLeft.x, 0, 1e-3);
  EXPECT_NEAR(topLeft.y, 0, 1e-3);
  const Vector2 bottomRight = wide.ToReference(253 + 394, 700);
  EXPECT_NEAR(bottomRight.x, kReferenceWidth, 1e-2);
  EXPECT_NEAR(bottomRight.y, kReferenceHeight, 1e-2);
  // A press on the left bar lands left of the screen, not on its edge.
  EXPECT_LT(wide.ToReference(100, 350).x, 0);
  // Window and reference mapping undo each other.
  const Vector2 back = wide.ToReference(wide.ToWindow(300, 1500).x, wide.ToWindow(300, 1500).y);
  EXPECT_NEAR(back.x, 300, 1e-2);
  EXPECT_NEAR(back.y, 1500, 1e-2);
}

TEST(Letterbox, SameDragCoversTheSameReferenceDistanceAtAnySize) {
  // Dragging across a quarter of the game area's height is 480 reference pixels whatever
  // the window, so a swipe feels the same on a small or a large window.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{900, 700}, std::pair{360, 1000}}) {
    const Letterbox b = Letterbox::Fit(w, h);
    const float from = static_cast<float>(b.y) + static_cast<float>(b.height) * 0.25f;
    const float to = static_cast<float>(b.y) + static_cast<float>(b.height) * 0.5f;
    const float cx = static_cast<float>(b.x) + static_cast<float>(b.width) * 0.5f;
    EXPECT_NEAR(b.ToReference(cx, to).y - b.ToReference(cx, from).y, 480.0f, 0.5f) << w << "x" << h;
  }
}
// A scroll view's window in window pixels: scaled and moved with the game area, and never
// reaching onto the bars.
TEST(Letterbox, ClipRectanglesLandOnWholePixelsInsideTheGameArea) {
  struct Case {
    const char* what;
    int windowW, windowH;
    Rect clip;
    PixelRect want;
  };
  const Case cases[] = {
      {"half size", 540, 960, {240, 560, 600, 800}, {120, 280, 300, 400}},
      {"wide window: moved right by the bar", 900, 700, {0, 0, 1080, 960}, {253, 0, 394, 350}},
      {"reaching past the screen is cut at its edge", 900, 700, {-500, 1800, 2000, 500}, {253, 656, 394, 44}},
      {"edges round to the nearest pixel line", 540, 960, {1, 1, 3, 3}, {1, 1, 1, 1}},
      {"off the screen", 540, 960, {1100, 0, 100, 100}, {550, 0, 0, 50}},
  };
  for (const Case& c : cases) {
    const PixelRect got = Letterbox::Fit(c.windowW, c.windowH).Clip(c.clip);
    EXPECT_EQ(got.x, c.want.x) << c.what;
    EXPECT_EQ(got.y, c.want.y) << c.what;
    EXPECT_EQ(got.width, c.want.width) << c.what;
    EXPECT_EQ(got.height, c.want.height) << c.what;
  }
  EXPECT_TRUE(Letterbox::Fit(540, 960).Clip({1100, 0, 100, 100}).empty());
}
}  // namespace
