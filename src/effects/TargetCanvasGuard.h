#pragma once
// Sits on the transitions' overlay canvas and tells the screen effects when the canvas goes
// away with its scene, so the next transition builds a new one instead of using a dead one.
#include "engine/Component.h"

class TargetCanvasGuard : public Component {
 public:
  void OnDestroy() override;
  ~TargetCanvasGuard() override;

 private:
  void Forget();
};
