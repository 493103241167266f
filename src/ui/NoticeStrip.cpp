#include "ui/NoticeStrip.h"

#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NoticeStrip::BuildStrip(const Look& look) {
  const std::string name(look.name);
  // "AdNotice" -> "adNoticeStrip" / "adNoticeLabel", as scripts and tests name them.
  std::string stem = name;
  if (!stem.empty()) stem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[0])));
  Image* strip = UiFactory::Picture(&gameObject()->transform(), stem + "Strip", look.box, nullptr, look.colour);
  // A notice only tells: touches go through it to the screen underneath.
  strip->raycastTarget = false;
  label_ = UiFactory::Label(&strip->transform(), stem + "Label", UiFactory::Box::Stretch(), "", look.fontSize);
  label_->raycastTarget = false;
  strip_ = strip->gameObject();
  strip_->SetActive(false);
  showSeconds_ = look.showSeconds;
}

void NoticeStrip::ShowText(const char* text) {
  label_->text = text;
  strip_->SetActive(true);
  left_ = showSeconds_;
}

bool NoticeStrip::Showing() const { return strip_ != nullptr && strip_->activeSelf(); }

void NoticeStrip::Update() {
  if (left_ <= 0) return;
  // Real time: the notice also goes while the game is held still.
  left_ -= Time::unscaledDeltaTime();
  if (left_ <= 0) strip_->SetActive(false);
}
