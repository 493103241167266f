// The screen transitions: the diagonal tile order, one transition at a time, and the keyhole
// run-start sequence's timing through the real main scene.
#include <algorithm>
#include <utility>
#include <vector>

#include "effects/EffectKeyholeControl.h"
#include "effects/Keyhole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/IngameHud.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "effects/ScreenEffects.h"
#include "engine/ui/Canvas.h"
#include "run/RunSceneFixture.h"

namespace {
// Starts transitions on the real main scene and measures the pieces they draw. Everything is drawn
// under the shared ScreenEffects::targetCanvas, and the shared ScreenEffects::effectActive lets
// only one transition run at a time, so the tests read both: the canvas for positions and sizes,
// the flag for whether a transition was accepted and has ended. Some tests go through the scene's
// keyhole object, which closes, stays dark and opens again; others call one effect directly with
// logic as its owner. Many pieces stay on the canvas after an effect ends and can be measured
// then.
class ScreenEffectsTest : public RunSceneTest {
 protected:
  EffectKeyholeControl* Keyhole() { return Find("keyholeEffectObject")->GetComponent<EffectKeyholeControl>(); }
  // The cover left after closing, or the keyhole fully closed, makes the screen black.
  bool Dark() const {
    // Before anything has been drawn there may be no canvas, and that counts as not dark.
    if (ScreenEffects::targetCanvas == nullptr) return false;
    for (Transform* c : ScreenEffects::targetCanvas->transform().children())
      if (c->gameObject()->name == "Cover" && c->gameObject()->activeSelf()) return true;
    return false;
  }
};

TEST(DiagonallyTileRectangle, ZigZagsAlongTheAntiDiagonals) {
  // Cells are counted from 1, and x + y is the same along each diagonal. The direction turns on
  // every diagonal: (2,1), (1,2) runs towards the left, (1,3), (2,2), (3,1) towards the right.
  const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 1},
                                                 {4, 1}, {3, 2}, {2, 3}, {3, 3}, {4, 2}, {4, 3}};
  EXPECT_EQ(ScreenEffects::DiagonallyTileRectangle(4, 3), want);
  for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 8}, std::pair{8, 2}}) {
    auto cells = ScreenEffects::DiagonallyTileRectangle(w, h);
    // std::unique finds only equal neighbours, so the cells are sorted first. The right count
    // without repeats then has to hold for a single cell, a tall grid and a wide one.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells.size(), static_cast<size_t>(w * h));
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "each cell once";
  }
}

TEST_F(ScreenEffectsTest, KeyHoleEnterIsDarkFromHalfASecondAndUnblocksSwipesAtTwo) {
  LoadMainScene();
  // Swipes are blocked beforehand, so finding them free at the end proves that the sequence lifted
  // the block.
  logic->BlockingSwipe();
  Keyhole()->KeyHoleEnter();
  std::vector<std::pair<float, bool>> samples;
  const float start = Time::time();
  while (Time::time() - start < 2.2f) {
    Frames(1);
    samples.emplace_back(Time::time() - start, Dark());
  }
  for (auto [t, dark] : samples) {
    // The dark part lasts from 0.5 to 1.5 s. Samples within 0.05 s, three frames, of either edge
    // are left unchecked, since a frame need not fall exactly on the change.
    if (t > 0.55f && t < 1.45f) {
      EXPECT_TRUE(dark) << t;
    }
    if (t < 0.45f || t > 1.55f) {
      EXPECT_FALSE(dark) << t;
    }
  }
  EXPECT_FALSE(logic->IsBlockSwiped());
  EXPECT_FALSE(ScreenEffects::effectActive);
}

