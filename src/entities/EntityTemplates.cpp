/*
 * Assembles each kind of track entity as a root object with a touch box, its behaviour component
 * and picture children. Root makes the tagged and layered base, Picture adds a sprite child, and
 * Item combines pictures into the set that pickups share. The builders then store the children in
 * the component's fields, which the behaviour code later uses to show, hide or animate them.
 * Animation controllers come from shared caches, so objects of one kind point at the same
 * controller and do not own it.
 */
#include "entities/EntityTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/TweenManager.h"
#include "entities/BonusAlpha.h"
#include "entities/BoostItem.h"
#include "entities/ClipLoader.h"
#include "entities/Currency.h"
#include "entities/HealItem.h"
#include "entities/NomalEnemy.h"
#include "entities/Obstacle.h"
#include "entities/SlowItem.h"
#include "run/Environment.h"

namespace {
// Touch boxes in the object's own units; a track cell is 0.5 units wide, so a box stays in
// its own lane (the enemy's is scaled 1.5 with the enemy).
constexpr Vector2 kEnemyBox{0.3f, 0.3f};
// Only a starting size: Obstacle::Init sets the box again by stage, for example 0.2 by 0.4 in
// stage 2.
constexpr Vector2 kObstacleBox{0.2f, 0.2f};
constexpr Vector2 kItemBox{0.4f, 0.4f};
// Turns the 0.3 touch box into 0.45 units, still under the 0.5 of a cell. Enemy::Init restores the
// same value on reuse, so the two constants must agree.
constexpr float kEnemyScale = 1.5f;
// Where the feet are below each picture's centre (the art is 200 px per unit).
constexpr Vector3 kEnemyShadow{0, -0.175f, 0};
// At 200 px per unit, 0.15 units is 30 px below the centre.
constexpr Vector3 kCoinShadow{0, -0.15f, 0};
constexpr Vector3 kItemShadow{0, -0.2f, 0};
constexpr float kCoinSpinFps = 8;
constexpr float kSparkleFps = 8;

enum Look { CoinSpin, Sparkle, PosionLook, kLookCount };

// A controller with a single looping state and no parameters, for pictures that just repeat one
// clip.
std::unique_ptr<AnimatorController> Looping(const char* path, float fps) {
  auto ac = std::make_unique<AnimatorController>();
  AnimationClip clip = ClipLoader::Load(path, fps, true);
  ac->AddState(clip.name, std::move(clip));
  return ac;
}

// The potion's look per type, chosen by "PosionState" 0 small, 1 medium, 2 full.
std::unique_ptr<AnimatorController> PosionLooks() {
  auto ac = std::make_unique<AnimatorController>();
  ac->AddParameter(HealItem::kLookParameter, AnimatorParameterType::Int, 0);
  constexpr const char* kNames[] = {"small", "medium", "full"};
  for (int i = 0; i < 3; ++i) {
    AnimationClip clip;
    clip.name = kNames[i];
    clip.frames.push_back(Resources::LoadSprite(std::string(Environment::healPosionPrefabPath) + "/" + kNames[i]));
    const int state = ac->AddState(kNames[i], std::move(clip), StateEnd::Hold);
    // Value i selects name i, in the order of HealItem::PosionType, which HealItem sends as an
    // int: Medium sends 1 and shows "medium". Each look is one held frame.
    ac->AddAnyStateTransition(state, {AnimatorCondition::IntEquals(HealItem::kLookParameter, i)});
  }
  return ac;
}

// Builds the three shared looks on first use and again when the art changes. Replaced controllers
// stay in owned, because animators created earlier may still point at them.
const AnimatorController* LookFor(Look look) {
  static uint64_t builtAt = 0;
  static std::vector<std::unique_ptr<AnimatorController>> owned;  // every controller ever built
  static std::array<const AnimatorController*, kLookCount> looks{};
  if (ClipLoader::ArtChanged(builtAt)) {
    auto add = [](Look l, std::unique_ptr<AnimatorController> ac) {
      // The raw pointer is taken before the move, which leaves ac empty.
      looks[l] = ac.get();
      owned.push_back(std::move(ac));
    };
    add(CoinSpin, Looping("Prefabs/Item/Coin/spin", kCoinSpinFps));
    add(Sparkle, Looping("Prefabs/Item/sparkle", kSparkleFps));
    add(PosionLook, PosionLooks());
  }
  return looks[look];
}

// The box goes on here, before the builders add the behaviour component whose Awake looks it up.
GameObject* Root(const char* path, Transform* parent, const char* tag, int layer, Vector2 box) {
  // The entities kill their tweens when handed out: the tween pool is made ready with them.
  TweenManager::Install();
  const std::string full(path);
  // Names the object after the last part of its path: "Prefabs/Item/Coin" would give "Coin".
  // Without a slash, rfind returns npos, adding 1 wraps to 0 and the whole path is used.
  GameObject* go = GameObject::Create(full.substr(full.rfind('/') + 1), parent);
  go->tag = tag;
  go->layer = layer;
  go->AddComponent<BoxCollider2D>()->size = box;
  return go;
}

// The position is local to the parent, so it follows the parent's movement and scale.
SpriteRenderer* Picture(const char* name, const std::string& sprite, GameObject* parent, int order,
                        Vector3 at = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().localPosition = at;
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Resources::LoadSprite(sprite);
  r->sortingOrder = order;
  return r;
}

// The look, shadow and twinkle every pickup carries.
template <class T>
T* Item(GameObject* go, const std::string& image) {
  // T needs the three child fields of GameItem, whose Show switches them on and off together with
  // the touch box.
  auto* item = go->AddComponent<T>();
  item->imageSprite = Picture("image", image, go, EntityTemplates::kItemSortingOrder)->gameObject();
  item->shadowSprite =
      Picture("shadow", "Prefabs/Item/shadow", go, EntityTemplates::kShadowSortingOrder, kItemShadow)->gameObject();
  SpriteRenderer* sparkle = Picture("particle", "Prefabs/Item/sparkle_0", go, EntityTemplates::kSparkleSortingOrder);
  sparkle->gameObject()->AddComponent<Animator>(LookFor(Sparkle));
  item->particle = sparkle->gameObject();
  return item;
}
}  // namespace

