#pragma once
// Marks a rectangle (a scroll view's window) outside which its children catch no touches
// and are not drawn, so rows scrolled out of view can neither be pressed nor cover the UI
// around the view. Windows inside windows clip to their overlap.
#include "engine/Component.h"

class RectMask : public Component {};
