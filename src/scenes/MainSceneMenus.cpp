/*
 * Builds the start menu's canvas: a top bar with the currencies, a tab bar, the tabs' content
 * between them, and the dialogs over all of it. Build creates the root and the two shared helpers,
 * for the banner's margin and for the notification dots, and passes them to the functions that
 * register widgets with them. The widgets are stored in GameUIControl's fields, and nearly all
 * buttons call back into it, so it must outlive them. The order of the calls sets what is drawn
 * over what.
 */
#include "scenes/MainSceneMenus.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "progression/QuestProgress.h"
#include "scenes/MenuSkin.h"
#include "ui/BannerMargin.h"
#include "ui/GameUIControl.h"
#include "ui/SettingToggleLook.h"
#include "ui/UiSwitch.h"
#include "ui/UserActionDotControl.h"

namespace {
using Box = UiFactory::Box;
using S = MenuSkin;

constexpr int kMenuSortingOrder = 10;
const Color kMenuTint{0.1f, 0.08f, 0.2f, 0.55f};
// Both heights are used twice, for the bars themselves and for the margins of the content area, so
// changing one moves the content along with the bar.
constexpr float kTopBarHeight = 170;
constexpr float kTabBarHeight = 210;
constexpr int kStagePanels = 4;  // stages 1 to 3 and the coming-soon panel
// Adding a stage means raising the count and extending both arrays. A forgotten entry still
// compiles and leaves a null pointer at the end. The last entry is treated as the coming-soon
// panel.
const char* const kStagePictures[kStagePanels] = {"Map/stage1/floor_", "Map/stage2/st2-map1", "Map/stage3/st3-map1",
                                                  "Map/stage3/st3-map4"};
const char* const kStageNames[kStagePanels] = {"1.교실", "2.대학로", "3.강남거리", "업데이트예정"};

Transform* T(GameObject* go) { return &go->transform(); }

// A stretched, invisible node between two anchor points with margins in pixels.
GameObject* Area(Transform* parent, const std::string& name, float bottom, float top) {
  // Stretching uses a shift and a shrink in place of two edges. With 210 below and 170 above, the
  // node is 380 shorter and its centre 20 higher, which puts its edges exactly at those margins.
  Box b = Box::Stretch();
  RectTransform* rt = UiFactory::Node(parent, name, b);
  rt->anchoredPosition = {0, (bottom - top) * 0.5f};
  rt->sizeDelta = {0, -(bottom + top)};
  return rt->gameObject();
}

// A counter pill of the top bar: icon, number, and a plus that leads to the shop.
Text* Counter(Transform* bar, const char* name, float x, const char* icon, std::function<void()> onClick) {
  // The whole pill is the button; the icon and the plus are just drawn on it. At 85 below the
  // bar's top edge it sits in the middle of the 170-unit bar.
  Button* pill = S::Btn(bar, name, Box::At({x, -85}, {420, 110}, {0.5f, 1}), "", 44, std::move(onClick),
                        "button_blue");
  Transform* p = &pill->transform();
  UiFactory::Picture(p, "Icon", Box::At({40, 0}, {96, 96}, {0, 0.5f}), S::Icon(icon))->raycastTarget = false;
  S::Label(p, "Plus", Box::At({-36, 0}, {60, 60}, {1, 0.5f}), "+", 56, S::kGold, TextAlign::MiddleCenter, true);
  // The label's name follows from the button's: the gold button gives "coinLabel", and any other
  // name gives "diamondLabel". Wrapping the name in a std::string makes this compare the text and
  // not the pointers.
  return S::Label(p, std::string(name) == "OnClickTopMenuGoldButton" ? "coinLabel" : "diamondLabel",
                  Box::At({10, 0}, {240, 90}), "0", 48, S::kWhite, TextAlign::MiddleCenter, true);
}

void BuildTopBar(GameUIControl& ui, Transform* root, BannerMargin& margin) {
  // No sprite is given, so the bar is a flat, mostly opaque colour. It is registered with the
  // margin below so that it moves down when a banner shows.
  Image* bar = S::Frame(root, "topTabMenu", Box::At({0, -kTopBarHeight / 2}, {1080, kTopBarHeight}, {0.5f, 1}),
                        nullptr, Color{0.1f, 0.08f, 0.2f, 0.85f});
  bar->raycastTarget = false;
  margin.Add(bar->gameObject());
  ui.coinLabel = Counter(&bar->transform(), "OnClickTopMenuGoldButton", -270, "UISprite/Icons/gold",
                         [&ui] { ui.OnClickTopMenuGoldButton(); });
  ui.diamondLabel = Counter(&bar->transform(), "OnClickTopMenuDiaButton", 270, "UISprite/Icons/crystal",
                            [&ui] { ui.OnClickTopMenuDiaButton(); });
}

Button* Tab(Transform* bar, const char* name, float x, const char* icon, const char* caption, const Sprite* normal,
            std::function<void()> onClick) {
  // The tabs are 250 wide with centres 264 apart, at -396, -132, 132 and 396, which leaves gaps of
  // 14 and fits within the 1080-unit bar.
  Image* img = UiFactory::Picture(bar, name, Box::At({x, 0}, {250, 190}), normal);
  img->type = Image::Type::Sliced;
  auto* b = img->gameObject()->AddComponent<Button>();
  // The button's state colours apply to the tab's own background, not to its icon or caption.
  b->targetGraphic = img;
  b->disabledColor = Color::white();  // the selected tab is not pressable but looks bright
  b->onClick.AddListener(std::move(onClick));
  Image* ic = UiFactory::Picture(&img->transform(), "Icon", Box::At({0, 22}, {100, 100}), S::Icon(icon));
  ic->raycastTarget = false;
  S::Label(&img->transform(), "Caption", Box::At({0, -58}, {240, 56}), caption, 38, S::kInk,
           TextAlign::MiddleCenter, true);
  S::StateAnimator(img->gameObject());
  return b;
}

void BuildTabBar(GameUIControl& ui, Transform* root, UserActionDotControl& dots) {
  Image* bar = S::Frame(root, "bottomTabMenu", Box::At({0, kTabBarHeight / 2}, {1080, kTabBarHeight}, {0.5f, 0}),
                        S::Sliced("UISprite/Tab/tab_bar", 40));
  Transform* t = &bar->transform();
  // Both sprites must be set before the tabs are created, since each tab takes the normal one from
  // this field. No tab is built as selected; that is left to whoever uses the second sprite.
  ui.buttonNoneImage = S::Sliced("UISprite/Tab/tab_normal", 52);
  ui.buttonActiveImage = S::Sliced("UISprite/Tab/tab_selected", 52);
  ui.homeButton = Tab(t, "homeButton", -396, "UISprite/Icons/home", "홈", ui.buttonNoneImage,
                      [&ui] { ui.OnClickHomeButton(); });
  ui.upgradeButton = Tab(t, "upgradeButton", -132, "UISprite/Icons/upgrade", "강화", ui.buttonNoneImage,
                         [&ui] { ui.OnClickUpgradeButton(); });
  ui.shopButton = Tab(t, "shopButton", 132, "UISprite/Icons/shop", "상점", ui.buttonNoneImage,
                      [&ui] { ui.OnClickShopButton(); });
  ui.settingButton = Tab(t, "settingButton", 396, "UISprite/Icons/settings", "설정", ui.buttonNoneImage,
                         [&ui] { ui.OnClickSettingButton(); });
  // The dots hang from their buttons, so they can be created only after the tabs.
  dots.bottomUpgradeDot = S::Dot(&ui.upgradeButton->transform(), "bottomUpgradeDot");
  dots.bottomShopDot = S::Dot(&ui.shopButton->transform(), "bottomShopDot");
}

// A tab panel: a node over the content area with its "state" animator.
GameObject* TabPanel(Transform* parent, const char* name) {
  // With both margins at 0 the panel fills its parent, and the parent is already the space between
  // the two bars.
  GameObject* go = Area(parent, name, 0, 0);
  S::StateAnimator(go);
  return go;
}

void BuildEventPanel(GameUIControl& ui, Transform* root) {
  // The field holds the dialog's root, which carries the dimming and the frame, so switching it
  // shows or hides everything together.
  ui.openEvetPannel = S::Dialog(root, "openEvetPannel");
  Transform* d = T(ui.openEvetPannel);
  Image* panel = S::Frame(d, "EventPanel", Box::At({0, 0}, {860, 900}), S::Panel());
  Transform* p = &panel->transform();
  S::Frame(p, "Header", Box::At({0, -70}, {700, 110}, {0.5f, 1}), S::Header());
  S::Label(p, "Title", Box::At({0, -70}, {700, 100}, {0.5f, 1}), "오픈 기념 선물", 56, S::kWhite,
           TextAlign::MiddleCenter, true);
  UiFactory::Picture(p, "Gift", Box::At({0, 120}, {260, 260}), S::Icon("UISprite/Icons/gift"));
  S::Label(p, "Rewards", Box::At({0, -90}, {760, 150}), "다이아 200개 + 골드 5000\n지금 바로 받으세요!", 46);
  Button* get = S::Btn(p, "OnClickEventItemGet", Box::At({0, 110}, {480, 140}, {0.5f, 0}), "받기", 54,
                       [&ui] { ui.OnClickEventItemGet(); }, "button_green");
  // The button's image and text are kept apart from the button so that the controller can change
  // its look.
  ui.eventButtonImage = get->gameObject()->GetComponent<Image>();
  ui.eventButtonlabel = get->gameObject()->GetComponentInChildren<Text>(true);
  // Closing switches the dialog directly instead of going through a controller method. The field
  // is read at the moment of the click, not when the button is built.
  S::IconBtn(p, "CloseOpenEventPannel", Box::At({-20, -20}, {100, 100}, {1, 1}), "UISprite/Icons/close",
             [&ui] { UiSwitch::Show(ui.openEvetPannel, false); });
}

void BuildHome(GameUIControl& ui, Transform* content, UserActionDotControl& dots) {
  ui.homeMenu = TabPanel(content, "homeMenu");
  Transform* h = T(ui.homeMenu);
  UiFactory::Picture(h, "Logo", Box::At({0, -300}, {860, 430}, {0.5f, 1}), S::Icon("UISprite/Title/logo"))
      ->raycastTarget = false;
  S::Btn(h, "OnClickStageSelectOpen", Box::At({0, 420}, {640, 200}, {0.5f, 0}), "게임 시작", 72,
         [&ui] { ui.OnClickStageSelectOpen(); });
  Button* quest = S::IconBtn(h, "OnClickShowQuestboard", Box::At({120, 140}, {150, 150}, {0, 0}),
                             "UISprite/Icons/quest", [&ui] { ui.OnClickShowQuestboard(); }, "퀘스트");
  // The dot is a child of the quest button and is handed to the dots component, which the tab
  // bar's dots share.
  dots.questBoardDot = S::Dot(&quest->transform(), "questBoardDot");
  S::IconBtn(h, "OnClickTotalLeaderBoard", Box::At({-120, 140}, {150, 150}, {1, 0}), "UISprite/Icons/leaderboard",
             [&ui] { ui.OnClickTotalLeaderBoard(); }, "랭킹");
  S::IconBtn(h, "OnClickShowAchievements", Box::At({-120, 360}, {150, 150}, {1, 0}), "UISprite/Icons/unlock",
             [&ui] { ui.OnClickShowAchievements(); }, "업적");
  // The object is stored, not the button, so the whole entry can be removed from the home tab,
  // caption included.
  ui.openeventButton = S::IconBtn(h, "openeventButton", Box::At({120, -560}, {150, 150}, {0, 1}),
                                  "UISprite/Icons/gift", [&ui] { ui.OnClickOpenEventPannel(); }, "이벤트")
                           ->gameObject();
}

Button* SettingRow(Transform* panel, const char* name, float y, const char* title, const char* iconOn,
                   const char* iconOff, std::function<void()> onClick) {
  // The row's name is the button's name plus "Row". The rows are 190 tall and placed 220 apart,
  // which leaves 30 between them.
  Image* row = S::Frame(panel, std::string(name) + "Row", Box::At({0, y}, {860, 190}), S::Panel());
  Transform* r = &row->transform();
  Image* icon = UiFactory::Picture(r, "Icon", Box::At({100, 0}, {120, 120}, {0, 0.5f}), S::Icon(iconOn));
  S::Label(r, "Title", Box::At({340, 0}, {320, 100}, {0, 0.5f}), title, 52, S::kInk, TextAlign::MiddleLeft, true);
  Button* b = S::Btn(r, name, Box::At({-150, 0}, {240, 120}, {1, 0.5f}), "ON", 48, std::move(onClick),
                     "button_green");
  S::StateAnimator(b->gameObject(), true);
  // The toggle's look sits on the button but also changes the icon, which lies outside it in the
  // row, so it is given pointers to all three parts. The row is built in its "on" state.
  auto* look = b->gameObject()->AddComponent<SettingToggleLook>();
  look->background = b->gameObject()->GetComponent<Image>();
  look->label = b->gameObject()->GetComponentInChildren<Text>(true);
  look->icon = icon;
  look->onSprite = S::ButtonSprite("button_green");
  look->offSprite = S::ButtonSprite("button_disabled");
  look->iconOn = S::Icon(iconOn);
  look->iconOff = S::Icon(iconOff);
  return b;
}

void BuildSettings(GameUIControl& ui, Transform* content) {
  ui.settingMenu = TabPanel(content, "settingMenu");
  Transform* s = T(ui.settingMenu);
  S::Backdrop(s);
  S::Frame(s, "Header", Box::At({0, -110}, {640, 130}, {0.5f, 1}), S::Header());
  S::Label(s, "Title", Box::At({0, -110}, {640, 120}, {0.5f, 1}), "설정", 64, S::kWhite, TextAlign::MiddleCenter,
           true);
  ui.settingMusicButton = SettingRow(s, "settingMusicButton", 380, "배경음악", "UISprite/Icons/music_on",
                                     "UISprite/Icons/music_mute", [&ui] { ui.OnClickSettingMenuMusicButton(); })
                              ->gameObject();
  ui.settingSoundButton = SettingRow(s, "settingSoundButton", 160, "효과음", "UISprite/Icons/sound_on",
                                     "UISprite/Icons/sound_mute", [&ui] { ui.OnClickSettingMenuSfxButton(); })
                              ->gameObject();
  // The same icon is passed for on and off, so in this row the state shows in the button's colour
  // and text alone.
  ui.settingGraphicButton = SettingRow(s, "settingGraphicButton", -60, "고화질 효과", "UISprite/Icons/graphic",
                                       "UISprite/Icons/graphic", [&ui] { ui.OnClickSettingMenuGraphicButton(); })
                                ->gameObject();
  S::Label(s, "Notice", Box::At({0, -330}, {900, 160}), "효과를 끄면 배터리를 아낄 수 있어요.", 40, S::kWhite);
}

void StagePanels(GameUIControl& ui, Transform* frame) {
  ui.scroll = UiFactory::SnapView(frame, "scroll", Box::At({0, 60}, {900, 760}), kStagePanels);
  // Panels gliding in and out are cut at the popup's window instead of spilling past its border.
  ui.scroll->gameObject()->AddComponent<RectMask>();
  // The two events mark the start of a glide and its end. Neither handler takes the panel index,
  // so the controller has to get it from the scroll view.
  ui.scroll->onChangeBegin.AddListener([&ui](int) { ui.OnChangingStageSelctSlider(); });
  ui.scroll->onSettled.AddListener([&ui](int) { ui.OnChangeStageSlider(); });
  for (int i = 0; i < kStagePanels; ++i) {
    // The snap view was created with kStagePanels panels, which is what makes this index valid.
    // Content goes into those panels and not beside them, so it glides with them.
    Transform* panel = ui.scroll->content->transform().children()[static_cast<size_t>(i)];
    Image* pic = S::Frame(panel, "Picture", Box::At({0, 40}, {600, 600}), S::Icon(kStagePictures[i]));
    pic->raycastTarget = false;
    // The coming-soon panel is recognised by being last, and its picture is darkened. A new stage
    // therefore has to be inserted before it.
    if (i == kStagePanels - 1) pic->color = Color{0.4f, 0.4f, 0.5f, 1};
    S::Label(panel, "StageName", Box::At({0, 60}, {700, 90}, {0.5f, 0}), kStageNames[i], 54, S::kInk,
             TextAlign::MiddleCenter, true);
  }
}

void StageLockCover(GameUIControl& ui, Transform* frame) {
  // The cover belongs to the frame and not to a panel, so one cover serves all stages and stays
  // put while they glide. The view is centred at 60 and the picture 40 above that, which gives
  // 100; 620 leaves a rim of 10 round the 600-unit picture.
  Image* cover = S::Frame(frame, "stageDisablePannel", Box::At({0, 100}, {620, 620}), nullptr,
                          Color{0.05f, 0.05f, 0.1f, 0.72f});
  cover->raycastTarget = false;  // the view under it still swipes
  ui.stageDisablePannel = cover->gameObject();
  UiFactory::Picture(&cover->transform(), "Lock", Box::At({0, 110}, {200, 200}), S::Icon("UISprite/Icons/lock"))
      ->raycastTarget = false;
  ui.stageUnlockConditionLabel = S::Label(&cover->transform(), "stageUnlockConditionLabel", Box::At({0, -120}, {580, 200}),
                                          "", 46, S::kWhite, TextAlign::MiddleCenter, true);
}

void BuildStageSelect(GameUIControl& ui, Transform* root) {
  ui.stageSelectPannel = S::Dialog(root, "stageSelectPannel");
  Transform* d = T(ui.stageSelectPannel);
  // The parts that follow are children of this frame, with positions relative to its edges or
  // centre, so resizing the frame moves the records and buttons along with its border.
  Image* frame = S::Frame(d, "StageFrame", Box::At({0, -20}, {1000, 1500}), S::Panel());
  Transform* f = &frame->transform();
  Image* title = S::Frame(f, "stageSelectTitleObject", Box::At({0, -20}, {760, 130}, {0.5f, 1}), S::Header());
  ui.stageSelectTitleObject = title->gameObject();
  S::StateAnimator(ui.stageSelectTitleObject);
  ui.stageSelectTitleObjectLabel = S::Label(&title->transform(), "stageSelectTitleObjectLabel", Box::Stretch(), "",
                                            60, S::kWhite, TextAlign::MiddleCenter, true);
  StagePanels(ui, f);
  StageLockCover(ui, f);
  // The arrows are created after the scroll view and the lock cover, so they are drawn over both
  // and stay visible on a locked stage.
  ui.leftArrow = S::IconBtn(f, "leftArrow", Box::At({70, 160}, {120, 120}, {0, 0.5f}), "UISprite/Icons/arrow_left",
                            [&ui] { ui.OnClickPrevStage(); })
                     ->gameObject();
  ui.rightArrow = S::IconBtn(f, "rightArrow", Box::At({-70, 160}, {120, 120}, {1, 0.5f}),
                             "UISprite/Icons/arrow_right", [&ui] { ui.OnClickNextStage(); })
                      ->gameObject();
  ui.currentStageRecordTitle = S::Label(f, "currentStageRecordTitle", Box::At({-200, 330}, {460, 60}, {0.5f, 0}), "",
                                        38, S::kInkSoft);
  ui.currentStageRecordLabel = S::Label(f, "currentStageRecordLabel", Box::At({-200, 270}, {460, 70}, {0.5f, 0}),
                                        "", 48, S::kInk, TextAlign::MiddleCenter, true);
  S::Label(f, "TotalRecordTitle", Box::At({230, 330}, {420, 60}, {0.5f, 0}), "누적 이동 거리", 38, S::kInkSoft);
  ui.stageSelectRecordLabel = S::Label(f, "stageSelectRecordLabel", Box::At({230, 270}, {420, 70}, {0.5f, 0}), "",
                                       48, S::kInk, TextAlign::MiddleCenter, true);
  // Measured from the frame's bottom, the button covers 35 to 205, and the record texts above it
  // start at 235.
  ui.stageSelectButton = S::Btn(f, "stageSelectButton", Box::At({60, 120}, {560, 170}, {0.5f, 0}), "출발!", 68,
                                [&ui] { ui.OnGameStart(); })
                             ->gameObject();
  S::IconBtn(f, "OnClickLeaderBooard", Box::At({-390, 120}, {130, 130}, {0.5f, 0}), "UISprite/Icons/leaderboard",
             [&ui] { ui.OnClickLeaderBooard(); });
  S::IconBtn(f, "OnClickStageSelectClose", Box::At({-20, -20}, {110, 110}, {1, 1}), "UISprite/Icons/close",
             [&ui] { ui.OnClickStageSelectClose(); });
}

}  // namespace

