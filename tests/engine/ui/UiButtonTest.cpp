// Which button a touch clicks: only the topmost interactable one under a press that
// begins and ends on it, whatever lies over or around it.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
using Box = UiFactory::Box;

// Each test builds buttons under the fixture's canvas, queues touches with Down, MoveTo and Up,
// and runs frames so that the event system handles them. A click appends the button's name to
// clicks_, so one string shows which buttons fired, how often and in what order.
class UiButtonTest : public UiTest {
 protected:
  // A button centred at (x, y) of 200 x 100 that notes its name when clicked.
  Button* MakeButton(Transform* parent, const char* name, Vector2 at = {540, 960}) {
    // Box::At takes an offset from the parent's centre, so the screen point is reduced by half of
    // 1080 x 1920. At {300, 960} the offset is {-240, 0} and the button spans x 200 to 400.
    Button* b = UiFactory::ButtonWithLabel(parent, name, Box::At({at.x - 540, at.y - 960}, {200, 100}), name, 30,
                                           nullptr, [this, name] { clicks_ += name; });
    return b;
  }
  // Names are joined without a separator: "RL" means R and then L, and a double click on A would
  // read "AA".
  std::string clicks_;
};

// Two buttons A then B on top of each other at the screen centre, changed per case.
struct Overlap {
  GameObject* canvas;
  Button* a;
  Button* b;
  // Lets an arrangement add a button that reports to the same record as A and B.
  std::string* clicks;
};

struct OverlapCase {
  const char* name;
  // A plain function pointer takes only lambdas that capture nothing, so whatever a case changes
  // has to be reached through Overlap.
  void (*arrange)(Overlap& s);
  // "A" means the touch passed through B, and an empty string means something caught it without
  // any click.
  const char* clicked;
};

// Spans its parent from corner to corner. Being the newest child, it lies over its siblings unless
// the case moves it.
Image* Cover(Transform* parent, Color color) { return UiFactory::Panel(parent, "panel", {0, 0}, {1, 1}, color); }

