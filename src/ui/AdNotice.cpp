/*
 * Builds the notice strip and publishes it through the static instance, which Tell uses, doing
 * nothing when there is none.
 */
#include "ui/AdNotice.h"


namespace {
constexpr int kSortingOrder = 1100;  // above the screens and their transitions, under the save notice
constexpr float kShowSeconds = 2.5f;
constexpr float kFontSize = 40;
const Color kStripColor{0.1f, 0.1f, 0.15f, 0.85f};
}  // namespace

AdNotice* AdNotice::Create() {
  instance = Build<AdNotice>({"AdNotice", kSortingOrder, UiFactory::Box::At({0, 420}, {1000, 130}, {0.5f, 0.0f}),
                              kStripColor, kFontSize, kShowSeconds});
  return instance;
}

void AdNotice::Tell(const char* text) {
  if (instance != nullptr) instance->Show(text);
}

void AdNotice::OnDestroy() {
  // Clears the pointer only while it still names this strip, so a later one stays reachable.
  if (instance == this) instance = nullptr;
}

AdNotice::~AdNotice() {
  if (instance == this) instance = nullptr;
}
