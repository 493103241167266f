#pragma once
// The pattern catalogue, one per process: the queue the spawner draws from (the openings, then
// the stage set in order, a whole set at a time), and the fever and bonus sets.
#include <array>
#include <span>
#include <vector>

#include "world/MyPattern.h"

class MapPattern {
 public:
  static constexpr int kSetSize = 10;  // fever and bonus sets
  enum class PatternSet { Stage1Default, Stage2Default, Stage3Default, Stage1, Stage2, Stage3, Fever, Bonus };
  static constexpr int kPatternSetCount = 8;

  // Created on first access: the openings of the current stage queued, the fever set filled.
  static MapPattern& Instance();
  // Forgets the catalogue (tests): the next Instance() builds it again.
  static void ResetForTests();
  // The built patterns of one set, in catalogue order.
  static std::span<const MyPattern> Catalogue(PatternSet set);
  static const char* SetName(PatternSet set);
  // The stage being played: the run's selection, or the stored one before the run exists.
  static int CurrentStageNumber();

  // Queue building.
  void _DefaultPattern();
  void DefaultStagePatternInit(bool forceInit);
  // `stage` is zero-based: 0 → stage 1's set, 1 → stage 2's, 2 → stage 3's, else nothing.
  void SetStagePatternInit(int stage);
  void FeverPatternInit();
  void BonusPatternInit();
  void RecyclePattern(int stage);
  // Empties the queue and queues the current stage's openings; the argument is not used.
  void StageChangeInit(int stage);

  void _stage1DefaultPattern() { Append(PatternSet::Stage1Default); }
  void _stage2DefaultPattern() { Append(PatternSet::Stage2Default); }
  void _stage3DefaultPattern() { Append(PatternSet::Stage3Default); }
  void Stage1Pattern() { Append(PatternSet::Stage1); }
  void Stage2Pattern() { Append(PatternSet::Stage2); }
  void Stage3Pattern() { Append(PatternSet::Stage3); }
  // There is no stage 4 set.
  void Stage4Pattern() {}

  // The queue.
  int Size() const { return count_; }
  // The pattern at position i from the front (0 is the next to be taken); nullptr outside.
  const MyPattern* Peek(int i) const;
  // Takes the front pattern; nullptr when the queue is empty.
  const MyPattern* Take();

  bool IsLocked() const { return isLocked; }
  // Entries are nullptr until filled (the bonus set stays empty until the first recycle).
  const std::array<const MyPattern*, kSetSize>& feverPatternArray() const { return feverPatterns_; }
  const std::array<const MyPattern*, kSetSize>& bonusPatternArray() const { return bonusPatterns_; }

 private:
  MapPattern();
  void Append(PatternSet set);
  void Push(const MyPattern* p);
  void FillSet(PatternSet set, std::array<const MyPattern*, kSetSize>& out);

  bool isLocked = false;
  // The queue: a ring over `ring_`, which grows only when a whole set no longer fits.
  std::vector<const MyPattern*> ring_;
  int head_ = 0;
  int count_ = 0;
  std::array<const MyPattern*, kSetSize> feverPatterns_{};
  std::array<const MyPattern*, kSetSize> bonusPatterns_{};
};
