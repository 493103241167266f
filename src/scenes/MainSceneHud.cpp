/*
 * Builds in code the canvas that lies over a run: status rows, messages and full-screen washes,
 * then the revive, results and pause dialogs. Build puts four panel components on one canvas root,
 * and the helpers create the widgets and store pointers to them in those components' fields. The
 * order of the calls matters twice: later siblings are drawn over earlier ones, and BuildResults
 * looks up the BannerMargin that BuildHud adds. Button handlers capture the controller or a panel
 * by reference, so these must live as long as the buttons do. Pieces wanted just at certain
 * moments are created inactive through Hidden.
 */
#include "scenes/MainSceneHud.h"

#include <string>

#include "effects/EffectKeyholeControl.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "effects/DistanceOver.h"
#include "ui/BannerMargin.h"
#include "ui/GameUIControl.h"
#include "ui/IngameHud.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/RevivePanel.h"
#include "ui/ShopPurchaseButton.h"

namespace {
using Box = UiFactory::Box;

constexpr int kHudSortingOrder = 5;  // under the menus, which lie over a run only when they are shown
// These maxima are the sliders' full marks, in the unit the bar's value is given in. The size on
// screen comes from the boxes, so changing one alters the reading and not the width.
constexpr float kComboBarMax = 1.5f;
constexpr float kFeverBarMax = 99.0f;
constexpr float kBonusBarMax = 10.0f;
constexpr float kReviveBarMax = 5.5f;
constexpr float kHeartBeatBelow = 10;  // a fifth of the starting health
constexpr float kHeartBeatFps = 4;
// The run's HUD keeps to the top of the screen, in four rows laid out from the top edge (under
// the banner's place when there is one): counters and pause; health (or the bonus bar) and the
// letters; the fever bar; the message box and the combo. Centres, in canvas units from the top.
constexpr float kMargin = 20;
// As wide as the 1080-unit canvas; BuildResults widens the header to 1080 - 2 * 10 = 1060 to
// match.
constexpr Vector2 kResultsSize{1080, 1440};
constexpr float kResultsTop = 36;  // the header stands 35 above the panel
constexpr float kResultsHeaderInset = 10;
// Each row reaches half its height either side of its centre: counters run from -10 to -94, health
// from -102 to -154, fever from -170 to -198, messages from -218 to -318. Nothing lays the rows
// out automatically, so a changed height or centre has to be checked against its neighbours.
constexpr float kCounterRowY = -52, kCounterHeight = 84;
constexpr float kLifeRowY = -128, kLifeHeight = 52, kLifeWidth = 680;
constexpr float kFeverRowY = -184, kFeverHeight = 28, kFeverLeft = 160;
constexpr float kMessageRowY = -268, kMessageHeight = 100, kMessageWidth = 640;
// The combo pops to 1.3 times its size at each strike and stays so until the next: laid out at
// its resting size, it fills the rest of the row when popped.
constexpr float kComboPop = 1.3f;
// At rest the pill is 390 / 1.3 = 300 wide and 100 / 1.3, about 77, tall. Popped, it spans 670 to
// 1060 on the 1080-unit canvas, 10 units clear of the message box, which ends at 660.
constexpr float kComboWidth = 390 / kComboPop, kComboHeight = kMessageHeight / kComboPop;
constexpr float kLetterSize = 60, kLetterGap = 8;
// The low-health wash is drawn larger than the screen, so its clear middle reaches the band
// the runner steers in and only the corners and the edges redden.
constexpr Vector2 kLowHpOverscan{540, 384};
// The value is a dark brown, used for text that lies directly on a dialog's panel; the dark rows
// use gold or the default colour instead.
const Color kCream = Color::Hex(0x3b2a1a);
const Color kDim{0, 0, 0, 0.62f};
const Color kGold = Color::Hex(0xffd23f);
constexpr float kHintOutline = 6;   // reference px of dark border round the start hint
constexpr float kComboOutline = 4;  // and round the combo count
const Color kTextOutline = Color::Hex(0x2a1a10);

// A dark border and a soft drop shadow: the label reads on a light floor and a dark one alike.
void Outline(Text& t, float width) {
  // The shadow drops by the border's own width, so a thicker outline also gets a longer shadow and
  // the two stay in proportion.
  t.outlineWidth = width;
  t.outlineColor = kTextOutline;
  t.shadowOffset = {0, -width};
  t.shadowColor = Color{0, 0, 0, 0.35f};
}

const Sprite* Spr(const char* path) { return Resources::LoadSprite(path); }

// The skin's nine-slice borders are part of the art; the loader leaves them at zero.
const Sprite* Sliced(const char* path, float l, float b, float r, float t) {
  const Sprite* s = Resources::LoadSprite(path);
  if (s != nullptr) {
    // The border is written into the loaded sprite itself, not into a copy, so whoever holds the
    // same pointer sees it. Repeating a call with the same numbers changes nothing, but two
    // callers giving different borders for one sprite would overwrite each other.
    auto* m = const_cast<Sprite*>(s);
    // The order is left, bottom, right, top. The bars' 22, 0, 22, 0 keeps both ends at their drawn
    // width and stretches the middle alone.
    m->border[0] = l;
    m->border[1] = b;
    m->border[2] = r;
    m->border[3] = t;
  }
  // A sprite that fails to load comes back as null, so the callers hand null on to the image.
  return s;
}
const Sprite* Panel() { return Sliced("UISprite/Panel/panel", 48, 48, 48, 48); }
const Sprite* PanelDark() { return Sliced("UISprite/Panel/panel_dark", 48, 48, 48, 48); }
const Sprite* Header() { return Sliced("UISprite/Panel/panel_header", 40, 40, 40, 40); }
const Sprite* ButtonSprite(const char* name) {
  // The joined path is a temporary that lives until the end of this statement, which covers the
  // call; the pointer from c_str() must not be kept beyond it.
  return Sliced((std::string("UISprite/Button/") + name).c_str(), 48, 48, 48, 48);
}
const Sprite* BarFill(const char* n) {
  return Sliced((std::string("Simple Pixel Gui #1/Pre made/Small elements/All elements/Big bar color ") + n).c_str(),
                22, 0, 22, 0);
}

// The life icon's "life": a steady heart, a beating one on the last few points, a broken one at 0.
// Shared for the process, so its clips hold no sprites (the resource cache outlives no scene):
// the icon shows its sprites on entering a state and on the beat's events.
const AnimatorController& LifeIconController() {
  // Built once, on the first call, and then handed out by reference, so it must not hold anything
  // that belongs to one scene or one icon.
  static const AnimatorController c = [] {
    AnimatorController a;
    // The default equals the health bar's maximum of 50, so an icon that has not been given a
    // value yet reads as full.
    a.AddParameter("life", AnimatorParameterType::Int, 50);
    AnimationClip full{"full", {nullptr}, 1, true, {}};
    // Two frames at 4 a second make a loop of half a second, so the heart beats twice a second.
    // The frames carry no picture; the events named here are what changes the sprite.
    AnimationClip low{"low", {nullptr, nullptr}, kHeartBeatFps, true, {{0, "beat"}, {1, "rest"}}};
    AnimationClip empty{"empty", {nullptr}, 1, true, {}};
    const int f = a.AddState("full", full, StateEnd::Hold);
    const int l = a.AddState("low", low, StateEnd::Hold);
    const int e = a.AddState("empty", empty, StateEnd::Hold);
    using C = AnimatorCondition;
    // Both conditions together select 1 to 9. Without the lower bound, a drop to 0 would satisfy
    // this transition as well as the one to the broken heart.
    a.AddTransition(f, l, {C::Less("life", kHeartBeatBelow), C::Greater("life", 0)});
    // A single hit can take life from 30 to 0, so the full heart needs its own way to the broken
    // one and cannot rely on passing through the beating state.
    a.AddTransition(f, e, {C::Less("life", 1)});
    // Greater is strict and life is whole, so 9.5 lets 10 through. Comparing with 10 itself would
    // leave the heart beating at exactly 10, although a full heart does not start beating there.
    a.AddTransition(l, f, {C::Greater("life", kHeartBeatBelow - 0.5f)});
    a.AddTransition(l, e, {C::Less("life", 1)});
    // Leaving the broken heart depends on the new value: life restored to 50 goes straight to
    // full, life restored to 5 goes to the beating state.
    a.AddTransition(e, f, {C::Greater("life", kHeartBeatBelow - 0.5f)});
    a.AddTransition(e, l, {C::Less("life", kHeartBeatBelow), C::Greater("life", 0)});
    return a;
  }();
  return c;
}

Animator* LifeIcon(Image* heart) {
  // The controller is shared, so what belongs to this icon sits in the two callbacks below. They
  // hold a raw pointer to the heart, which is on the same object as the animator that calls them.
  auto* a = heart->gameObject()->AddComponent<Animator>(&LifeIconController());
  a->keepStateOnDisable = true;
  const Sprite* full = Spr("UISprite/Icons/heart");
  const Sprite* beat = Spr("UISprite/Icons/heart_beat");
  const Sprite* empty = Spr("UISprite/Icons/heart_empty");
  // The beating state also starts on the full picture, until its first event swaps it. Before any
  // state is entered the icon shows the heart it was created with, which agrees with the default
  // life.
  a->onStateEnter = [heart, full, empty](std::string_view state) {
    if (state == "empty") heart->sprite = empty;
    else heart->sprite = full;
  };
  // The low clip is the one with events: "beat" shows the beat picture, and "rest", like any other
  // name, puts the full heart back.
  a->onEvent = [heart, full, beat](std::string_view e) { heart->sprite = e == "beat" ? beat : full; };
  return a;
}

// These two overloads let a component or an object serve as a parent in the calls below. Both
// dereference their argument, so it must not be null.
Transform* T(Component* c) { return &c->transform(); }
Transform* T(GameObject* g) { return &g->transform(); }

// Nine-slicing takes two halves: the border that Sliced writes into the sprite and the image type
// set here. Without the type the whole picture would stretch, corners included.
Image* Sliced9(Transform* parent, const char* name, const Box& box, const Sprite* s, Color c = Color::white()) {
  Image* img = UiFactory::Picture(parent, name, box, s, c);
  img->type = Image::Type::Sliced;
  return img;
}

// Returning the same object lets a widget be created, switched off and stored in one expression.
GameObject* Hidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// A bar with the skin's track behind a sprite fill.
Slider* SkinBar(Transform* parent, const char* name, const Box& box, const Sprite* fill, float maxValue,
                Image** fillImage = nullptr) {
  // Both colours are white so that the sprites put in below keep their own colours instead of
  // being tinted.
  Slider* bar = UiFactory::Bar(parent, name, box, Color::white(), Color::white(), maxValue);
  auto* back = bar->gameObject()->GetComponent<Image>();
  back->sprite = Sliced("UISprite/Bar/bar_bg", 22, 0, 22, 0);
  back->type = Image::Type::Sliced;
  auto* f = bar->fillRect->gameObject()->GetComponent<Image>();
  f->sprite = fill;
  f->type = Image::Type::Sliced;
  // The fever and combo bars ask for the fill image and keep it in the HUD; the other bars leave
  // the argument out.
  if (fillImage != nullptr) *fillImage = f;
  return bar;
}

Button* MakeButton(Transform* parent, const char* name, const Box& box, const char* label, float size,
                   const char* sprite, std::function<void()> onClick) {
  Button* b = UiFactory::ButtonWithLabel(parent, name, box, label, size, ButtonSprite(sprite), std::move(onClick));
  b->gameObject()->GetComponent<Image>()->type = Image::Type::Sliced;
  // The label is taken to be the button's first child, so nothing may be inserted before it. If
  // that child has no Text, the bold style is skipped.
  if (Text* t = b->transform().GetChild(0)->gameObject()->GetComponent<Text>()) t->bold = true;
  return b;
}

// A counter at the top: a dark pill with an icon and a number.
GameObject* Counter(Transform* parent, const char* name, const char* labelName, Vector2 pos, float width,
                    const char* icon, Text** label) {
  // The position is measured from the parent's top-left corner to the pill's centre. The label is
  // narrowed by 130 and moved 40 right, which leaves 105 free on the left and 25 on the right at
  // any pill width.
  Image* pill = Sliced9(parent, name, Box::At(pos, {width, kCounterHeight}, {0, 1}), PanelDark());
  // The icon spans 15 to 77 from the pill's left edge, so it ends before the label begins at 105.
  UiFactory::Picture(T(pill), "icon", Box::At({46, 0}, {62, 62}, {0, 0.5f}), Spr(icon));
  *label = UiFactory::Label(T(pill), labelName, Box::Stretch(), "0", 44, TextAlign::MiddleRight);
  (*label)->rectTransform()->sizeDelta = {-130, 0};
  (*label)->rectTransform()->anchoredPosition = {40, 0};
  (*label)->bold = true;
  return pill->gameObject();
}

GameObject* Badge(Transform* parent, const char* name, Vector2 pos) {
  return Hidden(UiFactory::Picture(parent, name, Box::At(pos, {80, 40}), Spr("UISprite/Badge/new"))->gameObject());
}

GameObject* FullScreen(Transform* parent, const char* name, const char* sprite, Color c = Color::white()) {
  Image* img = UiFactory::Panel(parent, name, {0, 0}, {1, 1}, c, nullptr);
  img->sprite = Spr(sprite);
  img->type = Image::Type::Simple;
  // A wash covers the whole screen, so it has to let touches through to the controls and the game
  // under it.
  img->raycastTarget = false;
  return Hidden(img->gameObject());
}

void BuildTopBar(Transform* root, IngameHud& h, GameUIControl& ui) {
  // Each x is the pill's left edge plus half its width: 20 to 350 here, then 362 to 592 and 604 to
  // 834. That leaves gaps of 12 and keeps the pause button, from 960 to 1060, clear.
  h.directionUI = Counter(root, "directionUI", "directionLabel", {kMargin + 165, kCounterRowY}, 330,
                          "UISprite/Icons/distance", &h.directionLabel);
  h.directionUI->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  h.scoreUI = Counter(root, "scoreUI", "scoreLabel", {362 + 115, kCounterRowY}, 230, "UISprite/Icons/kill", &h.scoreLabel);
  h.earnCoinUI = Counter(root, "earnCoinUI", "earnCoinLabel", {604 + 115, kCounterRowY}, 230, "UISprite/Icons/gold",
                         &h.earnCoinLabel);
  // The badges are children of their counters, so they move and hide with them and need no entry
  // of their own in KeepBelowBanner.
  h.distanceNewBadge = Badge(T(h.directionUI), "distanceNewBadge", {125, 40});
  h.killingScoreNewBadge = Badge(T(h.scoreUI), "killingScoreNewBadge", {75, 40});
  // The pause button sits in the top-right corner, big enough for a thumb.
  Button* pause = MakeButton(root, "pauseButton", Box::At({-kMargin - 50, kCounterRowY}, {100, 100}, {1, 1}), "", 10,
                             "button_blue", [&ui] { ui.OnClickPauseOpenButton(); });
  // The icon takes no touches itself, so a tap on it is left to the button.
  UiFactory::Picture(T(pause), "icon", Box::At({0, 0}, {68, 68}), Spr("UISprite/Icons/pause"))->raycastTarget = false;
  h.pauseButton = pause;
}

void BuildBars(Transform* root, IngameHud& h) {
  // The health bar and the bonus bar share this box. They lie exactly over each other, so just one
  // of them should be active at a time; the bonus bar starts hidden.
  const Box lifeBox = Box::At({kMargin + kLifeWidth / 2, kLifeRowY}, {kLifeWidth, kLifeHeight}, {0, 1});
  RectTransform* life = UiFactory::Node(root, "lifeSliderObject", lifeBox);
  h.lifeSliderObject = life->gameObject();
  h.lifeSliderAnimator = h.lifeSliderObject->AddComponent<Animator>();
  h.hpTimer = SkinBar(T(life), "hpTimer", Box::Stretch(), BarFill("01"), 50);
  // Being 80 narrower and moved 40 to the right, the bar starts 80 in from the left and ends at
  // the right edge. The heart reaches to 70 and so stays clear of it.
  h.hpTimer->GetComponent<RectTransform>()->sizeDelta = {-80, -12};
  h.hpTimer->GetComponent<RectTransform>()->anchoredPosition = {40, 0};
  // All four fills are loaded up front and kept in the HUD, while the bar itself starts with the
  // first.
  h.sliderRed = BarFill("01");
  h.sliderBlue = BarFill("02");
  h.sliderGreen = BarFill("03");
  h.sliderYellow = BarFill("04");
  Image* heart = UiFactory::Picture(T(life), "lifeIcon", Box::At({34, 0}, {72, 72}, {0, 0.5f}), Spr("UISprite/Icons/heart"));
  h.lifeIcon = LifeIcon(heart);

  RectTransform* bonus = UiFactory::Node(root, "bonusObject", lifeBox);
  h.bonusObject = Hidden(bonus->gameObject());
  h.bonusSlider = SkinBar(T(bonus), "bonusSlider", Box::Stretch(), BarFill("02"), kBonusBarMax);
  UiFactory::Label(T(bonus), "bonusLabel", Box::Stretch(), "BONUS TIME", 34)->bold = true;

  // The bar runs from 160 to the right margin at 1060, so it is 900 wide. The title tag hangs left
  // of it, from 24 to 152, and as the bar's child it follows the bar.
  const float feverWidth = 1080 - kMargin - kFeverLeft;
  h.feverBar = SkinBar(root, "feverBar", Box::At({kFeverLeft + feverWidth / 2, kFeverRowY}, {feverWidth, kFeverHeight}, {0, 1}),
                       BarFill("04"), kFeverBarMax, &h.feverBarImage);
  // On the dark pill the counters use, so the title reads on every floor (the fever floor is orange).
  Image* tag = Sliced9(T(h.feverBar), "feverTitleBacking", Box::At({-72, 0}, {128, 46}, {0, 0.5f}), PanelDark());
  tag->raycastTarget = false;
  UiFactory::Label(T(tag), "feverTitle", Box::Stretch(), "FEVER", 28, TextAlign::MiddleCenter, kGold)->bold = true;
}

void BuildLetters(Transform* root, IngameHud& h) {
  // Beside the health bar, where they stay through bonus time too.
  const float width = 5 * kLetterSize + 4 * kLetterGap;
  RectTransform* parent =
      UiFactory::Node(root, "bonusParent", Box::At({-kMargin - width / 2, kLifeRowY}, {width, kLetterSize + 4}, {1, 1}));
  h.bonusParent = parent->gameObject();
  const char* names[] = {"B", "O", "N", "U", "S"};
  for (size_t i = 0; i < 5; ++i) {
    const std::string lit = std::string("Prefabs/Item/Alphabet/") + names[i];
    // For "B" the two paths end in "B" and "B_dim". Both pictures go into the HUD, and the
    // letter's image below starts with the dim one.
    h.bonusImageRender[i] = Spr(lit.c_str());
    h.bonusImageDim[i] = Spr((lit + "_dim").c_str());
    // The centres are spaced by 60 + 8 = 68 around the parent's middle. With a width of 332 the
    // first is at (60 - 332) / 2 = -136, followed by -68, 0, 68 and 136.
    h.alphabetImage[i] = UiFactory::Picture(T(parent), (std::string("alphabetImage") + names[i]).c_str(),
                                            Box::At({(kLetterSize - width) / 2 + (kLetterSize + kLetterGap) * static_cast<float>(i), 0},
                                                    {kLetterSize, kLetterSize}),
                                            h.bonusImageDim[i]);
  }
}

// Hung from the top beside the message box, so it goes down with the rows above it when a
// banner shows; its effects burst behind it.
void BuildCombo(Transform* root, IngameHud& h) {
  // This is the centre of the popped width: -20 - 390 / 2 = -215 from the right edge. Growing
  // about it, the pill stops exactly at the margin.
  const float x = -kMargin - kComboWidth * kComboPop / 2;
  // The bursts are created before the pill so that they are drawn behind it. Their centres step by
  // 80, from 120 left of the pill's centre to 120 right of it, and so overlap.
  for (size_t i = 0; i < 4; ++i) {
    const std::string path = "Sprites/Effect/combo_" + std::to_string(i);
    Image* e = UiFactory::Picture(root, ("comboEffect" + std::to_string(i)).c_str(),
                                  Box::At({x - 120.0f + 80.0f * static_cast<float>(i), kMessageRowY}, {180, 180}, {1, 1}),
                                  Spr(path.c_str()));
    e->raycastTarget = false;
    h.comboEffect[i] = Hidden(e->gameObject());
  }
  Image* pill = Sliced9(root, "comboObject", Box::At({x, kMessageRowY}, {kComboWidth, kComboHeight}, {1, 1}),
                        Sliced("UISprite/Banner/combo", 36, 36, 36, 36));
  pill->raycastTarget = false;
  h.comboObject = Hidden(pill->gameObject());
  // The label covers 31 down to -13 around the pill's centre and the bar below it -14 to -30, so
  // the two just miss each other inside the pill's height of about 77.
  h.comboLabel = UiFactory::Label(T(pill), "comboLabel", Box::At({0, 9}, {kComboWidth - 20, 44}), "COMBO 0", 36);
  h.comboLabel->bold = true;
  Outline(*h.comboLabel, kComboOutline);
  h.comboBar = SkinBar(T(pill), "comboBar", Box::At({0, -22}, {kComboWidth - 60, 16}), BarFill("02"), kComboBarMax,
                       &h.comboBarImage);
}

void BuildMessages(Transform* root, IngameHud& h) {
  // The speech bubble floats over the runner, its tail reaching down to the runner's head
  // (the HUD places both each frame).
  Image* bubble = UiFactory::Picture(root, "playerspeechObject", Box::At({540, 760}, {420, 116}, {0, 0}),
                                     Sliced("UISprite/Bubble/speech_body", 40, 40, 40, 40));
  bubble->type = Image::Type::Sliced;
  bubble->raycastTarget = false;
  // With the pivot at the bottom middle, a position given to the bubble is that of its lower edge,
  // and a change of size extends upwards and to both sides.
  bubble->rectTransform()->pivot = {0.5f, 0};
  // Overlapping the body's lower edge by a few units, so the two read as one shape.
  Image* tail = UiFactory::Picture(T(bubble), "tail", Box::At({0, -18}, {44, 40}, {0.5f, 0}), Spr("UISprite/Bubble/speech_tail"));
  tail->raycastTarget = false;
  h.speechTail = tail->rectTransform();
  h.speechLabel = UiFactory::Label(T(bubble), "speechLabel", Box::Stretch(), "", 40, TextAlign::MiddleCenter,
                                   Color{0, 0, 0, 1});
  // The text area is 18 units smaller at each side and 8 at the top and bottom, which keeps the
  // words off the rounded border.
  h.speechLabel->rectTransform()->sizeDelta = {-36, -16};
  h.playerspeechObject = Hidden(bubble->gameObject());

  // Left of the combo, in the HUD's last row.
  Image* dialog = Sliced9(root, "startDialogPannel",
                          Box::At({kMargin + kMessageWidth / 2, kMessageRowY}, {kMessageWidth, kMessageHeight}, {0, 1}),
                          PanelDark());
  dialog->raycastTarget = false;
  h.startDialogLabel = UiFactory::Label(T(dialog), "startDialogLabel", Box::Stretch(), "", 36);
  h.startDialogLabel->rectTransform()->sizeDelta = {-40, -12};
  h.startDialogPannel = Hidden(dialog->gameObject());

  Image* info = Sliced9(root, "pauseInfoPannel", Box::At({0, 120}, {700, 110}), PanelDark());
  UiFactory::Label(T(info), "pauseInfoLabel", Box::Stretch(), "곧 다시 달립니다!", 44, TextAlign::MiddleCenter, kGold);
  h.pauseInfoPannel = Hidden(info->gameObject());

  // The milestone shows for a moment over the message box, not further down the track.
  Image* banner = UiFactory::Picture(root, "distanceEffect",
                                     Box::At({kMargin + kMessageWidth / 2, kMessageRowY}, {kMessageWidth, 128}, {0, 1}),
                                     Spr("UISprite/Banner/distance"));
  // The banner is created after the message box in the same place, so it is drawn over it. At 128
  // tall it overhangs the box by 14 above and below.
  banner->raycastTarget = false;
  h.distanceEffect = banner->gameObject()->AddComponent<DistanceOver>();
  h.distanceEffect->label = UiFactory::Label(T(banner), "distanceLabel", Box::At({0, 6}, {560, 76}), "", 52);
  h.distanceEffect->label->bold = true;
  // The field keeps the component, not the object, so the returned pointer is not needed here.
  // Hiding comes last, once the label is connected.
  Hidden(banner->gameObject());

  Image* bonus = Sliced9(root, "bonusEffectPannel", Box::At({0, 200}, {860, 200}), Header(), kGold);
  UiFactory::Label(T(bonus), "bonusEffectLabel", Box::Stretch(), "BONUS TIME!", 88, TextAlign::MiddleCenter,
                   Color::Hex(0x7a2e00))
      ->bold = true;
  h.bonusEffectPannel = Hidden(bonus->gameObject());

  Image* fever = UiFactory::Picture(root, "rageFeverCutObject", Box::At({0, 150}, {1080, 360}), Spr("Sprites/Effect/fever_cut"));
  fever->raycastTarget = false;
  h.rageFeverCutObject = Hidden(fever->gameObject());
}

void BuildStartPanel(Transform* root, IngameHud& h) {
  // Anchored to the bottom middle, so its height above the lower edge does not depend on the
  // screen's. Unlike the messages, the panel is left active when built.
  RectTransform* panel = UiFactory::Node(root, "startPannel", Box::At({0, 880}, {900, 360}, {0.5f, 0}));
  h.startPannel = panel->gameObject();
  Text* hint = UiFactory::Label(T(panel), "startHint", Box::At({0, 100}, {900, 100}), "화면을 터치해서 출발!", 60,
                                TextAlign::MiddleCenter, kGold);
  hint->bold = true;
  Text* steer = UiFactory::Label(T(panel), "steerHint", Box::At({0, 20}, {900, 60}), "좌우로 드래그해서 인싸를 잡자", 38);
  // Outlined, so the hint reads on every stage's floor, light or dark.
  for (Text* t : {hint, steer}) Outline(*t, kHintOutline);
  Image* hand = UiFactory::Picture(T(panel), "cursorImage", Box::At({0, -90}, {140, 140}), Spr("UISprite/Icons/hand"));
  hand->raycastTarget = false;
  h.cursorImage = hand->gameObject();
}

// The rows hung from the top of the screen follow the banner down, and with them the
// announcements laid out just under the combo (fever cut-in, bonus time, resume notice), so
// none of them lands on the combo; what follows the runner or sits low stays.
void KeepBelowBanner(BannerMargin& margin, const IngameHud& h) {
  // The pointers are read from the HUD's fields, and several are dereferenced, so this may run
  // only after the other helpers have filled them. A new row at the top has to be added to this
  // list to move with the rest.
  for (GameObject* row : {h.directionUI, h.scoreUI, h.earnCoinUI, h.pauseButton->gameObject(), h.lifeSliderObject,
                          h.bonusObject, h.feverBar->gameObject(), h.bonusParent, h.startDialogPannel,
                          h.comboObject, h.distanceEffect->gameObject(), h.rageFeverCutObject, h.bonusEffectPannel,
                          h.pauseInfoPannel})
    margin.Add(row);
  for (GameObject* effect : h.comboEffect) margin.Add(effect);
}

void BuildHud(Transform* root, IngameHud& h, GameUIControl& ui) {
  // The three washes are created first so that the rows, messages and hints are drawn over them.
  h.boostBackground = FullScreen(root, "boostBackground", "Sprites/Effect/boost_bg");
  h.hitBackground = FullScreen(root, "hitBackground", "Sprites/Effect/hit_bg");
  h.lowEffectObject = FullScreen(root, "lowEffectObject", "Sprites/Effect/lowhp_bg");
  // The anchors span the whole screen, so this delta is added to its size: 270 more at the left
  // and right, 192 more at the top and bottom.
  h.lowEffectObject->GetComponent<RectTransform>()->sizeDelta = kLowHpOverscan;
  BuildStartPanel(root, h);
  BuildMessages(root, h);
  BuildCombo(root, h);
  BuildBars(root, h);
  BuildLetters(root, h);
  BuildTopBar(root, h, ui);
  KeepBelowBanner(*root->gameObject()->AddComponent<BannerMargin>(), h);
}

// ---------------------------------------------------------------- revive

Image* Dialog(Transform* root, const char* name, Vector2 size, const char* title) {
  // The dimmed full-screen image is the dialog's root, and the panel is its child. The root is
  // what gets hidden, but the panel is returned for content, so callers reach the object to switch
  // through the panel's parent.
  Image* dim = UiFactory::Panel(root, name, {0, 0}, {1, 1}, kDim, Spr("UISprite/Panel/dim"));
  dim->type = Image::Type::Simple;
  Image* panel = Sliced9(T(dim), "panel", Box::At({0, 0}, size), Panel());
  // The header's centre lies 20 below the panel's top edge and it is 110 tall, so it rises 35
  // above the panel. Its name matters too, since BuildResults finds it by "header".
  Image* header = Sliced9(T(panel), "header", Box::At({0, -20}, {size.x - 80, 110}, {0.5f, 1}), Header());
  UiFactory::Label(T(header), "title", Box::Stretch(), title, 54)->bold = true;
  Hidden(dim->gameObject());
  return panel;
}

void BuildRevive(Transform* root, RevivePanel& r) {
  Image* panel = Dialog(root, "revivePannel", {900, 1000}, "이어서 달릴까요?");
  // The field takes the dimmed root and not the panel, so switching it shows or hides the
  // background together with the content.
  r.revivePannel = panel->transform().parent()->gameObject();
  Transform* p = T(panel);
  UiFactory::Picture(p, "reviveRunner", Box::At({0, 210}, {240, 240}), Spr("Sprites/Player/revive_0"));
  r.reviveTimeLabel = UiFactory::Label(p, "reviveTimeLabel", Box::At({0, 30}, {300, 130}), "5", 120,
                                       TextAlign::MiddleCenter, kCream);
  r.reviveTimeLabel->bold = true;
  r.reviveTimeSilderBar = SkinBar(p, "reviveTimeSilderBar", Box::At({0, -70}, {700, 44}), BarFill("01"), kReviveBarMax);
  Button* ad = MakeButton(p, "OnClickReviveUseRewardVideoAds", Box::At({-180, -200}, {330, 140}), "광고 보고 부활", 40,
                          "button_green", [&r] { r.OnClickReviveUseRewardVideoAds(); });
  (void)ad;
  // The leading spaces push the text to the right and leave room for the crystal placed over the
  // button's left part.
  Button* dia = MakeButton(p, "OnClickReviveUseDiamond", Box::At({180, -200}, {330, 140}), "     50 부활", 40,
                           "button_blue", [&r] { r.OnClickReviveUseDiamond(); });
  UiFactory::Picture(T(dia), "crystal", Box::At({-100, 0}, {64, 64}), Spr("UISprite/Icons/crystal"))->raycastTarget =
      false;
  MakeButton(p, "OnClickExitRevivePannel", Box::At({0, -370}, {400, 120}), "그만하기", 40, "button_normal",
             [&r] { r.OnClickExitRevivePannel(); });

  Image* less = Dialog(root, "dialessPannel", {820, 620}, "다이아가 부족해요");
  r.dialessPannel = less->transform().parent()->gameObject();
  UiFactory::Label(T(less), "dialessLabel", Box::At({0, 60}, {700, 160}), "부활하려면 다이아 50개가 필요해요.\n상점에서 다이아를 구매할 수 있어요.",
                   38, TextAlign::MiddleCenter, kCream);
  MakeButton(T(less), "OnClickOpenIngamePurchaseDiaShop", Box::At({-170, -180}, {300, 120}), "상점 가기", 40,
             "button_green", [&r] { r.OnClickOpenIngamePurchaseDiaShop(); });
  MakeButton(T(less), "OnCloseDiaLessPannel", Box::At({170, -180}, {300, 120}), "닫기", 40, "button_normal",
             [&r] { r.OnCloseDiaLessPannel(); });

  // Created after the other two dialogs, so it is drawn over them if they are still active.
  Image* shop = Dialog(root, "ingameShopPannel", {900, 1100}, "다이아 상점");
  r.ingameShopPannel = shop->transform().parent()->gameObject();
  struct Pack {
    ItemType type;
    const char* label;
    const char* sprite;
  };
  const Pack packs[] = {{ItemType::IAP_DIA_100, "다이아 100", "UISprite/Shop/dia_1"},
                        {ItemType::IAP_DIA_500, "다이아 500", "UISprite/Shop/dia_2"},
                        {ItemType::IAP_DIA_1000, "다이아 1000", "UISprite/Shop/dia_3"}};
  for (int i = 0; i < 3; ++i) {
    // The rows are 200 tall and 230 apart, at 260, 30 and -200, which leaves the space under -300
    // for the close button.
    const float y = 260 - 230.0f * static_cast<float>(i);
    Image* row = Sliced9(T(shop), "pack", Box::At({0, y}, {780, 200}), PanelDark());
    UiFactory::Picture(T(row), "icon", Box::At({100, 0}, {150, 150}, {0, 0.5f}), Spr(packs[i].sprite));
    UiFactory::Label(T(row), "name", Box::At({330, 0}, {300, 80}, {0, 0.5f}), packs[i].label, 44)->bold = true;
    // The same entry as the menu shop's: the pack goes to the store, which pays on delivery.
    Button* buy = MakeButton(T(row), "OnClickPurchaseConsumeCurrency", Box::At({-130, 0}, {220, 110}, {1, 0.5f}), "",
                             40, "button_green", {});
    // The purchase entry can be added only once the button exists, and the handler needs the
    // entry. That is why the button is created without a handler and gets its listener afterwards.
    auto* entry = buy->gameObject()->AddComponent<ShopPurchaseButton>();
    entry->itemType = packs[i].type;
    entry->priceLabel = buy->transform().GetChild(0)->gameObject()->GetComponent<Text>();
    // The panel is told first, and then the entry starts the purchase for its own item type. The
    // entry is captured by value as a pointer, so each row buys its own pack.
    buy->onClick.AddListener([entry, &r] {
      r.OnClickIngamePurchaseDia();
      entry->OnClickPurchaseConsumeCurrency();
    });
  }
  MakeButton(T(shop), "OnCloseIngamePurchaseShop", Box::At({0, -430}, {360, 120}), "닫기", 40, "button_normal",
             [&r] { r.OnCloseIngamePurchaseShop(); });

  Image* anim = UiFactory::Picture(root, "reviveAnimationObject", Box::At({0, -200}, {512, 1024}),
                                   Spr("Prefabs/Effect/MagicBuffBlue"));
  anim->raycastTarget = false;
  r.reviveAnimationObject = Hidden(anim->gameObject());
}

// ---------------------------------------------------------------- results

GameObject* ResultRow(Transform* p, const char* name, const char* labelName, float y, const char* icon,
                      const char* title, Text** label) {
  // The title's pivot is moved to its left edge and the number's to its right, so 150 and -40 are
  // where the texts begin and end, however wide their boxes are.
  Image* row = Sliced9(p, name, Box::At({0, y}, {800, 150}), PanelDark());
  UiFactory::Picture(T(row), "icon", Box::At({80, 0}, {96, 96}, {0, 0.5f}), Spr(icon));
  UiFactory::Label(T(row), "title", Box::At({150, 0}, {300, 80}, {0, 0.5f}), title, 42, TextAlign::MiddleLeft)
      ->rectTransform()
      ->pivot = {0, 0.5f};
  *label = UiFactory::Label(T(row), labelName, Box::At({-40, 0}, {360, 100}, {1, 0.5f}), "", 60, TextAlign::MiddleRight,
                            kGold);
  (*label)->rectTransform()->pivot = {1, 0.5f};
  (*label)->bold = true;
  return Hidden(row->gameObject());
}

void BuildResults(Transform* root, ResultPanel& r) {
  Image* panel = Dialog(root, "gameoverPannel", kResultsSize, "GAME OVER");
  r.gameoverPannel = panel->transform().parent()->gameObject();
  // Hung from the top over the run's counters and pause button (and below the banner with them),
  // so the results are not read under the figures they repeat.
  RectTransform* place = panel->rectTransform();
  // Anchor and pivot go to the top middle before the position is set, so the offset is measured
  // from the screen's top edge to the panel's. The header rises 35 above the panel, which at an
  // offset of 36 leaves it 1 unit inside the screen.
  place->anchorMin = place->anchorMax = {0.5f, 1};
  place->pivot = {0.5f, 1};
  place->anchoredPosition = {0, -kResultsTop};
  // The component is found only because BuildHud has already run on this root; otherwise the panel
  // would be skipped without notice. The panel is registered and not its root, so the dimming
  // keeps covering the whole screen.
  if (auto* margin = root->gameObject()->GetComponent<BannerMargin>()) margin->Add(panel->gameObject());
  // The title stands above the panel's edge, over the counters' row: as wide as the row.
  if (Transform* header = panel->transform().Find("header"))
    header->gameObject()->GetComponent<RectTransform>()->sizeDelta.x = kResultsSize.x - 2 * kResultsHeaderInset;
  Transform* p = T(panel);
  // The first three rows are 150 tall and 170 apart. The score row is made 190 tall below, so its
  // centre is 190 further down, which keeps the gap at 20.
  r.resultDirectionObject = ResultRow(p, "resultDirectionObject", "resultDirectionLabel", 380, "UISprite/Icons/distance",
                                      "이동 거리", &r.resultDirectionLabel);
  r.resultVazirKillObject = ResultRow(p, "resultVazirKillObject", "resultVazirKillLabel", 210, "UISprite/Icons/kill",
                                      "잡은 인싸", &r.resultVazirKillLabel);
  r.resultEarnCoinObject = ResultRow(p, "resultEarnCoinObject", "resultEarnCoinLabel", 40, "UISprite/Icons/gold",
                                     "획득 코인", &r.resultEarnCoinLabel);
  r.resultScoreGameObject = ResultRow(p, "resultScoreGameObject", "resultScorePointLabel", -150,
                                      "UISprite/Badge/best", "점수", &r.resultScorePointLabel);
  r.resultScoreGameObject->GetComponent<RectTransform>()->sizeDelta = {800, 190};
  r.resultDirNewBadge = Badge(T(r.resultDirectionObject), "resultDirNewBadge", {-20, 60});
  r.resultKillNewBadge = Badge(T(r.resultVazirKillObject), "resultKillNewBadge", {-20, 60});
  Image* skill = UiFactory::Picture(T(r.resultScoreGameObject), "resultSkillEffectObject", Box::At({-100, 70}, {90, 90}),
                                    Spr("UISprite/Upgrade/score"));
  r.resultSkillEffectObject = Hidden(skill->gameObject());
  r.resultRetryBtn = MakeButton(p, "resultRetryBtn", Box::At({-200, -440}, {340, 150}), "다시하기", 48, "button_green",
                                [&r] { r.OnClickGameOverRestartButton(); });
  r.resultHomeBtn = MakeButton(p, "resultHomeBtn", Box::At({200, -440}, {340, 150}), "홈으로", 48, "button_normal",
                               [&r] { r.OnClickGameOverHomeButton(); });
  // The rows and both buttons start inactive inside the dialog, so showing its root alone reveals
  // none of them; each has to be switched on separately.
  Hidden(r.resultRetryBtn->gameObject());
  Hidden(r.resultHomeBtn->gameObject());

  Image* unlock = Dialog(root, "stageUnlockPannel", {860, 1000}, "새 스테이지 오픈!");
  r.stageUnlockPannel = unlock->transform().parent()->gameObject();
  // The picture and the stage name start empty and have to be filled in before the dialog is
  // shown.
  r.unlockMapIamge = UiFactory::Picture(T(unlock), "unlockMapIamge", Box::At({0, 90}, {480, 480}), nullptr);
  r.unlockStageName = UiFactory::Label(T(unlock), "unlockStageName", Box::At({0, -220}, {760, 90}), "", 50,
                                       TextAlign::MiddleCenter, kCream);
  MakeButton(T(unlock), "OnCloseStageUnlcokPannel", Box::At({0, -370}, {340, 120}), "확인", 44, "button_green",
             [&r] { r.OnCloseStageUnlcokPannel(); });
}

// ---------------------------------------------------------------- pause

void BuildPause(Transform* root, PausePanel& pp) {
  Image* panel = Dialog(root, "pausePannelUI", {900, 1100}, "일시 정지");
  pp.pausePannelUI = panel->transform().parent()->gameObject();
  Transform* p = T(panel);
  // The stage and goal texts are empty until they are set through these fields.
  pp.pauseCurrentStageText = UiFactory::Label(p, "pauseCurrentStageText", Box::At({0, 290}, {780, 90}), "", 52,
                                              TextAlign::MiddleCenter, kCream);
  pp.pauseCurrentStageText->bold = true;
  pp.pauseCurrentGoalText = UiFactory::Label(p, "pauseCurrentGoalText", Box::At({0, 160}, {780, 140}), "", 40,
                                             TextAlign::MiddleCenter, kCream);
  pp.pauseExitButton = MakeButton(p, "pauseExitButton", Box::At({0, -20}, {560, 140}), "계속하기", 50, "button_green",
                                  [&pp] { pp.OnClickPauseCloseButton(); });
  pp.pauseRetryButton = MakeButton(p, "pauseRetryButton", Box::At({0, -190}, {560, 140}), "다시하기", 50,
                                   "button_blue", [&pp] { pp.OnClickPauseRestartButton(); });
  pp.pauseHomeButton = MakeButton(p, "pauseHomeButton", Box::At({0, -360}, {560, 140}), "홈으로", 50, "button_normal",
                                  [&pp] { pp.OnClickPauseHomeButton(); });
}
}  // namespace

