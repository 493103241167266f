// A player's session through the real scenes, from the intro to the home screen and back
// from a run: the menus' gifts and purchases reach the inventory through the store and the
// advertising stand-ins, a run revived by a video pays through the advertising manager, and
// leaving the results reports to the leaderboards and counts towards the interstitials.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "scenario/SessionFixture.h"
#include "ui/ShopPurchaseButton.h"

namespace {
class PlayerSessionTest : public SessionTest {
 protected:
  // Matches the parameter inside the event's JSON line with both of its quotes, so DIA_100 does
  // not also count a longer name such as DIA_1000.
  int Events(const std::string& name, const std::string& param) const {
    int n = 0;
    for (const auto& e : LocalAnalyticsService::Instance().Recent())
      n += e.event == name && e.line.find("\"param\":\"" + param + "\"") != std::string::npos;
    return n;
  }

  // Keeps the order of the reports, so a comparison checks the sequence as well as the scores.
  std::vector<std::string> Boards() const {
    std::vector<std::string> out;
    for (const auto& r : games->Reports()) out.push_back(r.boardId + " " + std::to_string(r.score));
    return out;
  }
};

TEST_F(PlayerSessionTest, TheMenusGiftsAndPurchasesReachTheInventory) {
  StartFromIntro();
  Inventory& inv = Inventory::Instance();
  EXPECT_TRUE(FramesUntil([&] { return adService->BannerShowing(); }, 120)) << "the home screen asks for the banner";

  ASSERT_TRUE(Press("openeventButton"));
  ASSERT_TRUE(Press("OnClickEventItemGet"));
  EXPECT_EQ(inv.GetCoin(), 5000);
  EXPECT_EQ(inv.GetDiamond(), 200);

  ASSERT_TRUE(Press("upgradeButton"));
  ASSERT_TRUE(Press("upgradeBtn"));
  // This button appears when the roulette has ended, and Press waits up to 600 frames for it, so
  // the checks below see the finished upgrade.
  ASSERT_TRUE(Press("OnClickUpgradeDonePannelClose"));
  EXPECT_EQ(inv.GetCoin(), 5000) << "the first upgrade is free";
  EXPECT_EQ(inv.GetUpgradeCount(), 1);

  ASSERT_TRUE(Press("shopButton"));
  ShopPurchaseButton* dia100 = Find("IAP_DIA_100")->GetComponent<ShopPurchaseButton>();
  ASSERT_NE(dia100, nullptr);
  EXPECT_EQ(dia100->priceLabel->text, ui->iapManager->GetPriceString(ItemType::IAP_DIA_100));
  EXPECT_NE(dia100->priceLabel->text, IAPManager::kPriceUnknown) << "the store has answered with its prices";

  ASSERT_TRUE(Press("GOLD_1"));
  // The pack trades 10 diamonds for 1200 gold: 5000 + 1200 = 6200 and 200 - 10 = 190.
  EXPECT_EQ(inv.GetCoin(), 6200);
  EXPECT_EQ(inv.GetDiamond(), 190);

  // The store's own dialog: cancelling grants nothing, buying grants the pack once.
  ASSERT_TRUE(Press("IAP_DIA_100"));
  ASSERT_TRUE(store->ConfirmShowing());
  ASSERT_TRUE(Press("storeCancelButton"));
  // Leaves a second for a delivery to arrive, so a grant made after the cancel would show in the
  // next check.
  Seconds(1);
  EXPECT_EQ(inv.GetDiamond(), 190);
  ASSERT_TRUE(Press("IAP_DIA_100"));
  ASSERT_TRUE(Press("storeBuyButton"));
  Seconds(1);
  EXPECT_EQ(inv.GetDiamond(), 290);
  EXPECT_EQ(ui->diamondLabel->text, "290") << "the counter follows the delivery";

  ASSERT_TRUE(Press("shopFreeCoinButton"));
  EXPECT_EQ(inv.GetCoin(), 6200) << "nothing before the video has run";
  WatchVideo();
  // The free gold is 1000, on top of the 6200 held before the video.
  EXPECT_EQ(inv.GetCoin(), 7200);
  EXPECT_TRUE(Press("OnClickCloseEarnPannel")) << "the reward panel shows";
  EXPECT_NE(PlayerPrefs::GetString("et_FR_GOLD"), "") << "the free gold cools down";

  EXPECT_EQ(Events("SHOP_PURCHASE_PC", "GOLD_1"), 1);
  EXPECT_EQ(Events("SHOP_PURCHASE_PT", "GOLD_1"), 1);
  // One tap was cancelled and one bought, which makes two.
  EXPECT_EQ(Events("SHOP_PURCHASE_PC", "DIA_100"), 2) << "every tap of a pack, bought or not";

  // What the player got is on disk: a restart reads it back.
  Inventory::ResetForTests();
  // Asks Instance() again because inv was bound before the reset.
  EXPECT_EQ(Inventory::Instance().GetCoin(), 7200);
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 290);
}

