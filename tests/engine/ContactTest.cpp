// Contacts: raised once when an overlap begins, on both sides, never for switched-off
// colliders or layers that ignore each other, and again after a collider comes back.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "support/EngineFixture.h"

namespace {
// Checks trigger contacts by moving boxes, running enough frames for the physics to step, and
// reading the names each Listener collected. ContactTest does this with one player that has a body
// and one enemy that has none, moved apart and together by hand. ContactFieldTest lays out a
// repeatable crowd of boxes and compares the engine's reports with a plain check of every pair.
// Hits pile up in a Listener until a test clears them, so cases that share objects clear them
// first.
class Listener : public Component {
 public:
  std::vector<std::string> hits;
  void OnTriggerEnter2D(Collider2D* other) override { hits.push_back(other->gameObject()->name); }
};

class ContactTest : public EngineTest {
 protected:
  // The boxes are 1 wide and start 5 apart, so the frames run here begin no contact and every test
  // starts with empty hit lists.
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
  // Centres 0.5 apart on both axes, less than the box size of 1, so the boxes overlap. The second
  // Step checks that a lasting overlap is not reported again.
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
    // Moves the enemy away and steps while it is still on, so the overlap left by the previous
    // pass ends and the next one counts as new.
    enemy_->transform().localPosition = {0, 5};
    Step();
    auto* col = enemy_->GetComponent<BoxCollider2D>();
    if (off == Off::Collider) col->SetEnabled(false); else enemy_->SetActive(false);
    enemy_->transform().localPosition = {0, 0};
    Step();
    EXPECT_TRUE(HitsOf(player_).empty());
    // Nothing moves here: the boxes already overlap, so the single hit expected below comes from
    // the switching on alone.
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
    // Lets the pair collide again, so an ignore set by one case does not outlive it.
    Physics2D::IgnoreLayerCollision(c.playerLayer, c.enemyLayer, false);
  }
  // Two colliders without a body do not report.
  GameObject* a = Make("a", {20, 0}, false);
  // Only 0.2 from the first box, so the two overlap, and 20 away from the player, the only body in
  // this test.
  GameObject* b = Make("b", {20, 0.2f}, false);
  Step();
  EXPECT_TRUE(HitsOf(a).empty());
  EXPECT_TRUE(HitsOf(b).empty());
}

// The enemy goes inactive while the contact is being delivered, yet the player's side must still
// be told of it.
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

namespace {
// Many boxes on a small field, some of them bodies, some on a layer the bodies' layer ignores:
// every begun overlap that involves a body is reported exactly once, touching edges included,
// whether the engine pairs each body with every box (few bodies) or sweeps (many).
class ContactFieldTest : public EngineTest {
 protected:
  struct Placed {
    GameObject* go;
    Rect r;
    bool body;
  };
  // A small fixed generator, so each case lays out the same field.
  uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // Multiples of 0.25 from 0 up to 0.25 * (steps - 1), so 40 steps end at 9.75. Floats hold these
  // values and their halves exactly, which lets box edges meet exactly and makes the touching case
  // testable.
  float Coord(int steps) { return 0.25f * static_cast<float>(Next() % static_cast<uint32_t>(steps)); }
  std::vector<Placed> Field(int boxes, int bodies) {
    Physics2D::IgnoreLayerCollision(3, 4);
    std::vector<Placed> out;
    for (int i = 0; i < boxes; ++i) {
      GameObject* go = GameObject::Create("b" + std::to_string(i));
      const Vector2 at{Coord(40), Coord(40)};
      const Vector2 size{0.5f + Coord(6), 0.5f + Coord(6)};
      go->transform().localPosition = at;
      go->AddComponent<BoxCollider2D>()->size = size;
      const bool body = i < bodies;
      if (body) go->AddComponent<Rigidbody2D>();
      // Bodies take the first indices and layer 3. Of the rest, every index divisible by 7 goes on
      // layer 4, which layer 3 ignores: with 5 bodies, box 7 is on layer 4 and box 8 on layer 0.
      go->layer = body ? 3 : (i % 7 == 0 ? 4 : 0);
      go->AddComponent<Listener>();
      // The position is the box's centre while the Rect starts at its lower corner: centre 2 and
      // size 1 give 1.5.
      out.push_back({go, {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y}, body});
    }
    return out;
  }
  uint32_t state_ = 12345;
};

struct FieldCase {
  const char* name;
  int boxes;
  int bodies;
};
const FieldCase kFields[] = {{"one body", 120, 1}, {"a few bodies", 120, 5}, {"many bodies", 120, 40}};

TEST_F(ContactFieldTest, EveryOverlapWithABodyIsReportedOnceOnBothSides) {
  for (const FieldCase& fc : kFields) {
    // The calls stay paired: this ends the SetUp made by the test framework or the previous pass,
    // and the framework's own TearDown ends the last one.
    TearDown();  // a fresh engine for each field
    SetUp();
    state_ = 12345u + static_cast<uint32_t>(fc.bodies);
    const std::vector<Placed> field = Field(fc.boxes, fc.bodies);
    RunFrames(3);
    size_t expectedPairs = 0;
    for (size_t i = 0; i < field.size(); ++i) {
      std::vector<std::string> expected;
      // Visits every other box, so each pair is met from both sides and lands in both expected
      // lists, while the pair total counts it only when i < j.
      for (size_t j = 0; j < field.size(); ++j) {
        if (i == j) continue;
        const Placed& a = field[i];
        const Placed& b = field[j];
        if (!a.body && !b.body) continue;
        if (Physics2D::GetIgnoreLayerCollision(a.go->layer, b.go->layer)) continue;
        // Strict comparisons keep touching edges as overlaps: for spans 0 to 1 and 1 to 2, 1 > 1
        // is false and the pair stays.
        if (b.r.x > a.r.xMax() || a.r.x > b.r.xMax() || b.r.y > a.r.yMax() || a.r.y > b.r.yMax()) continue;
        expected.push_back(b.go->name);
        expectedPairs += i < j ? 1 : 0;
      }
      std::vector<std::string> got = field[i].go->GetComponent<Listener>()->hits;
      // Sorting drops the order of delivery from the comparison but keeps duplicates, so a contact
      // reported twice still fails.
      std::sort(got.begin(), got.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(got, expected) << fc.name << ", box " << i;
    }
    EXPECT_EQ(engine_->physics().contactCount(), expectedPairs) << fc.name;
    EXPECT_GT(expectedPairs, 1u) << fc.name << ": the field should hold overlaps";
  }
}
}  // namespace
