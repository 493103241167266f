#include "effects/DistanceOver.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void DistanceOver::ShowDialog(std::string_view s) {
  if (label != nullptr) label->text = s;
  gameObject()->SetActive(true);
}

void DistanceOver::HideEffect() {
  gameObject()->SetActive(false);
}
