#pragma once
// What the game needs of a mobile advertising network: banners, interstitials and rewarded
// videos that are created for a unit id, load, show and report back on the main thread.
// Operations:
//   Initialize()                  start the network (its completion is not reported)
//   Load(format, unitId, events)  create an advertisement and start loading it; its handle
//   IsLoaded(ad)                  the advertisement can be shown now
//   Show(ad)                      show it (a banner shows itself once loaded)
//   Hide(ad), Destroy(ad)         take it off the screen; forget it (events stop)
//   TestUnitId(format)            the network's test unit for a format
//   Installed(), Install(service) the service in use; the local stand-in unless one is set
#include <functional>
#include <string>

enum class AdFormat { Banner, Interstitial, Rewarded };

// The advertisement's events; any may be empty. Called on the main thread.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void()> failedToLoad;
  std::function<void()> closed;
  std::function<void()> earnedReward;
};

class AdService {
 public:
  using AdHandle = int;
  static constexpr AdHandle kNoAd = 0;

  virtual ~AdService() = default;
  virtual void Initialize() = 0;
  virtual AdHandle Load(AdFormat format, const std::string& unitId, AdEvents events) = 0;
  virtual bool IsLoaded(AdHandle ad) const = 0;
  virtual void Show(AdHandle ad) = 0;
  virtual void Hide(AdHandle ad) = 0;
  virtual void Destroy(AdHandle ad) = 0;
  virtual std::string TestUnitId(AdFormat format) const = 0;

  // The service the game talks to. Without an installed one, the local stand-in is made in
  // the active scene and kept across scene loads.
  static AdService& Installed();
  // A service of the caller's (which must outlive its use), or nullptr to go back.
  static void Install(AdService* service);
};
