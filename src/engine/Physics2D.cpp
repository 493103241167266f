/*
 * Finds which box colliders meet in a step and tells both sides about pairs that were not meeting
 * in the step before. Colliders register themselves with the engine's physics when built and leave
 * it when destroyed. Step gathers the enabled ones into boxes, collects overlapping pairs as
 * sorted 64-bit keys, and compares them with the previous step's list. Only the new keys go on to
 * Report, which turns them back into colliders and calls the handlers.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
uint32_t nextColliderId = 1;
constexpr size_t kReserve = 4096;
// Up to this many bodies each is tested against every box; with more, a sorted sweep is cheaper.
constexpr size_t kMaxBodiesPaired = 16;
}  // namespace

Collider2D::Collider2D() : id_(nextColliderId++) {
  if (Engine::exists()) Engine::Current().physics().Add(this);
}

Collider2D::~Collider2D() {
  if (Engine::exists()) Engine::Current().physics().Remove(this);
}

// The search starts at the collider's own object and climbs through its parents, so child
// colliders belong to the nearest body above them.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
  return nullptr;
}

Rect BoxCollider2D::bounds() const {
  const Vector3 s = transform().lossyScale();
  const Vector2 c = transform().TransformPoint2D(offset);
  // Absolute scale keeps a mirrored object's box from getting a negative size. Rotation does not
  // change the width or height.
  const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

Vector2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::MovePosition(Vector2 p) {
  const float z = transform().position().z;
  transform().SetPosition({p.x, p.y, z});
}

void Rigidbody2D::FixedUpdate() {
  if (velocity.x != 0 || velocity.y != 0) {
    transform().Translate(Vector3(velocity * Engine::kFixedDeltaTime));
  }
}

Physics2D::Physics2D() {
  colliders_.reserve(kReserve);
  boxes_.reserve(kReserve);
  bodies_.reserve(kReserve);
  previous_.reserve(kReserve);
  current_.reserve(kReserve);
  begun_.reserve(kReserve);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  auto& m = Engine::Current().physics().ignore_;
  // Each mask holds the other layer's bit, and both rows are changed so that Ignored gives the
  // same answer in either order. Layers wrap at 32.
  const uint32_t ba = 1u << (b & 31), bb = 1u << (a & 31);
  if (ignore) {
    m[static_cast<size_t>(a & 31)] |= ba;
    m[static_cast<size_t>(b & 31)] |= bb;
  } else {
    m[static_cast<size_t>(a & 31)] &= ~ba;
    m[static_cast<size_t>(b & 31)] &= ~bb;
  }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Engine::Current().physics().Ignored(a, b); }

void Physics2D::Remove(Collider2D* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  const uint32_t id = c->colliderId();
  auto touches = [id](uint64_t k) { return (k >> 32) == id || (k & 0xffffffffu) == id; };
  // Pairs naming this collider go too, so contactCount stops counting them.
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(), touches), previous_.end());
}

void Physics2D::Clear() {
  previous_.clear();
  current_.clear();
}

// The smaller id goes in the upper half, so ids 7 and 3 give the same key in either order and a
// pair can be matched between steps.
uint64_t Physics2D::Key(const Box& a, const Box& b) {
  const uint32_t ia = a.c->colliderId(), ib = b.c->colliderId();
  return ia < ib ? (uint64_t{ia} << 32 | ib) : (uint64_t{ib} << 32 | ia);
}

void Physics2D::Step() {
  boxes_.clear();
  bodies_.clear();
  for (Collider2D* c : colliders_) {
    // A collider switched off drops out of the pairs, so switching it on again while overlapping
    // reports the contact anew.
    if (!c->isActiveAndEnabled()) continue;
    const bool body = c->attachedRigidbody() != nullptr;
    if (body) bodies_.push_back(boxes_.size());
    boxes_.push_back({c->bounds(), c, body});
  }
  current_.clear();
  if (bodies_.size() <= kMaxBodiesPaired) PairWithBodies();
  else Sweep();
  // set_difference needs both lists sorted; previous_ already is, being an earlier current_. If
  // the last step had pairs A and B and this one has B and C, only C is reported.
  std::sort(current_.begin(), current_.end());
  begun_.clear();
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(), std::back_inserter(begun_));
  // Swapped before any handler runs, so a collider removed by one is erased from the list the next
  // step compares with.
  previous_.swap(current_);
  for (uint64_t key : begun_) Report(key);
}

// Boxes meet when they overlap or touch on both axes (boxes are never of negative size).
void Physics2D::PairWithBodies() {
  for (const size_t ai : bodies_) {
    const Box& a = boxes_[ai];
    for (size_t j = 0; j < boxes_.size(); ++j) {
      const Box& b = boxes_[j];
      // With bodies at 2 and 5, their pair is taken when ai is 2 and skipped when ai is 5; without
      // this the key would appear twice.
      if (j == ai || (b.body && j < ai)) continue;  // a pair of bodies is found from the first
      if (b.r.y > a.r.yMax() || a.r.y > b.r.yMax()) continue;
      if (b.r.x > a.r.xMax() || a.r.x > b.r.xMax()) continue;
      if (Ignored(a.c->gameObject()->layer, b.c->gameObject()->layer)) continue;
      current_.push_back(Key(a, b));
    }
  }
}

void Physics2D::Sweep() {
  // Sorting by bottom edge lets the inner loop stop at the first box that starts above a's top, as
  // later ones start no lower. It also makes the indices in bodies_ stale, so this path uses the
  // body flag instead.
  std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) { return a.r.y < b.r.y; });
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const Box& a = boxes_[i];
    for (size_t j = i + 1; j < boxes_.size() && boxes_[j].r.y <= a.r.yMax(); ++j) {
      const Box& b = boxes_[j];
      if (!a.body && !b.body) continue;
      if (b.r.x > a.r.xMax() || a.r.x > b.r.xMax()) continue;
      if (Ignored(a.c->gameObject()->layer, b.c->gameObject()->layer)) continue;
      current_.push_back(Key(a, b));
    }
  }
}

void Physics2D::Report(uint64_t key) {
  const uint32_t ia = static_cast<uint32_t>(key >> 32), ib = static_cast<uint32_t>(key & 0xffffffffu);
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  for (const Box& box : boxes_) {
    if (box.c->colliderId() == ia) a = box.c;
    if (box.c->colliderId() == ib) b = box.c;
  }
  if (a == nullptr || b == nullptr) return;
  // Each side hears about the other while both are still switched on.
  auto tell = [](Collider2D* self, Collider2D* other) {
    GameObject* go = self->gameObject();
    // Indexed, with the size read again each turn, because a handler may add components while the
    // loop runs.
    for (size_t k = 0; k < go->components().size(); ++k) {
      Component* comp = go->components()[k].get();
      if (!self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
      if (comp->isActiveAndEnabled()) comp->OnTriggerEnter2D(other);
    }
  };
  // The collider with the lower id hears first; if its handler switches either one off, the other
  // side is not told.
  tell(a, b);
  tell(b, a);
}
