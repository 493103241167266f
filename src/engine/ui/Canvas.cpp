/*
 * Enrols each canvas with the engine and numbers it, which settles sorting ties.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"

namespace {
uint32_t nextOrder = 0;
}

Canvas::Canvas() : order_(nextOrder++) { Engine::Current().AddCanvas(this); }
Canvas::~Canvas() {
  if (Engine::exists()) Engine::Current().RemoveCanvas(this);
}
