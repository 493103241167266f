// Every player action that changes more than one store, run on the real menus with the file
// layer made to fail, or to die, at its Nth operation, for every N the action performs: a
// restart then finds the action done exactly once or not at all, never half, and an action
// that pays once pays once when the player tries it again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/FileSystem.h"
#include "engine/SaveStatus.h"
#include "menus/MenuSceneFixture.h"
#include "progression/QuestItem.h"
#include "progression/QuestManager.h"
#include "progression/QuestProgress.h"
#include "services/GameAdManager.h"
#include "ui/ResultPanel.h"

namespace {
using Fault = FileSystem::Fault;

// What the stores hold after a restart, for the parts the actions change.
struct Worth {
  int gold = 0, diamonds = 0, upgradeCount = 0, levels = 0;
  int openEvent = 0, leadButton = 0;
  bool goldCoolDown = false, upgradeCoolDown = false;
  float claimState = 0, distance = 0;
  // Compares every field, floats included, without tolerance. A field added here joins the
  // comparison by itself, but Describe and ReadBack have to be extended by hand.
  bool operator==(const Worth&) const = default;
};

std::string Describe(const Worth& w) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "gold %d dia %d count %d levels %d gift %d lead %d cool %d/%d quest %.0f dist %.1f",
                w.gold, w.diamonds, w.upgradeCount, w.levels, w.openEvent, w.leadButton, w.goldCoolDown,
                w.upgradeCoolDown, static_cast<double>(w.claimState), static_cast<double>(w.distance));
  return buf;
}

// Used both as the quest's number in the record store and as its position in the board's daily
// list, so the two must keep the same order.
constexpr int kClaimedQuest = 5;  // "one upgrade", 50 diamonds

// The parameter is an index into kFlows. The members are public because that table, outside the
// class, names Flow and takes the addresses of the steps.
class CommitFaultTest : public MenuSceneTest, public ::testing::WithParamInterface<int> {
 public:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // Kept because ReadBack and Prepare open this same folder again after everything in memory has
    // been dropped.
    data_ = FileSystem::PersistentDataPath();
    SaveStatus::ResetForTests();
  }
  void TearDown() override {
    FileSystem::ResetForTests();
    SaveStatus::ResetForTests();
    MenuSceneTest::TearDown();
  }

  // The game ends (whatever it held in memory is gone) and starts again on the same folder.
  Worth ReadBack() {
    // The game is destroyed while an injected fault may still be armed, so anything written on the
    // way out meets it too. Only then is the file layer reset, which lets the restart read, and
    // finish a commit cut short, without faults.
    engine_.reset();
    backend_.reset();
    FileSystem::ResetForTests();
    ForgetStores();
    FileSystem::SetPersistentDataPath(data_);
    Inventory& inv = Inventory::Instance();
    Worth w;
    w.gold = inv.GetCoin();
    w.diamonds = inv.GetDiamond();
    w.upgradeCount = inv.GetUpgradeCount();
    // The levels are added up, so an upgrade counts as one whichever item received it. That keeps
    // the free upgrade comparable between runs.
    for (int i = 0; i <= static_cast<int>(ItemType::UPGRADE_HP_RECOVERY); ++i) w.levels += inv.GetItemLevel(static_cast<ItemType>(i));
    w.openEvent = PlayerPrefs::GetInt("OPEN_EVENT");
    w.leadButton = PlayerPrefs::GetInt("CLICK_LEAD_BTN");
    // Only the presence of the stored text is compared, since its content may differ from run to
    // run.
    w.goldCoolDown = !PlayerPrefs::GetString("et_FR_GOLD").empty();
    w.upgradeCoolDown = !PlayerPrefs::GetString("et_OD_Up").empty();
    w.claimState = GameRecordManager::Instance().GetDailyQuestState(kClaimedQuest);
    w.distance = GameRecordManager::Instance().GetRecordDistance();
    return w;
  }

  void Empty() {}
  // Saved explicitly, because the ReadBack at the end of Prepare throws away whatever is only in
  // memory.
  void SomeGold() {
    Inventory::Instance().SetCoin(500);
    Inventory::Instance().SetUpgradeCount(1);
    Inventory::Instance().SaveInventory();
  }
  void ClearedQuest() { QuestProgress::Report(QuestClearCondition::TRY_UPGRADE, 1); }

  void OpeningGift() { ui->OnClickEventItemGet(); }
  void LeadButton() { ui->OnClickAdsPackageLeadButton(); }
  void QuestClaim() {
    ui->OnClickShowQuestboard();
    ui->questBoard->GetComponent<QuestManager>()->dailyQuests[kClaimedQuest]->GetComponent<QuestItem>()->OnClickEarnReward();
  }
  void FreeGold() {
    // A failed ASSERT leaves only this helper, not the test that called it; the same holds in the
    // two upgrade steps.
    ASSERT_NE(GameAdManager::instance, nullptr);
    GameAdManager::instance->RewardCurrency(RewardsAdsType::StartMenu_Free_gold);
  }
  void RunEnd() {
    // Coins go to the inventory and distance to the records, so a half-done run end would show as
    // one changed without the other.
    logic->earnCoin = 40;
    logic->distance = 123.5f;
    ui->resultPanel->ShowGameOverPannel();
    Frames(2);
  }
  void PaidUpgrade() {
    ASSERT_TRUE(Click("upgradeButton"));
    ASSERT_TRUE(Click("upgradeBtn"));
    // Gives the upgrade time to run to its end before ReadBack destroys the game.
    Seconds(2);
  }
  void FreeUpgrade() {
    ASSERT_TRUE(Click("upgradeButton"));
    ASSERT_TRUE(Upgrades()->UpgradeAdsRandom());
    Seconds(2);
  }

  // One row of the table: prepare runs without faults and its result is saved, then act is the
  // step that gets interrupted.
  struct Flow {
    const char* name;
    void (CommitFaultTest::*prepare)();
    void (CommitFaultTest::*act)();
    bool paysOnce;  // trying it again after a restart must not pay again
  };

  // The state on disk before the action, from a fresh folder.
  Worth Prepare(const Flow& f) {
    // The folder goes first, so no file of an earlier case survives, and then the stores are
    // forgotten, so no old value in memory can be saved into the new folder.
    std::filesystem::remove_all(data_);
    ForgetStores();
    FileSystem::SetPersistentDataPath(data_);
    OpenMenus();
    (this->*f.prepare)();
    // ReadBack also ends the game, so the caller has to open the menus again before acting.
    return ReadBack();
  }

  std::string data_;
};

