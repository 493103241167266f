// The online games service with the local stand-in: sign-in, the score reports of a
// finished run, the leaderboard panel, achievements, and the profile kept on disk.
#include "engine/ui/Text.h"
#include "services/ServicesFixture.h"

namespace {
class GameGpgsManagerTest : public ServicesTest {
 protected:
  // An ASSERT in here leaves only this helper, not the test that called it. Sign-in finishes some
  // frames after the load, hence the wait.
  void LoadSignedIn() {
    LoadWithServices();
    gpgs = GameGpgsManager::instance;
    games = LocalGamesService::instance;
    ASSERT_NE(gpgs, nullptr);
    ASSERT_NE(games, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return games->IsAuthenticated(); }, 120));
  }

  // What the result screen reports at game over, for the stage-select panel `panel`.
  void ReportRunScores(int panel) {
    // The casts cut off the fraction, so 812.4 is reported as 812. The board for all stages gets
    // two reports, the run total first and the panel's stage second; panels other than 0 and 1 end
    // there.
    GameRecordManager& rec = GameRecordManager::Instance();
    gpgs->ReportScore(static_cast<int>(rec.GetRecordDistance()), Environment::STAGE_ALL_LEADER_BOARD_ID);
    const int s = static_cast<int>(rec.GetStageDistance(panel));
    gpgs->ReportScore(s, Environment::STAGE_ALL_LEADER_BOARD_ID);
    if (panel == 0) gpgs->ReportScore(s, Environment::STAGE_CLASS_LEADER_BOARD_ID);
    if (panel == 1) gpgs->ReportScore(s, Environment::STAGE_STREET_LEADER_BOARD_ID);
  }

  using Report = std::pair<std::string, int64_t>;
  // Plain pairs let a test compare the whole list at once, including order and repeats.
  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const auto& r : games->Reports()) out.emplace_back(r.boardId, r.score);
    return out;
  }

  // Neither pointer is owned here. After resetting the engine, a test has to load again before
  // using them.
  GameGpgsManager* gpgs = nullptr;
  LocalGamesService* games = nullptr;
};

TEST_F(GameGpgsManagerTest, AStageTwoRunReportsTheTotalThenTheStageBestTwice) {
  // Records are saved before the load. The fractions show the cut: 4321.9 becomes 4321 and 9876.5
  // becomes 9876.
  GameRecordManager::Instance().SaveRecordForStageDistance(1, 4321.9f);
  GameRecordManager::Instance().AddRecordDistance(9876.5f);
  LoadSignedIn();
  Log::StartCapture();
  ReportRunScores(1);
  // The outcome of a report is logged through a callback, so a few frames run before the capture
  // stops.
  Frames(2);
  const std::string log = Log::StopCapture();
  const std::string all = ServiceSettings::Get().allStageBoardId, stage2 = ServiceSettings::Get().stage2BoardId;
  EXPECT_EQ(Reports(), (std::vector<Report>{{all, 9876}, {all, 4321}, {stage2, 4321}}));
  // The later report of 4321 to the same board does not replace 9876: the best score counts, not
  // the latest.
  EXPECT_EQ(games->BestScore(all), 9876);
  EXPECT_EQ(games->BestScore(stage2), 4321);
  EXPECT_NE(log.find("Report Success "), std::string::npos);
  EXPECT_EQ(log.find(all), std::string::npos) << "board ids are not logged in full";
}

// Panel 0 makes three reports and panel 2 makes two. The total is 0 because no run distance was
// added, yet it is still sent. The two unknown keys add nothing, which leaves five.
TEST_F(GameGpgsManagerTest, OnlyTheFirstTwoPanelsGetASecondReportAndUnknownKeysAreDropped) {
  GameRecordManager::Instance().SaveRecordForStageDistance(0, 812.4f);
  GameRecordManager::Instance().SaveRecordForStageDistance(2, 55.0f);
  LoadSignedIn();
  ReportRunScores(0);
  ReportRunScores(2);
  gpgs->ReportScore(5, "stage3");
  gpgs->ReportScore(5, "");
  const ServiceSettings& s = ServiceSettings::Get();
  EXPECT_EQ(Reports(), (std::vector<Report>{
                           {s.allStageBoardId, 0}, {s.allStageBoardId, 812}, {s.stage1BoardId, 812},
                           {s.allStageBoardId, 0}, {s.allStageBoardId, 55}}));
}

TEST_F(GameGpgsManagerTest, ReportsWhileSignedOutAreSentAndFail) {
  LocalGamesService::SetSignInWorks(false);
  // LoadSignedIn would fail here, as it insists on a successful sign-in, so the pointers are set
  // by hand.
  LoadWithServices();
  gpgs = GameGpgsManager::instance;
  games = LocalGamesService::instance;
  // Gives the sign-in attempt time to finish, so that the check below sees a refusal and not an
  // attempt still under way.
  Seconds(1);
  ASSERT_FALSE(games->IsAuthenticated());
  Log::StartCapture();
  gpgs->ReportScore(100, Environment::STAGE_CLASS_LEADER_BOARD_ID);
  gpgs->AchievementProgress(GameGpgsManager::AchievementType::Welcome_HelloWorld, 1);
  gpgs->ShowTotalLeaderBoardUI();
  Frames(2);
  const std::string log = Log::StopCapture();
  // Reports() lists attempts, so the failed one counts. The best score stays at -1, the value for
  // a board without a score.
  EXPECT_EQ(games->Reports().size(), 1u);
  EXPECT_EQ(games->BestScore(ServiceSettings::Get().stage1BoardId), -1);
  EXPECT_NE(log.find("Report Error"), std::string::npos);
  EXPECT_NE(log.find("Sign Error"), std::string::npos);
  EXPECT_NE(log.find(std::string(GameGpgsManager::kLogPrefix) + "not signed in"), std::string::npos);
  EXPECT_TRUE(games->LeaderboardShowing()) << "the screen is still asked for";
  EXPECT_EQ(games->AchievementPercent(GameGpgsManager::AchievementIdForType(GameGpgsManager::AchievementType::Welcome_HelloWorld)), 0);

  // Pressing the intro's start button signs in again.
  LocalGamesService::SetSignInWorks(true);
  // The same manager can sign in later without a new scene load.
  gpgs->SocialLogin();
  Seconds(1);
  EXPECT_TRUE(games->IsAuthenticated());
}

