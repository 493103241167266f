#pragma once
// How the game sets up its online games client: the scopes it asks for, and the
// leaderboards and achievements its games-service account defines (id and title).
#include <string>
#include <vector>

struct GamesBoardDefinition {
  std::string id;
  std::string title;
};

struct GamesClientConfig {
  bool requestProfileScope = false;
  bool requestServerAuthCode = false;
  bool forceRefreshAuthCode = false;
  std::vector<GamesBoardDefinition> leaderboards;
  std::vector<std::string> achievements;
  // The achievements' names as the service shows them, in the same order (may be shorter).
  std::vector<std::string> achievementTitles;
};
