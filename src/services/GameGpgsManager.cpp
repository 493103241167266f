/*
 * Passes sign-in, scores, achievements and requests for the service's screens on to the games
 * service. Awake asks for the sign-in and hands over the boards and achievements from
 * ServiceSettings. After that, BoardIdForKey and AchievementIdForType translate the game's own
 * keys and kinds to service ids, and an empty id ends a report before it is sent. Results that
 * come back are at most logged, so callers learn nothing of a failure.
 */
#include "services/GameGpgsManager.h"

#include <iterator>
#include <string>

#include "engine/KeptInstance.h"
#include "engine/Log.h"
#include "platform/games/GamesService.h"
#include "run/Environment.h"
#include "services/ServiceSettings.h"

namespace {
constexpr double kUnlockedPercent = 100.0;
// What the service shows for each achievement kind, in the kinds' order.
constexpr const char* kAchievementTitles[] = {"어서 와, 아싸!",   "대학로 입성",      "인싸 100명 처치",
                                              "인싸 3,000명 처치", "인싸 5,000명 처치", "누적 1,000m",
                                              "누적 10,000m",      "누적 42,195m"};
}  // namespace

const char* GameGpgsManager::AchievementTitle(AchievementType type) {
  // The kind is the index into the titles: Distance_42195 is 7 and gets the last one, while 8 is
  // out of range. A new kind needs its title at the matching position.
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(std::size(kAchievementTitles))) return "";
  return kAchievementTitles[i];
}

void GameGpgsManager::Awake() {
  if (!ClaimKeptInstance(instance, this)) return;
  LoginWithGPGS();
  InitGpgs();
}

GameGpgsManager::~GameGpgsManager() { ReleaseKeptInstance(instance, this); }

void GameGpgsManager::OnDestroy() { ReleaseKeptInstance(instance, this); }

GamesService& GameGpgsManager::Games() {
  // Fetched on first use and kept, so the other methods reach the service without relying on
  // Awake.
  if (games_ == nullptr) games_ = &GamesService::Installed();
  return *games_;
}

void GameGpgsManager::InitGpgs() {
  const ServiceSettings& s = ServiceSettings::Get();
  GamesClientConfig config;
  config.requestProfileScope = true;
  config.requestServerAuthCode = true;
  config.forceRefreshAuthCode = false;
  config.leaderboards = {{s.stage1BoardId, s.stage1BoardTitle},
                         {s.stage2BoardId, s.stage2BoardTitle},
                         {s.allStageBoardId, s.allStageBoardTitle}};
  // Ids and titles both follow the order of AchievementType, which AchievementIdForType also
  // indexes by, so reordering one means reordering the others.
  config.achievements.assign(s.achievementIds.begin(), s.achievementIds.end());
  config.achievementTitles.assign(std::begin(kAchievementTitles), std::end(kAchievementTitles));
  Games().Initialize(config);
  Games().SetDebugLog(true);
  Games().Activate();
}

void GameGpgsManager::SocialLogin() { LoginWithGPGS(); }

void GameGpgsManager::LoginWithGPGS() {
  // The server authentication code stays out of the log.
  Games().Authenticate([](bool success) {
    if (success) Log::Info("games: signed in");
  });
}

std::string GameGpgsManager::BoardIdForKey(std::string_view key) {
  const ServiceSettings& s = ServiceSettings::Get();
  if (key == Environment::STAGE_CLASS_LEADER_BOARD_ID) return s.stage1BoardId;
  if (key == Environment::STAGE_STREET_LEADER_BOARD_ID) return s.stage2BoardId;
  if (key == Environment::STAGE_ALL_LEADER_BOARD_ID) return s.allStageBoardId;
  return "";
}

std::string GameGpgsManager::AchievementIdForType(AchievementType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= ServiceSettings::kAchievementCount) return "";
  return ServiceSettings::Get().achievementIds[static_cast<size_t>(i)];
}

void GameGpgsManager::ReportScore(int score, std::string_view leaderboardKey) {
  const std::string board = BoardIdForKey(leaderboardKey);
  if (board.empty()) return;
  // The board and score are captured by value, since the answer may come after this method has
  // returned.
  Games().ReportScore(score, board, [board, score](bool success) {
    if (!Log::InfoWanted()) return;  // the line is only built when someone reads it
    if (success)
      Log::Info("Report Success " + ServiceSettings::Masked(board) + "- " + std::to_string(score));
    else
      Log::Info("Report Error");
  });
}

void GameGpgsManager::ShowStageLeaderBoard(int number) {
  const ServiceSettings& s = ServiceSettings::Get();
  // Only 1 selects the second stage; 0 and other numbers give the first. The id stays in
  // leaderboardId, which the other leaderboard methods pass on.
  leaderboardId = number == 1 ? s.stage2BoardId : s.stage1BoardId;
  // Being signed out is only logged; the request goes to the service all the same.
  if (!Games().IsAuthenticated()) Log::Info("Sign Error");
  LeaderBoardShow(leaderboardId);
}

void GameGpgsManager::ShowTotalLeaderBoardUI() {
  if (!Games().IsAuthenticated()) Log::Info("Sign Error");
  LeaderBoardShow(leaderboardId);
}

void GameGpgsManager::OpenLeaderBoard() { LeaderBoardShow(leaderboardId); }

void GameGpgsManager::ShowLeaderboardUI() {
  (void)Games().IsAuthenticated();
  LeaderBoardShow(leaderboardId);
}

// The service's screen lists every board; the id is not passed on.
void GameGpgsManager::LeaderBoardShow(const std::string& /*id*/) { Games().ShowLeaderboardUI(); }

void GameGpgsManager::ShowAchievementsUI() {
  if (!Games().IsAuthenticated()) Log::Info("Sign Error");
  Games().ShowAchievementsUI();
}

bool GameGpgsManager::IsSignedIn() { return Games().IsAuthenticated(); }

void GameGpgsManager::AchievementProgress(AchievementType type, float value) { ProgressSetAchevement(type, value); }

void GameGpgsManager::ProgressSetAchevement(AchievementType type, float progress) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= MAX_KINDS_OF_ACHIEVEMENT) return;  // outside the table: nothing to record
  // The value is kept in memory and does not scale what is sent: a call with 0.5 still leads to a
  // report of 100 percent, so this is to be called once the goal is met.
  achievementArray[static_cast<size_t>(i)] = progress;
  const std::string id = AchievementIdForType(type);
  // The array has more places than there are kinds; an index from kAchievementCount upwards is
  // recorded and then stops here without an id.
  if (id.empty()) return;
  UnlockAchievementGPGS(id);
}

void GameGpgsManager::UnlockAchievementGPGS(const std::string& gpgsId) {
  // An unlock asked for while signed out is dropped, not queued; it takes another call after
  // sign-in to deliver it.
  if (!Games().IsAuthenticated()) {
    PrintLog("not signed in: achievement not unlocked");
    return;
  }
  Games().ReportProgress(gpgsId, kUnlockedPercent, {});
}

void GameGpgsManager::UnlockAchievement(AchievementType type) { UnlockAchievementGPGS(GetAchievementIdByPlatform(type)); }

std::string GameGpgsManager::GetAchievementIdByPlatform(AchievementType /*type*/) { return ""; }

void GameGpgsManager::PrintLog(std::string_view message) const { Log::Info(std::string(kLogPrefix) + std::string(message)); }
