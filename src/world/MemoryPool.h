#pragma once
// Owns every enemy, obstacle, item and coin object of the run and hands them to the spawner.
// So far only the bonus-time resets the run core asks for.
#include "engine/Component.h"

class MemoryPool : public Component {
 public:
  static inline MemoryPool* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~MemoryPool() override;

  // Bonus time starts: every pooled object is put away.
  void BonusTimeMemoyChange();
  // Bonus time ends or the run is over: the bonus coins are put away.
  void BonusTimeInit();
};
