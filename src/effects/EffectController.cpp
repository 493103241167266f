/*
 * Fills its effect pools once in Awake, all hidden, then shows an effect by taking the object at a
 * ring index, placing it and switching it on. Sparks, coin flights, currency bursts and the revive
 * visuals need the high graphics setting, while labels, touch marks and the drag mark appear at
 * any setting. World effects take the position directly, and canvas effects get theirs through
 * WorldCanvasPosition or a canvas point. Null pool entries are skipped, so a template that fails
 * to load costs only its own effect.
 */
#include "effects/EffectController.h"

#include "audio/AudioSFXManager.h"
#include "effects/CoinEarnEffect.h"
#include "effects/EarnCurrencyEffect.h"
#include "effects/EarnEffectLabel.h"
#include "effects/EffectTemplates.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
constexpr float kLabelRise = 1;
constexpr float kReviveDelay = 0.3f;
constexpr float kReviveShowDelay = 0.2f;
constexpr float kReviveShowSeconds = 2;
constexpr float kCircleTurn = 360;

bool HighGraphics() {
  return Environment::Instance().IsGraphicHighSpec();
}

// An object still active is left as it is, so a slot reused early is moved but its effect does not
// start over.
void Show(GameObject* go) {
  if (go != nullptr && !go->activeSelf()) go->SetActive(true);
}
void Hide(GameObject* go) {
  if (go != nullptr && go->activeSelf()) go->SetActive(false);
}

// Puts a UI object's centre on a canvas point.
void PlaceAtCanvasPoint(GameObject* go, Vector2 p) {
  // Moves by the difference of centres, so the object's own pivot and anchors need not be known: a
  // centre at (100, 50) sent to (130, 90) adds (30, 40).
  auto* rt = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
  if (rt != nullptr) rt->anchoredPosition += p - rt->CanvasCenter();
}
}  // namespace

void EffectController::Awake() {
  instance = this;
  // Must come before CreateEffects, which instantiates from the paths registered here.
  EffectTemplates::RegisterMissing();
  CreateEffects();
}

EffectController::~EffectController() {
  if (instance == this) instance = nullptr;
}

void EffectController::OnDestroy() {
  // Clears the pointer only if it is still this controller, so a newer one that has taken over
  // stays registered.
  if (instance == this) instance = nullptr;
}

GameObject* EffectController::Make(const char* path, GameObject* parent) {
  GameObject* go = Resources::Instantiate(path, parent != nullptr ? &parent->transform() : &transform());
  if (go == nullptr) return nullptr;
  // A UI object keeps the position its template gave it; only a world object is reset to its
  // parent's origin.
  if (go->GetComponent<RectTransform>() == nullptr) go->transform().localPosition = {0, 0, 0};
  go->transform().localRotation = 0;
  // Starts inactive, because Show does nothing to an active object and the effects begin in
  // OnEnable.
  go->SetActive(false);
  return go;
}

void EffectController::CreateEffects() {
  effectThunder = Make(kThunderPath, nullptr);
  effectMagicRune = Make(kMagicCirclePath, nullptr);
  for (size_t i = 0; i < MAX_INDEX; ++i) {
    hitEffectStar[i] = Make(kStarPath, nullptr);
    effectLabel[i] = Make(kLabelPath, labelCanvas);
    earnEffect[i] = Make(kEarnPath, topmenuParent);
  }
  // Sized from MAX_EARN_INDEX as it stands now, as that is a variable and not a constant.
  coinCollectEffect.assign(static_cast<size_t>(MAX_EARN_INDEX), nullptr);
  for (GameObject*& coin : coinCollectEffect) coin = Make(kCoinPath, coinCanvas);
}

void EffectController::EffectShowHitStartSpark(Vector3 pos) {
  if (!HighGraphics()) return;
  GameObject* spark = hitEffectStar[static_cast<size_t>(hitStarIndex)];
  if (spark != nullptr) {
    spark->transform().SetPosition(pos);
    Show(spark);
  }
  // Moves on even when the slot is empty, so one missing object does not block the ring.
  hitStarIndex = Advance(hitStarIndex);
}

void EffectController::ShowEarnItemInfo(const char* s, Vector3 pos, Color c) {
  GameObject* go = effectLabel[static_cast<size_t>(effectLabelIndex)];
  if (go != nullptr) {
    if (auto* label = go->GetComponent<EarnEffectLabel>()) {
      label->SetDialog(s, c);
      // Follow places the label at once, so it does not appear at its previous spot when shown.
      // The point is raised by one world unit.
      label->Follow(pos + Vector3{0, kLabelRise, 0});
    }
    Show(go);
  }
  effectLabelIndex = Advance(effectLabelIndex);
}

void EffectController::ShowEarnEffectCoin(Vector2 canvasPoint) {
  if (!HighGraphics()) return;
  GameObject* burst = earnEffect[static_cast<size_t>(earnEffectIndex)];
  PlaceAtCanvasPoint(burst, canvasPoint);
  Show(burst);
  earnEffectIndex = Advance(earnEffectIndex);
}

// With MAX_EARN_INDEX at 150 the index climbs while it is below 146, so 146 is the highest value
// and 0 follows it.
void EffectController::EarnCoinIndexControl() {
  if (coinEarnIndex < MAX_EARN_INDEX - 4)
    ++coinEarnIndex;
  else
    coinEarnIndex = 0;
}

