// The shop half of the UI canvas controller: prices, the ad-removal offers, the free gold and
// diamond offers with their count-downs and the not-enough and reward dialogs.
#include <vector>
#include "engine/SaveTransaction.h"

#include "audio/AudioSFXManager.h"
#include "effects/EffectController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/GameAdManager.h"
#include "services/GameFirebaseManager.h"
#include "services/IAPManager.h"
#include "storage/Inventory.h"
#include "ui/CoolTime.h"
#include "ui/EarnVisualPannel.h"
#include "ui/GameUIControl.h"
#include "ui/LessPannel.h"
#include "ui/ScrollRectEnsure.h"
#include "ui/ShopPurchaseButton.h"
#include "ui/UiSwitch.h"

namespace {
constexpr int kLeadGiftDiamonds = 50;
constexpr int kIngameDiamonds = 1000;
constexpr float kNukeWait = 0.8f;
constexpr float kRevealWait = 1.0f;
const Color kBoughtTint{0.7f, 0.7f, 0.7f, 0.7f};

// With count set the event goes out as a play count, otherwise as a play time. Without a Firebase
// manager it is dropped, so callers can report unconditionally.
void Analytics(const char* event, GameFirebaseManager::EventPlace place, bool count = false) {
  GameFirebaseManager* fb = GameFirebaseManager::instance;
  if (fb == nullptr) return;
  if (count)
    fb->SendPlayCount(event, place);
  else
    fb->SendEventPlayTime(event, place);
}

void SetInteractable(Button* b, bool on) {
  if (b != nullptr) b->interactable = on;
}
}  // namespace

// Presentation only from the callers' point of view: they credit the Inventory themselves. Without
// the effects, icons has no influence.
void GameUIControl::DiffuseCurrency(bool diamonds, int icons) {
  // The burst plays the earn sound itself; without the effects only the sound is left.
  if (EffectController::instance != nullptr) {
    EffectController::instance->DiffusionCurrency(diamonds ? 1 : 0, icons);
  } else if (auto* sfx = AudioSFXManager::instance) {
    sfx->PlaySFXEarnCurrency();
  }
}

void GameUIControl::ShopScrollChange(int pivot) {
  if (shopContents == nullptr) return;
  if (auto* e = shopContents->GetComponent<ScrollRectEnsure>()) e->ChangeScroll(pivot);
}

void GameUIControl::ShopPriceRefresh() {
  if (iapManager != nullptr) iapManager->UpdateIAPCurrency();
  if (leadButtonLabel != nullptr) leadButtonLabel->text = ShopPurchaseButton::StorePrice(ItemType::IAP_NOADS_PACKAGE);
  // A bought package keeps saying so when the store's prices come in.
  if (packagePrice != nullptr && Inventory::Instance().IsItemHave(ItemType::IAP_NOADS_PACKAGE))
    packagePrice->text = "구매완료";
}

// ---------------------------------------------------------------- ad-removal offers

void GameUIControl::AdsPackageControl() {
  // Picks one of three looks: package bought, lead button pressed but package not bought, or
  // neither. The bought test comes first, since a player who pressed the button and then bought
  // would otherwise see the package still on offer.
  Inventory& inv = Inventory::Instance();
  if (inv.IsItemHave(ItemType::IAP_NOADS_PACKAGE)) {
    AdsPackagePurchedSetup();
  } else if (Environment::Instance().IsClickedLeadButton()) {
    UiSwitch::Show(adsPackage, true);
  } else {
    UiSwitch::Show(adsPackage, false);
    if (leadButton != nullptr) UiSwitch::Show(leadButton->gameObject(), true);
    // Each single offer depends on its own item, so owning one hides that one and leaves the other
    // two on sale.
    UiSwitch::Show(bannerItem, !inv.IsItemHave(ItemType::IAP_NO_BANNER));
    UiSwitch::Show(interItem, !inv.IsItemHave(ItemType::IAP_NO_INTERSITIAL));
    UiSwitch::Show(rewardItem, !inv.IsItemHave(ItemType::IAP_NO_REWARD));
    // The lines below hide the lead button and the single offers, which this branch has just set
    // up, so it must leave here.
    return;
  }
  HideBannerSet();
  UiSwitch::Show(nukeEffect, false);
}

// Leaves the package card visible but dead: its button is switched off, the price gives way to the
// bought text and the pictures are greyed.
void GameUIControl::AdsPackagePurchedSetup() {
  UiSwitch::Show(adsPackage, true);
  UiSwitch::Show(packageEffect, false);
  if (adsPackage != nullptr)
    if (auto* b = adsPackage->GetComponentInChildren<Button>(true)) {
      b->interactable = false;
      b->SetEnabled(false);
    }
  if (packagePrice != nullptr) packagePrice->text = "구매완료";
  if (adsPackageBtn != nullptr) adsPackageBtn->color = kBoughtTint;
  if (adsPackageBtnFrime != nullptr) adsPackageBtnFrime->color = kBoughtTint;
}

