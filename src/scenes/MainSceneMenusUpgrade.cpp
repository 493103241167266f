// The upgrade tab of the menu canvas: status panel, the seven roulette items, the paid and
// the free upgrade buttons, the speech bubbles and the done panel.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/MenuSkin.h"
#include "ui/GameUIControl.h"
#include "ui/UpgradeItemButton.h"
#include "ui/UpgradeMenu.h"
#include "ui/UpgradeStatus.h"
#include "ui/UserActionDotControl.h"

namespace {
using Box = UiFactory::Box;
using S = MenuSkin;

// Index i means one and the same item throughout: BuildItem casts it to ItemType, and it picks the
// icon name, the status title and the label slot in BuildStatus. These tables therefore have to
// keep the enum's order, and a new item needs an entry in each of them.
constexpr int kItems = 7;
const char* const kIcons[kItems] = {"hp", "speed", "boost", "fever", "debuff", "score", "recovery"};
const char* const kStatusTitles[kItems] = {"체력", "속도", "부스트", "피버", "디버프", "보너스", "포션"};
constexpr float kFrameSize = 190;
constexpr float kFrameGap = 230;

// Fills two columns from left to right, then down: even items sit at x -220, odd ones at 220, and
// i / 2 gives the row, 70 units apart. Item 5 lands at x 220 and y 90 - 140 = -50; item 6 is alone
// in the last row, at x -220 and y -120. Only the value label is returned, since the title is
// fixed once drawn.
Text* StatusRow(Transform* panel, int i) {
  const float x = i % 2 == 0 ? -220.0f : 220.0f;
  const float y = 90.0f - 70.0f * static_cast<float>(i / 2);
  S::Label(panel, std::string("StatusTitle") + std::to_string(i), Box::At({x - 80, y}, {200, 64}),
           kStatusTitles[i], 40, S::kInkSoft, TextAlign::MiddleLeft);
  return S::Label(panel, std::string("StatusValue") + std::to_string(i), Box::At({x + 110, y}, {200, 64}), "", 44,
                  S::kInk, TextAlign::MiddleRight, true);
}

void BuildStatus(UpgradeMenu& menu, Transform* tab) {
  Image* panel = S::Frame(tab, "upgradeStateObject", Box::At({0, -370}, {940, 380}, {0.5f, 1}), S::Panel());
  menu.upgradeStateObject = panel->gameObject();
  Transform* p = &panel->transform();
  S::Label(p, "Title", Box::At({0, -40}, {600, 64}, {0.5f, 1}), "내 능력치", 46, S::kInk, TextAlign::MiddleCenter,
           true);
  auto* status = panel->gameObject()->AddComponent<UpgradeStatus>();
  // Addresses of the status component's own fields, so that one loop can fill them. The order has
  // to follow kStatusTitles, or a value would stand beside another item's title.
  Text** labels[kItems] = {&status->hpInfo,    &status->speedInfo,      &status->boostInfo, &status->feverTimeInfo,
                           &status->debuffInfo, &status->bonusScoreInfo, &status->posionInfo};
  for (int i = 0; i < kItems; ++i) *labels[i] = StatusRow(p, i);
}

// Four items go in the upper row and three in the lower, each row centred by itself. In the upper
// row item 0 gets (0 - 1.5) * 230 = -345 and item 3 gets 345; in the lower row item 4 gets (0 - 1)
// * 230 = -230 and item 6 gets 230.
void BuildItem(UpgradeMenu& menu, GameObject* menuObject, Transform* grid, int i) {
  const int row = i < 4 ? 0 : 1;
  const int inRow = row == 0 ? 4 : 3;
  const int col = row == 0 ? i : i - 4;
  const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * kFrameGap;
  const float y = row == 0 ? 120.0f : -140.0f;
  Image* frame = S::Frame(grid, "upgradeLists" + std::to_string(i), Box::At({x, y}, {kFrameSize, kFrameSize}),
                          menu.disableImage);
  Transform* f = &frame->transform();
  // Starts without a sprite; the item's own art is only stored in menu.icons at the end of this
  // method, at the same index.
  Image* icon = UiFactory::Picture(f, "Icon", Box::At({0, 0}, {130, 130}), nullptr);
  icon->raycastTarget = false;
  Text* level = S::Label(f, "Level", Box::At({0, -125}, {200, 56}), "", 40, S::kWhite, TextAlign::MiddleCenter, true);
  auto* item = frame->gameObject()->AddComponent<UpgradeItemButton>();
  item->t = static_cast<ItemType>(i);
  item->buttonIndex = i;
  item->upgradeMenuObject = menuObject;
  auto* b = frame->gameObject()->AddComponent<Button>();
  b->targetGraphic = frame;
  // The listener keeps a plain pointer to the item, which sits on the same object as the button
  // that calls it.
  b->onClick.AddListener([item] { item->OnClickShowSpeechBubble(); });
  // The second touch area, the level strip under the frame: the player-info bubble, placed
  // from the item (the area's parent).
  Image* infoArea = UiFactory::Picture(f, "playerInfoArea" + std::to_string(i), Box::At({0, -125}, {200, 60}), nullptr,
                                       Color::clear());
  auto* info = infoArea->gameObject()->AddComponent<UpgradeItemButton>();
  info->t = item->t;
  info->buttonIndex = i;
  info->upgradeMenuObject = menuObject;
  // The area's picture is fully clear, yet the button needs it as the graphic that takes the
  // touch.
  auto* ib = infoArea->gameObject()->AddComponent<Button>();
  ib->targetGraphic = infoArea;
  ib->onClick.AddListener([info] { info->OnClickPlayerInfoSpeechBuble(); });
  // These four lists run in parallel: entry i of each belongs to item i. That holds only because
  // BuildUpgradeMenu builds the items once each, in rising order.
  menu.upgradeLists.push_back(frame);
  menu.upgradeItemListIcons.push_back(icon);
  menu.upgradeItemLevelLabels.push_back(level);
  menu.icons.push_back(S::Icon((std::string("UISprite/Upgrade/") + kIcons[i]).c_str()));
}

void BuildBubbles(UpgradeMenu& menu, Transform* grid) {
  Image* speech = S::Frame(grid, "speechObject", Box::At({0, 0}, {500, 190}), S::Sliced("UISprite/Bubble/speech_body", 44));
  // The bubble covers neighbouring items while it shows, so it must let touches through to them.
  speech->raycastTarget = false;
  // Placed by its bottom edge, over the item its tail points down at.
  speech->rectTransform()->pivot = {0.5f, 0};
  // Anchored to the middle of the body's bottom edge and hung 30 units below it, so the tail moves
  // along whenever the body is placed.
  Image* tail = UiFactory::Picture(&speech->transform(), "speechTail", Box::At({0, -30}, {48, 44}, {0.5f, 0}),
                                   S::Icon("UISprite/Bubble/speech_tail"));
  tail->raycastTarget = false;
  menu.speechTail = tail->rectTransform();
  S::StateAnimator(speech->gameObject());
  menu.speechObject = speech->gameObject();
  menu.speechTitle = S::Label(&speech->transform(), "speechTitle", Box::At({0, -45}, {460, 60}, {0.5f, 1}), "", 42,
                              S::kInk, TextAlign::MiddleCenter, true);
  menu.speechConetext = S::Label(&speech->transform(), "speechConetext", Box::At({0, 62}, {460, 80}, {0.5f, 0}), "",
                                 36, S::kInkSoft);
  speech->gameObject()->SetActive(false);
  Image* info = S::Frame(grid, "playerInfoSpeechObject", Box::At({0, 0}, {360, 120}),
                         S::Sliced("UISprite/Bubble/speech_body", 44));
  info->raycastTarget = false;
  S::StateAnimator(info->gameObject());
  menu.playerInfoSpeechObject = info->gameObject();
  menu.playerspeechTitle = S::Label(&info->transform(), "playerspeechTitle", Box::Stretch(), "", 40, S::kInk);
  info->gameObject()->SetActive(false);
}

// The click listeners hold references to the menu component and the UI control themselves, not to
// anything local here, so both must outlive the buttons.
void BuildButtons(GameUIControl& ui, UpgradeMenu& menu, Transform* tab, UserActionDotControl& dots) {
  menu.upgradeBtn = S::Btn(tab, "upgradeBtn", Box::At({-150, 150}, {560, 190}, {0.5f, 0}), "", 50,
                           [&menu] { menu.OnClickUpgradeShuffleLogic(); });
  Transform* b = &menu.upgradeBtn->transform();
  // The caption is looked up before the price label joins the button, so the search cannot pick
  // the wrong text. It is raised by 32 to leave the lower part to the coin and the price, both at
  // y -40.
  if (Text* caption = menu.upgradeBtn->gameObject()->GetComponentInChildren<Text>(true)) {
    caption->text = "강화하기";
    caption->rectTransform()->anchoredPosition = {0, 32};
    caption->fontSize = 56;
  }
  UiFactory::Picture(b, "GoldIcon", Box::At({-70, -40}, {64, 64}), S::Icon("UISprite/Icons/gold"))->raycastTarget =
      false;
  menu.upgradePriceLabel = S::Label(b, "upgradePriceLabel", Box::At({40, -40}, {220, 64}), "FREE", 46, S::kWhite,
                                    TextAlign::MiddleCenter, true);
  // Menu and UI control share this one label, so a text set through either of them shows on the
  // same button.
  ui.upgradePriceLabel = menu.upgradePriceLabel;
  S::StateAnimator(menu.upgradeBtn->gameObject());
  dots.upgradeDot = S::Dot(b, "upgradeDot");

  // A bare node around the free button: switching it off hides the button with its icon, labels
  // and dot in one step.
  GameObject* special = UiFactory::Node(tab, "speicalButtonObject", Box::At({300, 150}, {300, 190}, {0.5f, 0}))
                            ->gameObject();
  menu.speicalButtonObject = special;
  menu.specialButton = S::Btn(&special->transform(), "specialButton", Box::Stretch(), "", 44,
                              [&ui] { ui.OnClickFreeUpgrade(); }, "button_blue");
  Transform* sb = &menu.specialButton->transform();
  menu.adsicon = UiFactory::Picture(sb, "adsicon", Box::At({0, 30}, {90, 90}), S::Icon("UISprite/Icons/ads"))
                     ->gameObject();
  menu.btnlabel = S::Label(sb, "btnlabel", Box::At({0, -50}, {280, 60}), "무료 강화", 42, S::kWhite,
                           TextAlign::MiddleCenter, true)
                      ->gameObject();
  // Stretched over the whole button, so it would overlap the icon and the caption; it starts
  // hidden for that reason. Those two are kept as objects to be switched, this one as a text whose
  // words can be set.
  menu.limitlabel = S::Label(sb, "limitlabel", Box::Stretch(), "", 46, S::kWhite, TextAlign::MiddleCenter, true);
  menu.limitlabel->gameObject()->SetActive(false);
  dots.freeUpgradeDot = S::Dot(sb, "freeUpgradeDot");
}
}  // namespace

