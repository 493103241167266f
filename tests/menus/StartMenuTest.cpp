// The home screen as a player meets it: the stage select and its lock, the tabs and their
// music, the opening gift, the back key and the hand-over to the run.
#include "engine/ui/ScrollSnap.h"
#include "menus/MenuSceneFixture.h"
#include "services/GameFirebaseManager.h"
#include "services/IAPManager.h"
#include "storage/GameRecordManager.h"

namespace {
using Menu = GameUIControl::OpenMenu;

// Plays the home screen through named buttons and lets frames pass where a list glides or a
// transition runs, then checks ui, the stored preferences, the environment and the sounds played.
// Stage tests follow one path: open the menus, set the total distance if needed, open the stage
// select, press an arrow, let the list settle and then start. Restart is used where something must
// survive in storage, Fresh where the next case must begin from nothing.
class StartMenuTest : public MenuSceneTest {
 protected:
  // Adds to the record instead of replacing it, so the total equals the argument just when nothing
  // has been recorded before.
  void SetTotalDistance(float metres) {
    GameRecordManager::Instance().AddRecordDistance(metres);
    GameRecordManager::Instance().SaveRecord();
  }
  // Gives up after 300 frames without failing; a list that is still moving shows up in the checks
  // that follow.
  void SettleScroll() { FramesUntil([this] { return !ui->scroll->moving(); }, 300); }
};

TEST_F(StartMenuTest, AFreshInstallOpensOnStageOneAndLocksStageTwoAt3855Metres) {
  OpenMenus();
  EXPECT_EQ(ui->currentOpenMenu, Menu::Home);
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  // Screens count from 0, so stage one is screen 0 and stage two is screen 1.
  EXPECT_EQ(ui->scroll->currentScreen(), 0);
  EXPECT_FALSE(Shown(ui->leftArrow));
  EXPECT_TRUE(Shown(ui->rightArrow));
  EXPECT_TRUE(Shown(ui->stageSelectButton));
  EXPECT_FALSE(Shown(ui->stageDisablePannel));
  EXPECT_EQ(TextOf(ui->stageSelectRecordLabel), "0.00m");
  EXPECT_EQ(TextOf(ui->currentStageRecordTitle), "스테이지1 최고기록");

  ASSERT_TRUE(Click("rightArrow"));
  SettleScroll();
  EXPECT_EQ(ui->scroll->currentScreen(), 1);
  EXPECT_TRUE(Shown(ui->leftArrow));
  EXPECT_TRUE(Shown(ui->rightArrow)) << "more stages follow";
  EXPECT_TRUE(Shown(ui->stageDisablePannel));
  EXPECT_FALSE(Shown(ui->stageSelectButton));
  EXPECT_EQ(TextOf(ui->stageUnlockConditionLabel), "누적 이동 거리\n3855m 이상 돌파");
}

TEST_F(StartMenuTest, ArrowsHideAtBothEndsAndTheLastPanelNeverStarts) {
  OpenMenus();
  SetTotalDistance(1e7f);  // every real stage unlocked
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  // The last panel is the coming-soon one, so reaching it takes one press fewer than there are
  // panels.
  const int last = ui->scroll->panelCount() - 1;
  for (int i = 0; i < last; ++i) {
    ASSERT_TRUE(Click("rightArrow")) << i;
    // The list has to come to rest before the next press, so that one press moves it by one panel.
    SettleScroll();
  }
  EXPECT_EQ(ui->scroll->currentScreen(), last);
  EXPECT_FALSE(Shown(ui->rightArrow));
  EXPECT_TRUE(Shown(ui->leftArrow));
  EXPECT_FALSE(Shown(ui->stageSelectButton)) << "the coming-soon panel cannot be started";
  EXPECT_TRUE(Shown(ui->stageDisablePannel));
  EXPECT_EQ(TextOf(ui->stageSelectTitleObjectLabel), "업데이트예정");
  EXPECT_FALSE(Click("rightArrow"));
}

TEST_F(StartMenuTest, StartPressedWhileTheListGlidesToALockedStageStartsNothing) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(Click("rightArrow"));
  // One frame starts the glide without finishing it, which is the moment under test.
  Frames(1);
  ASSERT_TRUE(ui->scroll->moving());
  // The locked stage's lines show as soon as its panel starts sliding in; a start that still
  // arrives (a press already on its way) is refused.
  EXPECT_FALSE(Shown(ui->stageSelectButton));
  EXPECT_FALSE(Click("stageSelectButton"));
  // The hidden button refuses the click above, so the handler is called directly to reach its own
  // refusal.
  ui->OnGameStart();
  // A start that had wrongly been accepted gets 120 frames to change the view before the check.
  Frames(120);
  EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::MenuUI);
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "") << "no stage was chosen";
}

