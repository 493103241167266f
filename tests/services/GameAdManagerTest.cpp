// Advertising with the local stand-in: rewarded videos pay only when they have run to their
// end (once they close: the game holds still under them), the interstitial comes every so often, the banner obeys the ad-removal purchases,
// and a network that is slow or failing leaves the game as it was.
#include "services/ServicesFixture.h"

namespace {
using Ads = RewardsAdsType;

class GameAdManagerTest : public ServicesTest {
 protected:
  // Seconds between the start and the end of a cool-down, or -1 when none is set.
  double CoolDown(const char* id) const {
    DateTime start, end;
    // Either time failing to parse gives -1, which no finished cool-down in these tests can equal,
    // so "not set" and "zero long" stay apart.
    if (!DateTime::TryParse(logic->GetStartTime(id), start) || !DateTime::TryParse(logic->GetEndTime(id), end)) return -1;
    return start.SecondsUntil(end);
  }

  // Stops with the video still on screen and no seconds left; the caller has to press the close
  // button itself. False after 600 frames without that.
  bool WatchToEnd() {
    return FramesUntil([&] { return adService->RewardedShowing() && adService->RewardSecondsLeft() == 0; }, 600);
  }
};

// What one purpose must pay, and the cool-down in seconds it must leave under its id: 300 is five
// minutes, 21600 six hours.
struct RewardCase {
  const char* name;
  Ads type;
  int gold, diamonds;
  const char* coolDownId;
  double coolDown;
};
constexpr RewardCase kRewards[] = {
    {"free gold", Ads::StartMenu_Free_gold, 1000, 0, Environment::FREE_GOLD, 300},
    {"free diamonds", Ads::StartMenu_Free_dia, 0, 10, Environment::FREE_DIA, 300},
    {"free upgrade", Ads::Free_UpGrade, 0, 0, Environment::One_Day_Upgrade, 21600},
};

TEST_F(GameAdManagerTest, ARewardedVideoPaysItsRewardOnlyOnceItHasRunToTheEnd) {
  // Each row loads its own scene and ends with Fresh, so that coins, cool-downs and purchases
  // don't reach the next row.
  for (const RewardCase& c : kRewards) {
    SCOPED_TRACE(c.name);
    LoadWithServices();
    Inventory& inv = Inventory::Instance();
    logic->AdsType = c.type;
    ASSERT_TRUE(ads->RewardAdsShow());
    EXPECT_TRUE(adService->RewardedShowing());
    Frames(120);  // the game holds still under the video: frames, not game time
    EXPECT_EQ(inv.GetCoin(), 0) << "nothing is paid while the video runs";
    EXPECT_EQ(CoolDown(c.coolDownId), -1);
    ASSERT_TRUE(WatchToEnd());
    // Half a second or so of further frames would show a payment tied to the end of the video and
    // not to its closing.
    Frames(30);
    EXPECT_EQ(inv.GetCoin() + inv.GetDiamond(), 0) << "paid when the video closes, not behind it";
    ASSERT_TRUE(Click("adCloseButton"));
    EXPECT_FALSE(adService->RewardedShowing());
    // The free upgrade's cool-down is saved with the level, when the roulette ends.
    if (c.type == Ads::Free_UpGrade) Seconds(2);
    EXPECT_EQ(inv.GetCoin(), c.gold);
    EXPECT_EQ(inv.GetDiamond(), c.diamonds);
    // The free upgrade pays no gold or diamonds, so for that row the cool-down is the proof that
    // the reward was given.
    EXPECT_EQ(CoolDown(c.coolDownId), c.coolDown);
    // The purpose is used up by the payment, which is why it is set again before the second
    // showing below.
    EXPECT_EQ(logic->AdsType, Ads::Init_None);
    // After the reset the inventory is asked for anew and not through inv, so the amounts read
    // next come from the save.
    Inventory::ResetForTests();
    EXPECT_EQ(Inventory::Instance().GetCoin() + Inventory::Instance().GetDiamond(), c.gold + c.diamonds) << "saved";
    // A fresh video is loaded after the close and can be shown again.
    Seconds(1);
    logic->AdsType = c.type;
    EXPECT_TRUE(ads->RewardAdsShow());
    Fresh();
  }
}

TEST_F(GameAdManagerTest, ClosingAVideoBeforeItsEndPaysNothingAndKeepsThePurpose) {
  for (const RewardCase& c : kRewards) {
    SCOPED_TRACE(c.name);
    LoadWithServices();
    logic->AdsType = c.type;
    ASSERT_TRUE(ads->RewardAdsShow());
    Frames(270);
    // Guards the case itself: were the video shorter than 270 frames, closing it would rightly pay
    // and the checks below would mean nothing.
    ASSERT_GT(adService->RewardSecondsLeft(), 0);
    ASSERT_TRUE(Click("adCloseButton"));
    // Longer than the two seconds the free upgrade needs when it does pay, so a late reward would
    // be seen.
    Seconds(6);
    EXPECT_FALSE(adService->RewardedShowing());
    EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
    EXPECT_EQ(Inventory::Instance().GetDiamond(), 0);
    EXPECT_EQ(CoolDown(c.coolDownId), -1);
    // The purpose stays, so the same reward can be asked for again without choosing it anew.
    EXPECT_EQ(logic->AdsType, c.type);
    Fresh();
  }
}

TEST_F(GameAdManagerTest, ARevivePaidByAVideoAddsHalfTheHealthOnlyAfterTheVideoEnds) {
  LoadWithServices();
  StartRun();
  // Three hits bring the health to 0 and the game to Wait, where a revive is on offer.
  Hits(3);
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Wait; }, 600));
  ASSERT_EQ(logic->hp, 0);
  logic->AdsType = Ads::IngameRevive;
  ASSERT_TRUE(ads->RewardAdsShow());
  Frames(240);
  EXPECT_EQ(logic->gamestate, GameState::Wait);
  EXPECT_EQ(logic->hp, 0);
  ASSERT_TRUE(WatchToEnd());
  ASSERT_TRUE(Click("adCloseButton"));
  // The run does not resume in the same frame as the close, so the state is waited for before the
  // health is read.
  ASSERT_TRUE(FramesUntil([&] { return logic->gamestate == GameState::Play; }, 400));
  // Health was 0 before the revive, so 26 is the whole amount added.
  EXPECT_EQ(logic->hp, 26);
  EXPECT_EQ(logic->AdsType, Ads::Init_None);
}

