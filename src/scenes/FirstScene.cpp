#include "scenes/FirstScene.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace {
// Bobs the sprite so the window shows that frames are running.
class Bobber : public Component {
 public:
  void Update() override { transform().localPosition.y = 0.3f * std::sin(Time::time() * 2.0f); }
};
}  // namespace

namespace FirstScene {
void Build(Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform().localPosition = {0, 0, -10};

  GameObject* runner = GameObject::Create("player");
  auto* sr = runner->AddComponent<SpriteRenderer>();
  sr->sprite = Resources::LoadSprite("Sprites/Player/run_0");
  runner->AddComponent<Bobber>();
}
}  // namespace FirstScene
