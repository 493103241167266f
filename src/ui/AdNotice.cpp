#include "ui/AdNotice.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr int kSortingOrder = 1100;  // above the screens and their transitions, under the save notice
constexpr float kShowSeconds = 2.5f;
constexpr float kFontSize = 40;
const Color kStripColor{0.1f, 0.1f, 0.15f, 0.85f};
}  // namespace

AdNotice* AdNotice::Create() {
  GameObject* root = UiFactory::CanvasRoot("AdNotice", kSortingOrder);
  auto* notice = root->AddComponent<AdNotice>();
  Image* strip = UiFactory::Picture(&root->transform(), "adNoticeStrip",
                                    UiFactory::Box::At({0, 420}, {1000, 130}, {0.5f, 0.0f}), nullptr, kStripColor);
  // A notice only tells: touches go through it to the screen underneath.
  strip->raycastTarget = false;
  notice->label_ = UiFactory::Label(&strip->transform(), "adNoticeLabel", UiFactory::Box::Stretch(), "", kFontSize);
  notice->label_->raycastTarget = false;
  notice->strip_ = strip->gameObject();
  notice->strip_->SetActive(false);
  instance = notice;
  return notice;
}

void AdNotice::Tell(const char* text) {
  if (instance != nullptr) instance->Show(text);
}

void AdNotice::Show(const char* text) {
  label_->text = text;
  strip_->SetActive(true);
  left_ = kShowSeconds;
}

bool AdNotice::Showing() const { return strip_->activeSelf(); }

void AdNotice::Update() {
  if (left_ <= 0) return;
  // Real time: the notice also goes while the game is held still.
  left_ -= Time::unscaledDeltaTime();
  if (left_ <= 0) strip_->SetActive(false);
}

void AdNotice::OnDestroy() {
  if (instance == this) instance = nullptr;
}

AdNotice::~AdNotice() {
  if (instance == this) instance = nullptr;
}
