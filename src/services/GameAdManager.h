#pragma once
// Shows the banner at the top, an interstitial every so often when the player leaves a run,
// and rewarded videos that pay for a revive, free gold, free diamonds or a free upgrade.
// Each kind is switched off by its ad-removal purchase. One manager lives across scene
// loads; a second copy removes itself.
#include <string>

#include "engine/Component.h"
#include "platform/ads/AdService.h"

// What the pending rewarded video pays for.
enum class RewardsAdsType {
  Init_None = 0,
  IngameRevive = 1,
  StartMenu_Free_dia = 2,
  StartMenu_Free_gold = 3,
  Free_UpGrade = 4,
};

class GameAdManager : public Component {
 public:
  static inline GameAdManager* instance = nullptr;
  static constexpr float Minute5 = 300;
  static constexpr float Hour6 = 21600;

  // Set in the scene: the network's test units instead of the game's own.
  bool DEBUG_MODE = false;
  std::string rewardID, intersID, bannerID;
  AdService::AdHandle interstialAds = AdService::kNoAd;
  AdService::AdHandle rewardAds = AdService::kNoAd;
  AdService::AdHandle bannerAds = AdService::kNoAd;
  int playCount = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameAdManager() override;

  // Shows the rewarded video for ControlLogic.AdsType, or pays at once when rewarded videos
  // were bought away. False when no video is ready: the player is told, and a revive offer
  // goes on counting down.
  bool RewardAdsShow();
  // A run was left by retry or home: the 3rd, then every 2nd, shows an interstitial.
  void IncreasePlayCount();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void RequestBanner();
  void ReqestIntersitial();
  void CreateAndLoadRewardAds();
  // Pays the free gold or free diamonds, with the reward panel and the cool-down.
  void RewardCurrency(RewardsAdsType type);

  // Advertising events.
  void HandleOnAdsClose();
  void RewardHandleAdClosed();
  void RewardHandleAdsLoaded() {}
  void RewardAdFailedToload();
  void RewardHandleUserEarnedReward();

 private:
  AdService& Ads();
  void PayReward();
  // A video was asked for and nothing is paid (none was ready, or it was closed early).
  void RewardNotPaid(const char* notice);
  void PickUnitIds();

  AdService* ads_ = nullptr;
  bool rejected_ = false;
  bool started_ = false;
  // A failed load is asked again at the next show, so one bad moment of the network does not
  // take the videos away for the rest of the session.
  bool rewardLoadFailed_ = false;
  // The video is on the screen, and whether it has run to its end: the reward is paid when the
  // video closes, so what it pays (a revive and its timings) starts once the game shows again.
  bool videoOnScreen_ = false;
  bool rewardEarned_ = false;
  bool interstitialLoadFailed_ = false;
};
