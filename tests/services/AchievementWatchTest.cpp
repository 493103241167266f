// When the achievements are reported: the first start, stage 2 opening and the kill and
// distance totals over all runs; each once, kept across starts, and only while signed in, so
// the local games service lists them on its achievements screen.
#include <cstdio>

#include "menus/MenuSceneFixture.h"
#include "platform/games/LocalGamesService.h"
#include "services/AchievementWatch.h"
#include "services/GameGpgsManager.h"
#include "services/ServiceSettings.h"

namespace {
using Kind = GameGpgsManager::AchievementType;

class AchievementWatchTest : public MenuSceneTest {
 protected:
  // The sign-in setting is static and would outlast the test that changed it, so it is put back
  // here for the tests that follow.
  void TearDown() override {
    LocalGamesService::SetSignInWorks(true);
    MenuSceneTest::TearDown();
  }
  // Asks the service what it heard, while Marked asks the game's own save. With no service alive
  // this is false too, so the tests sign in before they trust a false answer.
  static bool Unlocked(Kind k) {
    return LocalGamesService::instance != nullptr &&
           LocalGamesService::instance->AchievementPercent(GameGpgsManager::AchievementIdForType(k)) >= 100;
  }
  // One saved integer holds all the marks, one bit for each kind: the kind with value 3 is bit 8.
  static bool Marked(Kind k) {
    return (PlayerPrefs::GetInt(AchievementWatch::REPORTED_KEY) & (1 << static_cast<int>(k))) != 0;
  }
  void SignedIn() {
    // An ASSERT in a helper leaves only the helper, so the test body still runs on after a failed
    // sign-in. The extra frame lets the watch see the sign-in and report.
    ASSERT_TRUE(FramesUntil([] { return GameGpgsManager::instance->IsSignedIn(); }, 120));
    Frames(1);
  }
  // The service forgets what it heard, so a second report would show again.
  void RestartWithAFreshServiceProfile() {
    // The file goes before the restart, so that the new service starts empty while the marks in
    // PlayerPrefs stay.
    std::remove(LocalGamesService::FilePath().c_str());
    Restart();
  }
};

TEST_F(AchievementWatchTest, TheFirstStartIsReportedOnceSignedInAndNeverAgain) {
  // Set before the menus open, so that the start's own sign-in fails and the later SocialLogin is
  // the one that counts.
  LocalGamesService::SetSignInWorks(false);
  OpenMenus();
  Seconds(1);
  EXPECT_FALSE(Unlocked(Kind::Welcome_HelloWorld));
  EXPECT_FALSE(Marked(Kind::Welcome_HelloWorld)) << "not heard by the service, so not marked";
  LocalGamesService::SetSignInWorks(true);
  GameGpgsManager::instance->SocialLogin();
  SignedIn();
  EXPECT_TRUE(Unlocked(Kind::Welcome_HelloWorld));
  EXPECT_TRUE(Marked(Kind::Welcome_HelloWorld));
  for (Kind k : {Kind::Open_Stage2, Kind::Kill_Vazir_100, Kind::Distance_1000}) EXPECT_FALSE(Unlocked(k));

  RestartWithAFreshServiceProfile();
  SignedIn();
  // Leaves time for a wrong second report to arrive before its absence is checked.
  Seconds(1);
  EXPECT_FALSE(Unlocked(Kind::Welcome_HelloWorld)) << "reported once, kept across starts";
}

TEST_F(AchievementWatchTest, DistancesAndStageTwoCountEveryRunAndTheRunUnderWay) {
  // Half a metre short of the mark, so the finished runs alone must not unlock it.
  GameRecordManager::Instance().AddRecordDistance(999.5f);
  GameRecordManager::Instance().SaveRecord();
  OpenMenus();
  SignedIn();
  EXPECT_FALSE(Unlocked(Kind::Distance_1000));
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(EnterChosenStage());
  Tap();
  // 999.5 + 0.6 = 1000.1, reached while the run is still going, so the run's own distance has to
  // be counted in.
  ASSERT_TRUE(FramesUntil([this] { return logic->distance >= 0.6f; }, 600));
  Frames(1);
  EXPECT_TRUE(Unlocked(Kind::Distance_1000)) << "999.5 m before and 0.6 m in this run";
  EXPECT_FALSE(Unlocked(Kind::Open_Stage2));

  // Far enough in all for stage 2 and the 10,000 m mark, not for the marathon.
  GameRecordManager::Instance().AddRecordDistance(9500);
  // 999.5 + 9500 = 10499.5 plus the current run: past 10,000 and far below 42,195.
  Frames(1);
  EXPECT_TRUE(Unlocked(Kind::Open_Stage2));
  EXPECT_TRUE(Unlocked(Kind::Distance_10000));
  EXPECT_FALSE(Unlocked(Kind::Distance_42195));
}

TEST_F(AchievementWatchTest, EnemiesStruckAddUpOverRunsAndStarts) {
  PlayerPrefs::SetInt(AchievementWatch::TOTAL_KILL_KEY, 95);
  OpenMenus();
  SignedIn();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(EnterChosenStage());
  Tap();
  ASSERT_TRUE(FramesUntil([this] { return logic->gamestate == ControlLogic::GameState::Play; }, 600));
  // Only the running count is set. The watch has to add it to the stored 95: 95 + 4 = 99 here, 95
  // + 5 = 100 below.
  logic->killingScore = 4;
  Frames(1);
  EXPECT_FALSE(Unlocked(Kind::Kill_Vazir_100)) << "99 in all";
  logic->killingScore = 5;
  Frames(1);
  EXPECT_TRUE(Unlocked(Kind::Kill_Vazir_100)) << "the hundredth strike of all runs";
  // No health leads to the revive panel in Wait, and closing that ends the run. The stored total
  // is checked only after GameOver.
  logic->hp = 0;
  ASSERT_TRUE(FramesUntil([this] { return logic->gamestate == ControlLogic::GameState::Wait; }, 600));
  ASSERT_TRUE(Click("OnClickExitRevivePannel"));
  ASSERT_TRUE(FramesUntil([this] { return logic->gamestate == ControlLogic::GameState::GameOver; }, 600));
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt(AchievementWatch::TOTAL_KILL_KEY), 100) << "the finished run is added once";
  // Adding the run again on every frame of GameOver would push the total to 105 and beyond.
  Frames(30);
  EXPECT_EQ(PlayerPrefs::GetInt(AchievementWatch::TOTAL_KILL_KEY), 100);

