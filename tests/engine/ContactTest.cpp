// Contacts: raised once when an overlap begins, on both sides, never for switched-off
// colliders or layers that ignore each other, and again after a collider comes back.
#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "support/EngineFixture.h"

namespace {
class Listener : public Component {
 public:
  std::vector<std::string> hits;
  void OnTriggerEnter2D(Collider2D* other) override { hits.push_back(other->gameObject()->name); }
};

class ContactTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player_ = Make("player", {0, 0}, true);
    player_->tag = "Player";
    enemy_ = Make("enemy", {0, 5}, false);
    RunFrames(2);
  }
  GameObject* Make(const char* name, Vector2 at, bool body) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = at;
    go->AddComponent<BoxCollider2D>()->size = {1, 1};
    if (body) go->AddComponent<Rigidbody2D>();
    go->AddComponent<Listener>();
    return go;
  }
  std::vector<std::string>& HitsOf(GameObject* go) { return go->GetComponent<Listener>()->hits; }
  void Step() { RunFrames(3); }  // at least one fixed step

  GameObject* player_ = nullptr;
  GameObject* enemy_ = nullptr;
};

TEST_F(ContactTest, RaisedOnceOnBothSidesPerOverlap) {
  enemy_->transform().localPosition = {0.5f, 0.5f};
  Step();
  Step();
  EXPECT_EQ(HitsOf(player_), std::vector<std::string>{"enemy"});
  EXPECT_EQ(HitsOf(enemy_), std::vector<std::string>{"player"});
  // Leaving and coming back is a new overlap.
  enemy_->transform().localPosition = {0, 5};
  Step();
  enemy_->transform().localPosition = {0, 0};
  Step();
  EXPECT_EQ(HitsOf(player_).size(), 2u);
}

TEST_F(ContactTest, NotForSwitchedOffCollidersUntilTheyReturn) {
  enum class Off { Collider, Object };
  for (Off off : {Off::Collider, Off::Object}) {
    HitsOf(player_).clear();
    enemy_->transform().localPosition = {0, 5};
    Step();
    auto* col = enemy_->GetComponent<BoxCollider2D>();
    if (off == Off::Collider) col->SetEnabled(false); else enemy_->SetActive(false);
    enemy_->transform().localPosition = {0, 0};
    Step();
    EXPECT_TRUE(HitsOf(player_).empty());
    if (off == Off::Collider) col->SetEnabled(true); else enemy_->SetActive(true);
    Step();
    EXPECT_EQ(HitsOf(player_).size(), 1u);
  }
}

TEST_F(ContactTest, IgnoredLayersAndBodilessPairsNeverTouch) {
  struct Case {
    int playerLayer, enemyLayer;
    bool ignore;
    bool expectHit;
  };
  const Case cases[] = {{8, 9, true, false}, {8, 8, true, false}, {9, 10, true, false}, {8, 9, false, true}, {0, 0, false, true}};
  for (const Case& c : cases) {
    Physics2D::IgnoreLayerCollision(c.playerLayer, c.enemyLayer, c.ignore);
    player_->layer = c.playerLayer;
    enemy_->layer = c.enemyLayer;
    HitsOf(player_).clear();
    enemy_->transform().localPosition = {0, 5};
    Step();
    enemy_->transform().localPosition = {0, 0};
    Step();
    EXPECT_EQ(!HitsOf(player_).empty(), c.expectHit) << c.playerLayer << "/" << c.enemyLayer;
    Physics2D::IgnoreLayerCollision(c.playerLayer, c.enemyLayer, false);
  }
  // Two colliders without a body do not report.
  GameObject* a = Make("a", {20, 0}, false);
  GameObject* b = Make("b", {20, 0.2f}, false);
  Step();
  EXPECT_TRUE(HitsOf(a).empty());
  EXPECT_TRUE(HitsOf(b).empty());
}

TEST_F(ContactTest, AHandlerMaySwitchItsObjectOff) {
  class Vanish : public Component {
   public:
    void OnTriggerEnter2D(Collider2D*) override { gameObject()->SetActive(false); }
  };
  enemy_->AddComponent<Vanish>();
  enemy_->transform().localPosition = {0, 0};
  Step();
  EXPECT_FALSE(enemy_->activeSelf());
  EXPECT_EQ(HitsOf(player_).size(), 1u);
}
}  // namespace
