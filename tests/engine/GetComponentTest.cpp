// GetComponent finds the first component of a type, derived types included, in the order they
// were added; its remembered answers must never go stale or mix up types and objects.
#include <string>

#include "engine/Component.h"
#include "support/EngineFixture.h"

namespace {
class Body : public Component {};
class HeavyBody : public Body {};
class Label : public Component {};
// A second base that is not a component: the lookup has to cross over to it.
class Hittable {
 public:
  virtual ~Hittable() = default;
  int hits = 0;
};
class Target : public Label, public Hittable {};
template <int N>
class Tag : public Component {};

using GetComponentTest = EngineTest;

TEST_F(GetComponentTest, FindsTheFirstMatchInAddedOrderDerivedTypesIncluded) {
  GameObject* go = GameObject::Create("a");
  auto* label = go->AddComponent<Label>();
  auto* heavy = go->AddComponent<HeavyBody>();
  go->AddComponent<Body>();
  for (int round = 0; round < 3; ++round) {  // the first answer and the remembered ones
    EXPECT_EQ(go->GetComponent<Body>(), heavy);
    EXPECT_EQ(go->GetComponent<HeavyBody>(), heavy);
    EXPECT_EQ(go->GetComponent<Label>(), label);
    EXPECT_EQ(go->GetComponent<Component>(), label);
    EXPECT_EQ(go->GetComponent<Target>(), nullptr);
  }
}

TEST_F(GetComponentTest, AnAnswerOfNoneDoesNotOutliveAnAddedComponent) {
  GameObject* go = GameObject::Create("a");
  EXPECT_EQ(go->GetComponent<Body>(), nullptr);
  EXPECT_EQ(go->GetComponent<Body>(), nullptr);
  auto* body = go->AddComponent<Body>();
  EXPECT_EQ(go->GetComponent<Body>(), body);
  // A later, more derived component does not displace the first match.
  go->AddComponent<HeavyBody>();
  EXPECT_EQ(go->GetComponent<Body>(), body);
  EXPECT_EQ(go->GetComponent<HeavyBody>(), go->components().back().get());
}

TEST_F(GetComponentTest, CrossesToABaseThatIsNotAComponent) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Body>();
  auto* target = go->AddComponent<Target>();
  for (int round = 0; round < 2; ++round) {
    Hittable* h = go->GetComponent<Hittable>();
    ASSERT_EQ(h, static_cast<Hittable*>(target));
    h->hits += 1;
  }
  EXPECT_EQ(target->hits, 2);
  EXPECT_EQ(go->GetComponent<Label>(), target);
}

TEST_F(GetComponentTest, MoreTypesThanItRemembersAndSeveralObjectsStayApart) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Component* inA[6] = {a->AddComponent<Tag<0>>(), a->AddComponent<Tag<1>>(), a->AddComponent<Tag<2>>(),
                       a->AddComponent<Tag<3>>(), a->AddComponent<Tag<4>>(), a->AddComponent<Tag<5>>()};
  Component* inB = b->AddComponent<Tag<3>>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(a->GetComponent<Tag<0>>(), inA[0]);
    EXPECT_EQ(a->GetComponent<Tag<1>>(), inA[1]);
    EXPECT_EQ(a->GetComponent<Tag<2>>(), inA[2]);
    EXPECT_EQ(a->GetComponent<Tag<3>>(), inA[3]);
    EXPECT_EQ(b->GetComponent<Tag<3>>(), inB);
    EXPECT_EQ(a->GetComponent<Tag<4>>(), inA[4]);
    EXPECT_EQ(a->GetComponent<Tag<5>>(), inA[5]);
    EXPECT_EQ(b->GetComponent<Tag<5>>(), nullptr);
  }
}
}  // namespace
