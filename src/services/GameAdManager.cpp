/*
 * Loads an interstitial and a rewarded video at start and replaces each when it closes, so the
 * next can be ready before it is asked for. The ad service works with handles, and its events come
 * back through lambdas that hold this object's pointer, which is why OnDestroy gives the handles
 * back. A rewarded video runs from RewardAdsShow through the earned and closed events to
 * PayReward, where ControlLogic's AdsType decides what is paid. A banner is loaded only on
 * request.
 */
#include "services/GameAdManager.h"
#include "engine/SaveTransaction.h"

#include "effects/EffectController.h"
#include "engine/KeptInstance.h"
#include "engine/Log.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/ServiceSettings.h"
#include "storage/Inventory.h"
#include "ui/AdNotice.h"
#include "ui/GameUIControl.h"
#include "ui/RevivePanel.h"

namespace {
constexpr int kFreeDiamondIcons = 8;
constexpr int kGoldEarnPanel = 0;
constexpr int kDiamondEarnPanel = 1;
// The 3rd finished run shows one, then every 2nd.
constexpr int kPlaysBetweenInterstitials = 2;

bool Owns(ItemType type) { return Inventory::Instance().IsItemHave(type); }
// The no-ads package counts as owning each of the three single removals, here and in the two
// checks below.
bool NoRewardedVideos() { return Owns(ItemType::IAP_NO_REWARD) || Owns(ItemType::IAP_NOADS_PACKAGE); }
bool NoInterstitials() { return Owns(ItemType::IAP_NO_INTERSITIAL) || Owns(ItemType::IAP_NOADS_PACKAGE); }
bool NoBanner() { return Owns(ItemType::IAP_NO_BANNER) || Owns(ItemType::IAP_NOADS_PACKAGE); }

// The menus the rewards show up in; none while the scene holds no menus.
bool ScreensFreeUpgrade() {
  GameUIControl* ui = GameUIControl::instance;
  return ui != nullptr && ui->FreeUpgrade();
}
void ScreensShowItemEarnPannel(int panel) {
  if (GameUIControl* ui = GameUIControl::instance) ui->ShowItemEarnPannel(panel);
}
void ScreensUpdateCurrency() {
  if (GameUIControl* ui = GameUIControl::instance) ui->UpdateCurrency();
}
void EffectsDiamondFlight(int icons) {
  if (EffectController::instance != nullptr) EffectController::instance->DiffusionCurrency(1, icons);
}
}  // namespace

void GameAdManager::Awake() { rejected_ = !ClaimKeptInstance(instance, this); }

void GameAdManager::Start() {
  // A copy that removed itself has nothing to load.
  if (rejected_ || started_) return;
  started_ = true;
  // The service is initialised first, and the ids are picked before the two loads that use them.
  Ads().Initialize();
  PickUnitIds();
  ReqestIntersitial();
  CreateAndLoadRewardAds();
}

GameAdManager::~GameAdManager() { ReleaseKeptInstance(instance, this); }

void GameAdManager::OnDestroy() {
  // A rejected copy is destroyed too; without this check it would clear the pointer to the manager
  // still in use.
  if (instance != this) return;
  instance = nullptr;
  // The network lives on: its events must not reach a manager that is gone.
  if (ads_ == nullptr) return;
  for (AdService::AdHandle ad : {interstialAds, rewardAds, bannerAds})
    if (ad != AdService::kNoAd) ads_->Destroy(ad);
}

AdService& GameAdManager::Ads() {
  if (ads_ == nullptr) ads_ = &AdService::Installed();
  return *ads_;
}

void GameAdManager::PickUnitIds() {
  const ServiceSettings& s = ServiceSettings::Get();
  rewardID = DEBUG_MODE ? Ads().TestUnitId(AdFormat::Rewarded) : s.rewardUnitId;
  intersID = DEBUG_MODE ? Ads().TestUnitId(AdFormat::Interstitial) : s.interstitialUnitId;
  bannerID = DEBUG_MODE ? Ads().TestUnitId(AdFormat::Banner) : s.bannerUnitId;
  Log::Info("ads: units " + ServiceSettings::Masked(rewardID) + ", " + ServiceSettings::Masked(intersID) + ", " +
            ServiceSettings::Masked(bannerID));
}

