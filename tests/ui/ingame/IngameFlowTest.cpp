// Longer in-run flows through the real main scene: one revive per run, the stage-unlock
// notice, the pause panel's restart and home, the health bar's animator and the speech bubble.
#include "platform/ads/LocalAdService.h"
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"
#include "ui/IngameHud.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/RevivePanel.h"

namespace {
// Plays whole runs by clicking buttons by name and stepping frames, then reads the outcome from
// the game state, the panels and the player's diamonds. A test prepares what the player owns,
// loads the main scene, starts a run and in most cases ends it, either through Lose() or by
// setting the GameOver state directly. The first loss of a run stops in Wait with the revive offer
// open; once the offer is used up, a loss goes straight to GameOver and the results. Restarting or
// going home passes through a transition that has to finish before the next step.
class IngameFlowTest : public RunSceneTest {
 protected:
  IngameHud& Hud() { return *ui->ingameHud; }
  static bool On(const GameObject* go) { return go != nullptr && go->activeSelf(); }
  // Ends the run by the health rule and not by forcing a state, so the caller finds out which
  // state the game chose: Wait for an offer, GameOver without one. The ASSERT leaves only this
  // helper, not the calling test, so callers check the state or click an offer button next.
  void Lose() {
    logic->hp = 0;
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate != GameState::Play; }));
    Frames(1);
  }
};

TEST_F(IngameFlowTest, TheReviveOfferShowsOncePerRun) {
  // A revive costs 50, so 120 leaves 70 after the first. That would still pay for a second one,
  // which shows that the missing second offer comes from the once-per-run rule and not from a lack
  // of diamonds.
  Inventory::Instance().SetDiamonds(120);
  LoadMainScene();
  StartRun();
  Lose();
  ASSERT_EQ(logic->gamestate, GameState::Wait);
  ASSERT_TRUE(GameSetup::ClickButton("OnClickReviveUseDiamond"));
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 600));
  EXPECT_FALSE(On(ui->revivePanel->revivePannel));
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 70);
  Seconds(3);  // past the revive immunity
  Lose();
  EXPECT_EQ(logic->gamestate, GameState::GameOver) << "the second loss ends the run";
  EXPECT_FALSE(On(ui->revivePanel->revivePannel));
  Frames(2);
  EXPECT_TRUE(On(ui->resultPanel->gameoverPannel));
}

TEST_F(IngameFlowTest, DecliningTheOfferEndsTheRun) {
  LoadMainScene();
  StartRun();
  Lose();
  ASSERT_TRUE(GameSetup::ClickButton("OnClickExitRevivePannel"));
  Frames(2);
  EXPECT_EQ(logic->gamestate, GameState::GameOver);
  EXPECT_TRUE(On(ui->resultPanel->gameoverPannel));
}

TEST_F(IngameFlowTest, TheInRunShopGrantsNothingWithoutAPurchase) {
  // Ten is short of the price of 50, so the revive click cannot pay. Starting above zero lets the
  // check below notice a loss as well as a gift.
  Inventory::Instance().SetDiamonds(10);
  LoadMainScene();
  StartRun();
  Lose();
  ASSERT_TRUE(GameSetup::ClickButton("OnClickReviveUseDiamond"));
  Frames(1);
  ASSERT_TRUE(GameSetup::ClickButton("OnClickOpenIngamePurchaseDiaShop"));
  Frames(1);
  EXPECT_TRUE(On(ui->revivePanel->ingameShopPannel));
  ASSERT_TRUE(GameSetup::ClickButton("OnClickPurchaseConsumeCurrency"));
  Frames(1);
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 10);
  EXPECT_EQ(logic->gamestate, GameState::Wait) << "the offer waits while the shop is open";
  ASSERT_TRUE(GameSetup::ClickButton("OnCloseIngamePurchaseShop"));
  // 400 frames are about 6.7 s at 60 frames a second, enough for a full count-down from five after
  // the shop closes.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 400)) << "then counts down again";
}