TEST_F(StartMenuTest, AStartPressedTwiceStartsOneRunWithoutItsTapPanelLeftOver) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  // The manager may not exist yet at this point; the count then starts from 0.
  const int playsBefore = GameFirebaseManager::instance != nullptr ? GameFirebaseManager::instance->playcount : 0;
  ASSERT_TRUE(Click("stageSelectButton"));
  Seconds(0.5f);
  // The stage select is still up while the screen closes; a second press must change nothing.
  Click("stageSelectButton");
  // A quick player taps as soon as the run is there, before the first press's transition ends.
  ASSERT_TRUE(FramesUntil([this] { return Shown(Obj("startPannel")); }, 300));
  StartRun();
  // Long enough for the first press's transition to finish, so a tap panel brought back late would
  // be seen.
  Seconds(2.0f);
  EXPECT_EQ(logic->gamestate, GameState::Play);
  EXPECT_FALSE(Shown(Obj("startPannel"))) << "the tap-to-start panel came back over the run";
  ASSERT_NE(GameFirebaseManager::instance, nullptr);
  EXPECT_EQ(GameFirebaseManager::instance->playcount, playsBefore + 1);
}

TEST_F(StartMenuTest, StageTwoOpensAtExactly3855Metres) {
  struct Case {
    float total;
    bool open;
  };
  // The limit itself counts as reached: 3854.9 stays locked and 3855.0 opens.
  for (const Case c : {Case{3854.9f, false}, Case{3855.0f, true}}) {
    OpenMenus();
    SetTotalDistance(c.total);
    ASSERT_TRUE(Click("OnClickStageSelectOpen"));
    ASSERT_TRUE(Click("rightArrow"));
    SettleScroll();
    EXPECT_EQ(Shown(ui->stageSelectButton), c.open) << c.total;
    EXPECT_EQ(Shown(ui->stageDisablePannel), !c.open) << c.total;
    // The distance is added to the record, so without a fresh state the second case would start
    // from 3854.9 and prove nothing about the limit.
    Fresh();
  }
}

TEST_F(StartMenuTest, TheStartButtonEntersTheRunOnTheChosenStageAndItIsRememberedAfterARestart) {
  OpenMenus();
  // 4000 is above the 3855 that stage two asks for.
  SetTotalDistance(4000);
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(Click("rightArrow"));
  SettleScroll();
  ASSERT_TRUE(EnterChosenStage());
  // The stored stage name counts from 1 while the scroll screen counts from 0, so "i-2" is screen
  // 1 after the restart.
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
  EXPECT_EQ(Environment::Instance().currentView, Environment::GameScreen::Ingame);
  EXPECT_EQ(ui->currentOpenMenu, Menu::Ingame);
  EXPECT_FALSE(Shown(ui->startMenu));
  StartRun();

  Restart();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  EXPECT_EQ(ui->scroll->currentScreen(), 1) << "the last selected stage";
  EXPECT_TRUE(Shown(ui->stageSelectButton));
}

TEST_F(StartMenuTest, TabsSwitchPanelsAndMusicAndTheShopTabTwiceKeepsItsMusic) {
  OpenMenus();
  struct Case {
    const char* button;
    Menu menu;
    const char* track;
  };
  // The order matters: an open tab cannot be pressed, so the list begins away from Home, which is
  // open at the start, and comes back to it last.
  for (const Case c : {Case{"upgradeButton", Menu::Upgrade, "upgrade_bg"}, Case{"shopButton", Menu::Shop, "shop_bg"},
                       Case{"settingButton", Menu::Setting, "setting_bg"}, Case{"homeButton", Menu::Home, "default"}}) {
    // Clearing first makes the count below cover this press alone.
    backend_->ClearPlayed();
    ASSERT_TRUE(Click(c.button)) << c.button;
    EXPECT_EQ(ui->currentOpenMenu, c.menu) << c.button;
    EXPECT_EQ(Bgm(c.track), 1) << c.button;
    EXPECT_FALSE(Click(c.button)) << "the open tab is not pressable";
  }
  EXPECT_TRUE(Shown(ui->homeMenu));
  EXPECT_FALSE(Shown(ui->shopMenu));

  ASSERT_TRUE(Click("shopButton"));
  backend_->ClearPlayed();
  // The open shop tab refuses a press, so the diamond counter in the top bar is the way to open
  // the shop a second time.
  ASSERT_TRUE(Click("OnClickTopMenuDiaButton"));  // the shop opened again from inside it
  EXPECT_EQ(Bgm("shop_bg"), 0) << "the shop music goes on";
  EXPECT_EQ(TextOf(ui->leadButtonLabel), IAPManager::kPriceUnknown) << "prices refreshed, though no store answers";
}