// The position of a row is the test's parameter. Rows with paysOnce false can rightly pay again on
// a second try, so they are not repeated.
const CommitFaultTest::Flow kFlows[] = {
    {"OpeningGift", &CommitFaultTest::Empty, &CommitFaultTest::OpeningGift, true},
    {"LeadButtonGift", &CommitFaultTest::Empty, &CommitFaultTest::LeadButton, true},
    {"QuestClaim", &CommitFaultTest::ClearedQuest, &CommitFaultTest::QuestClaim, true},
    {"FreeGold", &CommitFaultTest::Empty, &CommitFaultTest::FreeGold, false},
    {"EndOfARun", &CommitFaultTest::Empty, &CommitFaultTest::RunEnd, false},
    {"PaidUpgrade", &CommitFaultTest::SomeGold, &CommitFaultTest::PaidUpgrade, false},
    {"FreeUpgrade", &CommitFaultTest::Empty, &CommitFaultTest::FreeUpgrade, false},
};

TEST_P(CommitFaultTest, AKillOrAFailureAtAnyFileOperationLeavesTheActionDoneOnceOrNotAtAll) {
  const Flow& f = kFlows[GetParam()];
  int cases = 0, done = 0, notDone = 0;
  const Worth before = Prepare(f);
  OpenMenus();
  // The loop below counts operations from 1, so -1 matches none: this run goes undisturbed and
  // measures how many operations the action makes and what it leaves.
  FileSystem::InjectFaultForTests(-1, Fault::Fail);
  (this->*f.act)();
  // Read before ReadBack, which resets the file layer and does file work of its own.
  const long operations = FileSystem::OperationsForTests();
  const Worth after = ReadBack();
  // If both states were equal, the check for before or after could not reveal an action that was
  // lost.
  ASSERT_NE(after, before) << "the action changes nothing: " << Describe(after);
  ASSERT_GT(operations, 2) << "a multi-store action goes through a commit";
  for (const Fault fault : {Fault::Kill, Fault::Fail}) {
    // Each operation is hit once per kind of fault: an action with 12 operations gives 24 cases.
    for (long n = 1; n <= operations; ++n) {
      SCOPED_TRACE((fault == Fault::Kill ? "killed at operation " : "failed at operation ") + std::to_string(n));
      // Every case starts from a new folder, and the comparison proves that the preparation gives
      // the same state each time.
      ASSERT_EQ(Prepare(f), before);
      // Opened before the fault is armed, so n counts the action's operations and not those of
      // loading the menus.
      OpenMenus();
      FileSystem::InjectFaultForTests(n, fault);
      (this->*f.act)();
      const Worth got = ReadBack();
      ++cases;
      ASSERT_TRUE(got == before || got == after)
          << "half an action: " << Describe(got) << "\nbefore " << Describe(before) << "\nafter  " << Describe(after);
      (got == after ? done : notDone) += 1;
      // The retry must end in the same state from both outcomes: an action that was lost is now
      // done, and one that was done adds nothing.
      if (!f.paysOnce) continue;
      OpenMenus();
      (this->*f.act)();
      EXPECT_EQ(ReadBack(), after) << "tried again after the restart";
    }
  }
  std::printf("commit faults, %s: %ld file operations, %d cases, %d done once, %d not done\n", f.name, operations, cases,
              done, notDone);
}

// Range excludes its end, so 0 to 6 covers the seven rows of kFlows; a new row needs a higher end
// or it never runs. The row's name becomes part of the test name, so parameter 2 shows as
// QuestClaim.
INSTANTIATE_TEST_SUITE_P(EveryMultiStoreAction, CommitFaultTest, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& flow) { return std::string(kFlows[flow.param].name); });
}  // namespace
