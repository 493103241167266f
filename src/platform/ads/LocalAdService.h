#pragma once
// The advertising network as a player meets it, played locally: a standard-size banner
// centred at the top, an interstitial as a full-screen panel with a close button, and a
// rewarded video as a full-screen panel that counts down and pays only once it has run to
// its end. Loads take a short time and can fail (AdBehaviour). Everything happens on the
// main thread.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdService.h"

class Button;
class GameObject;
class Text;

class LocalAdService : public Component, public AdService {
 public:
  static inline LocalAdService* instance = nullptr;

  // The behaviour of this and every later stand-in (the command line sets it once).
  static void SetBehaviour(AdBehaviour behaviour);
  static AdBehaviour Behaviour();
  // Builds the stand-in with its canvas and panels, kept across scene loads.
  static LocalAdService* Create();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~LocalAdService() override;

  void Initialize() override;
  AdHandle Load(AdFormat format, const std::string& unitId, AdEvents events) override;
  bool IsLoaded(AdHandle ad) const override;
  void Show(AdHandle ad) override;
  void Hide(AdHandle ad) override;
  void Destroy(AdHandle ad) override;
  std::string TestUnitId(AdFormat format) const override;
  float TopInset() const override;
  bool FullScreenShowing() const override { return showing_ != kNoAd; }

  // The standard banner (320 x 50 density-independent points) in canvas units, as it
  // looks on a typical 412-point-wide phone.
  static Vector2 BannerSize();

  // What the player sees.
  bool BannerShowing() const;
  bool InterstitialShowing() const;
  bool RewardedShowing() const;
  // Whole seconds of the rewarded video still to run (0 once it has run to its end).
  int RewardSecondsLeft() const;
  // Advertisements shown so far, by format (for the dump and tests).
  int ShownCount(AdFormat format) const;

  // The close button of the full-screen panels.
  void OnClickClose();

 private:
  struct Ad {
    AdHandle handle = kNoAd;
    AdFormat format = AdFormat::Banner;
    AdEvents events;
    float loadLeft = 0;
    bool loaded = false;
    bool failed = false;
    bool hidden = false;
  };

  void BuildPanels();
  Ad* Find(AdHandle ad);
  const Ad* Find(AdHandle ad) const;
  void FinishLoad(AdHandle ad);
  void TickRewarded(float dt);
  void ShowBannerStrip();
  void EndFullScreen();
  static void Fire(const std::function<void()>& event);

  std::vector<Ad> ads_;
  AdHandle nextHandle_ = 1;
  bool initialized_ = false;
  AdHandle showing_ = kNoAd;          // the full-screen advertisement on screen
  AdFormat showingFormat_ = AdFormat::Interstitial;
  float rewardLeft_ = 0;
  float heldTimeScale_ = 1;  // the game's time scale before a full-screen advertisement held it
  bool rewardEarned_ = false;
  int shown_[3] = {0, 0, 0};

  GameObject* banner_ = nullptr;
  GameObject* interstitialPanel_ = nullptr;
  GameObject* rewardedPanel_ = nullptr;
  Text* countdown_ = nullptr;
};
