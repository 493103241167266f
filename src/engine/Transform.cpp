/*
 * Keeps the parent/child links and works out world values by walking up parent_, so nothing has to
 * be refreshed when an ancestor moves. The setters go the other way and turn a world value into a
 * local one under the current parent. For drawing, MarkStepStart and RecordFixedStep save
 * positions around the fixed steps, and DrawnPosition blends them without ever changing
 * localPosition.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace {
// A jump larger than this between two steps is a teleport, not motion: draw it at once.
constexpr float kTeleportDistance = 3.0f;
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // The world pose has to be read while the old parent is still linked; the setters below then
  // express it under the new one. Scale is not carried over, so lossyScale can change.
  const Vector3 world = position();
  const float worldRot = rotation();
  if (parent_ != nullptr) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(world);
    SetRotation(worldRot);
  }
  // Called last, so the object sees the new links and the final pose.
  gameObject_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  sib.push_back(this);
}

void Transform::SetAsFirstSibling() {
  if (parent_ == nullptr) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  sib.insert(sib.begin(), this);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject_->name == head) {
      if (slash == std::string_view::npos) return c;
      // A failed deeper search goes on to the next sibling: with two children "a", "a/b" is found
      // even if only the second has a "b".
      if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

Affine2D Transform::LocalMatrix() const {
  return Affine2D::TRS(localPosition.xy(), localRotation, {localScale.x, localScale.y});
}

Affine2D Transform::WorldMatrix() const {
  Affine2D m = LocalMatrix();
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix().Then(m);
  return m;
}

// Depth is a plain sum that ignores scale and rotation: z 1 under a parent at z 2 gives 3,
// whatever the parent's scale.
Vector3 Transform::position() const {
  float z = localPosition.z;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) z += p->localPosition.z;
  if (parent_ == nullptr) return localPosition;
  const Vector2 xy = parent_->WorldMatrix().Apply(localPosition.xy());
  return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vector3 world) {
  if (parent_ == nullptr) {
    localPosition = world;
    return;
  }
  Vector2 local;
  // If the parent's matrix has no inverse, the object stays where it was.
  if (!parent_->WorldMatrix().Invert(world.xy(), local)) return;
  const float parentZ = parent_->position().z;
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotation() const {
  float r = localRotation;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) r += p->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 xy = WorldMatrix().Apply(local.xy());
  return {xy.x, xy.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 local;
  WorldMatrix().Invert(world.xy(), local);
  return {local.x, local.y, world.z - position().z};
}

// After this the next recorded step only sets a starting point; motion is drawn again from the
// step after it.
void Transform::ResetInterpolation() {
  hasSteps_ = false;
  hasStepStart_ = false;
}

void Transform::MarkStepStart() {
  stepStart_ = position();
  hasStepStart_ = true;
}

void Transform::RecordFixedStep() {
  const Vector3 now = position();
  // Switched on (or placed) during the step, or moved too far in it: no motion to draw.
  const bool moved = hasSteps_ && hasStepStart_ && Vector3::Distance(now, stepStart_) <= kTeleportDistance;
  // With both samples equal, blending gives the same point for any alpha, so nothing slides across
  // a teleport.
  previousStep_ = moved ? stepStart_ : now;
  currentStep_ = now;
  // A second step in the same frame starts where this one ended.
  stepStart_ = now;
  hasStepStart_ = true;
  hasSteps_ = true;
}

Vector3 Transform::InterpolatedPosition(float alpha) const {
  const Vector3 now = position();
  if (!hasSteps_) return now;
  // Whatever moved it since the last step (a drag, a tween) applies to both samples.
  const Vector3 since = now - currentStep_;
  if (Vector3::Distance(now, currentStep_) > kTeleportDistance) return now;
  return Vector3::Lerp(previousStep_, currentStep_, alpha) + since;
}

Vector3 Transform::DrawnPosition(float alpha) const {
  const Vector3 now = position();
  // The nearest object up the chain with either flag decides, starting with this one, and
  // drawnWhereItIs wins over interpolate on the same object. An ancestor's drawing offset is added
  // as it is: a parent that stepped from x 0 to 1 is drawn at 0.25 for alpha 0.25, so a child at 3
  // is drawn at 2.25.
  for (const Transform* p = this; p != nullptr; p = p->parent_) {
    if (p->drawnWhereItIs) return now;
    if (p->interpolate) return now + (p->InterpolatedPosition(alpha) - p->position());
  }
  return now;
}
