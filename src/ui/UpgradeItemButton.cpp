/*
 * Turns touches on an upgrade item into calls to the UpgradeMenu that Start looks up, passing the
 * item's index and a position for the bubble; without a menu a touch only plays its sound.
 */
#include "ui/UpgradeItemButton.h"

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "storage/Inventory.h"
#include "ui/UpgradeMenu.h"

namespace {
Vector2 Position(const Transform* t) {
  if (t == nullptr) return {0, 0};
  const auto* rt = t->gameObject()->GetComponent<RectTransform>();
  return rt != nullptr ? rt->anchoredPosition : Vector2{0, 0};
}
}  // namespace

void UpgradeItemButton::Start() {
  if (upgradeMenuObject != nullptr) upgradeMenu = upgradeMenuObject->GetComponent<UpgradeMenu>();
}

void UpgradeItemButton::OnClickShowSpeechBubble() {
  if (auto* sfx = AudioSFXManager::instance) sfx->PlaySFXBtn1();
  if (upgradeMenu == nullptr) return;
  // An item still at level 0 opens no bubble; the touch closes both bubbles instead.
  if (Inventory::Instance().GetItemLevel(t) == 0) {
    upgradeMenu->HideSpeechBubble();
    upgradeMenu->PlayerInfoSpeechHide();
    return;
  }
  upgradeMenu->ShowSpeechBuble(buttonIndex, Position(&transform()));
}

void UpgradeItemButton::OnClickPlayerInfoSpeechBuble() {
  if (auto* sfx = AudioSFXManager::instance) sfx->PlaySFXBtn1();
  if (upgradeMenu == nullptr) return;
  // Unlike the item's own bubble, this one is placed from the position of the button's parent.
  upgradeMenu->ShowPlayerInfoBubble(buttonIndex, Position(transform().parent()));
}
