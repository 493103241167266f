/*
 * Runs the upgrade tab, whose centre is a roulette that raises one upgrade by a level. A paid
 * press and the free roll both pass BeginRoll, which sets isRandomized to block a second roll; the
 * RandomUpgrade coroutine then moves the highlight, shows the result and calls SaveRoll, which
 * writes the outcome as one. Update refreshes the buttons and the free roll's countdown only while
 * this tab is open. Each of the two bubbles remembers the item it shows in an index, and hiding
 * sets that back to -1.
 */
#include "ui/UpgradeMenu.h"

#include <algorithm>

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SaveTransaction.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/QuestProgress.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/GameAdManager.h"
#include "storage/Inventory.h"
#include "ui/CoolTime.h"
#include "ui/GameUIControl.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeStatus.h"

namespace {
// Compared with a sum of fixed time steps, one per highlight, not with the seconds waited. With a
// step of 0.04 the roll makes 7 highlights, 4 followed by 0.07 s and 3 by 0.1 s: 0.58 s of waiting
// if no draw has to be repeated.
constexpr float kRollLength = 0.25f;
constexpr float kFastJumpUntil = 0.18f;
constexpr float kFastJump = 0.07f;
constexpr float kSlowJump = 0.1f;
constexpr float kResultPause = 0.15f;
constexpr float kBubbleDelay = 0.1f;
constexpr int kLessPanelAmount = 50;  // handed to the not-enough dialog, which does not show it
// The item's bubble opens above it, its tail on the item's top edge: below, the second row's
// bubble would cover the upgrade button. The scene puts the bubble's pivot at its bottom edge.
const Vector2 kSpeechOffset{0, 140};
// The bubble stays this far inside its layer's sides; its tail keeps pointing at the item.
constexpr float kBubbleSideMargin = 10;
const Vector2 kInfoSpeechOffset{-10, 20};
const Color kPriceShort{0.95f, 0.25f, 0.2f, 1};

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
// A list position is also the ItemType value, so the frames, icons and level labels must stand in
// the enum's order from value 0.
ItemType Item(int i) { return static_cast<ItemType>(i); }

void PlaceAt(GameObject* go, Vector2 p) {
  if (go == nullptr) return;
  if (auto* rt = go->GetComponent<RectTransform>()) rt->anchoredPosition = p;
}
}  // namespace

void UpgradeMenu::Awake() {
  if (upgradeStateObject != nullptr) upgradeStatus = upgradeStateObject->GetComponent<UpgradeStatus>();
  for (size_t i = 0; i < upgradeItemListIcons.size() && i < icons.size(); ++i)
    if (upgradeItemListIcons[i] != nullptr) upgradeItemListIcons[i]->sprite = icons[i];
}

void UpgradeMenu::Update() {
  const GameUIControl* ui = GameUIControl::instance;
  if (ui == nullptr || ui->currentOpenMenu != GameUIControl::OpenMenu::Upgrade) return;
  UpgradeAllMaxUISetup();
  // With no end time stored there is nothing to count down; TickControl also handles one that has
  // run out.
  if (!CoolTime::EndTime(Environment::One_Day_Upgrade).empty()) TickControl();
}

bool UpgradeMenu::IsItemMaxLevel(int number) const {
  return Inventory::Instance().GetItemLevel(Item(number)) >= Environment::MAX_UPGRADE_LEVEL;
}

// Also true for an empty frame list, which makes BeginRoll refuse, so RandomUpgrade does not draw
// from an empty range.
bool UpgradeMenu::AllMaxLevel() const {
  for (int i = 0; i < ItemCount(); ++i)
    if (!IsItemMaxLevel(i)) return false;
  return true;
}

void UpgradeMenu::UpgradeAllMaxUISetup() {
  if (AllMaxLevel()) {
    HideUpgradeButton();
    UiSwitch::Show(speicalButtonObject, false);
  } else {
    RevertUpgradeButton();
    UiSwitch::Show(speicalButtonObject, true);
  }
}

