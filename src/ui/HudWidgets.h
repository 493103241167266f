#pragma once
// Small helpers the in-run screens share: showing an object only when its state differs and
// writing a formatted number into a label without allocating once the label has held it.
#include <cstdarg>

class GameObject;
class Text;
class Image;

namespace HudWidgets {
void Show(GameObject* go, bool on);
bool Shown(const GameObject* go);
// printf-style into a fixed buffer, then into the label's own storage.
void SetLabel(Text* label, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetAlpha(Image* image, float alpha);
}  // namespace HudWidgets
