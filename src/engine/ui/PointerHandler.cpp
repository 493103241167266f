/*
 * Has the event system forget a widget when it is disabled and again when it is destroyed.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

PointerHandler::~PointerHandler() { EventSystem::Forget(this); }

void PointerHandler::OnDisable() {
  EventSystem::Forget(this);
  OnWidgetDisable();
}

bool PointerHandler::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk starts at this object, and one blocking group at any level is enough.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (g != nullptr && !g->interactable) return false;
  }
  return true;
}