void UpgradeMenu::HideUpgradeButton() {
  if (upgradeBtn != nullptr) UiSwitch::Show(upgradeBtn->gameObject(), false);
}

void UpgradeMenu::RevertUpgradeButton() {
  if (upgradeBtn != nullptr) UiSwitch::Show(upgradeBtn->gameObject(), true);
}

void UpgradeMenu::CoinLabelColorSetup() {
  Inventory& inv = Inventory::Instance();
  myCoin = inv.GetCoin();
  if (upgradePriceLabel != nullptr)
    upgradePriceLabel->color = myCoin < inv.GetUpgradePrice() ? kPriceShort : Color::white();
}

void UpgradeMenu::OnClickUpgradeShuffleLogic() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  Inventory& inv = Inventory::Instance();
  const int gold = inv.GetCoin();
  // An upgrade count of 0 marks the free first roll, which skips the gold check below.
  const bool free = inv.GetUpgradeCount() == 0;
  if (!free && gold < inv.GetUpgradePrice()) {
    if (GameUIControl::instance != nullptr) GameUIControl::instance->ShowCoinlessPannel(kLessPanelAmount);
    return;
  }
  if (upgradeBtn != nullptr) UiSwitch::SetInt(upgradeBtn->gameObject(), "state", 1);
  UpgradeRandom();
  PlayerUpgradeInfoRefresh();
  if (free && GameUIControl::instance != nullptr) GameUIControl::instance->UpdateCurrency();
}

// A caller that gets true must start RandomUpgrade, which clears isRandomized and enables the
// button again; otherwise the button would stay disabled. The bubbles close even when the answer
// is false.
bool UpgradeMenu::BeginRoll() {
  HideSpeechBubble();
  PlayerInfoSpeechHide();
  // A roll needs an item below the maximum to stop on.
  if (isRandomized || AllMaxLevel()) return false;
  if (upgradeBtn != nullptr) upgradeBtn->interactable = false;
  isRandomized = true;
  return true;
}

// The gold goes at the press, as the player sees it, but it is saved only together with the
// level the roulette gives (and the quest count), so a crash mid-roulette costs nothing.
void UpgradeMenu::UpgradeRandom() {
  if (!BeginRoll()) return;
  // Keeps SaveRoll from starting the free roll's cool-down after a paid one.
  freeRoll_ = false;
  Inventory& inv = Inventory::Instance();
  inv.HoldUpgradeCharge(inv.GetUpgradePrice());
  if (GameUIControl::instance != nullptr) GameUIControl::instance->UpdateCurrency();
  StartCoroutine(RandomUpgrade());
}

// The free roll's 6-hour cool-down is saved with its level, at the roulette's end.
bool UpgradeMenu::UpgradeAdsRandom() {
  // A roulette runs only on the open menu (its sequence stops with the menu's object).
  if (!gameObject()->activeInHierarchy() || !BeginRoll()) return false;
  // The object check above comes before BeginRoll, so a call on a closed menu changes nothing. No
  // gold is held on this path.
  freeRoll_ = true;
  StartCoroutine(RandomUpgrade());
  return true;
}

void UpgradeMenu::SaveRoll(int number) {
  // Has to live to the end of the function, so that the level, the charge, the cool-down and the
  // quest count fall into one transaction.
  SaveTransaction roll;
  Inventory& inv = Inventory::Instance();
  inv.UpgradeItem(Item(number));
  inv.ReleaseUpgradeCharge();
  inv.SaveInventory();
  if (freeRoll_ && ControlLogic::instance != nullptr)
    ControlLogic::instance->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, GameAdManager::Hour6);
  freeRoll_ = false;
  QuestProgress::Report(QuestClearCondition::TRY_UPGRADE, 1);
}

