#include "ui/StageUnlockPannelEvent.h"

#include <iterator>

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace {
constexpr float kTimelineRate = 10;  // frames a second
// The panel appears, the locker drops in, shakes and opens.
const AnimationEventKey kEvents[] = {
    {0, "UnlockStagePresent"}, {4, "LockerPresent"}, {9, "LockerShake"}, {15, "LockerDone"}};
constexpr int kTimelineFrames = 16;

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }

AnimatorController MakeTimeline() {
  AnimatorController c;
  AnimationClip clip;
  clip.name = "Unlock";
  clip.frames.assign(kTimelineFrames, nullptr);
  clip.frameRate = kTimelineRate;
  clip.loop = false;
  clip.events.assign(std::begin(kEvents), std::end(kEvents));
  c.AddState("Unlock", clip, StateEnd::Hold);
  return c;
}
}  // namespace

void StageUnlockPannelEvent::Attach(GameObject* panel) {
  if (panel == nullptr || panel->GetComponent<StageUnlockPannelEvent>() != nullptr) return;
  static const AnimatorController timeline = MakeTimeline();
  panel->AddComponent<StageUnlockPannelEvent>();
  panel->AddComponent<Animator>(&timeline);
}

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
