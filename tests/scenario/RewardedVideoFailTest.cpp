// A rewarded video that cannot be shown (the network failing, or still loading) or that is
// closed before its end: the player is told in a short notice, nothing is paid, and the revive
// offer's count-down goes on from where it was, so the game never sits frozen. While a video
// or an interstitial covers the screen, the game underneath holds still and takes no touch.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ServicesFixture.h"
#include "ui/AdNotice.h"
#include "ui/RevivePanel.h"

namespace {
class RewardedVideoFailTest : public ServicesTest {
 protected:
  bool Press(const std::string& name) {
    if (!FramesUntil([&] {
          Button* b = Button::FindActiveByName(name);
          return b != nullptr && b->interactable;
        }, 600))
      return false;
    const bool ok = Click(name);
    Frames(1);
    return ok;
  }
  bool NoticeSays(const char* text) const {
    return AdNotice::instance != nullptr && AdNotice::instance->Showing() && AdNotice::instance->label()->text == text;
  }
  // Into the revive offer, with `wait` seconds of its count-down gone.
  void ToTheOffer(float wait) {
    StartRun();
    logic->hp = 0;
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 60));
    Frames(static_cast<int>(wait * 60));
  }
  float Left() const { return ui->revivePanel->revivef; }
  // The main scene on its home screen, as the intro hands over to it.
  void OpenMenus() {
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ = std::make_unique<Engine>(*backend_);
    GameSetup::RegisterScenes();
    engine_->LoadSceneNow(Environment::MAIN_SCENE_NUMBER);
    logic = ControlLogic::instance;
    ui = GameUIControl::instance;
    Frames(60);
    ads = GameAdManager::instance;
    adService = LocalAdService::instance;
  }
};

TEST_F(RewardedVideoFailTest, ARevivePressWithoutAVideoSaysSoAndTheCountDownGoesOn) {
  for (AdBehaviour b : {AdBehaviour::Fail, AdBehaviour::Slow}) {
    SCOPED_TRACE(b == AdBehaviour::Fail ? "fail" : "slow");
    Fresh();
    LocalAdService::SetBehaviour(b);
    LoadWithServices();
    TouchNothingOnTheTrack();
    ToTheOffer(1);
    const float before = Left();
    ASSERT_TRUE(Press("OnClickReviveUseRewardVideoAds"));
    EXPECT_FALSE(adService->RewardedShowing());
    EXPECT_TRUE(NoticeSays(AdNotice::NOT_READY));
    EXPECT_LE(Left(), before) << "not rewound";
    Frames(30);
    EXPECT_LT(Left(), before - 0.4f) << "and counting";
    // It runs out as it would have without the press.
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 400));
    EXPECT_EQ(logic->hp, 0);
  }
}

TEST_F(RewardedVideoFailTest, AVideoClosedBeforeItsEndPaysNothingAndTheOfferGoesOn) {
  LoadWithServices();
  TouchNothingOnTheTrack();
  ToTheOffer(1);
  const float before = Left();
  ASSERT_TRUE(Press("OnClickReviveUseRewardVideoAds"));
  ASSERT_TRUE(adService->RewardedShowing());
  Frames(120);
  EXPECT_EQ(Left(), before) << "held while the video shows";
  ASSERT_TRUE(Press("adCloseButton"));
  EXPECT_TRUE(NoticeSays(AdNotice::CLOSED_EARLY));
  EXPECT_EQ(logic->gamestate, GameState::Wait);
  Frames(30);
  EXPECT_LT(Left(), before - 0.4f) << "the count-down goes on from where it was";
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 400));
  EXPECT_EQ(logic->hp, 0) << "no revive";
}

TEST_F(RewardedVideoFailTest, TheMenuVideosSayWhenNoneCanBeShown) {
  struct Case {
    const char* tab;
    const char* button;
  };
  for (const Case c : {Case{"shopButton", "shopFreeCoinButton"}, Case{"shopButton", "shopFreeDiaButton"},
                       Case{"upgradeButton", "specialButton"}}) {
    for (AdBehaviour b : {AdBehaviour::Fail, AdBehaviour::Slow}) {
      SCOPED_TRACE(std::string(c.button) + (b == AdBehaviour::Fail ? " fail" : " slow"));
      Fresh();
      LocalAdService::SetBehaviour(b);
      OpenMenus();
      ASSERT_TRUE(Press(c.tab));
      ASSERT_TRUE(Press(c.button));
      EXPECT_TRUE(NoticeSays(AdNotice::NOT_READY));
      EXPECT_FALSE(adService->RewardedShowing());
      EXPECT_EQ(Inventory::Instance().GetCoin() + Inventory::Instance().GetDiamond(), 0);
      Frames(200);
      EXPECT_FALSE(AdNotice::instance->Showing()) << "the notice goes by itself";
    }
  }
}

TEST_F(RewardedVideoFailTest, TheGameHoldsStillUnderAVideoAndTheReviveStartsAtTheClose) {
  LoadWithServices();
  TouchNothingOnTheTrack();
  ToTheOffer(1);
  ASSERT_TRUE(Press("OnClickReviveUseRewardVideoAds"));
  ASSERT_TRUE(adService->RewardedShowing());
  const uint64_t steps = engine_->fixedStepCount();
  Tap();  // a touch on the video is the video's
  ASSERT_TRUE(FramesUntil([&] { return adService->RewardSecondsLeft() == 0; }, 600));
  Frames(120);  // the player looks at the finished video for a while
  EXPECT_EQ(engine_->fixedStepCount(), steps) << "no fixed step under the video";
  EXPECT_EQ(logic->gamestate, GameState::Wait) << "no revive behind the video";
  EXPECT_EQ(logic->hp, 0);
  ASSERT_TRUE(Press("adCloseButton"));
  const float closed = Time::time();
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
  EXPECT_NEAR(Time::time() - closed, 2.5f, 0.05f) << "the revive's 2.5 s count from the close";
  EXPECT_EQ(logic->hp, 26);
}

TEST_F(RewardedVideoFailTest, ATapOnAnInterstitialDoesNotStartTheRunUnderIt) {
  LoadWithServices();
  TouchNothingOnTheTrack();
  ads->playCount = 2;  // the third leave shows one
  StartRun();
  Seconds(1);
  ASSERT_TRUE(Press("pauseButton"));
  ASSERT_TRUE(Press("pauseRetryButton"));
  ASSERT_TRUE(adService->InterstitialShowing());
  const uint64_t steps = engine_->fixedStepCount();
  for (int i = 0; i < 5; ++i) {
    Frames(60);
    Tap();
  }
  EXPECT_EQ(engine_->fixedStepCount(), steps) << "the game holds still under it";
  EXPECT_NE(logic->gamestate, GameState::Play) << "no run started under it";
  ASSERT_TRUE(Press("adCloseButton"));
  // The retry transition goes on from the close; the run waits for its own touch.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Init && !logic->isBlockSwipe; }, 300));
  Frames(30);
  EXPECT_EQ(logic->gamestate, GameState::Init);
  StartRun();
  EXPECT_EQ(logic->gamestate, GameState::Play);
}
}  // namespace
