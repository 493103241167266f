#pragma once
// Shows the short effects of the run and the menus from fixed rings of ready-made objects:
// sparks where the runner hits something, item-earn labels, coin flights to the counter,
// currency bursts, the revive thunder and the touch and drag marks. Showing an effect only
// moves and switches on an object that exists already.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Camera;
class EarnEffectLabel;
class RectTransform;

class EffectController : public Component {
 public:
  static constexpr int MAX_INDEX = 30;
  static inline int MAX_EARN_INDEX = 150;
  static constexpr const char* kStarPath = "EffectPrefabs/StarBurst2D";
  static constexpr const char* kLabelPath = "Prefabs/Effect/ItemEarnInfo";
  static constexpr const char* kEarnPath = "Prefabs/Effect/EarnEffect";
  static constexpr const char* kCoinPath = "Prefabs/Effect/EffectCoin";
  static constexpr const char* kThunderPath = "Prefabs/Effect/MagicBuffBlue";
  static constexpr const char* kMagicCirclePath = "Prefabs/Effect/MagicCircle";

  static inline EffectController* instance = nullptr;

  std::array<GameObject*, MAX_INDEX> hitEffectStar{};
  int hitStarIndex = 0;
  std::array<GameObject*, MAX_INDEX> effectLabel{};
  int effectLabelIndex = 0;
  std::array<GameObject*, MAX_INDEX> earnEffect{};
  int earnEffectIndex = 0;
  std::vector<GameObject*> coinCollectEffect;
  int coinEarnIndex = 0;
  GameObject* effectThunder = nullptr;
  GameObject* effectMagicRune = nullptr;

  // Set in the scene.
  GameObject* dragObject = nullptr;
  GameObject* coinTargetObject = nullptr;
  GameObject* coinCanvas = nullptr;
  GameObject* EarnCoinEffectObject = nullptr;
  GameObject* topmenuParent = nullptr;
  // The screen canvas the floating labels are drawn on (the engine has no text in the world).
  GameObject* labelCanvas = nullptr;
  std::vector<GameObject*> touchEffectObject;
  int touchEffectCount = 0;
  RectTransform* canvasReect = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~EffectController() override;

  void EffectShowHitStartSpark(Vector3 pos);
  void ShowEarnItemInfo(const char* s, Vector3 pos, Color c);
  // A flying currency piece arrived at this canvas point.
  void ShowEarnEffectCoin(Vector2 canvasPoint);
  void EarnCoinEffect(Vector3 pos);
  void EarnCoinIndexControl();
  // The canvas position (from the rectangle's pivot) of a world point seen by the camera.
  static Vector3 WorldCanvasPosition(const RectTransform* rect, const Camera* cam, Vector3 pos);
  // 0 coin, 1 diamond, as EarnCurrencyEffect::CurrencyType.
  void DiffusionCurrency(int type, int count);
  // The revive effect at the player.
  void SuperThunder();
  // Touch marks, at screen points (reference pixels).
  void ShowTouchEffect(Vector2 screenPoint);
  void DragEffectShow(Vector2 screenPoint);
  void DragEffectHide();
  // A run is reset: sparks, bursts and coin flights are put away.
  void InitEffect();

 private:
  void CreateEffects();
  GameObject* Make(const char* path, GameObject* parent);
  static int Advance(int index) { return index < MAX_INDEX - 1 ? index + 1 : 0; }
  Coroutine ReviveEffect(float x, float y);
};
