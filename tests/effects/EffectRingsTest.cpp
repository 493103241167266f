// The effect controller's rings in the real main scene: where each effect shows, which slot
// the next one takes, and what the graphics setting leaves out.
#include "effects/EarnCurrencyControl.h"
#include "effects/EarnCurrencyEffect.h"
#include "effects/EarnEffectLabel.h"
#include "effects/EffectController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"

namespace {
// Runs the effect controller inside a started run and inspects its pools of reusable objects. Each
// kind of effect has its own array and index: a request takes a slot, places and shows it, and the
// effect hides itself after a time. The tests set or read the indexes directly to reach the wrap
// points, then check positions, visibility and sounds. Some rings move the index after using a
// slot and others before, so the expected numbers differ by ring.
class EffectRingsTest : public RunSceneTest {
 protected:
  void SetUp() override {
    RunSceneTest::SetUp();
    LoadMainScene();
    StartRun();  // while the run waits to start it is reset, effects put away, every frame
    fx = EffectController::instance;
    fx->InitEffect();
    ASSERT_NE(fx, nullptr);
  }
  EffectController* fx = nullptr;
};

TEST_F(EffectRingsTest, ALabelShowsItsTextAtTheItemsScreenPointAndHidesAfterASecond) {
  const Vector3 item{1, 3, 0};
  fx->ShowEarnItemInfo("부스터", item, Color::Hex(0xF5B800));
  GameObject* go = fx->effectLabel[0];
  ASSERT_TRUE(go->activeSelf());
  auto* label = go->GetComponent<EarnEffectLabel>();
  EXPECT_EQ(label->label->text, "부스터");
  Frames(1);
  // The label sits one unit above the item, so an item at (1, 3, 0) is compared with the screen
  // point of (1, 4, 0).
  const Vector3 screen = Camera::main()->WorldToScreenPoint(item + Vector3{0, 1, 0});
  const Vector2 centre = go->GetComponent<RectTransform>()->CanvasCenter();
  EXPECT_NEAR(centre.x, screen.x, 1.0f);
  EXPECT_NEAR(centre.y, screen.y, 1.0f);
  Seconds(1.1f);
  EXPECT_FALSE(go->activeSelf());
}
}  // namespace

