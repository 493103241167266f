/*
 * Builds effect objects in code, in two ways. RegisterMissing gives the resource system a factory
 * for each effect path that has no template, and EffectController later instantiates its pools
 * through those paths. BuildSceneObjects creates the effect canvas with its landing points,
 * currency pieces and touch marks, and stores them in the controller's fields. Objects that play a
 * flip-book share controllers from LookFor. The factories return their objects switched on, and
 * the code that asks for them switches them off.
 */
#include "effects/EffectTemplates.h"

#include <array>
#include <memory>
#include <vector>

#include "effects/CoinEarnEffect.h"
#include "effects/EarnCurrencyControl.h"
#include "effects/EarnCurrencyEffect.h"
#include "effects/EarnEffectLabel.h"
#include "effects/EffectAnimationHide.h"
#include "effects/EffectController.h"
#include "effects/EffectLandingPoint.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/ClipLoader.h"

namespace {
constexpr float kBurstFps = 24;
constexpr float kThunderFps = 12;
constexpr Vector2 kLabelSize{240, 72};
constexpr float kLabelFontSize = 40;
constexpr Vector2 kEarnSize{128, 128};
constexpr Vector2 kCoinSize{64, 64};
constexpr Vector2 kTouchSize{128, 128};
constexpr Vector2 kDragSize{96, 96};
// Above the run's HUD (5) and the menus (10), so flights and touch marks show on every
// screen; below the service stand-ins (900 and up) and the screen transitions (1000).
constexpr int kEffectCanvasOrder = 20;
constexpr int kTouchMarks = 5;
// EarnCurrencyEffect caps a burst at one less than the number of pieces, so 21 allows bursts of up
// to 20.
constexpr int kCurrencyPieces = 21;
constexpr Vector2 kCounterSize{80, 80};

// kLookCount must stay last, because it sizes the array of looks.
enum Look { Star, Earn, Thunder, Touch, kLookCount };

// Animators get plain pointers to these controllers, so a replaced controller stays in owned;
// freeing it would leave existing effects with a dangling pointer.
struct Store {
  uint64_t builtAt = 0;
  std::vector<std::unique_ptr<AnimatorController>> owned;  // every controller ever built
  std::array<const AnimatorController*, kLookCount> looks{};
};

std::unique_ptr<AnimatorController> OneClip(AnimationClip clip, StateEnd end) {
  auto ac = std::make_unique<AnimatorController>();
  ac->AddState(clip.name, std::move(clip), end);
  return ac;
}

const AnimatorController* LookFor(Look look) {
  static Store s;
  // Rebuilds all four looks together when the art has changed, otherwise returns the stored one.
  // The looks are null until the first rebuild, so the first call relies on ArtChanged reporting a
  // change for a builtAt of 0.
  if (ClipLoader::ArtChanged(s.builtAt)) {
    const char* end = EffectAnimationHide::kEndEvent;
    auto add = [&](Look l, std::unique_ptr<AnimatorController> ac) {
      // The pointer is taken before the move on the next line, which leaves ac empty.
      s.looks[l] = ac.get();
      s.owned.push_back(std::move(ac));
    };
    // The end event carries the name EffectAnimationHide waits for, which is how a burst switches
    // itself off after its last frame.
    add(Star, OneClip(ClipLoader::LoadWithEndEvent("EffectPrefabs/StarBurst2D/burst", kBurstFps, end), StateEnd::Hold));
    add(Earn, OneClip(ClipLoader::LoadWithEndEvent("Prefabs/Effect/EarnEffect/burst", kBurstFps, end), StateEnd::Hold));
    // Loaded without an end event, so the thunder stays until ReviveEffect hides it.
    add(Thunder, OneClip(ClipLoader::Load("Prefabs/Effect/MagicBuffBlue/thunder", kThunderFps, true), StateEnd::Hold));
    add(Touch, OneClip(ClipLoader::LoadWithEndEvent("Sprites/Effect/touch", kBurstFps, end), StateEnd::Hold));
  }
  return s.looks[look];
}

GameObject* WorldSprite(const char* name, const char* sprite, Transform* parent, int order) {
  GameObject* go = GameObject::Create(name, parent);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Resources::LoadSprite(sprite);
  r->sortingOrder = order;
  return go;
}

RectTransform* UiNode(const char* name, Transform* parent, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  return rt;
}

Image* UiImage(const char* name, const char* sprite, Transform* parent, Vector2 size) {
  auto* image = UiNode(name, parent, size)->gameObject()->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(sprite);
  // Keeps effects from catching touches meant for the widgets under them.
  image->raycastTarget = false;
  return image;
}

// A UI image that plays a flip-book once and hides.
GameObject* UiFlipBook(const char* name, const char* sprite, Transform* parent, Vector2 size, Look look) {
  Image* image = UiImage(name, sprite, parent, size);
  auto* anim = image->gameObject()->AddComponent<Animator>(LookFor(look));
  // Passes the animator's frames on to the image; a null frame keeps the last picture. The
  // captured pointer is to a component of the same object as the animator.
  anim->onSprite = [image](const Sprite* s) {
    if (s != nullptr) image->sprite = s;
  };
  image->gameObject()->AddComponent<EffectAnimationHide>();
  return image->gameObject();
}

GameObject* StarBurst(Transform* parent) {
  // The template path serves as the sprite path too, here and in the other factories that use the
  // controller's path constants.
  GameObject* go = WorldSprite("StarBurst2D", EffectController::kStarPath, parent, EffectTemplates::kSparkSortingOrder);
  go->AddComponent<Animator>(LookFor(Star));
  go->AddComponent<EffectAnimationHide>();
  return go;
}

GameObject* ItemEarnInfo(Transform* parent) {
  Image* back = UiImage("ItemEarnInfo", EffectController::kLabelPath, parent, kLabelSize);
  // The text is a child of the background, so moving or hiding the background takes the text with
  // it.
  auto* text = UiNode("label", &back->transform(), kLabelSize)->gameObject()->AddComponent<Text>();
  text->fontSize = kLabelFontSize;
  text->bold = true;
  text->raycastTarget = false;
  // Sits on the background and not on the text, because the label moves and hides the object it
  // belongs to.
  back->gameObject()->AddComponent<EarnEffectLabel>()->label = text;
  return back->gameObject();
}

GameObject* EarnEffect(Transform* parent) {
  return UiFlipBook("EarnEffect", EffectController::kEarnPath, parent, kEarnSize, Earn);
}

GameObject* EffectCoin(Transform* parent) {
  Image* coin = UiImage("EffectCoin", EffectController::kCoinPath, parent, kCoinSize);
  // Added after UiImage has created the RectTransform, which CoinEarnEffect looks up once in Awake
  // and keeps.
  coin->gameObject()->AddComponent<CoinEarnEffect>();
  return coin->gameObject();
}

GameObject* MagicBuffBlue(Transform* parent) {
  GameObject* go =
      WorldSprite("MagicBuffBlue", EffectController::kThunderPath, parent, EffectTemplates::kThunderSortingOrder);
  go->AddComponent<Animator>(LookFor(Thunder));
  return go;
}

GameObject* MagicCircle(Transform* parent) {
  // Has no animator: its motion is the rotation tween that ReviveEffect starts.
  return WorldSprite("MagicCircle", EffectController::kMagicCirclePath, parent, EffectTemplates::kCircleSortingOrder);
}

void RegisterIfMissing(const char* path, TemplateFactory factory) {
  // A template already registered for the path wins, so calling this again changes nothing.
  if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, factory);
}
}  // namespace

