#include "scenes/MainScene.h"

#include <memory>
#include <string>
#include <vector>

#include "effects/EarnCurrencyEffect.h"
#include "effects/EffectController.h"
#include "effects/EffectLandingPoint.h"
#include "effects/EffectTemplates.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "entities/EntityTally.h"
#include "run/CameraShakeLogic.h"
#include "run/ControlLogic.h"
#include "run/ControlManager.h"
#include "run/Environment.h"
#include "run/Pet.h"
#include "scenes/IntroScene.h"
#include "scenes/MainSceneHud.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/PlayerEffects.h"
#include "services/AchievementWatch.h"
#include "services/IAPManager.h"
#include "ui/GameUIControl.h"
#include "ui/IngameHud.h"
#include "ui/ShopPurchaseButton.h"
#include "world/FloorControl.h"
#include "world/MemoryPool.h"
#include "world/PatternHandler.h"

namespace {
constexpr int kPlayerLayer = 0;
constexpr int kPlayerSortingOrder = 10;
constexpr int kPetSortingOrder = 9;
const Vector2 kPlayerColliderSize{0.4f, 0.4f};
const Vector3 kPetStart{0, -3, 0};
const Vector3 kCameraStart{0, 0, -10};

// The runner's looks, by the animation parameters the run sets: "state" 0 standing, 1
// running, -1 down, 4 lying; while running, "isFever" and "isSlowMode" pick the look.
struct Look {
  const char* name;
  int frames;
  float fps;
  bool loop;
};
constexpr Look kStand{"stand", 2, 4, true}, kRun{"run", 4, 10, true}, kDown{"down", 2, 8, true},
    kLie{"lie", 1, 1, false}, kFever{"fever", 4, 14, true}, kSlow{"slow", 4, 6, true};

// Rebuilt with each load of the scene: its clips hold the sprites of that engine.
std::unique_ptr<AnimatorController> playerController;

AnimationClip Clip(const Look& look) {
  AnimationClip clip;
  clip.name = look.name;
  clip.frameRate = look.fps;
  clip.loop = look.loop;
  for (int i = 0; i < look.frames; ++i)
    clip.frames.push_back(Resources::LoadSprite("Sprites/Player/" + std::string(look.name) + "_" + std::to_string(i)));
  return clip;
}

const AnimatorController* BuildPlayerController() {
  using C = AnimatorCondition;
  playerController = std::make_unique<AnimatorController>();
  AnimatorController& c = *playerController;
  c.AddParameter("state", AnimatorParameterType::Int);
  c.AddParameter("isFever", AnimatorParameterType::Bool);
  c.AddParameter("isSlowMode", AnimatorParameterType::Bool);
  const int stand = c.AddState(kStand.name, Clip(kStand));
  const int run = c.AddState(kRun.name, Clip(kRun));
  const int down = c.AddState(kDown.name, Clip(kDown));
  const int lie = c.AddState(kLie.name, Clip(kLie), StateEnd::Hold);
  const int fever = c.AddState(kFever.name, Clip(kFever));
  const int slow = c.AddState(kSlow.name, Clip(kSlow));
  c.AddAnyStateTransition(stand, {C::IntEquals("state", 0)});
  c.AddAnyStateTransition(down, {C::IntEquals("state", -1)});
  c.AddAnyStateTransition(lie, {C::IntEquals("state", 4)});
  c.AddAnyStateTransition(fever, {C::IntEquals("state", 1), C::Bool("isFever", true)});
  c.AddAnyStateTransition(slow, {C::IntEquals("state", 1), C::Bool("isFever", false), C::Bool("isSlowMode", true)});
  c.AddAnyStateTransition(run, {C::IntEquals("state", 1), C::Bool("isFever", false), C::Bool("isSlowMode", false)});
  return playerController.get();
}

GameObject* BuildCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform().localPosition = kCameraStart;
  return cam;
}

GameObject* BuildPlayer(ControlLogic& logic) {
  GameObject* player = GameObject::Create("player");
  player->tag = "Player";
  player->layer = kPlayerLayer;
  player->transform().localScale = {1.3f, 1.3f, 1};
  auto* sprite = player->AddComponent<SpriteRenderer>();
  sprite->sprite = Resources::LoadSprite("Sprites/Player/stand_0");
  sprite->sortingOrder = kPlayerSortingOrder;
  player->transform().interpolate = true;
  player->AddComponent<BoxCollider2D>()->size = kPlayerColliderSize;
  player->AddComponent<Rigidbody2D>();
  player->AddComponent<Animator>(BuildPlayerController());
  logic.player = player;
  logic.playerSprite = sprite;
  logic.playerFireEffect = PlayerEffects::BuildFire(player);
  logic.playerSmokeEffect = PlayerEffects::BuildSmoke(player);
  logic.speedUpEffectParticle = PlayerEffects::BuildSpeedStreaks(player);
  return player;
}