// Hides just the matching single offer. Any other type, the full package included, changes nothing
// here.
void GameUIControl::PurchaseAdsItem(ItemType type) {
  if (type == ItemType::IAP_NO_REWARD) HideRewardItem();
  if (type == ItemType::IAP_NO_INTERSITIAL) HideInterItem();
  if (type == ItemType::IAP_NO_BANNER) HideBannerItem();
}

void GameUIControl::OnClickAdsPackageLeadButton() {
  // Pays once: the gift is tied to the stored mark, not to the button's state.
  if (Environment::Instance().IsClickedLeadButton()) return;
  // Disabled before anything is paid or played, so the button takes no further press while the
  // reveal runs.
  LeadButtonOnceClick();
  if (auto* sfx = AudioSFXManager::instance) sfx->PlaySFXBtn3();
  // The 10 is the number of icons in the burst, not the amount. The amount is kLeadGiftDiamonds,
  // added below.
  DiffuseCurrency(true, 10);
  // The single offers are about to be replaced by the package, so they stop taking clicks for the
  // length of the reveal.
  SetInteractable(bannerItemButton, false);
  SetInteractable(interItemButton, false);
  SetInteractable(rewardItemButton, false);
  {
    SaveTransaction gift;  // the gift and the pressed mark are saved together
    Inventory::Instance().AddDia(kLeadGiftDiamonds);
    Inventory::Instance().SaveInventory();
    // This mark makes the check at the top return on later presses, and makes AdsPackageControl
    // show the package instead of the lead button.
    Environment::Instance().ClickedLeadButton();
  }
  OnceShowAdsPackage();
  UpdateCurrency();
  Analytics("PKG_ADS_CLICK_PT", GameFirebaseManager::EventPlace::SHOP);
  Analytics("PKG_ADS_CLICK_PC", GameFirebaseManager::EventPlace::SHOP, true);
}

void GameUIControl::LeadButtonOnceClick() { SetInteractable(leadButton, false); }
// Only starts the sequence. The caller goes on with its currency refresh and analytics while the
// reveal is still waiting.
void GameUIControl::OnceShowAdsPackage() { StartCoroutine(PackagePresentCorutine()); }

// The effect appears at once, the single offers' animator gets its "state" flag after 0.8 s, and
// the package replaces them 1 s later, at about 1.8 s. The end picture matches the pressed branch
// of AdsPackageControl, so a later refresh changes nothing visible.
Coroutine GameUIControl::PackagePresentCorutine() {
  UiSwitch::Show(nukeEffect, true);
  co_await WaitSeconds{kNukeWait};
  UiSwitch::SetBool(adsItem, "state", true);
  co_await WaitSeconds{kRevealWait};
  HideBannerSet();
  ShowAdsPackage();
}

void GameUIControl::HideBannerItem() { UiSwitch::Show(bannerItem, false); }
void GameUIControl::HideInterItem() { UiSwitch::Show(interItem, false); }
void GameUIControl::HideRewardItem() { UiSwitch::Show(rewardItem, false); }
void GameUIControl::HidePackageItem() { UiSwitch::Show(adsPackage, false); }
void GameUIControl::HideAdsPackage() { UiSwitch::Show(adsPackage, false); }
void GameUIControl::ShowAdsPackage() { UiSwitch::Show(adsPackage, true); }

void GameUIControl::HideBannerSet() {
  UiSwitch::Show(adsItem, false);
  // The "BEST" picture marks the single offers and goes with them.
  UiSwitch::Show(nukeEffect, false);
  if (leadButton != nullptr) UiSwitch::Show(leadButton->gameObject(), false);
}

// Not a full reverse of HideBannerSet: the nuke effect stays hidden.
void GameUIControl::ShowBannerSet() {
  UiSwitch::Show(adsItem, true);
  if (leadButton != nullptr) UiSwitch::Show(leadButton->gameObject(), true);
}

// ---------------------------------------------------------------- free offers

void GameUIControl::RequestRewardAd(RewardsAdsType type) {
  // RewardAdsShow takes no argument, so the wanted reward has to be noted in ControlLogic before
  // the video is requested.
  if (ControlLogic::instance != nullptr) ControlLogic::instance->AdsType = type;
  // The advertising manager pays the reward (and starts the cool-down) when the video reports it.
  if (GameAdManager::instance != nullptr) GameAdManager::instance->RewardAdsShow();
}

void GameUIControl::OnClickFreeGolds() {
  RequestRewardAd(RewardsAdsType::StartMenu_Free_gold);
  // Reports the press itself, whether or not an ad manager was there to show a video.
  Analytics("SHOP_ADS_GOLD_PT", GameFirebaseManager::EventPlace::SHOP);
}

