#pragma once
// Lays the spawn patterns ahead of the running player: four slots, each relaid 40 units
// further up when the player passes its pivot; bonus time lays the slots' shapes as coins,
// and a fever start drops one random fever pattern just ahead of the player.
#include <array>

#include "engine/Component.h"

class MyPattern;

class PatternHandler : public Component {
 public:
  static constexpr int patIndex = 4;
  static constexpr float kRelayDistance = 40.0f;
  static constexpr float kBonusPivotOffset = 100.0f;
  static constexpr std::array<float, patIndex> kOpeningPivots{2, 11, 20, 29};

  std::array<const MyPattern*, 6> pattern{};
  std::array<const MyPattern*, 20> feverPattern{};
  std::array<float, patIndex> loopPivotY = kOpeningPivots;
  std::array<float, patIndex> bonusPivotY{};
  bool isBonusPivotInit = false;
  bool isPatternInit = false;

  void Start() override;
  void FixedUpdate() override;

  void StartPattern();
  void FeverPoolInit();
  void InitFeverMob();
  void InitPattern();
  void LoopPattern();
  void PatternShuffle(int number);
  void CallPattern(int number);
  void BonusChangePattern(int number);
  void CopyPivotPosition();
  void IncreasePivotOffset();
  // Fever starts: a random fever pattern 6.5 ... 14.5 units ahead of the player.
  void FeverTimeMobSpawn();

  // The zero-based set the spawner draws: the stage's own, or stage 1's for a stage without
  // a set of its own, so the queue never runs dry.
  static int PatternStage();

 private:
  static float PlayerY();
  void Lay(const MyPattern* p, float pivot);
};