Coroutine UpgradeMenu::RandomUpgrade() {
  float t = 0;
  while (t <= kRollLength) {
    for (Image* frame : upgradeLists)
      if (frame != nullptr) frame->sprite = disableImage;
    int r = Random::Range(0, ItemCount());
    // An item at the maximum is drawn again, with a wait of two frames after each new draw so the
    // search does not block the game. It can end because BeginRoll made sure that an item is below
    // the maximum.
    while (IsItemMaxLevel(r)) {
      r = Random::Range(0, ItemCount());
      co_await NextFrame{};
      co_await NextFrame{};
    }
    selectNumber = r;
    if (upgradeLists[static_cast<size_t>(r)] != nullptr) upgradeLists[static_cast<size_t>(r)]->sprite = highlightImage;
    t += Time::fixedDeltaTime();
    if (Sfx() != nullptr) Sfx()->PlaySFXUpgradeSelect();
    co_await WaitSeconds{t < kFastJumpUntil ? kFastJump : kSlowJump};
  }
  isRandomized = false;
  // Must come before SaveRoll: UISetup shows the stored level plus one, so a stored 4 reads Lv 5,
  // and after the save it would read one too high.
  UISetup(selectNumber);
  if (upgradeBtn != nullptr) UiSwitch::SetInt(upgradeBtn->gameObject(), "state", 0);
  co_await WaitSeconds{kResultPause};
  SaveRoll(selectNumber);
  if (upgradeBtn != nullptr) upgradeBtn->interactable = true;
  ShowUpgradeDonePannel();
  PlayerUpgradeInfoRefresh();
}

void UpgradeMenu::UISetup(int number) {
  if (number < 0 || number >= ItemCount()) return;
  Inventory& inv = Inventory::Instance();
  const int next = inv.GetItemLevel(Item(number)) + 1;
  if (upgradeIcon != nullptr && static_cast<size_t>(number) < icons.size()) upgradeIcon->sprite = icons[static_cast<size_t>(number)];
  if (upgradeLabel != nullptr) upgradeLabel->text = inv.GetItemTitle(number);
  if (upgradeInfoLabel != nullptr) upgradeInfoLabel->text = inv.GetItemDescription(number);
  if (upgradeItemLevel != nullptr) upgradeItemLevel->text = "Lv " + std::to_string(next);
  if (upgradeDescLabel != nullptr) upgradeDescLabel->text = inv.GetItemParseDescription(Item(number), next);
  UpdateItemLevel();
}

void UpgradeMenu::UpdateItemLevel() {
  Inventory& inv = Inventory::Instance();
  for (size_t i = 0; i < upgradeItemLevelLabels.size(); ++i) {
    Text* label = upgradeItemLevelLabels[i];
    if (label == nullptr) continue;
    const int level = inv.GetItemLevel(Item(static_cast<int>(i)));
    // The maximum or above reads Lv MAX, 0 leaves the label empty, and 3 reads Lv3.
    if (level >= Environment::MAX_UPGRADE_LEVEL)
      label->text = "Lv MAX";
    else if (level == 0)
      label->text.clear();
    else
      label->text = "Lv" + std::to_string(level);
  }
}

void UpgradeMenu::ShowUpgradeDonePannel() {
  if (Sfx() != nullptr) Sfx()->PlaySFXUpgradeDone();
  UiSwitch::Show(upgradeDonePannel, true);
  CoinLabelColorSetup();
}

void UpgradeMenu::InitSelector() {
  for (Image* frame : upgradeLists)
    if (frame != nullptr) frame->sprite = disableImage;
  selectNumber = -1;
  isRandomized = false;
}

void UpgradeMenu::PlayerUpgradeInfoRefresh() {
  if (upgradeStatus != nullptr) upgradeStatus->UpgradeInfoRefresh();
}

