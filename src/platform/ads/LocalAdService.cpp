#include "platform/ads/LocalAdService.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// Above every screen of the game and its screen transitions, as the network's own views are.
constexpr int kSortingOrder = 2000;
constexpr float kQuickLoadSeconds = 0.5f;
constexpr float kSlowLoadSeconds = 6.0f;
constexpr float kRewardedSeconds = 5.0f;
// The network's standard banner is 320 x 50 density-independent points. The canvas is the
// 1080-unit-wide reference stretched over the screen's width, and a typical phone is 412
// points wide, so a point is 1080 / 412 canvas units there: the banner is about 839 x 131.
constexpr float kBannerPointsWide = 320.0f;
constexpr float kBannerPointsHigh = 50.0f;
constexpr float kTypicalPhonePointsWide = 412.0f;
constexpr float kCanvasWidth = 1080.0f;
constexpr float kUnitsPerPoint = kCanvasWidth / kTypicalPhonePointsWide;
constexpr float kBannerFont = 48;
const Vector2 kCloseButtonSize{160, 160};
const Vector2 kCloseButtonPosition{-110, -110};
const Color kBannerColor{0.95f, 0.85f, 0.3f, 1};
// Opaque: a full-screen advertisement hides the game and the banner.
const Color kPanelColor{0.08f, 0.08f, 0.12f, 1};
const Color kCloseColor{0.3f, 0.3f, 0.35f, 1};
constexpr float kTitleFont = 80;
constexpr float kBodyFont = 56;

AdBehaviour configured = AdBehaviour::Ok;

GameObject* FullScreenPanel(Transform* parent, const char* name, const char* title, LocalAdService* owner) {
  Image* panel = UiFactory::Panel(parent, name, {0, 0}, {1, 1}, kPanelColor);
  Transform* t = &panel->transform();
  UiFactory::Label(t, "title", UiFactory::Box::At({0, 200}, {900, 200}), title, kTitleFont);
  Button* close = UiFactory::ButtonWithLabel(t, "adCloseButton", UiFactory::Box::At(kCloseButtonPosition, kCloseButtonSize, {1, 1}),
                                             "X", kBodyFont, nullptr, [owner] { owner->OnClickClose(); });
  close->GetComponent<Image>()->color = kCloseColor;
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}
}  // namespace

void LocalAdService::SetBehaviour(AdBehaviour behaviour) { configured = behaviour; }
AdBehaviour LocalAdService::Behaviour() { return configured; }

LocalAdService* LocalAdService::Create() {
  GameObject* root = UiFactory::CanvasRoot("LocalAdService", kSortingOrder);
  auto* service = root->AddComponent<LocalAdService>();
  // Awake may wait for the scene being built; the service is needed at once.
  if (instance == nullptr) instance = service;
  service->BuildPanels();
  SceneManager::DontDestroyOnLoad(root);
  return service;
}

void LocalAdService::BuildPanels() {
  Transform* root = &transform();
  RectTransform* strip = UiFactory::Node(root, "adBanner", UiFactory::Box::At({0, 0}, BannerSize(), {0.5f, 1}));
  strip->pivot = {0.5f, 1};
  strip->gameObject()->AddComponent<Image>()->color = kBannerColor;
  UiFactory::Label(&strip->transform(), "label", UiFactory::Box::Stretch(), "광고 배너", kBannerFont, TextAlign::MiddleCenter,
                   Color{0.1f, 0.1f, 0.1f, 1});
  banner_ = strip->gameObject();
  banner_->SetActive(false);
  interstitialPanel_ = FullScreenPanel(root, "adInterstitialPanel", "전면 광고", this);
  rewardedPanel_ = FullScreenPanel(root, "adRewardedPanel", "보상형 광고", this);
  UiFactory::Label(&rewardedPanel_->transform(), "hint", UiFactory::Box::At({0, 50}, {1000, 120}), "끝까지 보면 보상을 받습니다",
                   kBodyFont);
  countdown_ = UiFactory::Label(&rewardedPanel_->transform(), "adRewardCountdown", UiFactory::Box::At({0, -150}, {900, 200}), "",
                                kTitleFont);
}

void LocalAdService::Awake() {
  if (instance == nullptr) instance = this;
}

void LocalAdService::OnDestroy() {
  if (instance == this) instance = nullptr;
}

LocalAdService::~LocalAdService() {
  if (instance == this) instance = nullptr;
}

void LocalAdService::Initialize() { initialized_ = true; }

AdService::AdHandle LocalAdService::Load(AdFormat format, const std::string& /*unitId*/, AdEvents events) {
  Ad ad;
  ad.handle = nextHandle_++;
  ad.format = format;
  ad.events = std::move(events);
  ad.loadLeft = configured == AdBehaviour::Slow ? kSlowLoadSeconds : kQuickLoadSeconds;
  ads_.push_back(std::move(ad));
  return ads_.back().handle;
}

LocalAdService::Ad* LocalAdService::Find(AdHandle ad) {
  for (Ad& a : ads_)
    if (a.handle == ad) return &a;
  return nullptr;
}

const LocalAdService::Ad* LocalAdService::Find(AdHandle ad) const {
  for (const Ad& a : ads_)
    if (a.handle == ad) return &a;
  return nullptr;
}

bool LocalAdService::IsLoaded(AdHandle ad) const {
  const Ad* a = Find(ad);
  return a != nullptr && a->loaded;
}

