#pragma once
// Marks a rectangle (a scroll view's window) outside which its children catch no
// touches, so rows scrolled out of view cannot be pressed. Drawing is not clipped here.
#include "engine/Component.h"

class RectMask : public Component {};