TEST_F(PlayerSessionTest, ARunRevivedByVideoThenRetriedAndLeftForHome) {
  StartFromIntro();
  ASSERT_TRUE(Press("OnClickStageSelectOpen"));
  ASSERT_TRUE(Press("stageSelectButton"));
  EXPECT_EQ(GameFirebaseManager::instance->playcount, 1);
  ASSERT_TRUE(FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::Ingame; }, 600));
  Seconds(1);
  StartRun();
  Seconds(4);

  Lose();
  ASSERT_EQ(logic->gamestate, GameState::Wait);
  ASSERT_TRUE(Press("OnClickReviveUseRewardVideoAds"));
  // Press has already run one frame after the click, so a revive paid at the press could show
  // here.
  EXPECT_EQ(logic->gamestate, GameState::Wait) << "no revive before the video has run";
  WatchVideo();
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 600)) << "the video paid the revive";
  EXPECT_GT(logic->hp, 0);
  EXPECT_EQ(logic->AdsType, RewardsAdsType::Init_None);
  Seconds(4);

  // The revive is spent, so this loss leads to the results without an offer, and no decline button
  // is pressed as it is after the retry.
  Lose();
  // Read before the retry replaces this run; the stage best and the final total are compared with
  // it.
  const float firstRun = logic->distance;
  ASSERT_GT(firstRun, 0.0f);
  EXPECT_EQ(logic->gamestate, GameState::GameOver) << "one revive per run";
  LeaveResults("resultRetryBtn");
  const auto total = static_cast<int>(GameRecordManager::Instance().GetRecordDistance());
  // Stages count from 0 here, while the board's name counts from 1: index 0 goes with stage1.
  const auto best = static_cast<int>(GameRecordManager::Instance().GetStageDistance(0));
  EXPECT_EQ(best, static_cast<int>(firstRun));
  const std::vector<std::string> firstReports = {"uprush-board-all " + std::to_string(total),
                                                 "uprush-board-all " + std::to_string(best),
                                                 "uprush-board-stage1 " + std::to_string(best)};
  EXPECT_EQ(Boards(), firstReports) << "the total, then the stage best to both of its boards";

  // The retry lays a fresh track and waits for the tap; the play counter stays.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Init; }, 600));
  Seconds(2.5f);
  EXPECT_FALSE(Environment::Instance().IsForceInit()) << "the spawner rebuilt its patterns";
  StartRun();
  Seconds(3);
  Lose();
  // A new run offers its revive again, so the offer has to be declined before the results can
  // open.
  ASSERT_TRUE(Press("OnClickExitRevivePannel"));
  LeaveResults("resultHomeBtn");
  ASSERT_TRUE(FramesUntil([] { return Environment::Instance().currentView == Environment::GameScreen::MenuUI; }, 600));
  Seconds(1);
  EXPECT_EQ(ui->currentOpenMenu, GameUIControl::OpenMenu::Home);
  // One below the leave that brings an interstitial, the third, so no ad covers the home screen
  // here.
  EXPECT_EQ(ads->playCount, 2) << "retry and home each count towards the interstitial";
  EXPECT_EQ(GameFirebaseManager::instance->playcount, 1) << "a retry is not a start from the stage select";
  // Each of the two results sends three reports, the total and the stage best twice, and the list
  // still holds those of the first.
  EXPECT_EQ(Boards().size(), 6u);
  EXPECT_GT(GameRecordManager::Instance().GetRecordDistance(), firstRun) << "both runs add to the total";

  ASSERT_TRUE(Press("OnClickTotalLeaderBoard"));
  EXPECT_TRUE(games->LeaderboardShowing());
  ASSERT_TRUE(Press("leaderboardCloseButton"));
  EXPECT_FALSE(games->LeaderboardShowing());
}
}  // namespace