  // One jump passes two marks, and both must be reported in the same start. The mark for 100 is
  // already saved, so the emptied service never hears of it again.
  PlayerPrefs::SetInt(AchievementWatch::TOTAL_KILL_KEY, 5000);
  PlayerPrefs::Save();
  RestartWithAFreshServiceProfile();
  SignedIn();
  EXPECT_TRUE(Unlocked(Kind::Kill_Vazir_3000));
  EXPECT_TRUE(Unlocked(Kind::Kill_Vazir_5000));
  EXPECT_FALSE(Unlocked(Kind::Kill_Vazir_100)) << "already reported before";
}

TEST_F(AchievementWatchTest, TheServicesAchievementsScreenListsThemFromTheHomeScreen) {
  OpenMenus();
  SignedIn();
  ASSERT_TRUE(Click("OnClickShowAchievements"));
  LocalGamesService* games = LocalGamesService::instance;
  ASSERT_TRUE(games->AchievementsShowing());
  EXPECT_FALSE(games->LeaderboardShowing());
  const std::string rows = games->AchievementText();
  // A row is the title, two spaces and the state: the Korean word for achieved, or a dash while it
  // is still open.
  EXPECT_NE(rows.find(std::string(GameGpgsManager::AchievementTitle(Kind::Welcome_HelloWorld)) + "  달성"),
            std::string::npos)
      << rows;
  EXPECT_NE(rows.find(std::string(GameGpgsManager::AchievementTitle(Kind::Distance_42195)) + "  -"), std::string::npos)
      << rows;
  // The achievements screen closes by the button named for the leaderboard, and the leaderboard
  // must still open afterwards.
  ASSERT_TRUE(Click("leaderboardCloseButton"));
  ASSERT_TRUE(Click("OnClickTotalLeaderBoard"));
  EXPECT_TRUE(games->LeaderboardShowing());
}
}  // namespace