void EffectController::EarnCoinEffect(Vector3 pos) {
  if (!HighGraphics()) return;
  EarnCoinIndexControl();
  // MAX_EARN_INDEX may have changed since the pool was built, so the index is checked against the
  // pool itself.
  if (coinEarnIndex >= static_cast<int>(coinCollectEffect.size())) return;
  GameObject* coin = coinCollectEffect[static_cast<size_t>(coinEarnIndex)];
  if (coin == nullptr) return;
  // The target and the start position must be set before Show, because CoinEarnEffect::OnEnable
  // reads the target and starts its tween from the current position.
  if (auto* flight = coin->GetComponent<CoinEarnEffect>()) flight->InitCoinEarnEffect(coinTargetObject);
  if (auto* rt = coin->GetComponent<RectTransform>()) {
    const Vector3 p = WorldCanvasPosition(canvasReect, Camera::main(), pos);
    rt->anchoredPosition = {p.x, p.y};
  }
  Show(coin);
}

// Turns the screen point into a fraction of the reference size, scales it to the rectangle and
// subtracts the pivot. A point at three quarters of the width, on a rectangle 1000 wide with pivot
// 0.5, gives 750 - 500 = 250. A null rectangle or camera gives the pivot itself.
Vector3 EffectController::WorldCanvasPosition(const RectTransform* rect, const Camera* cam, Vector3 pos) {
  if (rect == nullptr || cam == nullptr) return {0, 0, 0};
  const Vector3 screen = cam->WorldToScreenPoint(pos);
  const Vector2 v{screen.x / kReferenceWidth, screen.y / kReferenceHeight};
  const Vector2 size = rect->size();
  return {v.x * size.x - size.x * rect->pivot.x, v.y * size.y - size.y * rect->pivot.y, 0};
}

void EffectController::DiffusionCurrency(int type, int count) {
  // The sound comes before the graphics check, so it plays on the low setting too.
  if (AudioSFXManager::instance != nullptr)
    AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->sfx_earn_currency);
  if (!HighGraphics() || EarnCoinEffectObject == nullptr) return;
  if (auto* burst = EarnCoinEffectObject->GetComponent<EarnCurrencyEffect>())
    burst->ShowCurrency(type == 1 ? EarnCurrencyEffect::CurrencyType::Dia : EarnCurrencyEffect::CurrencyType::Coin,
                        count);
}

void EffectController::SuperThunder() {
  const ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr || logic->player == nullptr) return;
  // The position is read once, so the effect stays where the player stood at the call.
  const Vector3 p = logic->player->transform().position();
  StartCoroutine(ReviveEffect(p.x, p.y));
}

Coroutine EffectController::ReviveEffect(float x, float y) {
  co_await WaitSeconds{kReviveDelay};
  for (GameObject* go : {effectThunder, effectMagicRune})
    if (go != nullptr) go->transform().SetPosition({x, y, 0});
  // Plays 0.3 s after the call on either graphics setting; only the visuals below are skipped on
  // the low one.
  if (AudioSFXManager::instance != nullptr) AudioSFXManager::instance->PlaySFXMagicCircle();
  if (!HighGraphics()) co_return;
  co_await WaitSeconds{kReviveShowDelay};
  Show(effectThunder);
  Show(effectMagicRune);
  // One full turn lasts exactly as long as the circle is shown.
  if (effectMagicRune != nullptr)
    Tweens::Rotate(effectMagicRune->transform(), kCircleTurn, kReviveShowSeconds, RotateMode::Full);
  co_await WaitSeconds{kReviveShowSeconds};
  Hide(effectThunder);
  Hide(effectMagicRune);
}

void EffectController::ShowTouchEffect(Vector2 screenPoint) {
  if (touchEffectObject.empty()) return;
  // With five marks the limit is 3, so the marks used are 0, 1 and 2. The cast keeps the
  // subtraction signed: with one mark the limit is -1 and the index stays 0, where an unsigned
  // size would wrap to a huge limit.
  if (touchEffectCount >= static_cast<int>(touchEffectObject.size()) - 2) touchEffectCount = 0;
  GameObject* mark = touchEffectObject[static_cast<size_t>(touchEffectCount)];
  if (mark != nullptr) {
    if (mark->GetComponent<RectTransform>() != nullptr)
      PlaceAtCanvasPoint(mark, screenPoint);
    else
      mark->transform().SetPosition({screenPoint.x, screenPoint.y, 0});
    Show(mark);
  }
  ++touchEffectCount;
}

void EffectController::DragEffectShow(Vector2 screenPoint) {
  if (dragObject == nullptr) return;
  // A mark on a screen canvas sits on the screen point, which is where the world point shows.
  if (dragObject->GetComponent<RectTransform>() != nullptr) {
    Show(dragObject);
    PlaceAtCanvasPoint(dragObject, screenPoint);
    return;
  }
  Camera* cam = Camera::main();
  // Checked before Show, so the mark does not light up at an old position when there is no camera
  // to place it.
  if (cam == nullptr) return;
  Show(dragObject);
  Vector3 p = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  p.z = 0;
  dragObject->transform().SetPosition(p);
}

void EffectController::DragEffectHide() {
  Hide(dragObject);
}

// Labels and their index are left alone, since a label hides itself through EffectHide.
void EffectController::InitEffect() {
  for (size_t i = 0; i < MAX_INDEX; ++i) {
    Hide(hitEffectStar[i]);
    Hide(earnEffect[i]);
  }
  for (GameObject* coin : coinCollectEffect) Hide(coin);
  hitStarIndex = coinEarnIndex = earnEffectIndex = 0;
}