void UpgradeMenu::ShowSpeechBuble(int index, Vector2 itemPosition) {
  // Touching the item already shown would only restart the reveal; HideSpeechBubble resets the
  // index so that it can open again.
  if (speechShowIndex == index) return;
  speechShowIndex = index;
  Inventory& inv = Inventory::Instance();
  if (speechConetext != nullptr) speechConetext->text = inv.GetItemPriceText(Item(index));
  if (speechTitle != nullptr) speechTitle->text = inv.GetItemTitle(index);
  PlaceSpeechBubble(itemPosition + kSpeechOffset);
  StartCoroutine(RevealBubble(speechObject));
}

void UpgradeMenu::PlaceSpeechBubble(Vector2 at) {
  auto* rt = speechObject != nullptr ? speechObject->GetComponent<RectTransform>() : nullptr;
  if (rt == nullptr) return;
  // How far the bubble may move from the middle of its layer. In a layer 720 wide, a bubble of 400
  // gets 360 - 200 - 10 = 150; for an item at x 200 it stops at 150 and the tail is set to 50,
  // back over the item.
  const float room = rt->ParentRect().width * 0.5f - rt->sizeDelta.x * 0.5f - kBubbleSideMargin;
  // Without room the two limits would cross, which std::clamp does not allow, so the item's own x
  // is used.
  const float x = room > 0 ? std::clamp(at.x, -room, room) : at.x;
  rt->anchoredPosition = {x, at.y};
  if (speechTail != nullptr) speechTail->anchoredPosition.x = at.x - x;
}

void UpgradeMenu::ShowPlayerInfoBubble(int index, Vector2 parentPosition) {
  if (infoSpeechShowIndex == index) return;
  infoSpeechShowIndex = index;
  if (playerspeechTitle != nullptr) playerspeechTitle->text = Inventory::Instance().GetItemTitle(index);
  PlaceAt(playerInfoSpeechObject, parentPosition + kInfoSpeechOffset);
  StartCoroutine(RevealBubble(playerInfoSpeechObject));
}

// The state goes to 0 first, so a bubble already open for another item also passes from 0 to 1.
Coroutine UpgradeMenu::RevealBubble(GameObject* bubble) {
  UiSwitch::Show(bubble, true);
  UiSwitch::SetInt(bubble, "state", 0);
  co_await WaitSeconds{kBubbleDelay};
  UiSwitch::SetInt(bubble, "state", 1);
}

void UpgradeMenu::HideSpeechBubble() {
  UiSwitch::SetInt(speechObject, "state", 0);
  UiSwitch::Show(speechObject, false);
  speechShowIndex = -1;
}

void UpgradeMenu::PlayerInfoSpeechHide() {
  UiSwitch::SetInt(playerInfoSpeechObject, "state", 0);
  UiSwitch::Show(playerInfoSpeechObject, false);
  infoSpeechShowIndex = -1;
}

void UpgradeMenu::TickControl() {
  const double left = CoolTime::SecondsLeft(Environment::One_Day_Upgrade);
  if (left <= 0) {
    if (ControlLogic::instance != nullptr)
      ControlLogic::instance->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, 0);
    else
      CoolTime::Clear(Environment::One_Day_Upgrade);
    SetSpecialButton(true);
    return;
  }
  SetSpecialButton(false);
  CoolTime::Format(left, true, tickText_);
  if (limitlabel != nullptr) limitlabel->text = tickText_;
}

// The label and the advertisement icon trade places with the countdown, so only one side is
// visible at a time.
void UpgradeMenu::SetSpecialButton(bool state) {
  if (specialButton != nullptr) specialButton->interactable = state;
  UiSwitch::Show(btnlabel, state);
  UiSwitch::Show(adsicon, state);
  if (limitlabel != nullptr) UiSwitch::Show(limitlabel->gameObject(), !state);
}

void UpgradeMenu::HideUpgradeMenu() {
  HideSpeechBubble();
  PlayerInfoSpeechHide();
}
