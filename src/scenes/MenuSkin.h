#pragma once
// The menus' look in one place: colours, sprites with their nine-slice borders, and short
// builders for the panels, labels, buttons and state animators the menu screens are made of.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/UiFactory.h"

class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;

class MenuSkin {
 public:
  using Box = UiFactory::Box;
  static constexpr Color kInk = Color::Hex(0x3a2c4a);
  static constexpr Color kInkSoft = Color::Hex(0x6b5a7a);
  static constexpr Color kGold = Color::Hex(0xffd34d);
  static constexpr Color kWhite = Color::white();

  // A sprite with its nine-slice border set (the art's stretchable edge).
  static const Sprite* Sliced(const char* path, float border);
  static const Sprite* Icon(const char* path) { return Resources::LoadSprite(path); }
  static const Sprite* Panel() { return Sliced("UISprite/Panel/panel", 48); }
  static const Sprite* DarkPanel() { return Sliced("UISprite/Panel/panel_dark", 48); }
  static const Sprite* Header() { return Sliced("UISprite/Panel/panel_header", 40); }
  static const Sprite* ButtonSprite(const char* colour = "button_normal");

  static Image* Frame(Transform* parent, const std::string& name, const Box& box, const Sprite* sprite,
                      Color color = kWhite);
  static Text* Label(Transform* parent, const std::string& name, const Box& box, const std::string& text,
                     float size, Color color = kInk, TextAlign align = TextAlign::MiddleCenter, bool bold = false);
  static Button* Btn(Transform* parent, const std::string& name, const Box& box, const std::string& text, float size,
                     std::function<void()> onClick, const char* colour = "button_normal");
  // A button drawn as an icon, with an optional caption under it.
  static Button* IconBtn(Transform* parent, const std::string& name, const Box& box, const char* icon,
                         std::function<void()> onClick, const std::string& caption = "");
  // The dark veil behind a tab's content, over the home map.
  static void Backdrop(Transform* tab);
  // A full-screen dimmer that swallows touches, as the root of a dialog.
  static GameObject* Dialog(Transform* parent, const std::string& name);
  // The red alert dot at the top right of a button.
  static GameObject* Dot(Transform* parent, const std::string& name);
  // An animator with an integer (or boolean) parameter "state" and nothing to play.
  static Animator* StateAnimator(GameObject* go, bool boolean = false);
};
