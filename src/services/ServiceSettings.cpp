/*
 * Builds the identifiers used with the outside services on first access: the built-in values come
 * first, then services.cfg is laid over them. Get keeps the one copy in Slot, ReadFile cuts the
 * file into key and value pairs, and Apply finds the field behind each key. Without a readable
 * file the built-in values stand. A change to the file while the game runs has no effect until the
 * copy is dropped and built again.
 */
#include "services/ServiceSettings.h"

#include <memory>
#include <sstream>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "run/Environment.h"

namespace {
// How much of an id a log line may show.
constexpr size_t kShownIdChars = 4;

std::unique_ptr<ServiceSettings>& Slot() {
  static std::unique_ptr<ServiceSettings> settings;
  return settings;
}

// Removes the carriage return as well as spaces and tabs, so a file with Windows line ends reads
// the same. A line of nothing else gives an empty string.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

ServiceSettings ServiceSettings::BuiltIn() {
  ServiceSettings s;
  s.rewardUnitId = Environment::ANDROID_REWARD_AD_ID;
  s.interstitialUnitId = Environment::ANDROID_INTERSTITIAL_AD_ID;
  s.bannerUnitId = Environment::ANDROID_BANNER_AD_ID;
  s.stage1BoardId = "uprush-board-stage1";
  s.stage2BoardId = "uprush-board-stage2";
  s.allStageBoardId = "uprush-board-all";
  s.stage1BoardTitle = "교실";
  s.stage2BoardTitle = "대학가";
  s.allStageBoardTitle = "전체";
  s.achievementIds = {"uprush-ach-welcome",   "uprush-ach-open-stage2",  "uprush-ach-kill-100",
                      "uprush-ach-kill-3000", "uprush-ach-kill-5000",    "uprush-ach-distance-1000",
                      "uprush-ach-distance-10000", "uprush-ach-distance-42195"};
  return s;
}

const ServiceSettings& ServiceSettings::Get() {
  if (!Slot()) {
    Slot() = std::make_unique<ServiceSettings>(BuiltIn());
    Slot()->ReadFile(FileSystem::PersistentDataPath() + "/" + kFileName);
  }
  return *Slot();
}

// References handed out by Get dangle after this call.
void ServiceSettings::ResetForTests() { Slot().reset(); }

bool ServiceSettings::Apply(const std::string& key, const std::string& value) {
  // This list and kKeys are matched by position: a new key needs its field at the same index here.
  std::string* fields[] = {&rewardUnitId,     &interstitialUnitId, &bannerUnitId,       &stage1BoardId,
                           &stage2BoardId,    &allStageBoardId,    &stage1BoardTitle,   &stage2BoardTitle,
                           &allStageBoardTitle};
  static constexpr const char* kKeys[] = {"ads.reward",         "ads.interstitial",   "ads.banner",
                                          "games.board.stage1", "games.board.stage2", "games.board.allStage",
                                          "games.title.stage1", "games.title.stage2", "games.title.allStage"};
  for (size_t i = 0; i < std::size(kKeys); ++i)
    if (key == kKeys[i]) {
      *fields[i] = value;
      return true;
    }
  const std::string prefix = "games.achievement.";
  if (key.rfind(prefix, 0) != 0) return false;
  const std::string n = key.substr(prefix.size());
  // Takes exactly one digit below kAchievementCount: "games.achievement.7" is known,
  // "games.achievement.8" and "games.achievement.07" are not. A count above 10 would need another
  // way of reading the number.
  if (n.size() != 1 || n[0] < '0' || n[0] >= '0' + kAchievementCount) return false;
  achievementIds[static_cast<size_t>(n[0] - '0')] = value;
  return true;
}

void ServiceSettings::ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!FileSystem::ReadAll(path, bytes)) return;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so the number in the warning matches
    // what an editor shows.
    ++number;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // The first '=' divides the line, so a value may hold more of them: "ads.banner = a=b" sets
    // "a=b".
    const size_t eq = line.find('=');
    // The line itself may hold an id: say only where it is.
    if (eq == std::string::npos || !Apply(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))))
      Log::Warn(std::string(kFileName) + ": line " + std::to_string(number) + " is not a known setting; ignored");
  }
}

// An id "abcdefgh" is shown as "abcd...(8)".
std::string ServiceSettings::Masked(const std::string& id) {
  if (id.empty()) return "(none)";
  return id.substr(0, std::min(id.size(), kShownIdChars)) + "...(" + std::to_string(id.size()) + ")";
}