namespace EntityTemplates {
GameObject* Enemy(Transform* parent) {
  const char* path = Environment::enemyNomalPrefabPath;
  GameObject* go = Root(path, parent, "Enemy", kEnemyLayer, kEnemyBox);
  go->transform().localScale = {kEnemyScale, kEnemyScale, kEnemyScale};
  go->AddComponent<Rigidbody2D>();
  // Enemy::ShadowSetup finds these children by name, "sprite" and then "shadow" inside it, so
  // neither the names nor the nesting can change alone.
  SpriteRenderer* sprite = Picture("sprite", path, go, kEnemySortingOrder);
  Picture("shadow", std::string(path) + "/shadow", sprite->gameObject(), kShadowSortingOrder, kEnemyShadow);
  auto* enemy = go->AddComponent<NomalEnemy>();
  // The set is copied into the enemy, and its first entry, the school look of EnemyType::Nomal,
  // starts the animator. Enemy::Init later swaps in the controller for the real stage and kind.
  enemy->schoolAnimator = EnemyLooks::Get(EnemyLooks::School);
  // Starting with a set sizes the animator's values, so switching sets later allocates nothing.
  enemy->animator = sprite->gameObject()->AddComponent<Animator>(enemy->schoolAnimator[0]);
  enemy->gangnamAnimator = EnemyLooks::Get(EnemyLooks::Gangnam);
  enemy->gangnamNightAniamtor = EnemyLooks::Get(EnemyLooks::GangnamNight);
  return go;
}

GameObject* Obstacle(Transform* parent) {
  const char* path = Environment::obstaclePrefabPath;
  GameObject* go = Root(path, parent, "Obstacle", kObstacleLayer, kObstacleBox);
  // The leading :: is needed because this function's own name hides the class inside the
  // namespace.
  auto* obstacle = go->AddComponent<::Obstacle>();
  obstacle->sprite = Picture("sprite", path, go, kObstacleSortingOrder)->gameObject();
  const std::string folder = std::string(path) + "/";
  // Order matters: Obstacle::Init shows entry 0 in stage 1, entry 1 in stage 2 and entry 2 in
  // stage 3.
  obstacle->images = {Resources::LoadSprite(folder + "book"), Resources::LoadSprite(folder + "balloon"),
                      Resources::LoadSprite(folder + "cone")};
  return go;
}

GameObject* Coin(Transform* parent) {
  const char* path = Environment::coinPrefabsPath;
  GameObject* go = Root(path, parent, "Coin", kItemLayer, kItemBox);
  auto* coin = go->AddComponent<Currency>();
  SpriteRenderer* sprite = Picture("sprite", path, go, kItemSortingOrder);
  // The animator sits on the picture child, so the coin's root and shadow stay out of the spin.
  sprite->gameObject()->AddComponent<Animator>(LookFor(CoinSpin));
  coin->sprite = sprite->gameObject();
  coin->shadow = Picture("shadow", std::string(path) + "/shadow", go, kShadowSortingOrder, kCoinShadow)->gameObject();
  return go;
}

GameObject* Posion(Transform* parent) {
  const char* path = Environment::healPosionPrefabPath;
  auto* item = Item<HealItem>(Root(path, parent, "Item", kItemLayer, kItemBox), path);
  item->animator = item->imageSprite->AddComponent<Animator>(LookFor(PosionLook));
  // The image child is switched off when the potion is collected and on again at the next
  // hand-out; the animator keeps its state across that.
  item->animator->keepStateOnDisable = true;
  return item->gameObject();
}

GameObject* Boost(Transform* parent) {
  const char* path = Environment::boostPrefabsPath;
  return Item<BoostItem>(Root(path, parent, "Item", kItemLayer, kItemBox), path)->gameObject();
}

GameObject* Slow(Transform* parent) {
  const char* path = Environment::slowPrefabsPath;
  // Tagged "SlowItem", unlike the other pickups, which share the tag "Item".
  return Item<SlowItem>(Root(path, parent, "SlowItem", kItemLayer, kItemBox), path)->gameObject();
}

GameObject* Alphabet(Transform* parent) {
  const char* path = Environment::bonusAlphabetPath;
  auto* letter = Item<BonusAlpha>(Root(path, parent, "Item", kItemLayer, kItemBox), path);
  const std::string folder = std::string(path) + "/";
  constexpr const char* kLetters[] = {"B", "O", "N", "U", "S"};
  // Slot i gets letter i of BONUS, so images may not have more slots than kLetters has entries.
  for (size_t i = 0; i < letter->images.size(); ++i) letter->images[i] = Resources::LoadSprite(folder + kLetters[i]);
  return letter->gameObject();
}
}  // namespace EntityTemplates
