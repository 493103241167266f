#pragma once
// The identifiers of the game's accounts with the outside services: advertising units,
// leaderboards and achievements of the online games service, with their titles. Built-in
// values can be replaced by lines "key = value" in services.cfg in the data folder, so
// that release ids need not live in the source. Ids are never logged in full: use Masked.
#include <array>
#include <string>

class ServiceSettings {
 public:
  static constexpr const char* kFileName = "services.cfg";
  static constexpr int kAchievementCount = 8;

  std::string rewardUnitId;
  std::string interstitialUnitId;
  std::string bannerUnitId;
  // The leaderboards behind the keys "stage1", "stage2" and "allStage".
  std::string stage1BoardId, stage2BoardId, allStageBoardId;
  std::string stage1BoardTitle, stage2BoardTitle, allStageBoardTitle;
  // One service id per achievement kind, in the order of the kinds.
  std::array<std::string, kAchievementCount> achievementIds;

  // The settings in use: the built-in values, then services.cfg over them (read once).
  static const ServiceSettings& Get();
  static void ResetForTests();
  // The first few characters of an id and its length, for log lines.
  static std::string Masked(const std::string& id);

 private:
  static ServiceSettings BuiltIn();
  // Applies one "key = value" line; false when the key is unknown.
  bool Apply(const std::string& key, const std::string& value);
  void ReadFile(const std::string& path);
};