namespace MainSceneMenus {
// Fills the tab from back to front, since later children are drawn over earlier ones, and leaves
// it hidden. The menu component has to exist before the build helpers run, because they store
// their widgets in it.
void BuildUpgradeMenu(GameUIControl& ui, Transform* content, UserActionDotControl& dots) {
  Transform* tab = &UiFactory::Node(content, "upgradeMenu", Box::Stretch())->transform();
  GameObject* menuObject = tab->gameObject();
  ui.upgradeMenu = menuObject;
  S::StateAnimator(menuObject);
  S::Backdrop(tab);
  auto* menu = menuObject->AddComponent<UpgradeMenu>();
  // Both frame sprites are loaded before the items, as BuildItem draws each frame with
  // disableImage straight away.
  menu->highlightImage = S::Sliced("UISprite/Upgrade/frame_highlight", 40);
  menu->disableImage = S::Sliced("UISprite/Upgrade/frame_disable", 40);
  S::Frame(tab, "Header", Box::At({0, -80}, {640, 130}, {0.5f, 1}), S::Header());
  S::Label(tab, "Title", Box::At({0, -80}, {640, 120}, {0.5f, 1}), "강화", 64, S::kWhite, TextAlign::MiddleCenter,
           true);
  BuildStatus(*menu, tab);
  // One box serves the grid and the bubble layer, so a position inside the one marks the same
  // point inside the other. Changing it for only one of them would shift the bubbles away from
  // their items.
  const Box gridBox = Box::At({0, 580}, {1000, 560}, {0.5f, 0});
  Image* grid = S::Frame(tab, "ItemGrid", gridBox, S::DarkPanel());
  grid->raycastTarget = false;
  for (int i = 0; i < kItems; ++i) BuildItem(*menu, menuObject, &grid->transform(), i);
  BuildButtons(ui, *menu, tab, dots);
  // The bubbles lie over the grid in its own space, drawn after the buttons.
  BuildBubbles(*menu, &UiFactory::Node(tab, "BubbleLayer", gridBox)->transform());
  menuObject->SetActive(false);
}

// Takes the menu from ui.Upgrades(), so the tab has to be built first. Without a menu only the
// dimmer, the panel and its heading are made, and the method returns before the fields that the
// menu would own.
void BuildUpgradeDialogs(GameUIControl& ui, Transform* root) {
  UpgradeMenu* menu = ui.Upgrades();
  GameObject* done = S::Dialog(root, "upgradeDonePannel");
  ui.upgradeDonePannel = done;
  if (menu != nullptr) menu->upgradeDonePannel = done;
  Image* panel = S::Frame(&done->transform(), "DonePanel", Box::At({0, 0}, {860, 960}), S::Panel());
  Transform* p = &panel->transform();
  S::Frame(p, "Header", Box::At({0, -70}, {700, 110}, {0.5f, 1}), S::Header());
  S::Label(p, "Title", Box::At({0, -70}, {700, 100}, {0.5f, 1}), "강화 완료!", 58, S::kWhite, TextAlign::MiddleCenter,
           true);
  if (menu == nullptr) return;
  // Icon and texts start empty and are handed to the menu, which owns what they show. They run
  // downwards from the panel's centre, from y 190 to -200, while the button below is anchored to
  // the bottom edge.
  menu->upgradeIcon = UiFactory::Picture(p, "upgradeIcon", Box::At({0, 190}, {220, 220}), nullptr);
  menu->upgradeLabel = S::Label(p, "upgradeLabel", Box::At({0, 30}, {760, 80}), "", 56, S::kInk,
                                TextAlign::MiddleCenter, true);
  menu->upgradeItemLevel = S::Label(p, "upgradeItemLevel", Box::At({0, -40}, {400, 64}), "", 48, S::kInkSoft,
                                    TextAlign::MiddleCenter, true);
  menu->upgradeInfoLabel = S::Label(p, "upgradeInfoLabel", Box::At({0, -120}, {760, 90}), "", 38, S::kInkSoft);
  menu->upgradeDescLabel = S::Label(p, "upgradeDescLabel", Box::At({0, -200}, {760, 70}), "", 44, S::kInk,
                                    TextAlign::MiddleCenter, true);
  S::Btn(p, "OnClickUpgradeDonePannelClose", Box::At({0, 90}, {420, 140}, {0.5f, 0}), "확인", 54,
         [&ui] { ui.OnClickUpgradeDonePannelClose(); }, "button_green");
}
}  // namespace MainSceneMenus