void LocalAdService::Update() {
  const float dt = Time::unscaledDeltaTime();
  // Indices, not iterators: an event may load or destroy advertisements.
  for (size_t i = 0; i < ads_.size(); ++i) {
    Ad& a = ads_[i];
    if (a.loaded || a.failed) continue;
    a.loadLeft -= dt;
    if (a.loadLeft <= 0) FinishLoad(a.handle);
  }
  TickRewarded(dt);
}

void LocalAdService::FinishLoad(AdHandle handle) {
  Ad* a = Find(handle);
  if (configured == AdBehaviour::Fail) {
    a->failed = true;
    Fire(std::function<void()>(a->events.failedToLoad));
    return;
  }
  a->loaded = true;
  if (a->format == AdFormat::Banner) ShowBannerStrip();
  Fire(std::function<void()>(Find(handle)->events.loaded));
}

void LocalAdService::TickRewarded(float dt) {
  if (showing_ == kNoAd || showingFormat_ != AdFormat::Rewarded || rewardEarned_) return;
  const int before = RewardSecondsLeft();
  rewardLeft_ -= dt;
  if (rewardLeft_ > 0) {
    if (RewardSecondsLeft() != before) countdown_->text = std::to_string(RewardSecondsLeft());
    return;
  }
  rewardLeft_ = 0;
  rewardEarned_ = true;
  countdown_->text = "보상을 받았습니다";
  if (Ad* a = Find(showing_)) Fire(std::function<void()>(a->events.earnedReward));
}

void LocalAdService::Show(AdHandle handle) {
  Ad* a = Find(handle);
  if (a == nullptr || !a->loaded) return;
  if (a->format == AdFormat::Banner) {
    a->hidden = false;
    ShowBannerStrip();
    return;
  }
  if (showing_ != kNoAd) return;
  // A full-screen advertisement shows once; a fresh one must be loaded for the next time.
  a->loaded = false;
  showing_ = handle;
  // As on a device, the game underneath stops while the advertisement covers it: no fixed
  // steps, no waits, no count-downs (the advertisement itself counts in real time).
  heldTimeScale_ = Time::timeScale();
  Time::SetTimeScale(0);
  showingFormat_ = a->format;
  ++shown_[static_cast<int>(a->format)];
  if (a->format == AdFormat::Interstitial) {
    interstitialPanel_->SetActive(true);
    return;
  }
  rewardLeft_ = kRewardedSeconds;
  rewardEarned_ = false;
  countdown_->text = std::to_string(RewardSecondsLeft());
  rewardedPanel_->SetActive(true);
}

void LocalAdService::ShowBannerStrip() {
  for (const Ad& a : ads_)
    if (a.format == AdFormat::Banner && a.loaded && !a.hidden) {
      if (!banner_->activeSelf()) ++shown_[static_cast<int>(AdFormat::Banner)];
      banner_->SetActive(true);
      return;
    }
  banner_->SetActive(false);
}

void LocalAdService::Hide(AdHandle handle) {
  Ad* a = Find(handle);
  if (a == nullptr) return;
  if (a->format == AdFormat::Banner) {
    a->hidden = true;
    ShowBannerStrip();
  }
}

void LocalAdService::Destroy(AdHandle handle) {
  for (size_t i = 0; i < ads_.size(); ++i) {
    if (ads_[i].handle != handle) continue;
    const bool banner = ads_[i].format == AdFormat::Banner;
    ads_.erase(ads_.begin() + static_cast<std::ptrdiff_t>(i));
    if (banner) ShowBannerStrip();
    if (handle == showing_) EndFullScreen();
    return;
  }
}

void LocalAdService::OnClickClose() {
  if (showing_ == kNoAd) return;
  const AdHandle closed = showing_;
  EndFullScreen();
  // Closing before the end pays nothing: only the closed event goes out.
  if (Ad* a = Find(closed)) Fire(std::function<void()>(a->events.closed));
}

void LocalAdService::EndFullScreen() {
  if (showing_ != kNoAd) Time::SetTimeScale(heldTimeScale_);
  showing_ = kNoAd;
  rewardLeft_ = 0;
  interstitialPanel_->SetActive(false);
  rewardedPanel_->SetActive(false);
}

// Events get a copy: the handler may destroy the advertisement that raised them.
void LocalAdService::Fire(const std::function<void()>& event) {
  if (event) event();
}

std::string LocalAdService::TestUnitId(AdFormat format) const {
  switch (format) {
    case AdFormat::Banner: return "local-test-banner";
    case AdFormat::Interstitial: return "local-test-interstitial";
    case AdFormat::Rewarded: return "local-test-rewarded";
  }
  return "";
}

Vector2 LocalAdService::BannerSize() {
  return {std::round(kBannerPointsWide * kUnitsPerPoint), std::round(kBannerPointsHigh * kUnitsPerPoint)};
}

// The network lays a banner's place out as soon as it is asked for one, so the screen does
// not jump when the advertisement arrives.
float LocalAdService::TopInset() const {
  for (const Ad& a : ads_)
    if (a.format == AdFormat::Banner && !a.hidden && !a.failed) return BannerSize().y;
  return 0.0f;
}

bool LocalAdService::BannerShowing() const { return banner_->activeSelf(); }
bool LocalAdService::InterstitialShowing() const { return interstitialPanel_->activeSelf(); }
bool LocalAdService::RewardedShowing() const { return rewardedPanel_->activeSelf(); }
int LocalAdService::RewardSecondsLeft() const { return static_cast<int>(std::ceil(rewardLeft_)); }
int LocalAdService::ShownCount(AdFormat format) const { return shown_[static_cast<int>(format)]; }