TEST_F(ScreenEffectsTest, ASecondTransitionIsDroppedAndBarsSayWhy) {
  LoadMainScene();
  Keyhole()->KeyHoleEnter();
  Frames(2);
  ASSERT_TRUE(ScreenEffects::effectActive);
  // Counted while the keyhole runs, so that a dropped transition can be shown to have added no
  // piece, besides leaving its message in the log.
  const size_t pieces = ScreenEffects::targetCanvas->transform().childCount();
  Log::StartCapture();
  ScreenEffects::Bars({0, 0, 0, 1}, 0.5f, 0.5f, logic, true, true);
  const std::string log = Log::StopCapture();
  EXPECT_NE(log.find("Bars() called by ControlLogic but an effect is already running on keyholeEffectObject."),
            std::string::npos)
      << log;
  EXPECT_EQ(ScreenEffects::targetCanvas->transform().childCount(), pieces) << "nothing drawn";
}

TEST_F(ScreenEffectsTest, AxialTilingWithoutDelayLaysEveryTileAtOnce) {
  LoadMainScene();
  ScreenEffects::AxialTiling({0, 0, 0, 1}, 8, 0, logic, false, true, true);
  Frames(1);
  EXPECT_FALSE(ScreenEffects::effectActive);
  // 8 rows of 240-pixel tiles need 5 columns on a 1080-wide screen, plus the template.
  EXPECT_EQ(ScreenEffects::targetCanvas->transform().childCount(), 41);
}
TEST_F(ScreenEffectsTest, ACloseAskedForWhileTheScreenOpensIsDropped) {
  LoadMainScene();
  Keyhole()->KeyHoleEnter();
  // At 1.6 s the dark second is over and the opening has run for 0.1 s, so the effect is still
  // active and the new close must be refused. Had it been accepted, its half second would have
  // passed by the next check and left the screen dark.
  Seconds(1.6f);  // opening
  // Before "::" the compiler looks only for types and namespaces, so this names the Keyhole class
  // although the fixture has a method called Keyhole().
  ScreenEffects::Keyhole(&Keyhole::Create, nullptr, {0, 0, 0, 1}, 0.5f, nullptr, logic, true);
  Seconds(1.0f);
  EXPECT_FALSE(Dark());
  EXPECT_FALSE(ScreenEffects::effectActive);
}

TEST_F(ScreenEffectsTest, HorizontalBarsHalfwayEachCoverTheWholeScreenTogether) {
  LoadMainScene();
  ScreenEffects::Bars({0, 0, 0, 1}, 0.3f, 0.5f, logic, true, true);
  Seconds(0.5f);
  EXPECT_FALSE(ScreenEffects::effectActive);
  // Inactive children are skipped, so only the bars that were laid out are measured.
  std::vector<const RectTransform*> bars;
  for (Transform* c : ScreenEffects::targetCanvas->transform().children())
    if (c->gameObject()->activeSelf()) bars.push_back(c->gameObject()->GetComponent<RectTransform>());
  ASSERT_EQ(bars.size(), 2u);
  // Bottom edges: the top bar's at the middle, the bottom bar's a whole screen below it.
  EXPECT_FLOAT_EQ(bars[0]->anchoredPosition.y, 960);
  // The lower bar is a whole screen high: from -960 it reaches -960 + 1920 = 960, exactly the
  // upper bar's bottom edge, so no gap is left between them.
  EXPECT_FLOAT_EQ(bars[1]->anchoredPosition.y, -960);
  EXPECT_FLOAT_EQ(bars[1]->anchoredPosition.y + bars[1]->sizeDelta.y, bars[0]->anchoredPosition.y);
}

