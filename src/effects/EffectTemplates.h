#pragma once
// Registers the effect templates the effect controller copies into its rings (sparks, labels,
// arrival bursts, coin flights, revive thunder and magic circle) and builds the scene's touch
// marks; their flip-book controllers are built once and shared.
class EffectController;
class GameObject;
class Transform;

namespace EffectTemplates {
constexpr int kSparkSortingOrder = 30;
constexpr int kThunderSortingOrder = 15;
constexpr int kCircleSortingOrder = 5;

// Registers every effect template path that has no template yet.
void RegisterMissing();
// A touch mark (UI, plays once and hides) under a canvas node.
GameObject* TouchMark(Transform* parent);
// The drag mark (a world sprite under the finger).
GameObject* DragMark(Transform* parent);
// Builds what the controller expects from the scene (its canvas, the coin target, the
// currency burst, touch and drag marks) and wires it; call before the scene wakes up.
void BuildSceneObjects(EffectController& fx);
}  // namespace EffectTemplates