namespace {
TEST_F(EffectRingsTest, SparksAndLabelsGoRoundTheirRingsOfThirty) {
  for (int i = 0; i < EffectController::MAX_INDEX; ++i) fx->ShowEarnItemInfo("부스터", {0, 0, 0}, Color::white());
  // As many requests as there are slots bring the index back to 0, so the next label reuses the
  // oldest one.
  EXPECT_EQ(fx->effectLabelIndex, 0);
  // Hidden by hand so that the next request has to switch the slot on again, not just change its
  // text.
  fx->effectLabel[0]->SetActive(false);
  fx->ShowEarnItemInfo("체력회복", {0, 0, 0}, Color::white());  // the 31st
  EXPECT_TRUE(fx->effectLabel[0]->activeSelf());
  EXPECT_EQ(fx->effectLabel[0]->GetComponent<EarnEffectLabel>()->label->text, "체력회복");
  EXPECT_EQ(fx->effectLabelIndex, 1);
  // Starts at the last slot, 29. The spark uses that slot first and the index moves afterwards,
  // wrapping to 0.
  fx->hitStarIndex = EffectController::MAX_INDEX - 1;
  fx->EffectShowHitStartSpark({1, 2, 0});
  EXPECT_EQ(fx->hitStarIndex, 0);
  EXPECT_EQ(fx->hitEffectStar[29]->transform().position(), (Vector3{1, 2, 0}));
}

TEST_F(EffectRingsTest, CoinFlightsStartAtSlotOneAndNeverUseTheLastThree) {
  // An arbitrary position in the ring, so that the reset to 0 by InitEffect is visible.
  fx->coinEarnIndex = 57;
  fx->InitEffect();
  fx->EarnCoinEffect({0, 0, 0});
  // This ring moves its index before taking a slot, so the first flight after a reset uses slot 1
  // and slot 0 waits for the wrap.
  EXPECT_EQ(fx->coinEarnIndex, 1);
  EXPECT_TRUE(fx->coinCollectEffect[1]->activeSelf());
  EXPECT_FALSE(fx->coinCollectEffect[0]->activeSelf());
  std::vector<int> used;
  // 300 requests over 147 usable slots make two full laps, enough to reveal any use of the slots
  // at the end.
  for (int i = 0; i < 2 * EffectController::MAX_EARN_INDEX; ++i) {
    fx->EarnCoinEffect({0, 0, 0});
    used.push_back(fx->coinEarnIndex);
  }
  EXPECT_EQ(*std::max_element(used.begin(), used.end()), EffectController::MAX_EARN_INDEX - 4);
  // Slot 1 is already taken, so the first recorded index is 2 and entry i holds i + 2. Entry 144
  // is therefore 146, and entry 145 is the wrap to 0.
  EXPECT_EQ(used[static_cast<size_t>(EffectController::MAX_EARN_INDEX - 5)], 0) << "146 is followed by 0";
  for (int slot = 147; slot < 150; ++slot) EXPECT_FALSE(fx->coinCollectEffect[static_cast<size_t>(slot)]->activeSelf());
}

TEST_F(EffectRingsTest, ACoinFlightStartsAtTheCoinsScreenPointAndHidesAfterASecond) {
  // The landing mark follows the counters below the banner; once the banner is up it stays put.
  TouchNothingOnTheTrack();
  Seconds(1);
  const Vector3 coin{-1, 2, 0};
  fx->EarnCoinEffect(coin);
  GameObject* flight = fx->coinCollectEffect[1];
  // Worked out before any frame runs, so it uses the same camera position as the request did.
  const Vector3 want = EffectController::WorldCanvasPosition(fx->canvasReect, Camera::main(), coin);
  EXPECT_EQ(flight->GetComponent<RectTransform>()->anchoredPosition, want.xy());
  // By 0.6 s the flight has landed and rests exactly on the mark. It is still shown until the
  // further half second below has passed.
  Seconds(0.6f);
  EXPECT_EQ(flight->GetComponent<RectTransform>()->anchoredPosition,
            fx->coinTargetObject->GetComponent<RectTransform>()->anchoredPosition);
  Seconds(0.5f);
  EXPECT_FALSE(flight->activeSelf());
}

TEST_F(EffectRingsTest, WorldCanvasPositionMeasuresFromThePivot) {
  // Points are given relative to the camera, so the test does not depend on where the run has
  // moved it.
  const Vector3 cam = Camera::main()->transform().position();
  // The camera's centre is the canvas's centre; 1 unit is 240 reference pixels.
  EXPECT_EQ(EffectController::WorldCanvasPosition(fx->canvasReect, Camera::main(), {cam.x, cam.y, 0}),
            (Vector3{0, 0, 0}));
  // One unit right and two down become 240 and -480, so canvas y grows upwards like world y.
  const Vector3 p = EffectController::WorldCanvasPosition(fx->canvasReect, Camera::main(), {cam.x + 1, cam.y - 2, 0});
  EXPECT_NEAR(p.x, 240, 0.01f);
  EXPECT_NEAR(p.y, -480, 0.01f);
}

TEST_F(EffectRingsTest, FiveTouchMarksCycleOverTheFirstThree) {
  ASSERT_EQ(fx->touchEffectObject.size(), 5u);
  fx->touchEffectCount = 0;  // the tap that started the run took mark 0
  std::vector<int> order;
  for (int i = 0; i < 7; ++i) {
    // Notes the mark the coming touch should take, read before the call: a count of 3 or more
    // means mark 0 again.
    order.push_back(fx->touchEffectCount >= 3 ? 0 : fx->touchEffectCount);
    fx->ShowTouchEffect({100.0f * static_cast<float>(i), 300});
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_FALSE(fx->touchEffectObject[3]->activeSelf());
  EXPECT_FALSE(fx->touchEffectObject[4]->activeSelf());
  // Mark 0 serves touches 0, 3 and 6, so it must stand at the place of the last, x = 100 * 6.
  const Vector2 c = fx->touchEffectObject[0]->GetComponent<RectTransform>()->CanvasCenter();
  EXPECT_NEAR(c.x, 600, 0.01f) << "the last touch on mark 0, at its screen point";
  EXPECT_NEAR(c.y, 300, 0.01f);
}

TEST_F(EffectRingsTest, InitEffectPutsAwaySparksBurstsAndFlightsButNotLabels) {
  fx->ShowEarnItemInfo("무효화", {0, 0, 0}, Color::white());
  fx->EarnCoinEffect({0, 0, 0});
  fx->ShowEarnEffectCoin({540, 960});
  // Set by hand to give the spark index something to lose. The coin and burst indexes were moved
  // by the calls above.
  fx->hitStarIndex = 5;
  fx->InitEffect();
  EXPECT_EQ(fx->hitStarIndex + fx->coinEarnIndex + fx->earnEffectIndex, 0);
  EXPECT_FALSE(fx->coinCollectEffect[1]->activeSelf());
  EXPECT_FALSE(fx->earnEffect[0]->activeSelf());
  EXPECT_TRUE(fx->effectLabel[0]->activeSelf());
  // The label ring is left alone by the reset, so its next label goes to slot 1 and does not
  // overwrite the one on show.
  EXPECT_EQ(fx->effectLabelIndex, 1);
}

TEST_F(EffectRingsTest, LowGraphicsLeavesOutTheVisualsButKeepsTheSounds) {
  Environment::Instance().IsGraphicHighSpec(false);
  fx->EarnCoinEffect({0, 0, 0});
  fx->EffectShowHitStartSpark({0, 0, 0});
  // Both indexes are still 0, so the requests were turned away before taking a slot.
  EXPECT_EQ(fx->coinEarnIndex + fx->hitStarIndex, 0);
  fx->DiffusionCurrency(0, 8);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_currency_earn"), 1);
  fx->SuperThunder();
  // Long enough to pass the moment when thunder and circle would appear in high graphics, so their
  // absence is not just a delay.
  Seconds(1);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/revive_magic_circle"), 1);
  EXPECT_FALSE(fx->effectThunder->activeSelf());
  EXPECT_FALSE(fx->effectMagicRune->activeSelf());
  fx->ShowEarnItemInfo("무효화", {0, 0, 0}, Color::white());
  EXPECT_TRUE(fx->effectLabel[0]->activeSelf()) << "labels show whatever the setting";
}

TEST_F(EffectRingsTest, TheReviveShowsThunderAndCircleAtThePlayerForTwoSeconds) {
  const Vector3 at = logic->player->transform().position();
  fx->SuperThunder();
  // At 0.4 s the sound has played and the thunder is already in place but hidden. It shows by 0.6
  // s and is gone by 2.6 s.
  Seconds(0.4f);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/revive_magic_circle"), 1);
  EXPECT_FALSE(fx->effectThunder->activeSelf());
  // The thunder takes the player's x and y, while z is set to 0.
  EXPECT_EQ(fx->effectThunder->transform().position(), (Vector3{at.x, at.y, 0}));
  Seconds(0.2f);
  EXPECT_TRUE(fx->effectThunder->activeSelf());
  EXPECT_TRUE(fx->effectMagicRune->activeSelf());
  Seconds(2);
  EXPECT_FALSE(fx->effectThunder->activeSelf());
}
TEST_F(EffectRingsTest, AGrantedPieceFliesToItsCounterAndArrivesWithItsSoundAndBurst) {
  fx->DiffusionCurrency(0, 1);
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_currency_earn"), 1);
  auto* burst = fx->EarnCoinEffectObject->GetComponent<EarnCurrencyEffect>();
  GameObject* piece = burst->child[0];
  ASSERT_TRUE(piece->activeSelf());
  // Waits for the piece to hide itself, which marks its arrival, and gives up after 600 frames.
  ASSERT_TRUE(FramesUntil([&] { return !piece->activeSelf(); }, 600));
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/collect_coin_earn"), 1);
  // The arrival itself starts a burst, which took slot 0 and moved the index to 1.
  EXPECT_EQ(fx->earnEffectIndex, 1);
  // Canvas centres are compared because anchored positions are relative to each object's own
  // parent. The hidden piece keeps its last position, so the distance can still be read.
  const Vector2 target = burst->coinLabel->GetComponent<RectTransform>()->CanvasCenter();
  EXPECT_LT(Vector2::Distance(piece->GetComponent<RectTransform>()->CanvasCenter(), target),
            EarnCurrencyControl::kArriveDistance);
}
}  // namespace
