#pragma once
// Owns every enemy, obstacle, item, letter and coin of the run: created once at scene start,
// handed to the spawner in ring order by cell code, and put away between runs and for bonus time.
#include <array>
#include <cstddef>

#include "engine/Component.h"

class GameObject;

class MemoryPool : public Component {
 public:
  static constexpr int HUGE_ARRAY_SIZE = 300;
  static constexpr int LARGE_ARRAY_SIZE = 200;
  static constexpr int SMALL_ARRAY_SIZE = 50;
  template <size_t N>
  using Pool = std::array<GameObject*, N>;

  static inline MemoryPool* instance = nullptr;

  Pool<HUGE_ARRAY_SIZE> feverPool{}, enemyPool{}, coinPool{};
  Pool<LARGE_ARRAY_SIZE> obstaclePool{}, bonusCoinPool{};
  Pool<SMALL_ARRAY_SIZE> posionPool{}, boostPool{}, slowPool{}, alphaBetPool{};
  int feverNomalIndex = 0, enemyNomalIndex = 0, coinIndex = 0, obstacleIndex = 0, boostIndex = 0, posionIndex = 0,
      slowIndex = 0, alphaIndex = 0, bonusCoinIndex = 0;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~MemoryPool() override;

  // Creates every pooled object, once.
  void Init();
  bool IsLocked() const { return isLocked; }
  bool IsRevertBonusTime() const { return isRevertBonusTime; }
  void IsRevertBonusTime(bool value) { isRevertBonusTime = value; }

  // The object for one cell code, or nullptr for 0. The caller places and activates it.
  GameObject* GetPool(int patternNumber);
  static int ConvertPatternToEnmeyType(int number);

  GameObject* GetObstaclePool(int patNumber);
  GameObject* GetBoostItemPool();
  GameObject* GetCoinPool();
  GameObject* GetPosion(int patternNumber);
  GameObject* GetEnemyNomalPool(int type);
  GameObject* GetEnemyNomalFeverPool(int type);
  GameObject* GetSlowItemPool();
  GameObject* GetAlphabet(int patterN);
  GameObject* FeverPool(int patterNumber) { return GetEnemyNomalFeverPool(patterNumber); }
  // nullptr for 0 (the ring does not move); otherwise the next bonus coin.
  GameObject* GetBonusCoinPool(int number);

  void FeverPoolHide();
  // Puts every object away for a new run; with isForce the spawner rebuilds its queue too.
  void GameOverForceInit(bool isForce);
  // Bonus time starts: the track is cleared.
  void BonusTimeMemoyChange() { GameOverForceInit(false); }
  // Bonus time ends: its coins are put away and the spawner told to take fresh pivots.
  void BonusTimeInit();

 private:
  template <size_t N>
  static GameObject* Next(Pool<N>& pool, int& index);
  template <size_t N>
  static void HideAll(Pool<N>& pool);
  static void SetNameToNumber(GameObject* go, int number);

  bool isLocked = false;
  bool isRevertBonusTime = false;
};
