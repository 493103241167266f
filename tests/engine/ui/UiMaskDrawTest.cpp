// Drawing under a scroll view's window: what sits under a RectMask carries the window's
// rectangle (the overlap of every window around it), and nothing else carries one.
#include <string>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace {
using Box = UiFactory::Box;

class UiMaskDrawTest : public UiTest {
 protected:
  // The frame's commands by their place: each test builds its tree so the order is known.
  const DrawCommand& Drawn(size_t index) {
    const auto& cmds = engine_->lastFrame().commands();
    EXPECT_LT(index, cmds.size());
    static const DrawCommand none;
    return index < cmds.size() ? cmds[index] : none;
  }
  static void ExpectClip(const DrawCommand& c, const Rect& want, const std::string& what) {
    ASSERT_TRUE(c.clipped) << what;
    EXPECT_NEAR(c.clip.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(c.clip.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(c.clip.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(c.clip.height, want.height, 1e-3f) << what;
  }
};

TEST_F(UiMaskDrawTest, ItemsUnderNestedWindowsCarryTheOverlapAndOthersNone) {
  // Outer window 600 x 800 centred: x 240..840, y 560..1360 on the screen (y down).
  UiFactory::Panel(root(), "before", {0, 0}, {1, 1}, Color::white());
  Image* outer = UiFactory::Picture(root(), "outer", Box::At({0, 0}, {600, 800}), nullptr, Color::white());
  outer->gameObject()->AddComponent<RectMask>();
  // A row reaching past the outer window's bottom edge.
  UiFactory::Picture(&outer->transform(), "row", Box::At({0, -350}, {400, 300}), nullptr);
  // Inner window 400 x 200 whose upper half pokes out above the outer one: canvas y 1260..1460
  // (centre 1360), so on the screen y 460..660, clipped to 560..660; x 340..740.
  Image* inner = UiFactory::Picture(&outer->transform(), "inner", Box::At({0, 400}, {400, 200}), nullptr);
  inner->gameObject()->AddComponent<RectMask>();
  UiFactory::Label(&inner->transform(), "label", Box::At({0, 0}, {1000, 100}), "row text", 30);
  UiFactory::Picture(&outer->transform(), "after inner", Box::At({0, 0}, {50, 50}), nullptr);
  UiFactory::Panel(root(), "after", {0, 0}, {1, 1}, Color::white());
  RunFrames(1);

  ASSERT_EQ(engine_->lastFrame().size(), 7u);
  EXPECT_FALSE(Drawn(0).clipped) << "before the window";
  const Rect outerWindow{240, 560, 600, 800};
  ExpectClip(Drawn(1), outerWindow, "the window's own picture");
  ExpectClip(Drawn(2), outerWindow, "a row under the window");
  ExpectClip(Drawn(3), Rect{340, 560, 400, 100}, "the inner window");
  ASSERT_EQ(Drawn(4).kind, DrawCommand::Kind::Text);
  ExpectClip(Drawn(4), Rect{340, 560, 400, 100}, "text under both windows");
  ExpectClip(Drawn(5), outerWindow, "a sibling after the inner window");
  EXPECT_FALSE(Drawn(6).clipped) << "after the window";
  EXPECT_EQ(backend_->clippedDrawCount(), 5u);
}

TEST_F(UiMaskDrawTest, WindowsThatDoNotMeetClipEverythingAndAnOffMaskClipsNothing) {
  Image* left = UiFactory::Picture(root(), "left", Box::At({-300, 0}, {200, 200}), nullptr);
  RectMask* mask = left->gameObject()->AddComponent<RectMask>();
  Image* right = UiFactory::Picture(&left->transform(), "right", Box::At({600, 0}, {200, 200}), nullptr);
  right->gameObject()->AddComponent<RectMask>();
  UiFactory::Picture(&right->transform(), "inside both", Box::At({0, 0}, {100, 100}), nullptr);
  RunFrames(1);
  ASSERT_EQ(engine_->lastFrame().size(), 3u);
  EXPECT_TRUE(Drawn(2).clipped);
  EXPECT_EQ(Drawn(2).clip.width, 0.0f) << "side by side: no width in common";

  mask->SetEnabled(false);
  right->gameObject()->GetComponent<RectMask>()->SetEnabled(false);
  RunFrames(1);
  for (const DrawCommand& c : engine_->lastFrame().commands()) EXPECT_FALSE(c.clipped);
  EXPECT_EQ(backend_->clippedDrawCount(), 0u);
}

}  // namespace
