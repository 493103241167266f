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
//   TopInset()                    the strip at the top of the screen a requested banner takes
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
  // The height, in canvas units (the 1080 x 1920 reference), of the strip at the top of the
  // screen that the banner takes: from its request (so nothing moves when it arrives) until it
  // is hidden, destroyed or fails to load; 0 while there is none. The screens keep their top
  // rows below it.
  virtual float TopInset() const = 0;

  // The service the game talks to. Without an installed one, the local stand-in is made in
  // the active scene and kept across scene loads.
  static AdService& Installed();
  // A service of the caller's (which must outlive its use), or nullptr to go back.
  static void Install(AdService* service);
  // The top inset of the service in use; 0 while none has been made (no advertisement yet).
  static float CurrentTopInset();
  // An interstitial or a rewarded video of the service in use is on the screen: the game
  // underneath takes no touch and no key, as it would not on a device.
  static bool CoversScreen();
  // Whether a full-screen advertisement of this service is on the screen.
  virtual bool FullScreenShowing() const = 0;
};