TEST_F(ScreenEffectsTest, KeyholeFillersCoverWhatTheCentreLeavesAndClampAtZero) {
  LoadMainScene();
  ::Keyhole* k = ::Keyhole::Create(&Find("IngameCanvas")->transform());
  // A hole of side 100 round (200, 300) spans 150 to 250 across and 250 to 350 up. That leaves 150
  // on the left and 250 below, 1080 - 250 = 830 on the right and 1920 - 350 = 1570 above.
  k->Layout(200, 300, 100, 1080, 1920);
  EXPECT_EQ(k->fillerBL->rectTransform()->sizeDelta, (Vector2{150, 250}));
  EXPECT_EQ(k->fillerTR->rectTransform()->sizeDelta, (Vector2{830, 1570}));
  EXPECT_EQ(k->fillerB->rectTransform()->sizeDelta, (Vector2{100, 250}));
  EXPECT_EQ(k->fillerL->rectTransform()->sizeDelta, (Vector2{150, 100}));
  // A centre larger than the screen leaves the fillers nothing.
  k->Layout(540, 960, 2 * 1920, 1080, 1920);
  // The hole's left edge would lie at 540 - 1920 = -1380, which must become a width of 0 and not a
  // negative one. The area is compared because a filler may keep one side and still cover nothing.
  for (Image* f : {k->fillerBL, k->fillerB, k->fillerR, k->fillerT, k->fillerTR}) {
    const Vector2 size = f->rectTransform()->sizeDelta;
    EXPECT_EQ(size.x * size.y, 0.0f);
  }
}
TEST_F(ScreenEffectsTest, BannersWithATinyDelayJoinOnePerFrameAndEndCoveringTheScreen) {
  LoadMainScene();
  // The delay is far shorter than a frame, yet each frame lets in only one more banner: after two
  // frames the second has moved and the fourth has not.
  ScreenEffects::HorizontalBanners({0, 0, 0, 1}, 4, 0.001f, 0.5f, logic, true, true, false);
  std::vector<const RectTransform*> banners;
  for (Transform* c : ScreenEffects::targetCanvas->transform().children())
    if (c->gameObject()->activeSelf()) banners.push_back(c->gameObject()->GetComponent<RectTransform>());
  ASSERT_EQ(banners.size(), 4u);
  // From the left: each banner's right edge starts at the screen's left edge.
  for (const RectTransform* b : banners) EXPECT_FLOAT_EQ(b->anchoredPosition.x, -1080);
  Frames(2);
  EXPECT_GT(banners[1]->anchoredPosition.x, -1080);
  EXPECT_FLOAT_EQ(banners[3]->anchoredPosition.x, -1080) << "the last one has not joined yet";
  Frames(3);
  EXPECT_GT(banners[3]->anchoredPosition.x, -1080);
  // A banner that joined later has covered less of its way, so the last one is still behind the
  // first.
  EXPECT_LT(banners[3]->anchoredPosition.x, banners[0]->anchoredPosition.x) << "each by its own share";
  Seconds(0.6f);
  EXPECT_FALSE(ScreenEffects::effectActive);
  for (size_t i = 0; i < banners.size(); ++i) {
    EXPECT_FLOAT_EQ(banners[i]->anchoredPosition.x, 0);
    // Four banners share the height of 1920, so each one sits 480 above the one before.
    EXPECT_FLOAT_EQ(banners[i]->anchoredPosition.y, 480.0f * static_cast<float>(i));
  }
}
TEST_F(ScreenEffectsTest, ATransitionOnAnInactiveComponentIsRefusedAndBlocksNothing) {
  LoadMainScene();
  Button* hidden = ui->ingameHud->pauseButton;  // hidden until the run starts
  ASSERT_FALSE(hidden->gameObject()->activeSelf());
  ScreenEffects::Bars({0, 0, 0, 1}, 0.3f, 0.5f, hidden, true, true);
  // A refused transition must leave the flag clear, or each later one would be dropped as a
  // second. The next call, with an active owner, shows that the way is free.
  EXPECT_FALSE(ScreenEffects::effectActive);
  ScreenEffects::Bars({0, 0, 0, 1}, 0.3f, 0.5f, logic, true, true);
  EXPECT_TRUE(ScreenEffects::effectActive);
  Seconds(0.5f);
  EXPECT_FALSE(ScreenEffects::effectActive);
}
}  // namespace

