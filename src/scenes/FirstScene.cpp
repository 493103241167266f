/*
 * Builds a one-screen demo by hand: a camera, a bobbing sprite, and a canvas with two labels and a
 * button. Pressing the button runs a lambda that calls the counter component, which rewrites the
 * second label and plays a clip. The counter works through plain pointers, so Build fills them in
 * before it wires the button.
 */
#include "scenes/FirstScene.h"

#include <cmath>
#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// Bobs the sprite so the window shows that frames are running.
class Bobber : public Component {
 public:
  // Sets y outright from the sine of twice the clock, so it swings between -0.3 and 0.3 and
  // overwrites any other height given to the object.
  void Update() override { transform().localPosition.y = 0.3f * std::sin(Time::time() * 2.0f); }
};

// Counts presses on the label and plays a click.
class ClickCounter : public Component {
 public:
  Text* label = nullptr;
  AudioSource* sound = nullptr;
  int clicks = 0;
  // Needs label and sound set beforehand, as neither is checked; counting first makes the first
  // press show 1.
  void OnClick() {
    ++clicks;
    label->text = "눌렀어요 " + std::to_string(clicks) + "번!";
    sound->Play();
  }
};
}  // namespace

namespace FirstScene {
void Build(Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2b6f8f);
  cam->transform().localPosition = {0, 0, -10};

  GameObject* runner = GameObject::Create("player");
  runner->AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite("Sprites/Player/run_0");
  runner->AddComponent<Bobber>();

  GameObject* canvas = UiFactory::CanvasRoot("Canvas");
  UiFactory::Label(&canvas->transform(), "title", UiFactory::Box::At({0, -260}, {1000, 160}, {0.5f, 1}),
                   "업러시 — 아싸의 질주", 84);
  Text* label = UiFactory::Label(&canvas->transform(), "clickLabel",
                                 UiFactory::Box::At({0, 520}, {1000, 120}, {0.5f, 0}), "버튼을 눌러 보세요", 56);
  auto* counter = canvas->AddComponent<ClickCounter>();
  counter->label = label;
  counter->sound = canvas->AddComponent<AudioSource>();
  counter->sound->clip = Resources::LoadAudio("AudioAssets/SFX/btn_3");
  // The lambda captures a plain pointer, so the counter must last as long as the button; both hang
  // on this canvas.
  UiFactory::ButtonWithLabel(&canvas->transform(), "startButton", UiFactory::Box::At({0, 300}, {520, 160}, {0.5f, 0}),
                             "시작하기", 64, Resources::LoadSprite("UISprite/Button/button_normal"),
                             [counter] { counter->OnClick(); });
}
}  // namespace FirstScene
