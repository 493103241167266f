#pragma once
// Lays the spawn patterns ahead of the player in four slots relaid 40 units up as the player
// passes them; bonus time lays their shapes as coins, and a fever start drops a fever wave.
#include <array>

#include "engine/Component.h"

class MyPattern;

class PatternHandler : public Component {
 public:
  static constexpr int patIndex = 4;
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
  // Queues stage 1's openings into an empty queue for a stage without a set of its own.
  void FallBackOpenings();

 private:
  static float PlayerY();
  void Lay(const MyPattern* p, float pivot);
};
