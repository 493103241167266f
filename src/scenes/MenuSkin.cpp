/*
 * Dresses UiFactory's plain pictures, labels and buttons in the menus' sprites, colours and text
 * styles. Sliced writes the stretch border into the sprite, and Frame reads that border to choose
 * how the image is drawn, so art that should stretch has to pass through Sliced first. Dialogs and
 * dots are returned hidden, for the caller to show.
 */
#include "scenes/MenuSkin.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
const Vector2 kDotSize{56, 56};
const Color kDim{0, 0, 0, 0.6f};

// The controller has a single empty state and no transitions, so a change of "state" plays
// nothing; the parameter merely holds the value.
AnimatorController MakeStateController(AnimatorParameterType type) {
  AnimatorController c;
  c.AddParameter("state", type);
  AnimationClip idle;
  idle.name = "Idle";
  c.AddState("Idle", idle, StateEnd::Hold);
  return c;
}
}  // namespace

// The border is written into the shared sprite, so the latest call for a path decides it for every
// image using that sprite. Keep one border value per path. A sprite that fails to load gives null.
const Sprite* MenuSkin::Sliced(const char* path, float border) {
  const Sprite* s = Resources::LoadSprite(path);
  if (s == nullptr) return nullptr;
  // The cache owns its sprites as plain objects; the border is part of the art.
  auto* editable = const_cast<Sprite*>(s);
  for (float& b : editable->border) b = border;
  return s;
}

const Sprite* MenuSkin::ButtonSprite(const char* colour) {
  return Sliced((std::string("UISprite/Button/") + colour).c_str(), 48);
}

Image* MenuSkin::Frame(Transform* parent, const std::string& name, const Box& box, const Sprite* sprite, Color color) {
  Image* img = UiFactory::Picture(parent, name, box, sprite, color);
  // Looking at one side is enough, because Sliced sets all four alike. Panel() has 48 and is drawn
  // sliced; a missing sprite or a zero border keeps the type Picture gave.
  if (sprite != nullptr && sprite->border[0] > 0) img->type = Image::Type::Sliced;
  return img;
}

Text* MenuSkin::Label(Transform* parent, const std::string& name, const Box& box, const std::string& text, float size,
                      Color color, TextAlign align, bool bold) {
  Text* t = UiFactory::Label(parent, name, box, text, size, align, color);
  t->bold = bold;
  return t;
}

Button* MenuSkin::Btn(Transform* parent, const std::string& name, const Box& box, const std::string& text, float size,
                      std::function<void()> onClick, const char* colour) {
  Button* b = UiFactory::ButtonWithLabel(parent, name, box, text, size, ButtonSprite(colour), std::move(onClick));
  if (auto* img = b->gameObject()->GetComponent<Image>()) img->type = Image::Type::Sliced;
  if (auto* label = b->gameObject()->GetComponentInChildren<Text>(true)) {
    label->bold = true;
    label->color = kWhite;
  }
  return b;
}

Button* MenuSkin::IconBtn(Transform* parent, const std::string& name, const Box& box, const char* icon,
                          std::function<void()> onClick, const std::string& caption) {
  Image* img = UiFactory::Picture(parent, name, box, Icon(icon));
  img->preserveAspect = true;
  auto* b = img->gameObject()->AddComponent<Button>();
  b->targetGraphic = img;
  // An empty function is not registered, since calling one would throw on the first tap.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  // The pill's centre lies 26 units below the icon's lower edge: for a box 120 high that is -60 -
  // 26 = -86.
  if (!caption.empty()) {
    // A dark pill under the caption keeps it readable over the home map.
    Image* pill = Frame(&img->transform(), "CaptionBack", Box::At({0, -box.size.y * 0.5f - 26}, {170, 56}),
                        Sliced("UISprite/Panel/panel_dark", 48), Color{1, 1, 1, 0.85f});
    pill->raycastTarget = false;
    Label(&pill->transform(), "Caption", Box::Stretch(), caption, 36, kWhite, TextAlign::MiddleCenter, true);
  }
  return b;
}

void MenuSkin::Backdrop(Transform* tab) {
  // Lets touches through, unlike the dimmer made by Dialog.
  UiFactory::Panel(tab, "Backdrop", {0, 0}, {1, 1}, Color{0.12f, 0.1f, 0.26f, 0.78f})->raycastTarget = false;
}

GameObject* MenuSkin::Dialog(Transform* parent, const std::string& name) {
  Image* dim = UiFactory::Panel(parent, name, {0, 0}, {1, 1}, kDim);
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

GameObject* MenuSkin::Dot(Transform* parent, const std::string& name) {
  Box b = Box::At({-10, -10}, kDotSize, {1, 1});
  Image* dot = UiFactory::Picture(parent, name, b, Icon("UISprite/Dot/dot_red"));
  dot->raycastTarget = false;
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

Animator* MenuSkin::StateAnimator(GameObject* go, bool boolean) {
  // Shared by every menu animator for the process.
  static const AnimatorController ints = MakeStateController(AnimatorParameterType::Int);
  static const AnimatorController bools = MakeStateController(AnimatorParameterType::Bool);
  auto* a = go->AddComponent<Animator>(boolean ? &bools : &ints);
  // Menus are switched off and on again, and their state value has to survive that.
  a->keepStateOnDisable = true;
  return a;
}
