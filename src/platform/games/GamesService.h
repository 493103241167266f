#pragma once
// An online games service: the local player signs in, scores go to leaderboards,
// achievements receive progress, and the service shows its own leaderboard and achievement
// screens.
// Every answer comes on the main thread.
// Operations:
//   Initialize(config), SetDebugLog(on), Activate()   set the client up
//   Authenticate(done)              sign the local player in; done(success)
//   IsAuthenticated()               signed in now
//   ReportScore(score, boardId, done)           done(success)
//   ReportProgress(achievementId, percent, done) done may be empty
//   ShowLeaderboardUI()             the screen listing every leaderboard
//   ShowAchievementsUI()            the screen listing every achievement and whether it is unlocked
//   Installed(), Install(service)   the service in use; the local stand-in unless one is set
#include <cstdint>
#include <functional>
#include <string>

#include "platform/games/GamesClientConfig.h"

class GamesService {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~GamesService() = default;
  virtual void Initialize(const GamesClientConfig& config) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual void Activate() = 0;
  virtual void Authenticate(Done done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(int64_t score, const std::string& boardId, Done done) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;

  static GamesService& Installed();
  static void Install(GamesService* service);
};