// ---------------------------------------------------------------- interstitial

void GameAdManager::ReqestIntersitial() {
  // Cleared before Load, so a failure reported during the call is not wiped out. The handle is
  // overwritten without being released, so callers holding an old ad destroy it first.
  interstitialLoadFailed_ = false;
  AdEvents events;
  events.closed = [this] { HandleOnAdsClose(); };
  events.failedToLoad = [this] { interstitialLoadFailed_ = true; };
  interstialAds = Ads().Load(AdFormat::Interstitial, intersID, std::move(events));
}

void GameAdManager::HandleOnAdsClose() {
  Ads().Destroy(interstialAds);
  interstialAds = AdService::kNoAd;
  ReqestIntersitial();
}

void GameAdManager::IncreasePlayCount() {
  if (NoInterstitials()) return;
  // Counting from 0, the 1st and 2nd calls raise the count to 1 and 2; the 3rd finds 2, resets it,
  // shows, and still reaches the increment, leaving 1. The 4th makes 2 and the 5th shows again.
  // Returning right after the show would stretch the gap to three runs.
  if (playCount == kPlaysBetweenInterstitials) {
    playCount = 0;
    ShowIntersitial();
  }
  ++playCount;
}

void GameAdManager::ShowIntersitial() {
  if (NoInterstitials()) return;
  if (Ads().IsLoaded(interstialAds)) {
    Ads().Show(interstialAds);
    return;
  }
  // An ad still loading is left alone and nothing is shown. After a failed load this call only
  // starts a new one, for a later show.
  if (interstitialLoadFailed_) {
    Ads().Destroy(interstialAds);
    ReqestIntersitial();
  }
}

// ---------------------------------------------------------------- rewarded video

void GameAdManager::CreateAndLoadRewardAds() {
  if (rewardAds != AdService::kNoAd) Ads().Destroy(rewardAds);
  rewardLoadFailed_ = false;
  AdEvents events;
  events.loaded = [this] { RewardHandleAdsLoaded(); };
  events.failedToLoad = [this] { RewardAdFailedToload(); };
  events.closed = [this] { RewardHandleAdClosed(); };
  events.earnedReward = [this] { RewardHandleUserEarnedReward(); };
  rewardAds = Ads().Load(AdFormat::Rewarded, rewardID, std::move(events));
}

void GameAdManager::RewardAdFailedToload() { rewardLoadFailed_ = true; }

void GameAdManager::RewardHandleAdClosed() {
  // Both flags are copied and cleared before anything is paid, so the payout and the next video
  // start from a reset state. The next video is loaded whichever way this one ended.
  const bool wasOnScreen = videoOnScreen_;
  const bool earned = rewardEarned_;
  videoOnScreen_ = rewardEarned_ = false;
  if (earned)
    PayReward();
  else if (wasOnScreen)
    RewardNotPaid(AdNotice::CLOSED_EARLY);
  CreateAndLoadRewardAds();
}

void GameAdManager::RewardNotPaid(const char* notice) {
  AdNotice::Tell(notice);
  ControlLogic* logic = ControlLogic::instance;
  // The revive offer held its count-down for the video; it goes on from where it was.
  if (logic != nullptr && logic->AdsType == RewardsAdsType::IngameRevive)
    if (GameUIControl* ui = GameUIControl::instance; ui != nullptr && ui->revivePanel != nullptr)
      ui->revivePanel->ContinueReviveTimeTick();
}