TEST_F(IngameFlowTest, TheStageUnlockNoticeShowsOnceWhenTheTotalFirstReachesItsCondition) {
  // The saved total goes from 3800 to 3860 with the first run's 60 m and to 3865 with the second
  // run's 5 m. The first run crosses the stage's condition, so the second must stay silent
  // although the total is still above it.
  GameRecordManager::Instance().AddRecordDistance(3800);
  GameRecordManager::Instance().SaveRecord();
  LoadMainScene();
  StartRun();
  // Marks the offer as already made, so that the forced GameOver leads to the results. The
  // distance is set after the state change because during play it follows the runner's height.
  ui->isReviveShowed = true;
  logic->SetState(GameState::GameOver);
  logic->distance = 60;
  Frames(2);
  ResultPanel& r = *ui->resultPanel;
  EXPECT_TRUE(On(r.stageUnlockPannel));
  EXPECT_FALSE(r.unlockStageName->text.empty());
  ASSERT_TRUE(GameSetup::ClickButton("OnCloseStageUnlcokPannel"));
  Frames(1);
  EXPECT_FALSE(On(r.stageUnlockPannel));
  Tap();
  ASSERT_TRUE(FramesUntil([&] { return On(r.resultRetryBtn->gameObject()); }, 600));
  ASSERT_TRUE(GameSetup::ClickButton("resultRetryBtn"));
  // A retry blocks swipes while its transition plays, for about two seconds; the next run starts
  // after that.
  Seconds(2.2f);
  StartRun();
  ui->isReviveShowed = true;
  logic->SetState(GameState::GameOver);
  logic->distance = 5;
  Frames(2);
  EXPECT_TRUE(On(r.gameoverPannel));
  EXPECT_FALSE(On(r.stageUnlockPannel)) << "announced once";
}

TEST_F(IngameFlowTest, ThePausePanelRestartsOrGoesHome) {
  for (const char* button : {"pauseRetryButton", "pauseHomeButton"}) {
    LoadMainScene();
    StartRun();
    Seconds(1);
    ASSERT_TRUE(GameSetup::ClickButton("pauseButton"));
    Frames(1);
    ASSERT_TRUE(GameSetup::ClickButton(button));
    Frames(1);
    // The rules return to Init within a frame of the click, while the view and the hidden panel
    // are checked only after the transition.
    EXPECT_EQ(logic->gamestate, GameState::Init);
    Seconds(2.2f);
    EXPECT_FALSE(On(ui->pausePanel->pausePannelUI));
    if (std::string(button) == "pauseRetryButton") {
      EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::Ingame);
      EXPECT_FALSE(logic->IsBlockSwiped());
      EXPECT_TRUE(On(Hud().startPannel)) << "the tap-to-start hint is back";
    } else {
      EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::MenuUI);
      EXPECT_FALSE(On(Hud().directionUI));
    }
    Fresh();
  }
}

// Full health is 50, so the band lies between 47.5 and 49. The retry click is the next start: two
// frames after it the animator runs again.
TEST_F(IngameFlowTest, TheHealthBarAnimatorStopsBetween95And98PercentUntilTheNextStart) {
  LoadMainScene();
  StartRun();
  logic->hp = 49;  // 98 % of 50
  Frames(1);
  EXPECT_FALSE(Hud().lifeSliderAnimator->enabled());
  ASSERT_TRUE(GameSetup::ClickButton("pauseButton"));
  Frames(1);
  ASSERT_TRUE(GameSetup::ClickButton("pauseRetryButton"));
  Frames(2);
  EXPECT_TRUE(Hud().lifeSliderAnimator->enabled());
}

TEST_F(IngameFlowTest, TheSpeechBubbleHidesTwoAndAHalfSecondsAfterItsLastMessage) {
  LoadMainScene();
  StartRun();
  ui->ShowPlayerSpeechBubble(Environment::REVIVE_STATE);
  EXPECT_EQ(Hud().speechLabel->text, "2초간 무적이라구!");
  EXPECT_TRUE(On(Hud().playerspeechObject));
  // Two waits of 2 s make 4 s since the first message, more than 2.5 s, so the bubble is still up
  // only if the second message restarted its time. Another 0.6 s makes 2.6 s since that second
  // message, and it is gone.
  Seconds(2);
  ui->ShowPlayerSpeechBubble(Environment::SLOW_STATE);
  Seconds(2);
  EXPECT_TRUE(On(Hud().playerspeechObject)) << "a new message restarts the time";
  Seconds(0.6f);
  EXPECT_FALSE(On(Hud().playerspeechObject));
}
TEST_F(IngameFlowTest, WithNoVideoReadyTheAdvertisementButtonLeavesTheOfferCounting) {
  // The advertising stand-in fails every load, as with no network.
  LocalAdService::SetBehaviour(AdBehaviour::Fail);
  LoadMainScene();
  StartRun();
  Lose();
  Frames(30);
  ASSERT_TRUE(GameSetup::ClickButton("OnClickReviveUseRewardVideoAds"));
  Frames(1);
  EXPECT_EQ(logic->gamestate, GameState::Wait);
  EXPECT_EQ(logic->AdsType, RewardsAdsType::IngameRevive);
  // With the 31 frames before it, this passes the five-second count-down. Had the click held the
  // count for a video, the state would still be Wait.
  Seconds(5);
  EXPECT_EQ(logic->gamestate, GameState::GameOver) << "the count-down was not held: it ran out";
  // The behaviour is set on the class and outlives this test, so it goes back to Ok for the tests
  // that follow.
  LocalAdService::SetBehaviour(AdBehaviour::Ok);
}

}  // namespace
