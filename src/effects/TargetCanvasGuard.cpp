#include "effects/TargetCanvasGuard.h"

#include "effects/ScreenEffects.h"
#include "engine/ui/Canvas.h"

void TargetCanvasGuard::OnDestroy() { Forget(); }

TargetCanvasGuard::~TargetCanvasGuard() { Forget(); }

void TargetCanvasGuard::Forget() {
  if (ScreenEffects::targetCanvas == nullptr || ScreenEffects::targetCanvas->gameObject() != gameObject()) return;
  ScreenEffects::targetCanvas = nullptr;
  // The sequence that ran the transition died with the scene too.
  ScreenEffects::effectActive = false;
  ScreenEffects::currentlyRunningEffectOnInstance = nullptr;
}