namespace EffectTemplates {
void RegisterMissing() {
  RegisterIfMissing(EffectController::kStarPath, &StarBurst);
  RegisterIfMissing(EffectController::kLabelPath, &ItemEarnInfo);
  RegisterIfMissing(EffectController::kEarnPath, &EarnEffect);
  RegisterIfMissing(EffectController::kCoinPath, &EffectCoin);
  RegisterIfMissing(EffectController::kThunderPath, &MagicBuffBlue);
  RegisterIfMissing(EffectController::kMagicCirclePath, &MagicCircle);
}

GameObject* TouchMark(Transform* parent) {
  GameObject* go = UiFlipBook("touchEffect", "Sprites/Effect/touch_0", parent, kTouchSize, Touch);
  auto* rt = go->GetComponent<RectTransform>();
  rt->SetAnchor({0, 0});
  return go;
}

// On the effect canvas like the touch marks: a world sprite would lie under every canvas.
GameObject* DragMark(Transform* parent) {
  Image* mark = UiImage("dragObject", "Sprites/Effect/drag", parent, kDragSize);
  mark->rectTransform()->SetAnchor({0, 0});
  return mark->gameObject();
}
}  // namespace EffectTemplates

namespace EffectTemplates {
// Set these fields before the controller wakes: its Awake hangs labels, coins and bursts under
// them, and falls back to its own transform for a parent that is null.
void BuildSceneObjects(EffectController& fx) {
  GameObject* canvas = GameObject::Create("effectCanvas");
  auto* canvasRect = canvas->AddComponent<RectTransform>();
  canvasRect->StretchToParent();
  canvas->AddComponent<Canvas>()->sortingOrder = kEffectCanvasOrder;
  Transform* root = &canvas->transform();
  fx.canvasReect = canvasRect;
  fx.labelCanvas = canvas;
  fx.coinCanvas = canvas;
  RectTransform* top = UiNode("topmenuParent", root, {0, 0});
  top->StretchToParent();
  fx.topmenuParent = top->gameObject();
  // The scene puts these on the counters they stand for (EffectLandingPoint::Follow).
  RectTransform* coinTarget = UiNode("coinTargetObject", root, kCounterSize);
  coinTarget->gameObject()->AddComponent<EffectLandingPoint>();
  fx.coinTargetObject = coinTarget->gameObject();
  RectTransform* coinCounter = UiNode("coinCounterTarget", root, kCounterSize);
  coinCounter->gameObject()->AddComponent<EffectLandingPoint>();
  RectTransform* diamondTarget = UiNode("diamondTarget", root, kCounterSize);
  diamondTarget->gameObject()->AddComponent<EffectLandingPoint>();

  // Pieces reset to (0, 0) under this node when they are enabled, so its position is where a burst
  // starts.
  RectTransform* burstNode = UiNode("EarnCoinEffectObject", root, {0, 0});
  auto* burst = burstNode->gameObject()->AddComponent<EarnCurrencyEffect>();
  burst->coinImage = Resources::LoadSprite(EffectController::kCoinPath);
  burst->diaImage = Resources::LoadSprite("UISprite/Icons/crystal");
  burst->coinLabel = coinCounter->gameObject();
  burst->diamondLabel = diamondTarget->gameObject();
  for (int i = 0; i < kCurrencyPieces; ++i) {
    // Built with the coin picture as a default; EarnCurrencyEffect::ShowCurrency sets the sprite
    // and type again for each burst.
    Image* piece = UiImage("piece", EffectController::kCoinPath, &burstNode->transform(), kCoinSize);
    piece->gameObject()->AddComponent<EarnCurrencyControl>();
    // Pieces wait switched off, because activating one is what starts its flight.
    piece->gameObject()->SetActive(false);
    burst->child.push_back(piece->gameObject());
  }
  fx.EarnCoinEffectObject = burstNode->gameObject();

  for (int i = 0; i < kTouchMarks; ++i) {
    GameObject* mark = TouchMark(root);
    mark->SetActive(false);
    // Appends to the list, so a second call on the same controller would add five more marks.
    fx.touchEffectObject.push_back(mark);
  }
  fx.dragObject = DragMark(root);
  // Starts hidden until DragEffectShow places it.
  fx.dragObject->SetActive(false);
}
}  // namespace EffectTemplates
