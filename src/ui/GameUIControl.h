#pragma once
// The UI canvas's controller: the menus of the start screen (tabs, counters, back key, stage
// select, opening gift, settings, shop offers) and the in-run HUD and screens.
#include <string>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "services/GameAdManager.h"
#include "storage/ItemTypes.h"

class Button;
class EffectKeyholeControl;
class GameObject;
class IAPManager;
class Image;
class ScrollSnap;
class Text;
class UpgradeMenu;

class GameUIControl : public Component {
 public:
  enum class OpenMenu { Home = 0, Upgrade = 1, Shop = 2, Setting = 3, Ingame = 4 };

  static inline GameUIControl* instance = nullptr;

  OpenMenu currentOpenMenu = OpenMenu::Home;
  // The revive offer has been shown in this run (cleared while the run waits to start).
  bool isReviveShowed = false;

  // Start menu root and tab panels (each panel and tab button has an animator "state").
  GameObject* startMenu = nullptr;
  GameObject* startDialogPannel = nullptr;
  GameObject* homeMenu = nullptr;
  GameObject* upgradeMenu = nullptr;
  GameObject* shopMenu = nullptr;
  // The store seller of the shop tab: its price strings and purchases. Kept on its own
  // object so it starts while the tab is hidden.
  IAPManager* iapManager = nullptr;
  GameObject* settingMenu = nullptr;
  Button* homeButton = nullptr;
  Button* upgradeButton = nullptr;
  Button* shopButton = nullptr;
  Button* settingButton = nullptr;
  const Sprite* buttonActiveImage = nullptr;
  const Sprite* buttonNoneImage = nullptr;
  // Counters.
  Text* diamondLabel = nullptr;
  Text* coinLabel = nullptr;
  Text* upgradePriceLabel = nullptr;
  // Stage select.
  GameObject* stageSelectPannel = nullptr;
  ScrollSnap* scroll = nullptr;
  GameObject* stageSelectTitleObject = nullptr;
  Text* stageSelectTitleObjectLabel = nullptr;
  GameObject* stageSelectButton = nullptr;
  GameObject* stageDisablePannel = nullptr;
  Text* stageUnlockConditionLabel = nullptr;
  Text* stageSelectRecordLabel = nullptr;
  GameObject* leftArrow = nullptr;
  GameObject* rightArrow = nullptr;
  Text* currentStageRecordTitle = nullptr;
  Text* currentStageRecordLabel = nullptr;
  // Transition (the keyhole object carries the keyhole component once it exists).
  GameObject* keyholeEffectObject = nullptr;
  EffectKeyholeControl* keyholeControl = nullptr;
  // Opening event.
  GameObject* openeventButton = nullptr;
  GameObject* openEvetPannel = nullptr;
  Image* eventButtonImage = nullptr;
  Text* eventButtonlabel = nullptr;
  // Other panels.
  GameObject* questBoard = nullptr;
  GameObject* upgradeDonePannel = nullptr;
  GameObject* settingMusicButton = nullptr;
  GameObject* settingSoundButton = nullptr;
  GameObject* settingGraphicButton = nullptr;
  GameObject* stageUnlockPannel = nullptr;
  // Shop list and free rewards.
  GameObject* shopContents = nullptr;
  Button* shopFreeCoinButton = nullptr;
  Button* shopFreeDiaButton = nullptr;
  Text* shopFreeCoinLabel = nullptr;
  Text* shopFreeDiaLabel = nullptr;
  GameObject* shopCoinAdsSet = nullptr;
  GameObject* shopDiaAdsSet = nullptr;
  // Ad-removal offers.
  GameObject* adsItem = nullptr;
  GameObject* bannerItem = nullptr;
  GameObject* interItem = nullptr;
  GameObject* rewardItem = nullptr;
  Button* bannerItemButton = nullptr;
  Button* interItemButton = nullptr;
  Button* rewardItemButton = nullptr;
  Button* leadButton = nullptr;
  Text* leadButtonLabel = nullptr;
  GameObject* adsPackage = nullptr;
  Image* adsPackageBtn = nullptr;
  Image* adsPackageBtnFrime = nullptr;
  Text* packagePrice = nullptr;
  GameObject* packageEffect = nullptr;
  GameObject* nukeEffect = nullptr;
  // Dialogs.
  GameObject* adsEarnPannel = nullptr;
  GameObject* coinLessPannel = nullptr;
  GameObject* dialessPannel = nullptr;
  GameObject* ingameShopPannel = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameUIControl() override;

  OpenMenu CurrentMenu() const { return currentOpenMenu; }
  void SetCurrentMenu(OpenMenu menu) { currentOpenMenu = menu; }
  bool IsRevived() const { return isReviveShowed; }