void GameUIControl::OnClickFreeDiamonds() {
  RequestRewardAd(RewardsAdsType::StartMenu_Free_dia);
  Analytics("SHOP_ADS_DIA_PT", GameFirebaseManager::EventPlace::SHOP);
}

void GameUIControl::ShopRewardAdsTickControl() {
  // The buttons are refreshed only while the shop is open. An offer whose time ran out elsewhere
  // is settled on the first tick after the shop opens.
  if (currentOpenMenu != OpenMenu::Shop) return;
  for (const char* code : {Environment::FREE_DIA, Environment::FREE_GOLD}) {
    // Comparing pointers is enough because code was copied from these same constants. TickControl
    // passes the code on as a std::string, so ShopFreeButtonSetup compares the text instead.
    const bool dia = code == Environment::FREE_DIA;
    // A stored end time means a cool-down is running or has just run out, and TickControl decides
    // which. An empty one means the offer is free to take.
    if (!CoolTime::EndTime(code).empty()) {
      TickControl(code);
      continue;
    }
    Button* b = dia ? shopFreeDiaButton : shopFreeCoinButton;
    SetInteractable(b, true);
    if (Text* label = dia ? shopFreeDiaLabel : shopFreeCoinLabel) label->text.clear();
    UiSwitch::Show(dia ? shopDiaAdsSet : shopCoinAdsSet, true);
  }
}

void GameUIControl::TickControl(const std::string& tickCode) {
  const double left = CoolTime::SecondsLeft(tickCode);
  // The cool-down is over: reset it through ControlLogic when there is one, otherwise directly in
  // the store, then open the button again.
  if (left <= 0) {
    if (ControlLogic::instance != nullptr)
      ControlLogic::instance->SetItemCoolTimeSetup(tickCode, 0);
    else
      CoolTime::Clear(tickCode);
    ShopFreeButtonSetup(tickCode, true, "");
    return;
  }
  // tickText_ is one buffer shared by both offers, so it has to reach the label before the other
  // offer is formatted.
  CoolTime::Format(left, false, tickText_);
  ShopFreeButtonSetup(tickCode, false, tickText_);
}

// state true opens the offer and labels it "ADS", ignoring parseData. False locks it and shows
// parseData as the remaining time. Codes other than the two free offers are ignored.
void GameUIControl::ShopFreeButtonSetup(const std::string& tickCode, bool state, const std::string& parseData) {
  const bool dia = tickCode == Environment::FREE_DIA;
  if (!dia && tickCode != Environment::FREE_GOLD) return;
  SetInteractable(dia ? shopFreeDiaButton : shopFreeCoinButton, state);
  if (Text* label = dia ? shopFreeDiaLabel : shopFreeCoinLabel) label->text = state ? "ADS" : parseData;
  UiSwitch::Show(dia ? shopDiaAdsSet : shopCoinAdsSet, state);
}

// 0 shows the coin reward and 1 the diamond reward. Any other value leaves the panel untouched.
void GameUIControl::ShowItemEarnPannel(int c) {
  EarnVisualPannel* p = adsEarnPannel != nullptr ? adsEarnPannel->GetComponent<EarnVisualPannel>() : nullptr;
  if (p == nullptr) return;
  if (c == 0) p->EarnPannelCoin();
  if (c == 1) p->EarnPannelDia();
}

// ---------------------------------------------------------------- not-enough dialogs

void GameUIControl::ShowCoinlessPannel(int price) {
  if (coinLessPannel != nullptr)
    if (auto* p = coinLessPannel->GetComponent<LessPannel>()) p->LessPannelSetup(price);
}

// Shares the object and LessPannel component with the coin dialog. Only the setup call differs, so
// CloseCoinlessPannel closes either one.
void GameUIControl::ShowDiaLessPanne(int price) {
  if (coinLessPannel != nullptr)
    if (auto* p = coinLessPannel->GetComponent<LessPannel>()) p->SetUpDialess(price);
}

void GameUIControl::CloseCoinlessPannel() {
  if (coinLessPannel != nullptr)
    if (auto* p = coinLessPannel->GetComponent<LessPannel>()) p->OnCloseLessPannel();
}

void GameUIControl::OnClickCoinLessGoShop() {
  if (auto* sfx = AudioSFXManager::instance) sfx->PlaySFXBtn3();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Shop);
  ShopScrollChange(3);
  CloseCoinlessPannel();
  // The place is UPGRADE although the shop is now open: the event records where the player ran
  // short, not where the button leads.
  Analytics("UPG_COIN_LESS_PT", GameFirebaseManager::EventPlace::UPGRADE);
}

void GameUIControl::OnClickIngamePurchaseDiamond() {
  DiffuseCurrency(true, 10);
  UpdateCurrency();
  Inventory::Instance().AddDia(kIngameDiamonds);
  Inventory::Instance().SaveInventory();
}
