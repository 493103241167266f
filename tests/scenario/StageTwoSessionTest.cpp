// A returning player's session in stage 2, through the real scenes with the real art: a record
// file from an earlier install holds 3855 m, which opens stage 2. The player takes the opening
// gift, buys upgrades, starts stage 2 from the stage select, lets the autopilot play, revives with
// diamonds, reads the results, retries and goes home. After every step the state dump must hold
// exactly what the rules of the game make of that step.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "engine/FileSystem.h"
#include "engine/SaveFile.h"
#include "engine/JsonWriter.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "entities/Enemy.h"
#include "entities/Obstacle.h"
#include "run/RunAutopilot.h"
#include "scenario/SessionFixture.h"
#include "services/AchievementWatch.h"
#include "support/JsonTree.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"
#include "world/FloorControl.h"
#include "world/MapPattern.h"
#include "world/PatternHandler.h"

namespace {
constexpr float kRecordFromEarlierInstall = 3855.0f;  // stage 2 opens at this total distance
// The achievements reported (one bit per kind) once signed in, with these totals of all runs:
// the first start always, stage 2 at 3855 m, then the kill and distance marks.
int Achievements(float metres, int kills) {
  int bits = 1;
  if (metres >= 3855) bits |= 1 << 1;
  const int killMarks[] = {100, 3000, 5000};
  const float metreMarks[] = {1000, 10000, 42195};
  for (int i = 0; i < 3; ++i) {
    if (kills >= killMarks[i]) bits |= 1 << (2 + i);
    if (metres >= metreMarks[i]) bits |= 1 << (5 + i);
  }
  return bits;
}
constexpr int kGiftGold = 5000, kGiftDiamonds = 200;
constexpr int kReviveDiamonds = 50;
constexpr int kStage2CoinValue = 3;  // what one coin pickup adds in stage 2
constexpr int kUpgradeKinds = 7;
constexpr int kQuestStates = 6 + 8 + 10;
constexpr int32_t kEarlierSeed = 37;
// A generous bound on one autopilot run (game seconds), so a fault cannot hang the suite.
constexpr float kLongestRunSeconds = 1800.0f;
constexpr int kCountUpFrames = 60 * 600;

using Pref = std::variant<int, float, std::string>;

// What the saved state must be after a step: computed from the rules, step by step.
struct Expected {
  int gold = 0;
  int diamonds = 0;
  int upgradeCount = 0;
  std::array<int, kUpgradeKinds> levels{};
  float total = 0;
  std::array<float, GameRecordManager::DISTANCE_SIZE> best{};
  std::map<std::string, Pref> prefs;
};

// A distance goes through the record file's seed encoding (value + seed in single precision),
// so it reads back within a few float steps of what was added.
constexpr float kRecordTolerance = 0.01f;

class StageTwoSessionTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The real art, so each stage's floors, enemies and obstacles can be told apart.
    Resources::SetRoot(UPRUSH_ASSET_DIR);
  }

  // save1.dat as an earlier install left it, byte by byte: the seed, then the total distance,
  // the five stage bests and the 24 quest states, each a little-endian float stored as
  // value + seed.
  static std::vector<uint8_t> RecordFile(int32_t seed, float total, const std::array<float, 5>& best) {
    std::vector<uint8_t> bytes;
    auto put = [&bytes](uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto s = static_cast<float>(seed);
    put(static_cast<uint32_t>(seed));
    put(std::bit_cast<uint32_t>(total + s));
    for (float b : best) put(std::bit_cast<uint32_t>(b + s));
    for (int i = 0; i < kQuestStates; ++i) put(std::bit_cast<uint32_t>(s));
    return bytes;
  }
  // A value of the record file, decoded: `index` counts the floats after the seed.
  static float RecordValue(const std::vector<uint8_t>& bytes, int index) {
    auto word = [&bytes](size_t at) {
      uint32_t v = 0;
      for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
      return v;
    };
    const auto seed = static_cast<int32_t>(word(0));
    return std::bit_cast<float>(word(4 + 4 * static_cast<size_t>(index))) - static_cast<float>(seed);
  }

  void WriteEarlierRecord() {
    recordFile = RecordFile(kEarlierSeed, kRecordFromEarlierInstall, {kRecordFromEarlierInstall, 0, 0, 0, 0});
    ASSERT_EQ(recordFile.size(), GameRecordManager::FILE_SIZE);
    ASSERT_TRUE(FileSystem::WriteAtomic(DataFile("save1.dat"), recordFile));
  }

  static JsonTree Dump() {
    JsonWriter json;
    json.BeginObject();
    GameSetup::WriteDumpSections(json);
    json.EndObject();
    JsonTree tree = JsonTree::Parse(json.str());
    EXPECT_FALSE(tree.missing()) << json.str();
    return tree;
  }

  // The dump's inventory, records and preferences against what the flow must have produced,
  // live and once more as a restart would read them from the files: each step saves what it
  // changed before the player can leave.
  void ExpectDump(const Expected& e) const {
    {
      SCOPED_TRACE("live");
      ExpectSections(Dump(), e);
    }
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    PlayerPrefs::ResetForTests();
    SCOPED_TRACE("read back from the files");
    ExpectSections(Dump(), e);
  }

  static void ExpectSections(const JsonTree& d, const Expected& e) {
    EXPECT_EQ(d.At("inventory.gold").Int(), e.gold);
    EXPECT_EQ(d.At("inventory.diamonds").Int(), e.diamonds);
    EXPECT_EQ(d.At("inventory.upgradeCount").Int(), e.upgradeCount);
    const auto& levels = d.At("inventory.itemLevel").items();
    ASSERT_EQ(levels.size(), static_cast<size_t>(ITEM_TYPE_COUNT));
    const auto& have = d.At("inventory.itemHave").items();
    ASSERT_EQ(have.size(), static_cast<size_t>(ITEM_TYPE_COUNT));
    for (size_t i = 0; i < levels.size(); ++i) {
      const int level = i < e.levels.size() ? e.levels[i] : 0;
      EXPECT_EQ(levels[i].Int(), level) << "level of item " << i;
      EXPECT_EQ(have[i].Int(), level > 0 ? 1 : 0) << "an upgraded item is held, nothing else";
    }
    EXPECT_NEAR(d.At("records.distance").Float(), e.total, kRecordTolerance);
    const auto& best = d.At("records.stageDistance").items();
    ASSERT_EQ(best.size(), e.best.size());
    for (size_t i = 0; i < best.size(); ++i) EXPECT_NEAR(best[i].Float(), e.best[i], kRecordTolerance) << "stage " << i + 1;
    ExpectPrefs(d.At("prefs"), e.prefs);
  }

  static void ExpectPrefs(const JsonTree& prefs, const std::map<std::string, Pref>& want) {
    for (const auto& [key, value] : prefs.members()) EXPECT_TRUE(want.count(key)) << "unexpected preference " << key;
    for (const auto& [key, value] : want) {
      const JsonTree& got = prefs.At(key);
      ASSERT_FALSE(got.missing()) << "preference " << key << " missing";
      if (const int* i = std::get_if<int>(&value)) {
        EXPECT_EQ(got.Int(), *i) << key;
      } else if (const float* f = std::get_if<float>(&value)) {
        EXPECT_EQ(got.Float(), *f) << key;
      } else {
        EXPECT_EQ(got.text(), std::get<std::string>(value)) << key;
      }
    }
  }

  static int Gold() { return Inventory::Instance().GetCoin(); }
  static int Diamonds() { return Inventory::Instance().GetDiamond(); }
  static bool InRun() { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }
  static bool Shown(const GameObject* go) { return UiSwitch::Shown(go); }

  // Pays for one roulette and waits for it to end; returns the item that gained a level.
  int Upgrade() {
    EXPECT_TRUE(Press("upgradeBtn"));
    EXPECT_TRUE(Press("OnClickUpgradeDonePannelClose")) << "the roulette ends with its done panel";
    return ui->Upgrades()->selectNumber;
  }

  // Moves the stage select one panel and waits until it has settled there.
  void Swipe(const char* arrow, int panel) {
    ASSERT_TRUE(Press(arrow)) << arrow;
    ASSERT_TRUE(FramesUntil([&] { return !ui->scroll->moving() && ui->SelectedPanel() == panel; }, 600));
    Frames(2);
  }

  // The autopilot's hands on the track only: the menus, the revive and the results are this
  // test's to press.
  void HandTheRunToTheAutopilot() {
    pilot = std::make_unique<RunAutopilot>(7, [](std::string_view) { return false; });
    engine_->AddInputSource(pilot.get());
  }

  // The floor tiles show stage 2's pictures (not while a map change shows the bonus floors,
  // into bonus time and for a second after it).
  void ExpectStageTwoFloors() const {
    FloorControl* floors = logic->floorParent;
    ASSERT_NE(floors, nullptr);
    if (logic->isBonusTime || Shown(floors->mapChangeEffectObject)) return;
    const std::vector<const Sprite*>* perTile[] = {&floors->stageFloor_1, &floors->stageFloor_2, &floors->stageFloor_3,
                                                   &floors->stageFloor_4, &floors->stageFloor_5};
    ASSERT_EQ(floors->floorObjects.size(), std::size(perTile));
    for (size_t k = 0; k < std::size(perTile); ++k) {
      ASSERT_GE(perTile[k]->size(), 2u);
      const Sprite* shown = floors->floorObjects[k]->GetComponent<SpriteRenderer>()->sprite;
      EXPECT_EQ(shown, (*perTile[k])[1]) << "floor tile " << k << " at " << engine_->time() << " s";
      EXPECT_NE(shown, (*perTile[k])[0]) << "floor tile " << k << " shows stage 1";
    }
  }

  // Stage 2's look and spawn sets are the ones on the track: floors, enemies, obstacles and
  // every laid or queued pattern.
  void ExpectStageTwoTrack() {
    ExpectStageTwoFloors();
    for (const auto& o : engine_->activeScene()->objects()) {
      if (!o->activeInHierarchy()) continue;
      if (const Enemy* e = o->GetComponent<Enemy>()) {
        ++enemiesSeen;
        EXPECT_EQ(e->stageNumber, 1);
        const auto type = static_cast<size_t>(e->enemyType);
        ASSERT_NE(e->animator, nullptr);
        EXPECT_EQ(e->animator->controller(), e->gangnamAnimator[type]) << o->name;
        EXPECT_NE(e->animator->controller(), e->schoolAnimator[type]) << o->name;
      }
      if (const Obstacle* ob = o->GetComponent<Obstacle>()) {
        ++obstaclesSeen;
        EXPECT_EQ(ob->obstacleType, Obstacle::ObstacleType::Balloon) << o->name;
        EXPECT_EQ(ob->sprite->GetComponent<SpriteRenderer>()->sprite, ob->images[1]) << o->name;
      }
    }
    for (const MyPattern* p : logic->patternHandler->pattern)
      EXPECT_TRUE(p == nullptr || InStageTwoSets(p)) << "a laid pattern is not stage 2's";
    const MapPattern& queue = MapPattern::Instance();
    for (int i = 0; i < queue.Size(); ++i) EXPECT_TRUE(InStageTwoSets(queue.Peek(i))) << "queued pattern " << i;
  }

  static bool InStageTwoSets(const MyPattern* p) {
    for (auto set : {MapPattern::PatternSet::Stage2Default, MapPattern::PatternSet::Stage2}) {
      const std::span<const MyPattern> c = MapPattern::Catalogue(set);
      if (!c.empty() && p >= c.data() && p < c.data() + c.size()) return true;
    }
    return false;
  }

  // Lets the autopilot play until health runs out, looking at the track every second.
  void PlayUntilHealthRunsOut() {
    const float end = engine_->time() + kLongestRunSeconds;
    while (logic->gamestate == GameState::Play || logic->gamestate == GameState::BONUS_STAGE) {
      ASSERT_LT(engine_->time(), end) << "the run never ended";
      Seconds(1);
      if (logic->gamestate == GameState::Play) ExpectStageTwoTrack();
    }
  }

  // Waits for the result buttons, closing the stage-unlock notice if it is shown.
  void WaitForResults() {
    ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 600));
    // The rows count up by a few units a fixed step: a long run takes a while.
    ASSERT_TRUE(FramesUntil([&] { return Button::FindActiveByName("resultRetryBtn") != nullptr; }, kCountUpFrames))
        << "the results count up to their buttons";
  }

  // The last analytics event of this name, read from its JSON line.
  static JsonTree LastEvent(const std::string& name) {
    JsonTree last;
    for (const auto& e : LocalAnalyticsService::Instance().Recent())
      if (e.event == name) last = JsonTree::Parse(e.line);
    return last;
  }

  std::vector<std::string> Boards() const {
    std::vector<std::string> out;
    for (const auto& r : games->Reports()) out.push_back(r.boardId + " " + std::to_string(r.score));
    return out;
  }

  int Music(const char* track) const {
    const auto& played = backend_->played();
    return static_cast<int>(std::count(played.begin(), played.end(),
                                       Resources::root() + "/AudioAssets/BGM/" + track + ".wav"));
  }

  // The result rows as the player reads them.
  void ExpectResultRows(float distance, int kills, int coins) const {
    char d[32];
    std::snprintf(d, sizeof d, "%.1fm", static_cast<double>(distance));
    EXPECT_EQ(ui->resultPanel->resultDirectionLabel->text, d);
    EXPECT_EQ(ui->resultPanel->resultVazirKillLabel->text, std::to_string(kills));
    EXPECT_EQ(ui->resultPanel->resultEarnCoinLabel->text, std::to_string(coins));
    // The score: five a kill and a point a whole metre, raised by a tenth per score upgrade.
    const int scoreLevel = Inventory::Instance().GetItemLevel(ItemType::UPGRADE_SCORE);
    int score = kills * 5 + static_cast<int>(distance);
    if (scoreLevel > 0) score += static_cast<int>(0.1f * static_cast<float>(scoreLevel) * static_cast<float>(score));
    EXPECT_EQ(ui->resultPanel->resultScorePointLabel->text, std::to_string(score));
    EXPECT_EQ(Shown(ui->resultPanel->resultSkillEffectObject), scoreLevel > 0);
  }

  std::unique_ptr<RunAutopilot> pilot;
  std::vector<uint8_t> recordFile;
  int enemiesSeen = 0, obstaclesSeen = 0;
};

