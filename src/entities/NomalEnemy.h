#pragma once
// The one concrete enemy: walks down the track while the run plays and drops out of the
// run once it is 4 units behind the runner.
#include "entities/Enemy.h"

class NomalEnemy : public Enemy {
 protected:
  void UpdateCallback() override {}
  void FixedUpdateCallback() override;
  void OnInit() override { state = State::Walk; }
};