// The button changes leaderboardId but not the text. 300.7 shows as 300m, the board for all stages
// takes the better of 0 and 300, and the stage nobody reported to shows a dash.
TEST_F(GameGpgsManagerTest, BothStageButtonsOpenTheSamePanelListingTheThreeBoards) {
  GameRecordManager::Instance().SaveRecordForStageDistance(0, 300.7f);
  LoadSignedIn();
  ReportRunScores(0);
  const ServiceSettings& s = ServiceSettings::Get();
  for (int panel : {0, 1}) {
    gpgs->ShowStageLeaderBoard(panel);
    EXPECT_EQ(gpgs->leaderboardId, panel == 1 ? s.stage2BoardId : s.stage1BoardId);
    ASSERT_TRUE(games->LeaderboardShowing());
    EXPECT_EQ(games->LeaderboardText(), "교실  300m\n대학가  -\n전체  300m");
    // Closed through its button in each round, so the next round has to open the panel anew.
    ASSERT_TRUE(Click("leaderboardCloseButton"));
    EXPECT_FALSE(games->LeaderboardShowing());
  }
}

TEST_F(GameGpgsManagerTest, AnyProgressUnlocksAnAchievementInFull) {
  LoadSignedIn();
  using A = GameGpgsManager::AchievementType;
  gpgs->AchievementProgress(A::Distance_1000, 0.5f);
  // The array keeps the raw progress of 0.5, while the service is told 100 percent.
  EXPECT_EQ(gpgs->achievementArray[5], 0.5f);
  EXPECT_EQ(games->AchievementPercent(GameGpgsManager::AchievementIdForType(A::Distance_1000)), 100);
  for (int i = 0; i < ServiceSettings::kAchievementCount; ++i)
    EXPECT_FALSE(GameGpgsManager::AchievementIdForType(static_cast<A>(i)).empty()) << i;

  struct Case {
    int type;
    float recorded;
  };
  // Types 8 and 49 have a slot in the array but no id, so progress is recorded and the id is
  // empty. For 50 and -1 there is neither.
  for (const Case c : {Case{8, 0.25f}, Case{49, 0.75f}, Case{50, 0}, Case{-1, 0}}) {
    // The comparison counts as 0 or 1, so type 49 gets 0.75 and the others 0.25.
    gpgs->ProgressSetAchevement(static_cast<A>(c.type), 0.25f + 0.5f * (c.type == 49));
    EXPECT_EQ(GameGpgsManager::AchievementIdForType(static_cast<A>(c.type)), "") << c.type;
    // Keeps the test from indexing outside the array; -1 cast to size_t would become a huge index.
    if (c.type >= 0 && c.type < GameGpgsManager::MAX_KINDS_OF_ACHIEVEMENT) {
      EXPECT_EQ(gpgs->achievementArray[static_cast<size_t>(c.type)], c.recorded);
    }
  }
  gpgs->UnlockAchievement(A::Welcome_HelloWorld);  // another platform's path: the empty id
  EXPECT_EQ(games->AchievementPercent(""), 0);
}

TEST_F(GameGpgsManagerTest, TheProfileKeepsTheBestScoresAndAchievementsOnDisk) {
  LoadSignedIn();
  const std::string board = ServiceSettings::Get().stage2BoardId;
  gpgs->ReportScore(700, Environment::STAGE_STREET_LEADER_BOARD_ID);
  // The lower score comes second, so a profile that stored the latest score would return 500.
  gpgs->ReportScore(500, Environment::STAGE_STREET_LEADER_BOARD_ID);
  gpgs->AchievementProgress(GameGpgsManager::AchievementType::Open_Stage2, 1);
  // Ends the first run. The next load builds the service again, and what it knows then has to come
  // from the profile on disk.
  engine_.reset();
  LoadSignedIn();
  EXPECT_EQ(games->BestScore(board), 700);
  EXPECT_EQ(games->AchievementPercent(GameGpgsManager::AchievementIdForType(GameGpgsManager::AchievementType::Open_Stage2)), 100);
}

TEST_F(GameGpgsManagerTest, ADamagedProfileKeepsWhatCanBeRead) {
  // The second line has no number, and reading stops there. Board a keeps its 5, while board c is
  // lost although its own line is well formed.
  const std::string text = "board a 5\nboard b x\nboard c 7\n";
  // Has to be written before the load, since the profile is read as the service starts.
  ASSERT_TRUE(FileSystem::WriteAtomic(DataFile(LocalGamesService::kFileName),
                                      {reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
  LoadSignedIn();
  EXPECT_EQ(games->BestScore("a"), 5);
  EXPECT_EQ(games->BestScore("c"), -1);
}
}  // namespace
