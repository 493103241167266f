/*
 * Plays the stage-unlock sequence on a panel from animation events. Attach adds the component and
 * an Animator with one non-looping clip, whose events come back through OnAnimationEvent and are
 * routed by name to the handlers. The handlers share the card, map and lock and build on each
 * other: the first hides the lock, the second places and shows it, and the shake and the opening
 * move it only while it is active.
 */
#include "ui/StageUnlockPannelEvent.h"

#include <iterator>

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// At this rate the events on frames 0, 4, 9 and 15 fall at 0, 0.4, 0.9 and 1.5 seconds, so the pop
// (0.3 s), the drop (done at 0.75) and the shake (done at 1.4) each end before the next event.
constexpr float kTimelineRate = 10;  // frames a second
// The panel appears, the locker drops in, shakes and opens.
const AnimationEventKey kEvents[] = {
    {0, "UnlockStagePresent"}, {4, "LockerPresent"}, {9, "LockerShake"}, {15, "LockerDone"}};
// The last event sits on frame 15, counted from 0, so the clip needs at least 16 frames.
constexpr int kTimelineFrames = 16;

// How the card moves with each sound.
constexpr float kCardFromScale = 0.6f, kCardPopSeconds = 0.3f;
constexpr float kLockDropFrom = 360, kLockDropSeconds = 0.35f;
constexpr float kShakeSeconds = 0.5f, kShakeDegrees = 28;
constexpr float kOpenScale = 1.35f, kOpenSeconds = 0.45f;
const Color kMapLocked{0.35f, 0.35f, 0.4f, 1};

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }

// Kills the tweens still running on the object, so that on a replay an old one does not compete
// with the new one.
void Restart(GameObject* go) {
  TweenManager::Install();
  if (go != nullptr) TweenManager::Kill(go);
}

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

StageUnlockPannelEvent* StageUnlockPannelEvent::Attach(GameObject* panel) {
  if (panel == nullptr) return nullptr;
  if (auto* existing = panel->GetComponent<StageUnlockPannelEvent>()) return existing;
  // The animator is given the address of this controller, so it is static and shared by the
  // panels.
  static const AnimatorController timeline = MakeTimeline();
  auto* events = panel->AddComponent<StageUnlockPannelEvent>();
  panel->AddComponent<Animator>(&timeline);
  return events;
}

// The card pops in with the stage's map dimmed under a lock that has not come yet.
void StageUnlockPannelEvent::UnlockStagePresent() {
  if (Sfx() != nullptr) Sfx()->PlaySFXStageUnlockMenuPresent();
  if (card != nullptr) {
    Restart(card);
    card->transform().localScale = {kCardFromScale, kCardFromScale, 1};
    Tweens::Scale(card->transform(), 1.0f, kCardPopSeconds).SetEase(Ease::OutBack);
  }
  if (mapImage != nullptr) mapImage->color = kMapLocked;
  if (locker != nullptr) locker->gameObject()->SetActive(false);
}

// The lock drops onto the map.
void StageUnlockPannelEvent::LockerPresent() {
  if (Sfx() != nullptr) Sfx()->PlaySFXLocker();
  if (locker == nullptr) return;
  RectTransform* rt = locker->rectTransform();
  // Only the first call reads the rest height, before the drop moves the lock; later calls could
  // find it in mid-air. With a rest of 20 the drop starts at 380.
  if (!restKnown_) {
    restY_ = rt->anchoredPosition.y;
    restKnown_ = true;
  }
  Restart(locker->gameObject());
  locker->sprite = lockedSprite != nullptr ? lockedSprite : locker->sprite;
  // White also brings back the alpha that LockerDone faded to 0 in an earlier showing.
  locker->color = Color::white();
  locker->transform().localScale = {1, 1, 1};
  locker->transform().localRotation = 0;
  rt->anchoredPosition.y = restY_ + kLockDropFrom;
  locker->gameObject()->SetActive(true);
  Tweens::AnchorMove(rt, {rt->anchoredPosition.x, restY_}, kLockDropSeconds).SetEase(Ease::OutBounce);
}

// The lock rattles on the map.
void StageUnlockPannelEvent::LockerShake() {
  if (Sfx() != nullptr) Sfx()->PlaySFXLockerShake();
  if (locker == nullptr || !locker->gameObject()->activeSelf()) return;
  Tweens::ShakeRotation(locker->transform(), kShakeSeconds, kShakeDegrees);
}

// The lock springs open and fades away; the map lights up.
void StageUnlockPannelEvent::LockerDone() {
  if (Sfx() != nullptr) Sfx()->PlaySFXStageUnlockDone();
  if (locker != nullptr && locker->gameObject()->activeSelf()) {
    Restart(locker->gameObject());
    // The killed shake may have left the lock tilted.
    locker->transform().localRotation = 0;
    if (openSprite != nullptr) locker->sprite = openSprite;
    Tweens::Scale(locker->transform(), kOpenScale, kOpenSeconds);
    Tweens::Fade(locker, 0, kOpenSeconds);
  }
  if (mapImage != nullptr) Tweens::Color(mapImage, Color::white(), kOpenSeconds);
}
void StageUnlockPannelEvent::HideStageUnlcokPannel() { gameObject()->SetActive(false); }

void StageUnlockPannelEvent::OnAnimationEvent(std::string_view name) {
  if (name == "UnlockStagePresent") UnlockStagePresent();
  if (name == "LockerPresent") LockerPresent();
  if (name == "LockerShake") LockerShake();
  if (name == "LockerDone") LockerDone();
  if (name == "HideStageUnlcokPannel") HideStageUnlcokPannel();
}