TEST_F(GameAdManagerTest, WithoutAReadyVideoNothingHappensUntilOneHasLoaded) {
  struct Case {
    AdBehaviour behaviour;
    bool readyLater;
  };
  // Both behaviours look the same at first, with no video ready. Eight seconds later the slow one
  // has loaded and the failing one still has not.
  for (const Case c : {Case{AdBehaviour::Slow, true}, Case{AdBehaviour::Fail, false}}) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    // Chosen before the scene loads, because the first videos are requested during that load.
    LocalAdService::SetBehaviour(c.behaviour);
    LoadWithServices();
    logic->AdsType = Ads::StartMenu_Free_gold;
    EXPECT_FALSE(ads->RewardAdsShow());
    EXPECT_FALSE(adService->RewardedShowing());
    EXPECT_EQ(logic->AdsType, Ads::StartMenu_Free_gold);
    EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
    // Three counted runs would bring up an interstitial if one were ready, as the test of five
    // runs shows.
    for (int i = 0; i < 3; ++i) ads->IncreasePlayCount();
    EXPECT_FALSE(adService->InterstitialShowing()) << "the interstitial is not ready either";
    Seconds(8);
    EXPECT_EQ(ads->RewardAdsShow(), c.readyLater);
    EXPECT_EQ(adService->RewardedShowing(), c.readyLater);
    Fresh();
  }
}

TEST_F(GameAdManagerTest, AFailedLoadIsAskedAgainWhenTheNetworkComesBack) {
  LocalAdService::SetBehaviour(AdBehaviour::Fail);
  LoadWithServices();
  logic->AdsType = Ads::StartMenu_Free_dia;
  // The first load has already failed by now. The next request still finds nothing, but a second
  // later a new video is there and the kept purpose serves for it.
  LocalAdService::SetBehaviour(AdBehaviour::Ok);
  EXPECT_FALSE(ads->RewardAdsShow());
  Seconds(1);
  EXPECT_TRUE(ads->RewardAdsShow());
}

// UPGRADE_HP stands for "nothing bought": the loops skip Own for it. The banner test uses the same
// type, with shown meaning the banner.
struct InterstitialCase {
  const char* name;
  ItemType owned;
  bool shown;
};
constexpr InterstitialCase kInterstitials[] = {
    {"nothing bought", ItemType::UPGRADE_HP, true},
    {"rewarded videos bought away", ItemType::IAP_NO_REWARD, true},
    {"interstitials bought away", ItemType::IAP_NO_INTERSITIAL, false},
    {"the ad-removal package", ItemType::IAP_NOADS_PACKAGE, false},
};

TEST_F(GameAdManagerTest, FiveFinishedRunsShowInterstitialsAfterTheThirdAndTheFifth) {
  for (const InterstitialCase& c : kInterstitials) {
    SCOPED_TRACE(c.name);
    LoadWithServices();
    // Bought after the load, so the purchase has to be looked up when a run is counted, not only
    // at the start.
    if (c.owned != ItemType::UPGRADE_HP) Own(c.owned);
    std::vector<int> shownAfter;
    for (int run = 1; run <= 5; ++run) {
      ads->IncreasePlayCount();
      if (adService->InterstitialShowing()) {
        // A shown interstitial is closed before the next run is counted; left open, it would be
        // recorded for run 4 as well.
        shownAfter.push_back(run);
        EXPECT_TRUE(Click("adCloseButton"));
      }
      Seconds(1);  // a fresh interstitial loads after each close
    }
    // Runs 1, 2 and 4 show nothing, which rules out both "every third" and "every second" as the
    // rule.
    EXPECT_EQ(shownAfter, c.shown ? std::vector<int>({3, 5}) : std::vector<int>{});
    Fresh();
  }
}