  // Menus.
  void ChangeMenu(OpenMenu menu);
  void UpdateCurrency();
  void ChangeScene(OpenMenu menu);
  void AllCloseStartMenu();
  void AllOpenStartMenu();
  void EscapeMenu();
  void UpdateUpgradePrice();
  void OnClickHomeButton();
  void OnClickUpgradeButton();
  void OnClickShopButton();
  void OnClickSettingButton();
  void OnClickTopMenuGoldButton();
  void OnClickTopMenuDiaButton();
  // Stage select.
  void OnClickStageSelectOpen();
  void OnClickStageSelectClose();
  void StageSelectSetup();
  void StageSelectUnlckControl();
  void StageSelectingState();
  void OnChangingStageSelctSlider();
  void OnChangeStageSlider();
  void OnClickNextStage();
  void OnClickPrevStage();
  void OnGameStart();
  void OnClickLeaderBooard();
  void OnClickTotalLeaderBoard();
  // The home screen's achievements button: the games service's achievements screen.
  void OnClickShowAchievements();
  // Home panels and settings.
  void OpenEventControl();
  void OnClickOpenEventPannel();
  void OnClickEventItemGet();
  void OnClickSettingMenuMusicButton();
  void OnClickSettingMenuSfxButton();
  void OnClickSettingMenuGraphicButton();
  void OnClickShowQuestboard();
  void OnClickCloseQuestBoard();
  void OnClickUpgradeDonePannelClose();
  void OnClickFreeUpgrade();
  // The rewarded video for the free upgrade paid: one random upgrade at no cost.
  // Starts the free roulette; false when none could start.
  bool FreeUpgrade();
  void ShowBanner();
  // Shop.
  void ShopScrollChange(int pivot);
  void AdsPackageControl();
  void AdsPackagePurchedSetup();
  void PurchaseAdsItem(ItemType type);
  void OnClickAdsPackageLeadButton();
  void LeadButtonOnceClick();
  void OnceShowAdsPackage();
  void HideBannerItem();
  void HideInterItem();
  void HideRewardItem();
  void HidePackageItem();
  void HideAdsPackage();
  void ShowAdsPackage();
  void HideBannerSet();
  void ShowBannerSet();
  void OnClickFreeGolds();
  void OnClickFreeDiamonds();
  void ShopRewardAdsTickControl();
  void TickControl(const std::string& tickCode);
  void ShopFreeButtonSetup(const std::string& tickCode, bool state, const std::string& parseData);
  void ShowItemEarnPannel(int c);
  void ShowCoinlessPannel(int price);
  void ShowDiaLessPanne(int price);
  void CloseCoinlessPannel();
  void OnClickCoinLessGoShop();
  void OnClickIngamePurchaseDiamond();
  // A currency grant's sound and flight of `icons` coins or diamonds into the top counters.
  static void DiffuseCurrency(bool diamonds, int icons);
  // The stage panel the stage select shows (zero-based).
  int SelectedPanel() const;
  // Refreshes every shop entry's price label (also when the store answers).
  void ShopPriceRefresh();
  UpgradeMenu* Upgrades() const;

  // In-run screens (issue 7)
  // The in-run components on the run's canvas, set by the scene.
  class IngameHud* ingameHud = nullptr;
  class RevivePanel* revivePanel = nullptr;
  class ResultPanel* resultPanel = nullptr;
  class PausePanel* pausePanel = nullptr;

  // One-shot effects the run asks for.
  void OnClickGameStartButton();
  void ShowPlayerSpeechBubble(const char* state);
  void ShowComboSet();
  void ShowRageFeverObject();
  void ShowHitBackground();
  void BackgroundEffectBoostOn();
  void BackgroundEffectBoostOff();
  void ShowBonusEffectPannel();
  void HideBonusEffectPannel();
  void ReviveShowStartDialog();
  void HideReviveUI();
  void ReviveAniamtion();
  // The transitions and the menus switch these while the screen is dark.
  void ShowStartDialogUI();
  void HideStartDialogUI();
  void HideGameOverPannel();
  void HideIngameUI();
  // Pause and resume (the pause button, the back key, the application going to the background).
  void OnClickPauseOpenButton();
  void OnClickPauseCloseButton();
  // The run's score: kills x 5 plus the whole metres.
  static int GetGameScore(float dis, int kill);
  // End of in-run screens (issue 7)

 private:
  // Every tab unselected and every panel hidden, before one is selected.
  void ResetTabs();
  void TabTail(Button* button, GameObject* panel);
  void UpdateCallBack();
  void InitUpgradeSelector();
  // The stage select's lines for panel p: lock cover, start button, record line, title text.
  void StageSelectPanelLines(int p);
  // While the panels glide, the lines follow the panel they head for.
  void StageSelectFollowPanel();
  Coroutine PackagePresentCorutine();
  // Asks the advertising manager for a rewarded video for this purpose.
  void RequestRewardAd(RewardsAdsType type);
  std::string tickText_;
  int followedPanel_ = -1;
};
