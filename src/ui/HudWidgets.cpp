/*
 * Helpers that tolerate a missing object, label or image, so screens can call them without checks.
 */
#include "ui/HudWidgets.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace HudWidgets {
void Show(GameObject* go, bool on) {
  if (go != nullptr && go->activeSelf() != on) go->SetActive(on);
}

// A missing object counts as hidden.
bool Shown(const GameObject* go) { return go != nullptr && go->activeSelf(); }

void SetLabel(Text* label, const char* format, ...) {
  if (label == nullptr) return;
  char buf[96];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  // A formatting error keeps the old text.
  if (n < 0) return;
  // vsnprintf returns the untruncated length: 120 characters wanted means 95 kept.
  label->text.assign(buf, static_cast<size_t>(n < static_cast<int>(sizeof buf) ? n : static_cast<int>(sizeof buf) - 1));
}

void SetAlpha(Image* image, float alpha) {
  if (image != nullptr) image->color.a = alpha;
}
}  // namespace HudWidgets