namespace MainSceneHud {
void Build(GameUIControl& ui) {
  GameObject* root = UiFactory::CanvasRoot("IngameCanvas", kHudSortingOrder);
  auto* hud = root->AddComponent<IngameHud>();
  auto* revive = root->AddComponent<RevivePanel>();
  auto* result = root->AddComponent<ResultPanel>();
  auto* pause = root->AddComponent<PausePanel>();
  Transform* t = &root->transform();
  // The HUD goes first, both to be drawn under the dialogs and to add the BannerMargin that the
  // results need.
  BuildHud(t, *hud, ui);
  BuildRevive(t, *revive);
  BuildResults(t, *result);
  BuildPause(t, *pause);

  // A separate object outside the canvas, so hiding the canvas root does not switch it off. The
  // results and the pause panel share its one control, while the UI controller gets the object.
  GameObject* keyholeObject = GameObject::Create("keyholeEffectObject");
  auto* keyhole = keyholeObject->AddComponent<EffectKeyholeControl>();
  result->keyholeControl = keyhole;
  pause->keyholeControl = keyhole;
  ui.keyholeEffectObject = keyholeObject;

  // The controller receives the panels last, when their widget fields have been filled.
  ui.ingameHud = hud;
  ui.revivePanel = revive;
  ui.resultPanel = result;
  ui.pausePanel = pause;
}
}  // namespace MainSceneHud