namespace MainSceneMenus {
void Build(GameUIControl& ui) {
  // Outside the menu canvas: it counts during runs too.
  GameObject::Create("questProgress")->AddComponent<QuestProgress>();
  // Order 10 puts this canvas above the run's HUD, which uses 5.
  GameObject* root = UiFactory::CanvasRoot("startMenu", kMenuSortingOrder);
  ui.startMenu = root;
  Transform* r = T(root);
  // Created before any menu, because the functions below store their dots in it.
  auto* dots = root->AddComponent<UserActionDotControl>();
  // No picture of its own behind the tabs: the stage's floor drifts there, under a tint that
  // keeps the menus readable over it.
  UiFactory::Panel(r, "menuBackground", {0, 0}, {1, 1}, kMenuTint, nullptr)->raycastTarget = false;
  auto* margin = root->AddComponent<BannerMargin>();
  // Its margins are the two bars' heights, so the tabs' content ends where the bars begin.
  GameObject* contentArea = Area(r, "menuContent", kTabBarHeight, kTopBarHeight);
  // The tabs' content lies between the top bar and the tab bar, so its top follows the bar.
  margin->AddTopEdge(contentArea);
  Transform* content = T(contentArea);
  // The four tab panels lie in the same area, one over another, so they depend on being switched
  // to show one at a time.
  BuildHome(ui, content, *dots);
  BuildUpgradeMenu(ui, content, *dots);
  BuildShopMenu(ui, content, *dots);
  BuildSettings(ui, content);
  // Created after the content, so the bars are drawn over anything that reaches past its area.
  BuildTopBar(ui, r, *margin);
  BuildTabBar(ui, r, *dots);
  // The dialogs come last and hang from the root, not from the content area, so they cover the
  // bars as well.
  BuildStageSelect(ui, r);
  BuildQuestBoard(ui, r);
  BuildEventPanel(ui, r);
  BuildUpgradeDialogs(ui, r);
  BuildShopDialogs(ui, r);
}
}  // namespace MainSceneMenus