TEST_F(StageTwoSessionTest, ARecordOf3855mOpensStageTwoForAWholeSession) {
  WriteEarlierRecord();
  Expected e;
  e.total = kRecordFromEarlierInstall;
  e.best[0] = kRecordFromEarlierInstall;

  // A fresh start through the intro: the first start's date and today's quest day are stored.
  StartFromIntro();
  e.prefs["D_DAY"] = kClockStart.ToString();
  e.prefs[AchievementWatch::REPORTED_KEY] = Achievements(e.total, 0);  // signed in by now
  const JsonTree home = Dump();
  {
    SCOPED_TRACE("home after the intro");
    EXPECT_EQ(home.At("currentView").text(), "MenuUI");
    EXPECT_EQ(home.At("currentOpenMenu").text(), "Home");
    ExpectDump(e);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FileSystem::ReadAll(DataFile("save1.dat"), bytes));
    EXPECT_EQ(bytes, recordFile) << "loading the records never writes them";
  }

  // The opening gift.
  ASSERT_TRUE(Press("openeventButton"));
  ASSERT_TRUE(Press("OnClickEventItemGet"));
  e.gold += kGiftGold;
  e.diamonds += kGiftDiamonds;
  e.prefs["OPEN_EVENT"] = 10;
  {
    SCOPED_TRACE("the opening gift");
    ExpectDump(e);
  }

  // Upgrades: the first is free, the second costs the price of one bought before (1 x 50).
  ASSERT_TRUE(Press("upgradeButton"));
  EXPECT_EQ(ui->upgradePriceLabel->text, "FREE");
  const int first = Upgrade();
  ASSERT_GE(first, 0);
  ASSERT_LT(first, kUpgradeKinds);
  e.levels[static_cast<size_t>(first)] += 1;
  e.upgradeCount = 1;
  e.prefs["QUEST_DAY"] = kClockStart.ToString().substr(0, 10);  // the daily quests count upgrades from today
  {
    SCOPED_TRACE("the free upgrade");
    ExpectDump(e);
  }
  EXPECT_EQ(ui->upgradePriceLabel->text, "50");
  // The price and the count are taken at the press, before the roulette stops; the file
  // takes them only with the level, so a crash during the roulette costs nothing.
  ASSERT_TRUE(Press("upgradeBtn"));
  ASSERT_TRUE(ui->Upgrades()->isRandomized);
  e.gold -= 1 * 50;
  e.upgradeCount = 2;
  {
    SCOPED_TRACE("the paid upgrade, rolling");
    ExpectSections(Dump(), e);
    Inventory onDisk(Inventory::CURRENT_INVENTORY_VERSION);
    EXPECT_EQ(onDisk.GetCoin(), e.gold + 50);
    EXPECT_EQ(onDisk.GetUpgradeCount(), 1);
  }
  ASSERT_TRUE(Press("OnClickUpgradeDonePannelClose")) << "the roulette ends with its done panel";
  const int second = ui->Upgrades()->selectNumber;
  ASSERT_GE(second, 0);
  ASSERT_LT(second, kUpgradeKinds);
  e.levels[static_cast<size_t>(second)] += 1;
  RecordProperty("upgrades", std::to_string(first) + " then " + std::to_string(second));
  {
    SCOPED_TRACE("the paid upgrade");
    ExpectDump(e);
  }
  ASSERT_TRUE(Press("homeButton"));

  // The stage select opens on stage 1 (nothing chosen yet) with the record of the earlier install.
  ASSERT_TRUE(Press("OnClickStageSelectOpen"));
  ASSERT_EQ(ui->SelectedPanel(), 0);
  EXPECT_EQ(ui->stageSelectRecordLabel->text, "3855.00m");
  EXPECT_EQ(ui->currentStageRecordLabel->text, "3855.00m");
  EXPECT_TRUE(Shown(ui->stageSelectButton));

  // Stage 2 is open at exactly its distance.
  Swipe("rightArrow", 1);
  EXPECT_TRUE(Shown(ui->stageSelectButton)) << "3855 m opens stage 2";
  EXPECT_FALSE(Shown(ui->stageDisablePannel));
  EXPECT_EQ(ui->currentStageRecordLabel->text, "0.00m");

  // Stage 3 asks for more than the record holds: locked, and a press cannot start it.
  Swipe("rightArrow", 2);
  EXPECT_FALSE(Shown(ui->stageSelectButton));
  EXPECT_TRUE(Shown(ui->stageDisablePannel));
  EXPECT_EQ(ui->stageUnlockConditionLabel->text, "누적 이동 거리\n95000m 이상 돌파");
  EXPECT_FALSE(GameSetup::ClickButton("stageSelectButton"));
  ui->OnGameStart();  // as a press that reached the hidden button would
  Seconds(2);
  EXPECT_FALSE(InRun()) << "a locked stage never starts";
  EXPECT_EQ(GameFirebaseManager::instance->playcount, 0);
  {
    SCOPED_TRACE("stage 3 refused");
    ExpectDump(e);  // no "StageData" was stored
  }

  // Stage 2 starts.
  Swipe("leftArrow", 1);
  ASSERT_TRUE(Press("stageSelectButton"));
  ASSERT_TRUE(FramesUntil(InRun, 600));
  e.prefs["StageData"] = std::string("i-2");
  {
    SCOPED_TRACE("stage 2 started");
    const JsonTree d = Dump();
    EXPECT_EQ(d.At("run.stage").text(), "i-2");
    EXPECT_EQ(d.At("run.gamestate").text(), "Init");
    ExpectDump(e);
  }

  // The autopilot plays until health runs out: the revive offer, nothing paid or recorded yet.
  HandTheRunToTheAutopilot();
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 600)) << "the autopilot starts the run";
  EXPECT_EQ(Dump().At("run.maxHp").Int(), 50 + e.levels[0]) << "the health upgrade counts";
  ExpectStageTwoTrack();
  PlayUntilHealthRunsOut();
  ASSERT_EQ(logic->gamestate, GameState::Wait);
  EXPECT_GT(enemiesSeen, 0);
  EXPECT_GT(obstaclesSeen, 0);
  // The run under way counts towards the achievements at once.
  e.prefs[AchievementWatch::REPORTED_KEY] = Achievements(e.total + logic->distance, logic->killingScore);
  {
    SCOPED_TRACE("the revive offer");
    ExpectDump(e);
  }

  // Revive by diamonds: 50 taken at once, full health, the run goes on.
  ASSERT_TRUE(Press("OnClickReviveUseDiamond"));
  e.diamonds -= kReviveDiamonds;
  {
    SCOPED_TRACE("the diamond revive");
    ExpectDump(e);
  }
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 600));
  EXPECT_EQ(logic->hp, logic->maxHp);
  PlayUntilHealthRunsOut();
  ASSERT_EQ(logic->gamestate, GameState::GameOver) << "one revive per run";

  // The results: the run's coins paid, stage 2's first record, the total grown by the run.
  WaitForResults();
  const JsonTree over = Dump();
  const float d1 = over.At("run.distance").Float();
  const int coins1 = static_cast<int>(over.At("run.earnCoin").Int());
  const int kills1 = static_cast<int>(over.At("run.killingScore").Int());
  RecordProperty("firstRun", std::to_string(d1) + " m, " + std::to_string(coins1) + " coins, " +
                                 std::to_string(kills1) + " kills");
  ASSERT_GT(d1, 0.0f);
  EXPECT_EQ(coins1 % kStage2CoinValue, 0) << "stage 2 pays coins in threes";
  e.gold += coins1;
  e.best[1] = d1;  // beats the empty record of stage 2
  e.total += d1;
  e.prefs["DISTANCE_SCORE"] = d1;  // the preference held no best yet
  e.prefs["KILLING_SCORE"] = kills1;
  e.prefs["i-2"] = 2;  // cleared, and its unlock notice shown
  if (kills1 > 0) e.prefs[AchievementWatch::TOTAL_KILL_KEY] = kills1;
  e.prefs[AchievementWatch::REPORTED_KEY] = Achievements(e.total, kills1);
  {
    SCOPED_TRACE("the results");
    EXPECT_TRUE(Shown(ui->stageUnlockPannel)) << "the first game over past 3855 m announces stage 2";
    ExpectResultRows(d1, kills1, coins1);
    ExpectDump(e);
    // Stage 2's music played, stage 1's never; the reports name stage 2.
    EXPECT_GT(Music("stage_2"), 0);
    EXPECT_EQ(Music("stage_1"), 0);
    const int total = static_cast<int>(GameRecordManager::Instance().GetRecordDistance());
    const int best = static_cast<int>(GameRecordManager::Instance().GetStageDistance(1));
    const std::vector<std::string> boards = {"uprush-board-all " + std::to_string(total),
                                             "uprush-board-all " + std::to_string(best),
                                             "uprush-board-stage2 " + std::to_string(best)};
    EXPECT_EQ(Boards(), boards) << "the total, then stage 2's best to both of its boards";
    const std::pair<const char*, int> events[] = {
        {"ING_EARN_GOLD", coins1}, {"ING_CUR_DIA", e.diamonds}, {"ING_EARN_RECORD", static_cast<int>(d1)}};
    for (const auto& [name, value] : events) {
      const JsonTree ev = LastEvent(name);
      EXPECT_EQ(ev.At("param").text(), "STAGE_2") << name;
      EXPECT_EQ(ev.At("value").Int(), value) << name;
    }
  }
  ASSERT_TRUE(Press("OnCloseStageUnlcokPannel"));

  // Retry: the same stage laid afresh, nothing paid twice.
  ASSERT_TRUE(Press("resultRetryBtn"));
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Init && !logic->isBlockSwipe; }, 600));
  Frames(2);
  {
    SCOPED_TRACE("the retry");
    const JsonTree d = Dump();
    EXPECT_EQ(d.At("run.stage").text(), "i-2");
    ExpectDump(e);
  }
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 600)) << "the autopilot starts again";
  ExpectStageTwoTrack();
  Seconds(3);
  // A pause names stage 2; leaving it counts down three seconds back into the run.
  ASSERT_TRUE(Press("pauseButton"));
  EXPECT_EQ(logic->gamestate, GameState::Pause);
  EXPECT_EQ(ui->pausePanel->pauseCurrentStageText->text, "2.대학로");
  ASSERT_TRUE(Press("pauseExitButton"));
  Seconds(2.5f);
  EXPECT_EQ(logic->gamestate, GameState::Pause) << "still counting down";
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 120));
  Seconds(2);

  // A short second run, its offer declined: its distance does not beat the first.
  Lose();
  ASSERT_EQ(logic->gamestate, GameState::Wait) << "a new run offers the revive again";
  ASSERT_TRUE(Press("OnClickExitRevivePannel"));
  WaitForResults();
  const JsonTree over2 = Dump();
  const float d2 = over2.At("run.distance").Float();
  const int coins2 = static_cast<int>(over2.At("run.earnCoin").Int());
  const int kills2 = static_cast<int>(over2.At("run.killingScore").Int());
  ASSERT_LT(d2, d1);
  e.gold += coins2;
  e.total += d2;  // the best of stage 2 stays
  if (kills2 >= kills1) e.prefs["KILLING_SCORE"] = kills2;  // a tie rewrites the best
  if (kills1 + kills2 > kills1) e.prefs[AchievementWatch::TOTAL_KILL_KEY] = kills1 + kills2;
  e.prefs[AchievementWatch::REPORTED_KEY] = Achievements(e.total, kills1 + kills2);
  {
    SCOPED_TRACE("the second results");
    EXPECT_FALSE(Shown(ui->stageUnlockPannel)) << "the notice shows once";
    ExpectResultRows(d2, kills2, coins2);
    ExpectDump(e);
  }

  // Home: the menus again, stage 2 still chosen and shown.
  ASSERT_TRUE(Press("resultHomeBtn"));
  ASSERT_TRUE(FramesUntil([] { return !InRun(); }, 600));
  Seconds(1);
  {
    SCOPED_TRACE("home");
    const JsonTree d = Dump();
    EXPECT_EQ(d.At("currentOpenMenu").text(), "Home");
    ExpectDump(e);
    ExpectStageTwoFloors();  // behind the menus too
  }

  // A later start of the application, an hour on: the engine goes, the files stay. The first
  // start's date, the taken gift and the chosen stage are kept.
  engine_.reset();
  backend_.reset();
  pilot.reset();
  ForgetStores();
  clockOffset = 3600;
  StartFromIntro();
  {
    SCOPED_TRACE("a later start");
    ExpectDump(e);
    EXPECT_FALSE(Shown(ui->openeventButton)) << "the gift was taken";
    EXPECT_EQ(ui->coinLabel->text, std::to_string(e.gold));
    EXPECT_EQ(ui->diamondLabel->text, std::to_string(e.diamonds));
  }
  ASSERT_TRUE(Press("OnClickStageSelectOpen"));
  EXPECT_EQ(ui->SelectedPanel(), 1) << "the stage select opens on the stage played last";
  char best[32];
  std::snprintf(best, sizeof best, "%.2fm", static_cast<double>(GameRecordManager::Instance().GetStageDistance(1)));
  EXPECT_EQ(ui->currentStageRecordLabel->text, best);
  std::snprintf(best, sizeof best, "%.2fm", static_cast<double>(GameRecordManager::Instance().GetRecordDistance()));
  EXPECT_EQ(ui->stageSelectRecordLabel->text, best);
  EXPECT_TRUE(Shown(ui->stageSelectButton));

  // The record file itself holds the total and the stage bests where the layout puts them.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FileSystem::ReadAll(DataFile("save1.dat"), bytes));
  ASSERT_EQ(bytes.size(), GameRecordManager::FILE_SIZE + SaveFile::TRAILER_SIZE);
  EXPECT_NEAR(RecordValue(bytes, 0), e.total, kRecordTolerance);
  for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i)
    EXPECT_NEAR(RecordValue(bytes, 1 + i), e.best[static_cast<size_t>(i)], kRecordTolerance) << "stage " << i + 1;
}
}  // namespace
