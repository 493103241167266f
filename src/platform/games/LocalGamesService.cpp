/*
 * Plays an online games service on this machine: a timed sign-in, best scores and achievement
 * progress kept in a text file, and one panel that serves as both the leaderboard and the
 * achievements screen. Answers to callers are not given inside the call; they are queued through
 * Later() and run by Update(). Scores and progress count only while signed in, and each accepted
 * report rewrites the file. Create() builds the panel before anything can show it and loads the
 * profile before the first report can save over it.
 */
#include "platform/games/LocalGamesService.h"

#include <sstream>
#include <utility>

#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// Above the game's screens, below the store's and the advertisements' own views.
constexpr int kSortingOrder = 900;
constexpr float kSignInSeconds = 0.5f;
const Color kPanelColor{0.1f, 0.14f, 0.2f, 0.97f};
const Color kCloseColor{0.3f, 0.3f, 0.35f, 1};
constexpr float kTitleFont = 80;
constexpr float kRowFont = 60;
constexpr float kAchievementRowFont = 48;
constexpr const char* kLeaderboardTitle = "리더보드";
constexpr const char* kAchievementsTitle = "업적";

// Shared by all instances and read when the sign-in wait ends, not when Authenticate() is called.
bool signInWorks = true;
}  // namespace

void LocalGamesService::SetSignInWorks(bool works) { signInWorks = works; }

LocalGamesService* LocalGamesService::Create() {
  GameObject* root = UiFactory::CanvasRoot("LocalGamesService", kSortingOrder);
  auto* service = root->AddComponent<LocalGamesService>();
  // Awake may wait for the scene being built; the service is needed at once.
  if (instance == nullptr) instance = service;
  service->BuildPanel();
  service->Load();
  SceneManager::DontDestroyOnLoad(root);
  return service;
}

std::string LocalGamesService::FilePath() { return FileSystem::PersistentDataPath() + "/" + kFileName; }

void LocalGamesService::BuildPanel() {
  Image* panel = UiFactory::Panel(&transform(), "leaderboardPanel", {0, 0}, {1, 1}, kPanelColor);
  Transform* t = &panel->transform();
  title_ = UiFactory::Label(t, "title", UiFactory::Box::At({0, 700}, {900, 160}), kLeaderboardTitle, kTitleFont);
  rows_ = UiFactory::Label(t, "leaderboardRows", UiFactory::Box::At({0, 100}, {900, 900}), "", kRowFont);
  Button* close = UiFactory::ButtonWithLabel(t, "leaderboardCloseButton", UiFactory::Box::At({0, -700}, {400, 160}), "닫기",
                                             kRowFont, nullptr, [this] { OnClickClose(); });
  close->GetComponent<Image>()->color = kCloseColor;
  panel_ = panel->gameObject();
  // Starts hidden; the Show functions fill in the texts before they activate it.
  panel_->SetActive(false);
}

void LocalGamesService::Awake() {
  if (instance == nullptr) instance = this;
}

void LocalGamesService::OnDestroy() {
  // Only the registered object clears the pointer, so destroying a second one leaves the service
  // in use reachable.
  if (instance == this) instance = nullptr;
}

LocalGamesService::~LocalGamesService() {
  if (instance == this) instance = nullptr;
}

void LocalGamesService::Initialize(const GamesClientConfig& config) { config_ = config; }

void LocalGamesService::Authenticate(Done done) {
  if (done) signInWaiting_.push_back(std::move(done));
  // A negative value means no sign-in is running. A second call during the wait joins it and does
  // not restart the clock; both callers are answered together.
  if (signInLeft_ < 0) signInLeft_ = kSignInSeconds;
}

void LocalGamesService::Update() {
  if (signInLeft_ >= 0) {
    // Unscaled time lets the sign-in finish even while the game's time scale is 0.
    signInLeft_ -= Time::unscaledDeltaTime();
    if (signInLeft_ < 0) {
      // Once signed in, the player stays so: a later attempt with signInWorks off still answers
      // true.
      signedIn_ = signedIn_ || signInWorks;
      // The queue is emptied further down in this same Update(), so the waiting callers hear the
      // result in the frame the wait ends.
      for (const Done& d : signInWaiting_) Later([d, ok = signedIn_] { d(ok); });
      signInWaiting_.clear();
    }
  }
  // Answers given now may queue more answers; those wait for the next frame.
  running_.swap(answers_);
  // An answer that calls Later() adds to answers_, not to the list being walked, so this loop's
  // iterators stay valid.
  for (const auto& a : running_) a();
  running_.clear();
}

void LocalGamesService::Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