void BuildPet(GameObject* player) {
  GameObject* go = GameObject::Create("pet");
  go->transform().localPosition = kPetStart;
  go->transform().interpolate = true;
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite = Resources::LoadSprite("Sprites/Pet/dog_0");
  sprite->sortingOrder = kPetSortingOrder;
  auto* pet = go->AddComponent<Pet>();
  pet->petType = Pet::PetType::dog;
  pet->target = player;
  pet->imageRender = sprite;
}

// Flights land on the counters they stand for: a run's coins on its coin counter, granted
// currency on the top menu's gold and diamond counters.
void LandingPointsOnCounters(EffectController& fx, const GameUIControl& ui) {
  auto follow = [](GameObject* point, GameObject* counter) {
    if (point == nullptr) return;
    if (auto* landing = point->GetComponent<EffectLandingPoint>()) landing->Follow(counter);
  };
  if (ui.ingameHud != nullptr) follow(fx.coinTargetObject, ui.ingameHud->earnCoinUI);
  if (auto* burst = fx.EarnCoinEffectObject->GetComponent<EarnCurrencyEffect>()) {
    follow(burst->coinLabel, ui.coinLabel != nullptr ? ui.coinLabel->gameObject() : nullptr);
    follow(burst->diamondLabel, ui.diamondLabel != nullptr ? ui.diamondLabel->gameObject() : nullptr);
  }
}

// The shop tab reaches the store seller, and the seller refreshes every shop entry's price.
void ConnectStore(GameUIControl& ui, IAPManager& iap) {
  ui.iapManager = &iap;
  std::vector<ShopPurchaseButton*> entries;
  if (ui.shopMenu != nullptr) ui.shopMenu->GetComponentsInChildren<ShopPurchaseButton>(entries, true);
  for (ShopPurchaseButton* e : entries) iap.shopItemObjects.push_back(e->gameObject());
}

}  // namespace

namespace MainScene {
void Build(Scene& /*scene*/) {
  // The intro scene creates these; started directly (tests, scripts) the main scene makes its own.
  IntroScene::BuildPersistentManagers();
  EntityTally::Reset();
  // The store seller lives with the main scene and stays switched on while the shop tab is
  // hidden, so the store is ready by the time the player opens it.
  auto* iap = GameObject::Create("IAPManager")->AddComponent<IAPManager>();
  GameObject* camera = BuildCamera();
  GameObject* logicObject = GameObject::Create("ControlLogic");
  auto* logic = logicObject->AddComponent<ControlLogic>();
  logic->map = GameObject::Create("map");
  GameObject* player = BuildPlayer(*logic);

  auto* manager = GameObject::Create("ControlManager")->AddComponent<ControlManager>();
  manager->player = player;
  logic->patternHandler = GameObject::Create("patternHandler", logic->map)->AddComponent<PatternHandler>();
  logic->floorParent = GameObject::Create("floorParent", logic->map)->AddComponent<FloorControl>();
  GameObject::Create("MemoryPool")->AddComponent<MemoryPool>();
  auto* effects = GameObject::Create("EffectController")->AddComponent<EffectController>();
  EffectTemplates::BuildSceneObjects(*effects);
  logic->canvasUI = GameObject::Create("canvasUI")->AddComponent<GameUIControl>();
  MainSceneMenus::Build(*logic->canvasUI);
  ConnectStore(*logic->canvasUI, *iap);
  MainSceneHud::Build(*logic->canvasUI);
  LandingPointsOnCounters(*effects, *logic->canvasUI);
  MainSceneMenus::BuildStageUnlockCard(*logic->canvasUI);

  GameObject::Create("AchievementWatch")->AddComponent<AchievementWatch>();

  // After the player's movement in each fixed step, so the camera and pet follow this step.
  auto* shake = GameObject::Create("cameraShakeControler")->AddComponent<CameraShakeLogic>();
  shake->myMainCamera = camera;
  logic->cameraShakeControler = shake;
  BuildPet(player);

  // The scene opens on the menus; the stage select's start button enters the run.
  Environment::Instance().currentView = Environment::GameScreen::MenuUI;
}
}  // namespace MainScene
