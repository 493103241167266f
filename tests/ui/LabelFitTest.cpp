// Every label fits its box with the largest values a player can reach: gold and diamonds at
// 999,999, a run of 9,999 coins and kills, every shop price, every quest row and every
// upgrade at 30. Measured with the real font's metrics on the headless backend.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "progression/QuestData.h"
#include "progression/QuestProgress.h"
#include "scenario/SessionFixture.h"

namespace {
class LabelFitTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The stand-in asset folder has sounds only: the real fonts measure the labels.
    std::filesystem::create_symlink(std::string(UPRUSH_ASSET_DIR) + "/Fonts", Resources::root() + "/Fonts");
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    SessionTest::TearDown();
  }

  void Richest() {
    Inventory& inv = Inventory::Instance();
    inv.SetCoin(999999);
    inv.SetDiamonds(999999);
    for (int i = 0; i < 7; ++i) inv.SetItemLevel(static_cast<ItemType>(i), 30);
    ui->UpdateCurrency();
    Frames(2);
  }

  // Every label shown now, laid out for its box: the ones that do not fit, with their text.
  std::vector<std::string> Overflowing(const char* screen) {
    Frames(2);
    std::vector<std::string> out;
    for (const auto& go : engine_->activeScene()->objects()) {
      const Text* t = go->activeInHierarchy() ? go->GetComponent<Text>() : nullptr;
      if (t == nullptr || !t->enabled()) continue;
      t->Layout();
      if (t->overflowing()) out.push_back(std::string(screen) + ": " + t->gameObject()->name + " \"" + t->text + "\"");
    }
    return out;
  }
};

TEST_F(LabelFitTest, NothingOverflowsWithTheLargestValues) {
  StartFromIntro();
  Richest();
  std::vector<std::string> bad = Overflowing("home");
  ASSERT_TRUE(Press("upgradeButton"));
  for (const auto& s : Overflowing("upgrade")) bad.push_back(s);
  ASSERT_TRUE(Press("shopButton"));
  for (const auto& s : Overflowing("shop")) bad.push_back(s);
  ASSERT_TRUE(Press("homeButton"));
  for (const auto& q : logic->dailyQuest) QuestProgress::Report(q->GetQuestClearCondition(), q->GetClearCondition());
  ASSERT_TRUE(Press("OnClickShowQuestboard"));
  for (const auto& s : Overflowing("quest board")) bad.push_back(s);
  ASSERT_TRUE(Press("OnClickCloseQuestBoard"));

  ASSERT_TRUE(Press("OnClickStageSelectOpen"));
  for (const auto& s : Overflowing("stage select")) bad.push_back(s);
  ASSERT_TRUE(Press("stageSelectButton"));
  ASSERT_TRUE(FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }, 600));
  Seconds(1);
  StartRun();
  Seconds(1);
  logic->earnCoin = 9999;
  logic->killingScore = 9999;
  for (const auto& s : Overflowing("run")) bad.push_back(s);
  Lose();
  for (const auto& s : Overflowing("revive")) bad.push_back(s);
  ASSERT_TRUE(Press("OnClickExitRevivePannel"));
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::GameOver; }, 600));
  Seconds(6);
  for (const auto& s : Overflowing("results")) bad.push_back(s);

  EXPECT_EQ(bad, std::vector<std::string>{});
  EXPECT_EQ(Log::StopCapture().find("text overflow:"), std::string::npos);
  Log::StartCapture();
}
}  // namespace
