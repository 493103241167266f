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
}  // namespace
