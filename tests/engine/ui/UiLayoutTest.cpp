// Where rectangles land: anchors, pivots, stretching, nesting and scaled parents, both as
// RectTransform reports them and as the canvas draws them.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"

namespace {
using Box = UiFactory::Box;

// One row of the table: a parent under the root, a child inside it, and where the child's middle
// and drawn size must come out.
struct LayoutCase {
  const char* name;
  UiFactory::Box parent;
  float parentScale;
  UiFactory::Box child;
  Vector2 center;  // canvas pixels, y up
  Vector2 drawn;   // drawn size on screen
};

const LayoutCase kLayoutCases[] = {
    {"centred with an offset", Box::Stretch(), 1, Box::At({10, 20}, {100, 50}), {550, 980}, {100, 50}},
    {"stretched with margins", Box::Stretch(), 1, [] {
       // With stretched anchors the size is added to the anchored span, so negative values act as
       // margins: 1080 - 100 = 980 wide and 1920 - 200 = 1720 high.
       Box b = Box::Stretch();
       b.size = {-100, -200};
       return b;
     }(), {540, 960}, {980, 1720}},
    {"top right corner by its pivot", Box::Stretch(), 1, [] {
       // The pivot is the point placed at the anchor plus the offset. The corner goes to (1070,
       // 1910), and the centre lies half a size back from it: (970, 1860).
       Box b = Box::At({-10, -10}, {200, 100}, {1, 1});
       b.pivot = {1, 1};
       return b;
     }(), {970, 1860}, {200, 100}},
    {"nested in a corner box", [] {
       // The parent covers 100..500 on both axes. The child hangs from the middle of its top edge,
       // (300, 500), so its centre is 50 lower, at 450.
       Box b = Box::At({100, 100}, {400, 400}, {0, 0});
       b.pivot = {0, 0};
       return b;
     }(), 1, [] {
       Box b = Box::At({0, 0}, {100, 100}, {0.5f, 1});
       b.pivot = {0.5f, 1};
       return b;
     }(), {300, 450}, {100, 100}},
    {"stretched across half a parent", Box::At({0, 0}, {400, 200}), 1, Box::Stretch({0.5f, 0}, {1, 1}),
     {640, 960}, {200, 200}},
    {"scaled parent doubles offsets and sizes", Box::At({0, 0}, {200, 200}), 2, Box::At({0, 0}, {50, 50}, {1, 1}),
     {740, 1160}, {100, 100}},
};

class UiLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// Checks one row three ways: the centre computed from the transforms, the rectangle in the draw
// list, and the touch test. A disagreement between them shows up as a failure in only some of the
// expectations.
TEST_P(UiLayoutTest, ChildLandsWhereItsAnchorsSay) {
  const LayoutCase& c = GetParam();
  RectTransform* parent = UiFactory::Node(root(), "parent", c.parent);
  // The scale applies about the parent's centre. In the last row the corner 100 away lands 200
  // away, at (740, 1160), and the 50 px child is drawn at 100.
  parent->transform().localScale = {c.parentScale, c.parentScale, 1};
  Image* image = UiFactory::Picture(&parent->transform(), "child", c.child, nullptr);
  const Vector2 center = image->rectTransform()->CanvasCenter();
  EXPECT_NEAR(center.x, c.center.x, 1e-3f);
  EXPECT_NEAR(center.y, c.center.y, 1e-3f);

  RunFrames(1);
  const auto& cmds = engine_->lastFrame().commands();
  // The parent is a bare node and draws nothing, so the single command is the child's. It stops
  // here otherwise, because the lines below index the list.
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_NEAR(cmds[0].x, c.center.x, 1e-3f);
  EXPECT_NEAR(cmds[0].y, kReferenceHeight - c.center.y, 1e-3f);  // drawn top down
  EXPECT_NEAR(cmds[0].w, c.drawn.x, 1e-3f);
  EXPECT_NEAR(cmds[0].h, c.drawn.y, 1e-3f);
  // A touch at the centre finds it; one just outside does not.
  EXPECT_EQ(EventSystem::Raycast(c.center), image);
  EXPECT_EQ(EventSystem::Raycast({c.center.x + c.drawn.x * 0.5f + 1, c.center.y}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(UiLayout, UiLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                           // Test names may hold only letters, digits and underscores, so "nested
                           // in a corner box" becomes nested_in_a_corner_box. Two rows must not
                           // end up with the same name.
                           std::string n = param.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });
}  // namespace