TEST_F(GameAdManagerTest, BoughtAwayRewardedVideosPayAtOnceAndInterstitialsStayApart) {
  LoadWithServices();
  Own(ItemType::IAP_NO_REWARD);
  logic->AdsType = Ads::StartMenu_Free_gold;
  // The call returns true without a video and pays inside itself: no frame passes before the gold
  // and the cool-down are checked.
  EXPECT_TRUE(ads->RewardAdsShow());
  EXPECT_FALSE(adService->RewardedShowing());
  EXPECT_EQ(Inventory::Instance().GetCoin(), 1000);
  EXPECT_EQ(CoolDown(Environment::FREE_GOLD), 300);
  EXPECT_EQ(logic->AdsType, Ads::Init_None);

  // Drops the first purchase, so that the second half owns the interstitial removal alone.
  Fresh();
  LoadWithServices();
  Own(ItemType::IAP_NO_INTERSITIAL);
  logic->AdsType = Ads::StartMenu_Free_dia;
  EXPECT_TRUE(ads->RewardAdsShow());
  EXPECT_TRUE(adService->RewardedShowing()) << "interstitials bought away still leave the videos";
}

TEST_F(GameAdManagerTest, ARewardWithNoPurposePaysNothing) {
  LoadWithServices();
  logic->AdsType = Ads::Init_None;
  // The reward handler is called directly, without a video. The show request that follows is the
  // second way in, and it returns true even though nothing is paid.
  ads->RewardHandleUserEarnedReward();
  Own(ItemType::IAP_NOADS_PACKAGE);
  EXPECT_TRUE(ads->RewardAdsShow());
  EXPECT_EQ(Inventory::Instance().GetCoin(), 0);
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 0);
  for (const char* id : {Environment::FREE_GOLD, Environment::FREE_DIA, Environment::One_Day_Upgrade})
    EXPECT_EQ(CoolDown(id), -1) << id;
  // A reward wrongly taken for a revive would have moved the game out of Init.
  EXPECT_EQ(logic->gamestate, GameState::Init);
}

TEST_F(GameAdManagerTest, TheBannerShowsUnlessBoughtAwayAndGoesWhenHidden) {
  for (const InterstitialCase& c : {InterstitialCase{"nothing bought", ItemType::UPGRADE_HP, true},
                                    InterstitialCase{"banner bought away", ItemType::IAP_NO_BANNER, false},
                                    InterstitialCase{"the package", ItemType::IAP_NOADS_PACKAGE, false}}) {
    SCOPED_TRACE(c.name);
    // Bought before the load, unlike in the interstitial test, because the scene asks for the
    // banner as it starts.
    if (c.owned != ItemType::UPGRADE_HP) Own(c.owned);
    LoadWithServices();
    EXPECT_EQ(adService->BannerShowing(), c.shown) << "the main scene asks for the banner at its start";
    ads->ShowBanner();
    ads->ShowBanner();  // a second request replaces the first
    Seconds(1);
    EXPECT_EQ(adService->BannerShowing(), c.shown);
    ads->HideBanner();
    // One hide must be enough after several requests, and it works at once, with no frame in
    // between.
    EXPECT_FALSE(adService->BannerShowing());
    Fresh();
  }
}

TEST_F(GameAdManagerTest, BuyingTheBannerRemovalLeavesTheShowingBannerUntilTheNextRequest) {
  LoadWithServices();
  ads->ShowBanner();
  Seconds(1);
  Own(ItemType::IAP_NO_BANNER);
  Seconds(1);
  // Ownership is read when a banner is requested, so the purchase alone does not take down one
  // already showing.
  EXPECT_TRUE(adService->BannerShowing());
  ads->HideBanner();
  ads->ShowBanner();
  Seconds(1);
  EXPECT_FALSE(adService->BannerShowing());
}

TEST_F(GameAdManagerTest, OneManagerLivesAcrossSceneLoadsAndKeepsItsCount) {
  LoadWithServices();
  ads->IncreasePlayCount();
  ReloadMainScene(3);
  EXPECT_EQ(GameAdManager::instance, ads);
  // Were the count lost with the scene, the interstitial due after the third run would keep moving
  // away.
  EXPECT_EQ(ads->playCount, 1);
  int copies = 0;
  // The manager could sit in either scene, so both are counted. Destroyed objects may still be
  // listed and are left out.
  for (const auto& o : engine_->persistentScene()->objects()) copies += o->name == "GameAdManager" && !o->destroyed();
  for (const auto& o : engine_->activeScene()->objects()) copies += o->name == "GameAdManager" && !o->destroyed();
  EXPECT_EQ(copies, 1);
}
}  // namespace