// True means a video was opened or the reward was paid at once, not that a video was watched to
// its end. Without a ControlLogic there is no AdsType to pay for, so it returns without a notice.
bool GameAdManager::RewardAdsShow() {
  if (ControlLogic::instance == nullptr) return false;
  if (!NoRewardedVideos()) {
    if (Ads().IsLoaded(rewardAds)) {
      // Set before Show, so events arriving during the call find the video marked as on screen and
      // the previous result gone.
      videoOnScreen_ = true;
      rewardEarned_ = false;
      Ads().Show(rewardAds);
      return true;
    }
    if (rewardLoadFailed_) CreateAndLoadRewardAds();
    RewardNotPaid(AdNotice::NOT_READY);
    return false;
  }
  PayReward();
  return true;
}

void GameAdManager::RewardHandleUserEarnedReward() {
  if (videoOnScreen_) {
    rewardEarned_ = true;  // paid when the video closes
    return;
  }
  PayReward();
}

void GameAdManager::PayReward() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  switch (logic->AdsType) {
    case RewardsAdsType::IngameRevive:
      logic->PlayerReviveInGameOver(ControlLogic::ReviveType::Reward_Revive);
      break;
    case RewardsAdsType::StartMenu_Free_dia:
    case RewardsAdsType::StartMenu_Free_gold:
      RewardCurrency(logic->AdsType);
      break;
    case RewardsAdsType::Free_UpGrade:
      // The roulette starts the cool-down with its level, in one save; without one, now.
      if (!ScreensFreeUpgrade()) logic->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, Hour6);
      break;
    case RewardsAdsType::Init_None:
      break;
  }
  // Cleared after the payout, so a repeated reward event finds Init_None and pays nothing.
  logic->AdsType = RewardsAdsType::Init_None;
}

void GameAdManager::RewardCurrency(RewardsAdsType type) {
  SaveTransaction reward;  // the reward and its cool-down are saved together
  Inventory& inv = Inventory::Instance();
  const char* id = nullptr;
  int panel = 0;
  if (type == RewardsAdsType::StartMenu_Free_gold) {
    inv.AddCoin(Environment::FREE_GOLD_COUNT);
    id = Environment::FREE_GOLD;
    panel = kGoldEarnPanel;
  } else if (type == RewardsAdsType::StartMenu_Free_dia) {
    EffectsDiamondFlight(kFreeDiamondIcons);
    inv.AddDia(Environment::FREE_DIAMOND_COUNT);
    id = Environment::FREE_DIA;
    panel = kDiamondEarnPanel;
  } else {
    ScreensUpdateCurrency();
    return;
  }
  inv.SaveInventory();
  ScreensShowItemEarnPannel(panel);
  // The id belongs to the currency just paid, so free gold and free diamonds each get their own
  // 300-second cool-down.
  if (ControlLogic::instance != nullptr) ControlLogic::instance->SetItemCoolTimeSetup(id, Minute5);
  ScreensUpdateCurrency();
}

// ---------------------------------------------------------------- banner

void GameAdManager::ShowBanner() {
  // Bought away: a banner still up from before the purchase goes now rather than staying
  // for the rest of the session (the network's banner outlives scene loads).
  if (NoBanner()) {
    HideBanner();
    return;
  }
  RequestBanner();
}

// Does not look at the purchases; ShowBanner does that before calling it.
void GameAdManager::RequestBanner() {
  // One banner at a time: a new request replaces the one showing.
  if (bannerAds != AdService::kNoAd) Ads().Destroy(bannerAds);
  // The id is still empty if a banner is asked for before Start has run.
  if (bannerID.empty()) PickUnitIds();
  bannerAds = Ads().Load(AdFormat::Banner, bannerID, AdEvents{});
}

void GameAdManager::HideBanner() {
  if (bannerAds == AdService::kNoAd) return;
  Ads().Hide(bannerAds);
  Ads().Destroy(bannerAds);
  // Resetting the handle makes a second HideBanner return at once and keeps RequestBanner and
  // OnDestroy from destroying the same banner again.
  bannerAds = AdService::kNoAd;
}