namespace {
// The keyhole copy on the overlay canvas while a transition runs.
const ::Keyhole* RunningKeyhole() {
  if (ScreenEffects::targetCanvas == nullptr) return nullptr;
  for (Transform* c : ScreenEffects::targetCanvas->transform().children())
    if (const auto* k = c->gameObject()->GetComponent<::Keyhole>()) return k;
  return nullptr;
}

// Gives -1 when no keyhole is on the canvas, so that a fully closed hole, with side 0, is not
// mistaken for a missing one.
float HoleSide() {
  const ::Keyhole* k = RunningKeyhole();
  return k != nullptr ? k->centre->rectTransform()->sizeDelta.x : -1;
}

TEST_F(ScreenEffectsTest, TheHoleClosesExactlyAtHalfASecondAndOpensOverTheNextHalf) {
  LoadMainScene();
  Keyhole()->KeyHoleEnter();  // aimed at the screen's centre: D = 1920
  const float start = Time::time();
  // Keeps the time of the last frame before 0.5 s on which the hole was still open. A hole that
  // closed early would leave it at 0.47 or less.
  float lastOpenAt = 0;
  while (Time::time() - start < 0.6f) {
    Frames(1);
    const float t = Time::time() - start;
    if (HoleSide() > 0 && t < 0.5f) lastOpenAt = t;
  }
  EXPECT_GT(lastOpenAt, 0.47f) << "the hole is still open one frame before half a second";
  EXPECT_EQ(HoleSide(), 0) << "closed at half a second";
  // The open begins at 1.5 s and reaches the full side only at its end.
  while (Time::time() - start < 1.5f + 0.45f) Frames(1);
  EXPECT_GT(HoleSide(), 1000.0f);
  EXPECT_LT(HoleSide(), 1920.0f) << "still opening at 0.45 s of the open";
}

TEST_F(ScreenEffectsTest, TilingFromTheRightLaysTheSameGridStartingWithTheRightmostColumn) {
  LoadMainScene();
  auto centres = [](bool startLeft) {
    std::vector<Vector2> out;
    for (Transform* c : ScreenEffects::targetCanvas->transform().children()) {
      const auto* rt = c->gameObject()->GetComponent<RectTransform>();
      if (c->gameObject()->activeSelf() && rt != nullptr) out.push_back(rt->CanvasCenter());
    }
    (void)startLeft;
    return out;
  };
  // The two flags after the owner choose columns first and the starting side: false starts at the
  // right, and the second call below uses true for the left.
  ScreenEffects::AxialTiling({0, 0, 0, 1}, 8, 0, logic, true, false, true);
  Frames(1);
  const std::vector<Vector2> fromRight = centres(false);
  ASSERT_EQ(fromRight.size(), 40u);
  // Columns first, from the right: the first tile is the partly hidden fifth column, bottom row.
  EXPECT_NEAR(fromRight[0].x, 240 * 4.5f, 0.01f);
  EXPECT_NEAR(fromRight[0].y, 120, 0.01f);
  EXPECT_NEAR(fromRight[8].x, 240 * 3.5f, 0.01f) << "then the fourth column";
  ScreenEffects::AxialTiling({0, 0, 0, 1}, 8, 0, logic, true, true, true);
  Frames(1);
  std::vector<Vector2> fromLeft = centres(true);
  ASSERT_EQ(fromLeft.size(), 40u);
  // The two runs lay their tiles in a different order, so both lists are sorted by place before
  // they are compared one by one. Only the order may differ, not the grid.
  auto byPlace = [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  std::vector<Vector2> right = fromRight;
  std::sort(right.begin(), right.end(), byPlace);
  std::sort(fromLeft.begin(), fromLeft.end(), byPlace);
  for (size_t i = 0; i < right.size(); ++i) {
    EXPECT_NEAR(right[i].x, fromLeft[i].x, 0.01f) << i;
    EXPECT_NEAR(right[i].y, fromLeft[i].y, 0.01f) << i;
  }
}
}  // namespace
