#include "engine/ui/Button.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace {
// Every button alive, in creation order, for lookups by name. Never freed, so buttons
// outliving other statics at exit can still take themselves off it.
std::vector<Button*>& All() {
  static auto* all = new std::vector<Button*>();
  return *all;
}
}  // namespace

Button::Button() { All().push_back(this); }

Button::~Button() {
  auto& all = All();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Button* Button::FindActiveByName(std::string_view name) {
  for (Button* b : All())
    if (b->gameObject() != nullptr && b->gameObject()->name == name && !b->gameObject()->destroyed() &&
        b->IsInteractable())
      return b;
  return nullptr;
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerEvent& /*e*/) {
  pressed_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent& /*e*/, bool click) {
  pressed_ = false;
  ShowState();
  if (click) Press();
}

void Button::OnPointerCancel() {
  pressed_ = false;
  ShowState();
}

void Button::OnPressHover(bool over) {
  pressed_ = over;
  ShowState();
}

void Button::OnWidgetDisable() { pressed_ = false; }

void Button::OnEnable() { ShowState(); }

void Button::LateUpdate() { ShowState(); }

Graphic* Button::Target() {
  if (targetGraphic == nullptr) targetGraphic = GetComponent<Graphic>();
  return targetGraphic;
}

void Button::ShowState() {
  Graphic* g = Target();
  if (g == nullptr) return;
  const bool disabled = !IsInteractable();
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint:
      g->tint = disabled ? disabledColor : (pressed_ ? pressedColor : normalColor);
      break;
    case Transition::SpriteSwap:
      if (auto* image = dynamic_cast<Image*>(g)) {
        // While no state sprite shows, the image's sprite is the normal one (scene code may change it).
        if (!swapped_) normalSprite_ = image->sprite;
        const Sprite* s = disabled ? disabledSprite : (pressed_ ? pressedSprite : nullptr);
        if (s != nullptr) {
          image->sprite = s;
          swapped_ = true;
        } else if (swapped_) {
          image->sprite = normalSprite_;
          swapped_ = false;
        }
      }
      break;
  }
}
