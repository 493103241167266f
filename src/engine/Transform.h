#pragma once
// Where an object sits: local position, rotation (degrees about z) and scale relative to
// its parent, plus the parent/child links. World values are computed on demand.
#include <string_view>
#include <vector>

#include "engine/Math.h"

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 localPosition{0, 0, 0};
  float localRotation = 0;  // degrees, counter-clockwise about z
  Vector3 localScale{1, 1, 1};

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The first direct child with this name, or a path "a/b" of names.
  Transform* Find(std::string_view path) const;

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;  // world degrees
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector2 TransformPoint2D(Vector2 local) const { return WorldMatrix().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { localPosition += delta; }

  // Drawing smoothness: motion made inside fixed steps is drawn between the position at the
  // start and at the end of the last step; motion made between steps (a drag in Update, a
  // tween) shifts both samples, so it shows at once and never bends the in-step motion.
  // The engine records the samples; game code never reads them.
  bool interpolate = false;
  // Drawn exactly where it is, even under a parent that is drawn between steps (particles
  // that keep still in the world while their emitter runs).
  bool drawnWhereItIs = false;
  void ResetInterpolation();
  Vector3 InterpolatedPosition(float alpha) const;
  // Where the object is drawn: between steps when it or a parent moves in fixed steps.
  Vector3 DrawnPosition(float alpha) const;
  // Called by the engine before the fixed steps of a frame, then after each step.
  void MarkStepStart();
  void RecordFixedStep();

 private:
  friend class GameObject;
  Affine2D LocalMatrix() const;
  Affine2D WorldMatrix() const;
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 previousStep_{0, 0, 0};
  Vector3 currentStep_{0, 0, 0};
  Vector3 stepStart_{0, 0, 0};
  bool hasSteps_ = false;
  bool hasStepStart_ = false;
};
