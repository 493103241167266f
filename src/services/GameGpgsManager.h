#pragma once
// Connects the game to the online games service: signs the player in, reports distances
// to the three leaderboards (by the keys "stage1", "stage2", "allStage"), opens the
// service's leaderboard screen and unlocks achievements. One manager lives across scene
// loads; a second copy removes itself.
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

class GamesService;

class GameGpgsManager : public Component {
 public:
  enum class AchievementType {
    Welcome_HelloWorld = 0,
    Open_Stage2 = 1,
    Kill_Vazir_100 = 2,
    Kill_Vazir_3000 = 3,
    Kill_Vazir_5000 = 4,
    Distance_1000 = 5,
    Distance_10000 = 6,
    Distance_42195 = 7,
  };
  static constexpr int MAX_KINDS_OF_ACHIEVEMENT = 50;
  static constexpr const char* kLogPrefix = "Brambleskip::GameServiceManager-> ";

  static inline GameGpgsManager* instance = nullptr;

  std::string leaderboardId;
  std::array<float, MAX_KINDS_OF_ACHIEVEMENT> achievementArray{};

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameGpgsManager() override;

  void SocialLogin();
  void LoginWithGPGS();
  void InitGpgs();
  void ReportScore(int score, std::string_view leaderboardKey);
  void ShowTotalLeaderBoardUI();
  void ShowStageLeaderBoard(int number);
  void OpenLeaderBoard();
  void ShowLeaderboardUI();
  void LeaderBoardShow(const std::string& id);
  // Opens the service's achievements screen.
  void ShowAchievementsUI();
  // Whether the service has the player signed in now (an unlock is only delivered then).
  bool IsSignedIn();
  void AchievementProgress(AchievementType type, float value);
  void ProgressSetAchevement(AchievementType type, float progress);
  void UnlockAchievementGPGS(const std::string& gpgsId);
  // Another platform's path, not used on this one.
  void UnlockAchievement(AchievementType type);
  static std::string GetAchievementIdByPlatform(AchievementType type);
  void UnlockAchievementAPGC(const std::string& /*id*/) {}
  void PrintLog(std::string_view message) const;

  // The service id behind a leaderboard key, "" for any other key.
  static std::string BoardIdForKey(std::string_view key);
  // The name the service shows for an achievement kind, "" for any other value.
  static const char* AchievementTitle(AchievementType type);
  // The service id of an achievement kind, "" for any other value.
  static std::string AchievementIdForType(AchievementType type);

 private:
  GamesService& Games();
  GamesService* games_ = nullptr;
};