void LocalGamesService::ReportScore(int64_t score, const std::string& boardId, Done done) {
  // Records every report, including those refused below for a missing sign-in or an empty board
  // id.
  reports_.push_back({boardId, score});
  const bool ok = signedIn_ && !boardId.empty();
  if (ok) {
    auto it = best_.find(boardId);
    // Keeps the highest score: with 120 stored, a report of 90 changes nothing yet still answers
    // true. The first score on a board is taken whatever its value.
    if (it == best_.end() || score > it->second) best_[boardId] = score;
    Save();
  }
  // The result is fixed now, so a sign-in that completes before the answer runs does not turn a
  // refusal into a success.
  if (done) Later([done = std::move(done), ok] { done(ok); });
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Done done) {
  const bool ok = signedIn_ && !achievementId.empty();
  if (ok) {
    // Creates the entry at 0 if the achievement is new, so the comparison below also works for a
    // first report.
    double& p = achievements_[achievementId];
    // Progress only rises and is capped: a report of 150 stores 100, and a later 40 leaves it at
    // 100.
    if (percent > p) p = percent > 100 ? 100 : percent;
    Save();
  }
  if (done) Later([done = std::move(done), ok] { done(ok); });
}

void LocalGamesService::ShowLeaderboardUI() {
  showingAchievements_ = false;
  rows_->fontSize = kRowFont;
  ShowPanel(kLeaderboardTitle, LeaderboardText());
}

void LocalGamesService::ShowAchievementsUI() {
  showingAchievements_ = true;
  rows_->fontSize = kAchievementRowFont;
  ShowPanel(kAchievementsTitle, AchievementText());
}

// Both screens share this panel, so opening one replaces the other. The rows are a snapshot: a
// score reported while the panel is open appears when it is opened again.
void LocalGamesService::ShowPanel(const char* title, std::string rows) {
  title_->text = title;
  rows_->text = std::move(rows);
  panel_->SetActive(true);
}

std::string LocalGamesService::AchievementText() const {
  if (!signedIn_) return "로그인이 필요합니다";
  std::string text;
  for (size_t i = 0; i < config_.achievements.size(); ++i) {
    const std::string& id = config_.achievements[i];
    // The title list may be shorter than the id list; achievements past its end show their id.
    const std::string& name = i < config_.achievementTitles.size() ? config_.achievementTitles[i] : id;
    if (!text.empty()) text += "\n";
    text += name + "  " + (AchievementPercent(id) >= 100 ? "달성" : "-");
  }
  return text;
}

bool LocalGamesService::AchievementsShowing() const { return panel_->activeSelf() && showingAchievements_; }

std::string LocalGamesService::LeaderboardText() const {
  if (!signedIn_) return "로그인이 필요합니다";
  std::string text;
  for (const GamesBoardDefinition& b : config_.leaderboards) {
    const int64_t best = BestScore(b.id);
    if (!text.empty()) text += "\n";
    // A negative best, which BestScore() returns for a board without a score, shows as "-"; a best
    // of 120 shows as "120m".
    text += b.title + "  " + (best < 0 ? std::string("-") : std::to_string(best) + "m");
  }
  return text;
}

void LocalGamesService::OnClickClose() { panel_->SetActive(false); }
bool LocalGamesService::LeaderboardShowing() const { return panel_->activeSelf() && !showingAchievements_; }

// Returns -1 for a board without a score, which keeps it apart from a real best of 0.
int64_t LocalGamesService::BestScore(const std::string& boardId) const {
  auto it = best_.find(boardId);
  return it == best_.end() ? -1 : it->second;
}

double LocalGamesService::AchievementPercent(const std::string& achievementId) const {
  auto it = achievements_.find(achievementId);
  return it == achievements_.end() ? 0 : it->second;
}

// One line per board ("board ID BEST") and per achievement ("achievement ID PERCENT").
void LocalGamesService::Load() {
  std::vector<uint8_t> bytes;
  // Without a readable file the profile simply starts empty.
  if (!FileSystem::ReadAll(FilePath(), bytes)) return;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string kind, id;
  while (in >> kind >> id) {
    if (kind == "board") {
      int64_t best = 0;
      if (in >> best) best_[id] = best;
    } else if (kind == "achievement") {
      double percent = 0;
      if (in >> percent) achievements_[id] = percent;
    }
    // Reached with a failed stream when the value is missing or not a number, as in "board a x".
    // That entry is not stored, and those read before it are kept.
    if (!in) {
      Log::Warn("games: the local profile is damaged; the rest of it is ignored");
      return;
    }
  }
}

// Writes the whole profile each time, one entry per line in the form Load() reads back. A failure
// is only logged; the values in memory stay valid for this session.
void LocalGamesService::Save() const {
  std::ostringstream out;
  for (const auto& [id, best] : best_) out << "board " << id << ' ' << best << '\n';
  for (const auto& [id, percent] : achievements_) out << "achievement " << id << ' ' << percent << '\n';
  const std::string text = out.str();
  if (!FileSystem::WriteAtomic(FilePath(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()}))
    Log::Warn("games: the local profile could not be saved");
}