// The cases separate being hit from being clickable. An inactive B or one that is no raycast
// target lets A have the touch, while a B that is merely disabled or not interactable still
// catches it and nothing clicks.
const OverlapCase kOverlapCases[] = {
    {"later sibling is on top", [](Overlap&) {}, "B"},
    {"inactive top button lets the touch through", [](Overlap& s) { s.b->gameObject()->SetActive(false); }, "A"},
    {"top button switched off still blocks with its image", [](Overlap& s) { s.b->SetEnabled(false); }, ""},
    {"non-interactable top button blocks without clicking", [](Overlap& s) { s.b->interactable = false; }, ""},
    {"top button's graphic not a raycast target", [](Overlap& s) { s.b->GetComponent<Image>()->raycastTarget = false; }, "A"},
    {"canvas group not blocking raycasts on the top button",
     [](Overlap& s) { s.b->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "A"},
    {"canvas group not interactable above the top button",
     [](Overlap& s) { s.b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, ""},
    {"top button moved below", [](Overlap& s) { s.b->transform().SetAsFirstSibling(); }, "A"},
    {"opaque panel over both blocks", [](Overlap& s) { Cover(&s.canvas->transform(), Color(0, 0, 0, 0.5f)); }, ""},
    {"invisible panel still blocks", [](Overlap& s) { Cover(&s.canvas->transform(), Color::clear()); }, ""},
    {"panel that does not catch touches",
     [](Overlap& s) { Cover(&s.canvas->transform(), Color(0, 0, 0, 0.5f))->raycastTarget = false; }, "B"},
    {"panel under the buttons", [](Overlap& s) { Cover(&s.canvas->transform(), Color::white())->transform().SetAsFirstSibling(); }, "B"},
    {"canvas with a higher sorting order wins though made first",
     [](Overlap& s) {
       GameObject* top = UiFactory::CanvasRoot("Top", 5);
       s.canvas->GetComponent<Canvas>()->sortingOrder = 1;
       std::string* clicks = s.clicks;
       // The small button sits at the screen centre, inside both A and B, so the tap falls on all
       // three and sorting alone decides.
       UiFactory::ButtonWithLabel(&top->transform(), "C", UiFactory::Box::At({0, 0}, {50, 50}), "C", 20, nullptr,
                                  [clicks] { *clicks += "C"; });
     },
     "C"},
    {"nested canvas sorting on its own draws over later siblings",
     [](Overlap& s) {
       RectTransform* nested = UiFactory::Node(&s.canvas->transform(), "nested", UiFactory::Box::Stretch());
       auto* c = nested->gameObject()->AddComponent<Canvas>();
       c->overrideSorting = true;
       c->sortingOrder = 3;
       // Puts the nested canvas below A and B in sibling order, so C can win only through the
       // canvas's own sorting order of 3.
       nested->transform().SetAsFirstSibling();
       std::string* clicks = s.clicks;
       UiFactory::ButtonWithLabel(&nested->transform(), "C", UiFactory::Box::At({0, 0}, {50, 50}), "C", 20, nullptr,
                                  [clicks] { *clicks += "C"; });
     },
     "C"},
    {"a disabled canvas catches nothing",
     [](Overlap&) {
       GameObject* top = UiFactory::CanvasRoot("Top", 5);
       Cover(&top->transform(), Color::white());
       // If it were still enabled, this canvas with order 5 would catch the tap with its full
       // panel.
       top->GetComponent<Canvas>()->SetEnabled(false);
     },
     "B"},
};

class UiButtonOverlapTest : public UiButtonTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(UiButtonOverlapTest, OnlyTheTopmostInteractableButtonClicks) {
  const OverlapCase& c = GetParam();
  // A braced list is evaluated from left to right, so A is made before B and B becomes the later
  // sibling, on top.
  Overlap scene{canvas_, MakeButton(root(), "A"), MakeButton(root(), "B"), &clicks_};
  c.arrange(scene);
  // The arrangement gets one frame to settle before the touch arrives.
  RunFrames(1);
  Tap({540, 960});
  EXPECT_EQ(clicks_, c.clicked);
}

INSTANTIATE_TEST_SUITE_P(UiButton, UiButtonOverlapTest, ::testing::ValuesIn(kOverlapCases),
                         [](const ::testing::TestParamInfo<OverlapCase>& param) {
                           // Test names may hold only letters, digits and underscores, so "later
                           // sibling is on top" becomes "later_sibling_is_on_top". Two case names
                           // that differ only in punctuation would end up the same.
                           std::string n = param.param.name;
                           // isalnum is undefined for negative values other than EOF, hence the
                           // cast of a char that may be signed.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(UiButtonTest, ClicksOnlyWhenThePressBeginsAndEndsOnIt) {
  struct Case {
    const char* name;
    Vector2 down;
    std::vector<Vector2> moves;
    Vector2 up;
    bool clicks;
  };
  // The button covers y 910 to 1010, so the second point is far below it.
  const Vector2 on{540, 960}, off{540, 300};
  const std::vector<Case> cases = {
      {"tap", on, {}, on, true},
      {"wobble inside", on, {{600, 990}, {500, 940}}, {560, 970}, true},
      {"moves off and is lifted off", on, {{540, 700}}, off, false},
      {"lifted off without moving first", on, {}, off, false},
      {"moves off and comes back", on, {off}, on, true},
      {"begins off and ends on it", off, {on}, on, false},
  };
  MakeButton(root(), "A");
  RunFrames(1);
  for (const Case& c : cases) {
    // One button serves all the cases, so each begins with an empty record.
    clicks_.clear();
    Down(c.down);
    RunFrames(1);
    for (const Vector2 m : c.moves) {
      MoveTo(m);
      RunFrames(1);
    }
    // The lift carries its own position, so lifting elsewhere cancels the click even when no move
    // was reported before it.
    Up(c.up);
    RunFrames(2);
    // Comparing with exactly "A" also fails a case that clicks twice.
    EXPECT_EQ(clicks_ == "A", c.clicks) << c.name;
  }
}

TEST_F(UiButtonTest, ClickingHappensOncePerReleaseAndTouchesStillReachTheGame) {
  MakeButton(root(), "A");
  RunFrames(1);
  Down({540, 960});
  RunFrames(1);
  // The UI does not swallow the touch: the game's touch count and mouse button still report it
  // while the button is pressed.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(EventSystem::IsPointerOverUI());
  EXPECT_EQ(clicks_, "");  // not on press
  Up({540, 960});
  RunFrames(1);
  EXPECT_EQ(clicks_, "A");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Further frames without a touch must not repeat the click.
  RunFrames(3);
  EXPECT_EQ(clicks_, "A");
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
  // A touch on empty screen is not over the UI.
  Down({100, 100});
  RunFrames(1);
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(UiButtonTest, PressAndReleaseInOneFrameStillClicks) {
  MakeButton(root(), "A");
  RunFrames(1);
  // Both events wait in the queue before any frame runs, so the press must not be lost because the
  // finger is already up.
  Down({540, 960});
  Up({540, 960});
  RunFrames(2);
  EXPECT_EQ(clicks_, "A");
}

TEST_F(UiButtonTest, TwoFingersEachClickTheirOwnButton) {
  MakeButton(root(), "L", {300, 960});
  MakeButton(root(), "R", {800, 960});
  RunFrames(1);
  Down({300, 960}, 0);
  Down({800, 960}, 1);
  RunFrames(1);
  // Each finger keeps its own pressed button. Finger 1 lifts first, so R clicks before L although
  // L was pressed first.
  Up({800, 960}, 1);
  RunFrames(1);
  Up({300, 960}, 0);
  RunFrames(1);
  EXPECT_EQ(clicks_, "RL");
}

TEST_F(UiButtonTest, ButtonHiddenDuringThePressDoesNotClickLater) {
  Button* a = MakeButton(root(), "A");
  RunFrames(1);
  Down({540, 960});
  RunFrames(1);
  // One frame while hidden ends the press. Showing the button again before the lift does not bring
  // it back, even though the finger never left.
  a->gameObject()->SetActive(false);
  RunFrames(1);
  a->gameObject()->SetActive(true);
  Up({540, 960});
  RunFrames(1);
  EXPECT_EQ(clicks_, "");
  EXPECT_FALSE(a->pressed());
}

TEST_F(UiButtonTest, ButtonDestroyedDuringThePressIsForgotten) {
  Button* a = MakeButton(root(), "A");
  RunFrames(1);
  Down({540, 960});
  RunFrames(1);
  GameObject::Destroy(a->gameObject());
  // Gives the destruction a frame to take effect while the finger is still down; the pointer a is
  // not used after this.
  RunFrames(1);
  Up({540, 960});
  RunFrames(1);  // must not touch the freed button
  EXPECT_EQ(clicks_, "");
}

TEST_F(UiButtonTest, ShowsPressedAndDisabledColoursOnItsTarget) {
  Button* a = MakeButton(root(), "A");
  Image* image = a->GetComponent<Image>();
  // The scene's colour differs from the button's state colours, so the last check can tell if the
  // button wrote to color and not to tint.
  image->color = Color(1, 0, 0, 1);
  RunFrames(1);
  EXPECT_EQ(image->tint, a->normalColor);
  Down({540, 960});
  RunFrames(1);
  EXPECT_EQ(image->tint, a->pressedColor);
  MoveTo({540, 300});  // sliding off shows it would not click
  RunFrames(1);
  EXPECT_EQ(image->tint, a->normalColor);
  MoveTo({560, 960});
  RunFrames(1);
  EXPECT_EQ(image->tint, a->pressedColor);
  Up({540, 960});
  RunFrames(1);
  EXPECT_EQ(image->tint, a->normalColor);
  a->interactable = false;
  RunFrames(1);
  EXPECT_EQ(image->tint, a->disabledColor);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));  // the scene's colour is left alone
}

TEST_F(UiButtonTest, SwapsSpritesForItsStates) {
  Sprite normal, pressed, disabled;
  Button* a = MakeButton(root(), "A");
  Image* image = a->GetComponent<Image>();
  // Set before the first frame so that the button can take it as the normal sprite, which it has
  // to bring back after a release and after being enabled again.
  image->sprite = &normal;
  a->transition = Button::Transition::SpriteSwap;
  // The three sprites stay blank because the checks compare only their addresses.
  a->pressedSprite = &pressed;
  a->disabledSprite = &disabled;
  RunFrames(1);
  Down({540, 960});
  RunFrames(1);
  EXPECT_EQ(image->sprite, &pressed);
  Up({540, 960});
  RunFrames(1);
  EXPECT_EQ(image->sprite, &normal);
  a->interactable = false;
  RunFrames(1);
  EXPECT_EQ(image->sprite, &disabled);
  a->interactable = true;
  RunFrames(1);
  EXPECT_EQ(image->sprite, &normal);
}

TEST_F(UiButtonTest, ScriptPressAndLookupByNameFollowTheSameRules) {
  Button* hidden = MakeButton(root(), "startButton");
  // The name is shared with an inactive button made earlier, so the lookup has to pass over that
  // one and not stop at the first match.
  Button* shown = MakeButton(root(), "startButton");
  Button* locked = MakeButton(root(), "lockedButton");
  hidden->gameObject()->SetActive(false);
  locked->interactable = false;
  EXPECT_EQ(Button::FindActiveByName("startButton"), shown);
  EXPECT_EQ(Button::FindActiveByName("lockedButton"), nullptr);
  EXPECT_EQ(Button::FindActiveByName("nothing"), nullptr);
  // Press clicks at once, without a touch or a frame, and returns whether it did.
  EXPECT_TRUE(shown->Press());
  EXPECT_FALSE(hidden->Press());
  EXPECT_FALSE(locked->Press());
  EXPECT_EQ(clicks_, "startButton");
  // A group on the canvas switches off the buttons below it for lookup and Press alike, though
  // their own interactable flags are unchanged.
  canvas_->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(Button::FindActiveByName("startButton"), nullptr);
  EXPECT_FALSE(shown->Press());
}

TEST_F(UiButtonTest, ALabelOnTheButtonRoutesToIt) {
  Button* a = MakeButton(root(), "A");
  a->transform().GetChild(0)->gameObject()->GetComponent<Text>()->raycastTarget = true;
  // With the image out of the way only the label, the button's first child, can catch the tap, so
  // the click has to find its way up to the parent.
  a->GetComponent<Image>()->raycastTarget = false;
  RunFrames(1);
  Tap({540, 960});
  EXPECT_EQ(clicks_, "A");
}
}  // namespace
