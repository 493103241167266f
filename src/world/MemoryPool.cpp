/*
 * Creates all pooled objects up front and hands them out again and again, so a run needs no new
 * ones. Awake claims the shared instance and calls Init, which fills fixed arrays with inactive
 * objects. GetPool turns a cell code into a call to one getter; that getter takes the next slot of
 * its ring through Next and sets the object up afresh. Hiding an object does not return it to a
 * list: the ring index alone decides what comes next.
 */
#include "world/MemoryPool.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "run/Environment.h"
#include "entities/BonusAlpha.h"
#include "entities/BoostItem.h"
#include "entities/Currency.h"
#include "entities/HealItem.h"
#include "entities/NomalEnemy.h"
#include "entities/Obstacle.h"
#include "entities/SlowItem.h"
#include "world/PoolTemplates.h"

namespace {
template <class T>
T* Get(GameObject* go) {
  return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// The kind is used as it is: a value outside the enemy kinds falls back to the first.
void SetUpEnemy(GameObject* go, int type) {
  // An empty slot, or an object without an Enemy, is skipped. The kind is set before Init, so Init
  // runs with the new kind in place.
  auto* enemy = Get<Enemy>(go);
  if (enemy == nullptr) return;
  enemy->VazirSetup(type >= 0 && type < kEnemyTypeCount ? static_cast<EnemyType>(type) : EnemyType::Nomal);
  enemy->Init();
}
}  // namespace

void MemoryPool::Awake() {
  // A second pool in the scene stops here, so it never creates objects and the first one stays the
  // shared instance.
  if (instance != nullptr) return;
  instance = this;
  Init();
}

MemoryPool::~MemoryPool() {
  if (instance == this) instance = nullptr;
}

// Only the pool that holds the shared pointer clears it; a duplicate going away leaves the first
// in place.
void MemoryPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MemoryPool::Init() {
  if (isLocked) return;
  isLocked = true;
  PoolTemplates::RegisterMissing();
  // Objects are parked inactive at this component's origin. If Instantiate gives nullptr the slot
  // stays empty, which the getters and resets check for.
  auto make = [this](const char* path) {
    GameObject* go = Resources::Instantiate(path, &transform());
    if (go != nullptr) {
      go->transform().localPosition = {0, 0, 0};
      go->transform().localRotation = 0;
      go->SetActive(false);
    }
    return go;
  };
  for (int i = 0; i < HUGE_ARRAY_SIZE; ++i) {
    const auto s = static_cast<size_t>(i);
    enemyPool[s] = make(Environment::enemyNomalPrefabPath);
    feverPool[s] = make(Environment::enemyNomalPrefabPath);
    coinPool[s] = make(Environment::coinPrefabsPath);
  }
  for (int i = 0; i < LARGE_ARRAY_SIZE; ++i) {
    const auto s = static_cast<size_t>(i);
    obstaclePool[s] = make(Environment::obstaclePrefabPath);
    bonusCoinPool[s] = make(Environment::coinPrefabsPath);
  }
  for (int i = 0; i < SMALL_ARRAY_SIZE; ++i) {
    const auto s = static_cast<size_t>(i);
    posionPool[s] = make(Environment::healPosionPrefabPath);
    boostPool[s] = make(Environment::boostPrefabsPath);
    slowPool[s] = make(Environment::slowPrefabsPath);
    alphaBetPool[s] = make(Environment::bonusAlphabetPath);
  }
}

// ---------------------------------------------------------------- hand-out

template <size_t N>
GameObject* MemoryPool::Next(Pool<N>& pool, int& index) {
  // After slot 299 of a 300-slot pool the index is 300, and the next call wraps to 0. Whether the
  // object is still active is not checked, so the 301st request takes back the first one handed
  // out. Pool sizes must therefore exceed the number in use at one time.
  if (index > static_cast<int>(N) - 1 || index < 0) index = 0;
  GameObject* go = pool[static_cast<size_t>(index)];
  ++index;
  return go;
}

void MemoryPool::SetNameToNumber(GameObject* go, int number) {
  // Twelve characters hold any 32-bit int, as "-2147483648" takes 11. No terminator is written, so
  // the name is assigned from the range.
  char text[12];
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  go->name.assign(text, end);  // short enough to stay inside the string: no allocation
}

GameObject* MemoryPool::GetPool(int patternNumber) {
  switch (patternNumber) {
    case 0:
      return nullptr;
    case Environment::CODE_OBS_CHAIR:
      return GetObstaclePool(patternNumber);
    case Environment::CODE_ITEM_BOOST_ITEM:
      return GetBoostItemPool();
    case Environment::CODE_ITEM_SLOW_ITEM:
      return GetSlowItemPool();
    case Environment::CODE_ITEM_POSION_5:
    case Environment::CODE_ITEM_POSION_10:
    case Environment::CODE_ITEM_POSION_50:
      return GetPosion(patternNumber);
    case Environment::CODE_COIN:
      return GetCoinPool();
    case Environment::CODE_ALPHA_B:
    case Environment::CODE_ALPHA_O:
    case Environment::CODE_ALPHA_N:
    case Environment::CODE_ALPHA_U:
    case Environment::CODE_ALPHA_S:
      return GetAlphabet(patternNumber);
    default:
      // Any code not listed above becomes an enemy, including ones the conversion does not know,
      // which get type 0.
      return GetEnemyNomalPool(ConvertPatternToEnmeyType(patternNumber));
  }
}

int MemoryPool::ConvertPatternToEnmeyType(int number) {
  // In the codes up to 33, a last digit of 2 gives type 1 and a 3 gives type 2: 23 becomes 2.
  // Others, such as 42, give 0.
  switch (number) {
    case 2:
    case 12:
    case 22:
    case 32:
      return 1;
    case 3:
    case 13:
    case 23:
    case 33:
      return 2;
    default:
      return 0;
  }
}

GameObject* MemoryPool::GetObstaclePool(int /*patNumber*/) {
  GameObject* go = Next(obstaclePool, obstacleIndex);
  if (auto* obstacle = Get<Obstacle>(go)) obstacle->Init();
  return go;
}

GameObject* MemoryPool::GetBoostItemPool() {
  GameObject* go = Next(boostPool, boostIndex);
  if (auto* item = Get<BoostItem>(go)) item->Init();
  return go;
}

GameObject* MemoryPool::GetCoinPool() {
  GameObject* go = Next(coinPool, coinIndex);
  if (auto* coin = Get<Currency>(go)) coin->CurrencyInit();
  return go;
}

GameObject* MemoryPool::GetPosion(int patternNumber) {
  // Worked out before Next, which moves the index on. It repeats the wrap in Next, so an index of
  // 50 yields slot 0 and the name matches the slot really used.
  const int slot = posionIndex > SMALL_ARRAY_SIZE - 1 || posionIndex < 0 ? 0 : posionIndex;
  GameObject* go = Next(posionPool, posionIndex);
  if (auto* potion = Get<HealItem>(go)) {
    potion->posionType = patternNumber == Environment::CODE_ITEM_POSION_50   ? HealItem::PosionType::Full
                         : patternNumber == Environment::CODE_ITEM_POSION_10 ? HealItem::PosionType::Medium
                                                                              : HealItem::PosionType::Small;
    potion->Init();
  }
  if (go != nullptr) SetNameToNumber(go, slot);
  return go;
}

GameObject* MemoryPool::GetEnemyNomalPool(int type) {
  GameObject* go = Next(enemyPool, enemyNomalIndex);
  SetUpEnemy(go, type);
  return go;
}

GameObject* MemoryPool::GetEnemyNomalFeverPool(int type) {
  // Fever enemies have their own ring, so FeverPoolHide can clear them without touching the
  // enemies from enemyPool.
  GameObject* go = Next(feverPool, feverNomalIndex);
  SetUpEnemy(go, type);
  return go;
}

GameObject* MemoryPool::GetSlowItemPool() {
  GameObject* go = Next(slowPool, slowIndex);
  if (auto* item = Get<SlowItem>(go)) item->Init();
  return go;
}

GameObject* MemoryPool::GetAlphabet(int patterN) {
  GameObject* go = Next(alphaBetPool, alphaIndex);
  if (auto* letter = Get<BonusAlpha>(go)) {
    letter->AlphaInit(patterN);
    letter->Init();
  }
  // A letter is named after its cell code, whereas a potion is named after its ring slot.
  if (go != nullptr) SetNameToNumber(go, patterN);
  return go;
}

GameObject* MemoryPool::GetBonusCoinPool(int number) {
  if (number == 0) return nullptr;
  GameObject* go = Next(bonusCoinPool, bonusCoinIndex);
  if (auto* coin = Get<Currency>(go)) coin->CurrencyInit();
  return go;
}

// ---------------------------------------------------------------- resets

template <size_t N>
void MemoryPool::HideAll(Pool<N>& pool) {
  // Objects already inactive are skipped, so SetActive is called only where it changes something.
  for (GameObject* go : pool)
    if (go != nullptr && go->activeSelf()) go->SetActive(false);
}

void MemoryPool::FeverPoolHide() {
  HideAll(feverPool);
}

void MemoryPool::GameOverForceInit(bool isForce) {
  for (size_t i = 0; i < HUGE_ARRAY_SIZE; ++i) {
    // Track enemies are reset before they are hidden, even those that were not in use; fever
    // enemies are only hidden.
    if (auto* enemy = Get<Enemy>(enemyPool[i])) enemy->Init();
    for (GameObject* go : {enemyPool[i], feverPool[i], coinPool[i]})
      if (go != nullptr) go->SetActive(false);
  }
  for (GameObject* go : obstaclePool)
    if (go != nullptr) go->SetActive(false);
  for (size_t i = 0; i < SMALL_ARRAY_SIZE; ++i)
    for (GameObject* go : {posionPool[i], boostPool[i], slowPool[i], alphaBetPool[i]})
      if (go != nullptr) go->SetActive(false);
  // Rewinding is tied to the hiding above: slot 0 is handed out next and is free by then. The
  // bonus coins and their index are left alone here; BonusTimeInit puts those coins away.
  feverNomalIndex = enemyNomalIndex = obstacleIndex = coinIndex = 0;
  boostIndex = posionIndex = alphaIndex = slowIndex = 0;
  // Starting bonus time passes false, so the track is cleared without raising this flag.
  if (isForce) Environment::Instance().IsForceInit(true);
}

void MemoryPool::BonusTimeInit() {
  HideAll(bonusCoinPool);
  // Stays set until a caller clears it through IsRevertBonusTime(false).
  isRevertBonusTime = true;
}
