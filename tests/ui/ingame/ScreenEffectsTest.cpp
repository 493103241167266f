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
class ScreenEffectsTest : public RunSceneTest {
 protected:
  EffectKeyholeControl* Keyhole() { return Find("keyholeEffectObject")->GetComponent<EffectKeyholeControl>(); }
  // The cover left after closing, or the keyhole fully closed, makes the screen black.
  bool Dark() const {
    if (ScreenEffects::targetCanvas == nullptr) return false;
    for (Transform* c : ScreenEffects::targetCanvas->transform().children())
      if (c->gameObject()->name == "Cover" && c->gameObject()->activeSelf()) return true;
    return false;
  }
};

TEST(DiagonallyTileRectangle, ZigZagsAlongTheAntiDiagonals) {
  const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 1},
                                                 {4, 1}, {3, 2}, {2, 3}, {3, 3}, {4, 2}, {4, 3}};
  EXPECT_EQ(ScreenEffects::DiagonallyTileRectangle(4, 3), want);
  for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 8}, std::pair{8, 2}}) {
    auto cells = ScreenEffects::DiagonallyTileRectangle(w, h);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells.size(), static_cast<size_t>(w * h));
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "each cell once";
  }
}

TEST_F(ScreenEffectsTest, KeyHoleEnterIsDarkFromHalfASecondAndUnblocksSwipesAtTwo) {
  LoadMainScene();
  logic->BlockingSwipe();
  Keyhole()->KeyHoleEnter();
  std::vector<std::pair<float, bool>> samples;
  const float start = Time::time();
  while (Time::time() - start < 2.2f) {
    Frames(1);
    samples.emplace_back(Time::time() - start, Dark());
  }
  for (auto [t, dark] : samples) {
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
  Seconds(1.6f);  // opening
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
  std::vector<const RectTransform*> bars;
  for (Transform* c : ScreenEffects::targetCanvas->transform().children())
    if (c->gameObject()->activeSelf()) bars.push_back(c->gameObject()->GetComponent<RectTransform>());
  ASSERT_EQ(bars.size(), 2u);
  // Bottom edges: the top bar's at the middle, the bottom bar's a whole screen below it.
  EXPECT_FLOAT_EQ(bars[0]->anchoredPosition.y, 960);
  EXPECT_FLOAT_EQ(bars[1]->anchoredPosition.y, -960);
  EXPECT_FLOAT_EQ(bars[1]->anchoredPosition.y + bars[1]->sizeDelta.y, bars[0]->anchoredPosition.y);
}

TEST_F(ScreenEffectsTest, KeyholeFillersCoverWhatTheCentreLeavesAndClampAtZero) {
  LoadMainScene();
  ::Keyhole* k = ::Keyhole::Create(&Find("IngameCanvas")->transform());
  k->Layout(200, 300, 100, 1080, 1920);
  EXPECT_EQ(k->fillerBL->rectTransform()->sizeDelta, (Vector2{150, 250}));
  EXPECT_EQ(k->fillerTR->rectTransform()->sizeDelta, (Vector2{830, 1570}));
  EXPECT_EQ(k->fillerB->rectTransform()->sizeDelta, (Vector2{100, 250}));
  EXPECT_EQ(k->fillerL->rectTransform()->sizeDelta, (Vector2{150, 100}));
  // A centre larger than the screen leaves the fillers nothing.
  k->Layout(540, 960, 2 * 1920, 1080, 1920);
  for (Image* f : {k->fillerBL, k->fillerB, k->fillerR, k->fillerT, k->fillerTR}) {
    const Vector2 size = f->rectTransform()->sizeDelta;
    EXPECT_EQ(size.x * size.y, 0.0f);
  }
}
TEST_F(ScreenEffectsTest, BannersWithATinyDelayJoinOnePerFrameAndEndCoveringTheScreen) {
  LoadMainScene();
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
  EXPECT_LT(banners[3]->anchoredPosition.x, banners[0]->anchoredPosition.x) << "each by its own share";
  Seconds(0.6f);
  EXPECT_FALSE(ScreenEffects::effectActive);
  for (size_t i = 0; i < banners.size(); ++i) {
    EXPECT_FLOAT_EQ(banners[i]->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(banners[i]->anchoredPosition.y, 480.0f * static_cast<float>(i));
  }
}
TEST_F(ScreenEffectsTest, ATransitionOnAnInactiveComponentIsRefusedAndBlocksNothing) {
  LoadMainScene();
  Button* hidden = ui->ingameHud->pauseButton;  // hidden until the run starts
  ASSERT_FALSE(hidden->gameObject()->activeSelf());
  ScreenEffects::Bars({0, 0, 0, 1}, 0.3f, 0.5f, hidden, true, true);
  EXPECT_FALSE(ScreenEffects::effectActive);
  ScreenEffects::Bars({0, 0, 0, 1}, 0.3f, 0.5f, logic, true, true);
  EXPECT_TRUE(ScreenEffects::effectActive);
  Seconds(0.5f);
  EXPECT_FALSE(ScreenEffects::effectActive);
}
}  // namespace
