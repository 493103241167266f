#pragma once
// Contacts between box colliders. The game moves everything itself; after each fixed step
// every overlap that has just begun, between two colliders of which at least one belongs to
// a rigid body, raises OnTriggerEnter2D on both objects once. Layers can ignore each other.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;
  bool isTrigger = true;
  Vector2 offset{0, 0};
  // World-space bounds.
  virtual Rect bounds() const = 0;
  Rigidbody2D* attachedRigidbody() const;
  uint32_t colliderId() const { return id_; }

 private:
  uint32_t id_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  Rect bounds() const override;
};

// Marks an object as a moving body. Positions are set by the game; velocity, when set,
// is added each fixed step.
class Rigidbody2D : public Component {
 public:
  Vector2 velocity{0, 0};
  bool simulated = true;
  Vector2 position() const;
  void MovePosition(Vector2 p);
  void FixedUpdate() override;
};

class Physics2D {
 public:
  Physics2D();
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  void Add(Collider2D* c) { colliders_.push_back(c); }
  void Remove(Collider2D* c);
  // Finds the overlaps of this step and reports the new ones.
  void Step();
  void Clear();
  // Overlaps found by the last step (kept as the previous step's for the next one).
  size_t contactCount() const { return previous_.size(); }

 private:
  struct Box {
    Rect r;
    Collider2D* c;
    bool body;
  };
  bool Ignored(int a, int b) const { return (ignore_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
  void Report(uint64_t key);
  static uint64_t Key(const Box& a, const Box& b);
  // Two ways to the same set of overlapping pairs: each body against every box (when there
  // are few bodies), or a sweep over all boxes sorted bottom to top.
  void PairWithBodies();
  void Sweep();
  std::array<uint32_t, 32> ignore_{};
  std::vector<Collider2D*> colliders_;
  std::vector<Box> boxes_;
  std::vector<size_t> bodies_;  // indices of the boxes that belong to a rigid body
  std::vector<uint64_t> previous_, current_, begun_;
};
