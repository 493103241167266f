// A run you can read, measured on the real main scene with the standard banner: the HUD keeps
// to the top quarter of the screen (the rest is where enemies arrive), the bonus letters stay
// up through bonus time, the speech bubble's tail reaches the runner wherever it steers, and
// the results cover the run's counters instead of showing under them.
#include <algorithm>
#include <string>
#include <vector>

#include "effects/DistanceOver.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesFixture.h"
#include "ui/IngameHud.h"

namespace {
constexpr float kScreenHeight = 1920;
constexpr float kMostHud = 0.25f;  // share of the screen's height, from the top

class HudLayoutTest : public ServicesTest {
 protected:
  // In canvas space (y up), with the object's own scale (the combo pops to 1.3).
  static Rect CanvasRect(const GameObject* go) {
    const RectTransform* rt = go->GetComponent<RectTransform>();
    const Vector2 c = rt->CanvasCenter();
    const Vector3 k = go->transform().localScale;
    const Vector2 s{rt->size().x * k.x, rt->size().y * k.y};
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
  }
  static bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
  }
  IngameHud* Hud() const { return Find("IngameCanvas")->GetComponent<IngameHud>(); }

  // How far down the screen the HUD shown now reaches, as a share of the height (banner included).
  float HudShare() const {
    const IngameHud* h = Hud();
    float lowest = kScreenHeight - AdService::CurrentTopInset();
    for (const GameObject* row : {h->directionUI, h->scoreUI, h->earnCoinUI, h->pauseButton->gameObject(),
                                  h->lifeSliderObject, h->bonusObject, h->feverBar->gameObject(), h->bonusParent,
                                  h->startDialogPannel, h->comboObject, h->distanceEffect->gameObject()})
      if (row->activeInHierarchy()) lowest = std::min(lowest, CanvasRect(row).y);
    return (kScreenHeight - lowest) / kScreenHeight;
  }

  void StartRunWithBanner() {
    LoadMainScene();
    TouchNothingOnTheTrack();
    StartRun();
    Seconds(1);
    ASSERT_TRUE(LocalAdService::instance->BannerShowing());
  }
};

TEST_F(HudLayoutTest, DuringPlayTheHudKeepsToTheTopQuarterWithTheComboPoppedAndAMilestoneShowing) {
  StartRunWithBanner();
  logic->comboNumber = 123;
  logic->isComboTime = true;
  logic->comboTime = 1.5f;
  ui->ShowComboSet();
  Frames(12);
  ASSERT_TRUE(Hud()->comboObject->activeInHierarchy());
  ASSERT_TRUE(Hud()->startDialogPannel->activeInHierarchy());
  EXPECT_NEAR(Hud()->comboObject->transform().localScale.x, 1.3f, 0.01f) << "popped, as between strikes";
  EXPECT_LE(HudShare(), kMostHud);
  Hud()->distanceEffect->ShowDialog("100m 돌파!");
  Frames(1);
  EXPECT_LE(HudShare(), kMostHud) << "the milestone banner shows over the message box";

  logic->isBonusTime = true;
  Frames(2);
  EXPECT_LE(HudShare(), kMostHud) << "in bonus time";
}

TEST_F(HudLayoutTest, TheLettersStayUpInBonusTimeBesideTheBonusBar) {
  StartRunWithBanner();
  const IngameHud* h = Hud();
  ASSERT_TRUE(h->bonusParent->activeInHierarchy());
  logic->isBonusTime = true;
  Frames(2);
  EXPECT_TRUE(h->bonusParent->activeInHierarchy()) << "the letters step shows them after the health step hid them";
  EXPECT_TRUE(h->bonusObject->activeInHierarchy());
  EXPECT_FALSE(h->lifeSliderObject->activeInHierarchy());
  const Rect letters = CanvasRect(h->bonusParent), bar = CanvasRect(h->bonusObject);
  EXPECT_TRUE(letters.x >= bar.xMax() || letters.xMax() <= bar.x) << "side by side, not over each other";
}

TEST_F(HudLayoutTest, TheBubblesTailReachesTheRunnerInTheMiddleAndAtBothEdges) {
  StartRunWithBanner();
  IngameHud* h = Hud();
  Camera* cam = Camera::main();
  for (const float x : {0.0f, -1.75f, 1.75f}) {
    SCOPED_TRACE("runner at x = " + std::to_string(x));
    logic->player->transform().localPosition.x = x;
    h->ShowPlayerSpeechBubble("SPEED_STATE");
    Frames(2);
    ASSERT_TRUE(h->playerspeechObject->activeInHierarchy());
    const Vector3 runner = cam->DrawnScreenPoint(logic->player->transform());
    const Rect tail = CanvasRect(h->speechTail->gameObject()), body = CanvasRect(h->playerspeechObject);
    EXPECT_NEAR(tail.x + tail.width / 2, runner.x, 60) << "the tail points at the runner";
    EXPECT_GT(tail.y, runner.y + 30) << "above the runner's centre";
    EXPECT_LT(tail.y, runner.y + 110) << "and not floating far over its head";
    EXPECT_GT(tail.yMax(), body.y) << "the tail touches the body";
    EXPECT_TRUE(body.x >= 0 && body.xMax() <= 1080) << "the bubble stays on the screen";
    EXPECT_LE(body.height, 130) << "compact";
  }
}

TEST_F(HudLayoutTest, TheResultsCoverTheRunsCountersAndPauseButton) {
  StartRunWithBanner();
  logic->hp = 0;
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 600));
  ASSERT_TRUE(FramesUntil([&] { return Find("gameoverPannel") != nullptr; }, 600));
  Frames(30);
  const GameObject* panel = Find("gameoverPannel")->transform().Find("panel")->gameObject();
  const Rect results = CanvasRect(panel);
  const IngameHud* h = Hud();
  // The panel's header stands above its top edge, over the counters' row.
  const Rect header = CanvasRect(panel->transform().Find("header")->gameObject());
  const Rect covered{std::max(results.x, header.x), results.y, std::min(results.xMax(), header.xMax()) - std::max(results.x, header.x),
                     header.yMax() - results.y};
  for (const GameObject* counter : {h->directionUI, h->scoreUI, h->earnCoinUI})
    if (counter->activeInHierarchy()) {
      EXPECT_TRUE(Contains(covered, CanvasRect(counter))) << counter->name << " shows outside the results";
    }
  const Rect pause = CanvasRect(h->pauseButton->gameObject());
  EXPECT_TRUE(Contains(covered, {pause.x + pause.width / 2, pause.y, 1, pause.height / 2})) << "the pause button's middle";
  EXPECT_LE(header.yMax(), kScreenHeight - AdService::CurrentTopInset() + 0.01f) << "the title is clear of the banner";
}
}  // namespace
