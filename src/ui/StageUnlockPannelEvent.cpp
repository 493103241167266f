#include "ui/StageUnlockPannelEvent.h"

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"

namespace {
AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
}  // namespace

void StageUnlockPannelEvent::UnlockStagePresent() {
  if (Sfx() != nullptr) Sfx()->PlaySFXStageUnlockMenuPresent();
}
void StageUnlockPannelEvent::LockerPresent() {
  if (Sfx() != nullptr) Sfx()->PlaySFXLocker();
}
void StageUnlockPannelEvent::LockerShake() {
  if (Sfx() != nullptr) Sfx()->PlaySFXLockerShake();
}
void StageUnlockPannelEvent::LockerDone() {
  if (Sfx() != nullptr) Sfx()->PlaySFXStageUnlockDone();
}
void StageUnlockPannelEvent::HideStageUnlcokPannel() { gameObject()->SetActive(false); }

void StageUnlockPannelEvent::OnAnimationEvent(std::string_view name) {
  if (name == "UnlockStagePresent") UnlockStagePresent();
  if (name == "LockerPresent") LockerPresent();
  if (name == "LockerShake") LockerShake();
  if (name == "LockerDone") LockerDone();
  if (name == "HideStageUnlcokPannel") HideStageUnlcokPannel();
}