TEST_F(StartMenuTest, TheOpeningGiftIsTakenOnceAlsoAfterARestart) {
  OpenMenus();
  ASSERT_TRUE(Shown(ui->openeventButton));
  ASSERT_TRUE(Click("openeventButton"));
  ASSERT_TRUE(Shown(ui->openEvetPannel));
  ASSERT_TRUE(Click("OnClickEventItemGet"));
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 200);
  EXPECT_EQ(Inventory::Instance().GetCoin(), 5000);
  EXPECT_EQ(TextOf(ui->diamondLabel), "200");
  EXPECT_EQ(TextOf(ui->coinLabel), "5000");
  EXPECT_FALSE(Shown(ui->openeventButton));
  EXPECT_FALSE(Shown(ui->openEvetPannel));
  // The button's panel is closed, so the handler is called directly; a second payment would make
  // 400 diamonds.
  ui->OnClickEventItemGet();  // a stray second press pays nothing
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 200);

  Restart();
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 200);
  // Leaving Home and returning makes the home panel open again, and the gift button must stay
  // hidden then too.
  ASSERT_TRUE(Click("settingButton"));
  ASSERT_TRUE(Click("homeButton"));
  EXPECT_FALSE(Shown(ui->openeventButton));
}

TEST_F(StartMenuTest, TheBackKeyGoesHomeFromATabAndQuitsFromHomeEvenOverTheStageSelect) {
  OpenMenus();
  ASSERT_TRUE(Click("shopButton"));
  // From a tab the key is used up by going home; the quit request comes with a press made on Home.
  BackKey();
  EXPECT_EQ(ui->currentOpenMenu, Menu::Home);
  EXPECT_FALSE(engine_->quitRequested());
  // The stage select lies over Home without changing the open menu, so the next back key counts as
  // one on Home.
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  BackKey();
  EXPECT_TRUE(engine_->quitRequested());
}

TEST_F(StartMenuTest, SettingsTogglesFlipAndAreStored) {
  OpenMenus();
  ASSERT_TRUE(Click("settingButton"));
  EXPECT_TRUE(UiSwitch::GetBool(ui->settingMusicButton, "state"));
  ASSERT_TRUE(Click("settingMusicButton"));
  ASSERT_TRUE(Click("settingSoundButton"));
  ASSERT_TRUE(Click("settingGraphicButton"));
  EXPECT_FALSE(Environment::Instance().IsMusicOn());
  EXPECT_FALSE(Environment::Instance().IsSoundOn());
  EXPECT_FALSE(Environment::Instance().IsGraphicHighSpec());
  EXPECT_FALSE(UiSwitch::GetBool(ui->settingMusicButton, "state"));
  // The stored value is inverted: 1 means the music is off.
  EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_KEY"), 1);
  ASSERT_TRUE(Click("settingMusicButton"));
  EXPECT_TRUE(Environment::Instance().IsMusicOn());
}
}  // namespace

namespace {
TEST_F(StartMenuTest, APausedRunGoesHomeToTheMenusAndTheBackKeyQuitsThere) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(EnterChosenStage());
  StartRun();
  BackKey();
  EXPECT_FALSE(engine_->quitRequested()) << "the back key pauses a run";
  // The condition itself presses the button, trying again in each frame until the pause screen
  // accepts it or 120 frames have passed.
  ASSERT_TRUE(FramesUntil([] { return GameSetup::ClickButton("pauseHomeButton"); }, 120));
  ASSERT_TRUE(FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::MenuUI; }, 600));
  // The view changes before the menus have settled, so the panels are checked a little later.
  Seconds(2);
  EXPECT_EQ(ui->currentOpenMenu, Menu::Home);
  EXPECT_TRUE(Shown(ui->startMenu));
  EXPECT_TRUE(Shown(ui->homeMenu));
  EXPECT_FALSE(Shown(ui->stageSelectPannel));
  BackKey();
  EXPECT_TRUE(engine_->quitRequested());
}
}  // namespace

namespace {
TEST_F(StartMenuTest, TheStageUnlockPanelPlaysItsFourSoundsEachTimeItShows) {
  OpenMenus();
  ASSERT_NE(ui->stageUnlockPannel, nullptr);
  // The record of sounds is not cleared between rounds, so the expected count equals the round: 1
  // after the first showing, 2 after the second.
  for (int shown = 1; shown <= 2; ++shown) {
    ui->stageUnlockPannel->SetActive(true);
    // The four sounds are spread over time; hiding the panel earlier could miss the later ones.
    Seconds(2);
    for (const char* sfx : {"sfx_locker_prev", "sfx_locker", "sfx_locker_shake", "sfx_stage_unlock_done"})
      EXPECT_EQ(Sfx(sfx), shown) << sfx;
    ui->stageUnlockPannel->SetActive(false);
    // Lets a frame pass with the panel hidden, so the next activation is a new showing.
    Frames(1);
  }
}
}  // namespace
