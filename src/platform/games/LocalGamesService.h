#pragma once
// The online games service played locally: a local profile that signs in after a moment,
// leaderboards (best score per board) and achievement progress kept in games.txt in the
// data folder, and a panel that lists every board with its best score or every achievement
// with whether it is unlocked.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/games/GamesService.h"

class GameObject;
class Text;

class LocalGamesService : public Component, public GamesService {
 public:
  static constexpr const char* kFileName = "games.txt";
  static inline LocalGamesService* instance = nullptr;

  // Whether signing in succeeds (a player may refuse); true unless set.
  static void SetSignInWorks(bool works);
  // Builds the stand-in with its canvas and panel, loads the profile, kept across loads.
  static LocalGamesService* Create();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~LocalGamesService() override;

  void Initialize(const GamesClientConfig& config) override;
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Activate() override { active_ = true; }
  void Authenticate(Done done) override;
  bool IsAuthenticated() const override { return signedIn_; }
  void ReportScore(int64_t score, const std::string& boardId, Done done) override;
  void ReportProgress(const std::string& achievementId, double percent, Done done) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;

  // What the profile holds (tests and the panel).
  struct Report {
    std::string boardId;
    int64_t score = 0;
  };
  const std::vector<Report>& Reports() const { return reports_; }
  // Best score of a board, or -1 when it has none.
  int64_t BestScore(const std::string& boardId) const;
  // Progress of an achievement in percent, 0 when it has none.
  double AchievementPercent(const std::string& achievementId) const;
  bool LeaderboardShowing() const;
  // The panel's rows as they read (one per board).
  std::string LeaderboardText() const;
  // The achievements screen's rows as they read (one per achievement).
  std::string AchievementText() const;
  bool AchievementsShowing() const;
  void OnClickClose();
  static std::string FilePath();

 private:
  void BuildPanel();
  void Load();
  void Save() const;
  void Later(std::function<void()> answer);
  void ShowPanel(const char* title, std::string rows);

  GamesClientConfig config_;
  bool debugLog_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  std::map<std::string, int64_t> best_;
  std::map<std::string, double> achievements_;
  std::vector<Report> reports_;
  std::vector<std::function<void()>> answers_;  // delivered at the next frame
  std::vector<std::function<void()>> running_;
  float signInLeft_ = -1;
  std::vector<Done> signInWaiting_;

  GameObject* panel_ = nullptr;
  Text* rows_ = nullptr;
  Text* title_ = nullptr;
  bool showingAchievements_ = false;
};
