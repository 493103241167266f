// The menu half of the UI canvas controller: tabs, counters, back key, stage select, the
// opening gift, settings and the home panels. The shop offers are in GameUIControlShop.cpp.
#include "ui/AdNotice.h"
#include "ui/SaveNotice.h"
#include "ui/GameUIControl.h"
#include "engine/SaveTransaction.h"

#include <cstdio>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "effects/EffectKeyholeControl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdService.h"
#include "progression/QuestManager.h"
#include "progression/StageData.h"
#include "progression/StageProperties.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/GameFirebaseManager.h"
#include "services/GameGpgsManager.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "storage/Localization.h"
#include "ui/ResultPanel.h"
#include "ui/StageUnlockPannelEvent.h"
#include "ui/UiSwitch.h"
#include "ui/UpgradeMenu.h"
#include "world/MemoryPool.h"

namespace {
constexpr const char* kOpenEventKey = "OPEN_EVENT";
// Written under OPEN_EVENT once the gift is paid; OpeningGiftTaken compares against it and also
// passes it as the fallback value.
constexpr int kOpenEventTaken = 10;
constexpr int kEventDiamonds = 200;
constexpr int kEventGold = 5000;
// Values of a tab panel's animator "state": TabTail sets the shown one, ResetTabs the hidden one.
constexpr int kPanelShown = 1;
constexpr int kPanelHidden = 3;

// Both managers are looked up at each use and may be null, so every caller tests the result first.
AudioMasterManager* Music() { return AudioMasterManager::instance; }
AudioSFXManager* Sfx() { return AudioSFXManager::instance; }

void PlayBtn3() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
}

// Stops the music and starts one menu track.
void SwitchMusic(void (AudioMasterManager::*play)()) {
  if (Music() == nullptr) return;
  Music()->StopAudio();
  (Music()->*play)();
}

// Two decimals and a suffix: 12.5 with "m" gives "12.50m". The largest float has 39 digits before
// the point, so 48 characters hold it with its sign and a short suffix; snprintf cuts a longer
// one.
std::string Fixed2(float v, const char* suffix) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f%s", static_cast<double>(v), suffix);
  return buf;
}
// The gift's mark: a value of another type than the one written (a damaged or edited file)
// counts as taken, so that it never pays twice.
bool OpeningGiftTaken() {
  // HasKey has to be asked as well: for a missing key GetInt returns the fallback, which is the
  // taken mark, and a new player would never be offered the gift.
  return PlayerPrefs::HasKey(kOpenEventKey) && PlayerPrefs::GetInt(kOpenEventKey, kOpenEventTaken) == kOpenEventTaken;
}
}  // namespace

void GameUIControl::Awake() {
  instance = this;
  // The notices are built only when none exists, so a second controller waking up does not stack
  // another strip over the first.
  if (SaveNotice::instance == nullptr) SaveNotice::Create();
  if (AdNotice::instance == nullptr) AdNotice::Create();
}

GameUIControl::~GameUIControl() {
  if (instance == this) instance = nullptr;
}

void GameUIControl::OnDestroy() {
  // A newer controller's Awake may already have replaced the pointer; clearing it without the test
  // would cut that one off.
  if (instance == this) instance = nullptr;
}

void GameUIControl::Start() {
  if (startMenu == nullptr) return;  // a scene without the menus (the run alone)
  // The results screen builds the stage-unlock panel; its animation events are the menus'.
  if (resultPanel != nullptr && stageUnlockPannel == nullptr) stageUnlockPannel = resultPanel->stageUnlockPannel;
  StageUnlockPannelEvent::Attach(stageUnlockPannel);
  UpdateCurrency();
  // Start selects Home through the same path as a tab press, so the gift button, the music and the
  // tab pictures are set up here too.
  ChangeMenu(OpenMenu::Home);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->ChangeMap();
  ShowBanner();
}

void GameUIControl::Update() {
  if (startMenu == nullptr) return;
  // Under a full-screen advertisement the back key is the advertisement's.
  if (Input::GetKeyDown(KeyCode::Escape) && !AdService::CoversScreen()) EscapeMenu();
  UpdateCallBack();
}

void GameUIControl::UpdateCallBack() {
  // During a run the in-run HUD does its own per-frame work.
  if (Environment::Instance().currentView != Environment::GameScreen::MenuUI) return;
  // Runs every frame, but only in the menu view: the free reward timers, keeping the in-run UI
  // hidden, and the stage lines during a glide.
  ShopRewardAdsTickControl();
  HideIngameUI();
  StageSelectFollowPanel();
}

// Looks the component up on the upgrade panel at each call. Null when the panel is unset or
// carries no such component, which callers have to allow for.
UpgradeMenu* GameUIControl::Upgrades() const {
  return upgradeMenu != nullptr ? upgradeMenu->GetComponent<UpgradeMenu>() : nullptr;
}

// ---------------------------------------------------------------- tabs

void GameUIControl::ChangeMenu(OpenMenu menu) {
  UpgradeMenu* up = Upgrades();
  // While the upgrade roulette turns, the tab cannot be left, whether by button or back key. Only
  // this method is refused: currentOpenMenu stays Upgrade, and a caller goes on with whatever
  // follows its call.
  if (currentOpenMenu == OpenMenu::Upgrade && up != nullptr && up->isRandomized) return;
  ResetTabs();
  AdsPackageControl();
  switch (menu) {
    case OpenMenu::Home:
      OpenEventControl();
      UiSwitch::Show(homeMenu, true);
      SwitchMusic(&AudioMasterManager::PlayDefaultMenuBGM);
      TabTail(homeButton, homeMenu);
      break;
    case OpenMenu::Upgrade:
      SwitchMusic(&AudioMasterManager::PlayUpgradeMenuBGM);
      TabTail(upgradeButton, upgradeMenu);
      break;
    case OpenMenu::Shop:
      ShopPriceRefresh();
      // currentOpenMenu still holds the previous tab here, because it is written only at the end.
      // Coming to the shop from the shop, as the gold and diamond buttons can, therefore leaves
      // its track playing instead of restarting it.
      if (currentOpenMenu != OpenMenu::Shop) SwitchMusic(&AudioMasterManager::PlayShopMenuBGM);
      TabTail(shopButton, shopMenu);
      break;
    case OpenMenu::Setting:
      SwitchMusic(&AudioMasterManager::PlaySettingMenuBGM);
      TabTail(settingButton, settingMenu);
      break;
    // Nothing is selected for a run: ResetTabs has already hidden the panels, and
    // AllCloseStartMenu stops the music itself.
    case OpenMenu::Ingame:
      break;
  }
  currentOpenMenu = menu;
}

void GameUIControl::ResetTabs() {
  Button* tabs[] = {homeButton, upgradeButton, shopButton, settingButton};
  GameObject* panels[] = {homeMenu, upgradeMenu, shopMenu, settingMenu};
  for (Button* b : tabs)
    if (b != nullptr)
      if (auto* img = b->gameObject()->GetComponent<Image>()) img->sprite = buttonNoneImage;
  UiSwitch::Show(homeMenu, false);
  for (GameObject* p : panels) {
    UiSwitch::SetInt(p, "state", kPanelHidden);
    // Home was switched off before the loop; the other panels receive their hidden state first and
    // are switched off after it.
    if (p != homeMenu) UiSwitch::Show(p, false);
  }
  for (Button* b : tabs) {
    if (b == nullptr) continue;
    UiSwitch::SetInt(b->gameObject(), "state", 0);
    // Undoes the lock TabTail put on the previously selected button.
    b->interactable = true;
  }
}

// Selects one tab and expects ResetTabs to have run just before, since it does not unselect the
// others. The panel is shown even when the tab has no button.
void GameUIControl::TabTail(Button* button, GameObject* panel) {
  UiSwitch::Show(panel, true);
  UiSwitch::SetInt(panel, "state", kPanelShown);
  if (panel == upgradeMenu)
    if (UpgradeMenu* up = Upgrades()) up->CoinLabelColorSetup();
  if (button == nullptr) return;
  // The selected tab's button ignores presses until the next ResetTabs, so the open tab is not set
  // up and its music not restarted by pressing it again.
  button->interactable = false;
  UiSwitch::SetInt(button->gameObject(), "state", 1);
  if (auto* img = button->gameObject()->GetComponent<Image>()) img->sprite = buttonActiveImage;
}

void GameUIControl::UpdateCurrency() {
  Inventory& inv = Inventory::Instance();
  if (diamondLabel != nullptr) diamondLabel->text = std::to_string(inv.GetDiamond());
  if (coinLabel != nullptr) coinLabel->text = std::to_string(inv.GetCoin());
}

// Returns to Home whichever menu is passed, with fresh counters and the map changed to match.
void GameUIControl::ChangeScene(OpenMenu /*menu*/) {
  UpdateCurrency();
  ChangeMenu(OpenMenu::Home);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->ChangeMap();
}

// Hands the screen over to the run. Home is selected first, so the menus are in their resting
// state when they are next opened; then the start menu goes, the view becomes Ingame, which ends
// the menu's per-frame work, and the tabs are cleared.
void GameUIControl::AllCloseStartMenu() {
  OnClickStageSelectClose();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Home);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->ChangeMap();
  UiSwitch::Show(startMenu, false);
  UiSwitch::Show(startDialogPannel, true);
  Environment::Instance().currentView = Environment::GameScreen::Ingame;
  ChangeMenu(OpenMenu::Ingame);
  // Has to come last: closing the stage select and selecting Home each started the default menu
  // track.
  if (Music() != nullptr) Music()->StopAudio();
}

// Only swaps the two roots. The current view and the open tab are not touched, so a caller
// returning to the menus has to set them itself.
void GameUIControl::AllOpenStartMenu() {
  UiSwitch::Show(startMenu, true);
  UiSwitch::Show(startDialogPannel, false);
}

void GameUIControl::EscapeMenu() {
  switch (currentOpenMenu) {
    case OpenMenu::Upgrade:
    case OpenMenu::Shop:
    case OpenMenu::Setting:
      // From any other tab the back key leads Home first; only a further press there can quit.
      ChangeMenu(OpenMenu::Home);
      UpdateCurrency();
      break;
    case OpenMenu::Ingame:
      // The in-run HUD answers the back key during a run (pause and resume).
      break;
    case OpenMenu::Home:
      // A home button of the run already set Home; until the home screen has opened, the
      // back key must not quit under the player's eyes.
      if (keyholeControl == nullptr && keyholeEffectObject != nullptr)
        keyholeControl = keyholeEffectObject->GetComponent<EffectKeyholeControl>();
      if (keyholeControl != nullptr && keyholeControl->goingHome()) break;
      if (Environment::Instance().currentView != Environment::GameScreen::MenuUI) break;
      Application::Quit();
      break;
  }
}

void GameUIControl::UpdateUpgradePrice() {
  Inventory& inv = Inventory::Instance();
  if (upgradePriceLabel == nullptr) return;
  // With no upgrade bought yet the price reads "FREE", and the method returns before the price
  // colour is refreshed.
  if (inv.GetUpgradeCount() == 0) {
    upgradePriceLabel->text = "FREE";
    return;
  }
  if (UpgradeMenu* up = Upgrades()) up->CoinLabelColorSetup();
  upgradePriceLabel->text = std::to_string(inv.GetUpgradePrice());
}

void GameUIControl::InitUpgradeSelector() {
  if (UpgradeMenu* up = Upgrades()) {
    up->InitSelector();
    up->PlayerUpgradeInfoRefresh();
  }
}

void GameUIControl::OnClickHomeButton() {
  PlayBtn3();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Home);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->ChangeMap();
}

// Closes old speech bubbles and refreshes levels, price and selector before ChangeMenu shows the
// panel, so it does not open with stale contents.
void GameUIControl::OnClickUpgradeButton() {
  PlayBtn3();
  if (UpgradeMenu* up = Upgrades()) {
    up->HideSpeechBubble();
    up->PlayerInfoSpeechHide();
    up->UpdateItemLevel();
  }
  UpdateCurrency();
  UpdateUpgradePrice();
  InitUpgradeSelector();
  ChangeMenu(OpenMenu::Upgrade);
}

void GameUIControl::OnClickShopButton() {
  PlayBtn3();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Shop);
  ShopScrollChange(0);
  AdsPackageControl();
}

// The three switches take their state from Environment at each opening, so a setting changed
// elsewhere shows correctly.
void GameUIControl::OnClickSettingButton() {
  PlayBtn3();
  Environment& env = Environment::Instance();
  UiSwitch::SetBool(settingMusicButton, "state", env.IsMusicOn());
  UiSwitch::SetBool(settingSoundButton, "state", env.IsSoundOn());
  UiSwitch::SetBool(settingGraphicButton, "state", env.IsGraphicHighSpec());
  ChangeMenu(OpenMenu::Setting);
}

void GameUIControl::OnClickTopMenuGoldButton() {
  PlayBtn3();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Shop);
  // The entrances to the shop differ in where the list is scrolled: 0 from the tab button, 4 from
  // the gold counter, 3 from the diamond counter.
  ShopScrollChange(4);
}

void GameUIControl::OnClickTopMenuDiaButton() {
  PlayBtn3();
  UpdateCurrency();
  ChangeMenu(OpenMenu::Shop);
  ShopScrollChange(3);
}

// ---------------------------------------------------------------- stage select

int GameUIControl::SelectedPanel() const { return scroll != nullptr ? scroll->currentScreen() : 0; }

void GameUIControl::OnClickStageSelectOpen() {
  SwitchMusic(&AudioMasterManager::PlayStageSelectMenuBGM);
  StageSelectSetup();
  UiSwitch::Show(stageSelectPannel, true);
}

void GameUIControl::StageSelectSetup() {
  int last = 0;
  if (ControlLogic* logic = ControlLogic::instance) {
    logic->StageInit(false);
    // Stage numbers count from one and panels from zero: stage 3 is panel 2. Without the run's
    // logic the first panel is used.
    last = logic->GetStageNumber() - 1;
  }
  if (scroll != nullptr) {
    // Only the playable stages can be the remembered one.
    const int playable = scroll->panelCount() - 1;
    // The last panel is no stage. With 6 panels, playable is 5 and panels 0 to 4 are accepted;
    // stage 6 would give 5 and falls back to 0, as does an empty list.
    if (last < 0 || last >= playable) last = 0;
    scroll->startingScreen = last;
    // Jumps without a glide, and before the lines are refreshed below, because those read the
    // panel from the scroll.
    scroll->SetScreenImmediate(last);
  }
  StageSelectUnlckControl();
  if (stageSelectRecordLabel != nullptr)
    stageSelectRecordLabel->text = Fixed2(GameRecordManager::Instance().GetRecordDistance(), "m");
  UiSwitch::SetInt(stageSelectTitleObject, "state", 1);
}

void GameUIControl::OnClickStageSelectClose() {
  SwitchMusic(&AudioMasterManager::PlayDefaultMenuBGM);
  UiSwitch::Show(stageSelectPannel, false);
}

// The title's state is 0 while the slider is changing; StageSelectUnlckControl sets it back to 1
// once the change is reported done.
void GameUIControl::StageSelectingState() { UiSwitch::SetInt(stageSelectTitleObject, "state", 0); }
void GameUIControl::OnChangingStageSelctSlider() { StageSelectingState(); }
void GameUIControl::OnChangeStageSlider() { StageSelectUnlckControl(); }

namespace {
// A stage panel can be started when its stage exists, its distance is reached, and it is not
// the last panel, which announces coming stages and never opens.
bool PanelOpens(const StageData* d, int panel, int last) {
  // The distance tested is the overall record, not the record of the stage before. With 6 panels
  // last is 5, so panel 4 can open and panel 5 cannot, whatever the record.
  return d != nullptr && panel < last && d->IsStageClear(GameRecordManager::Instance().GetRecordDistance());
}
}  // namespace

void GameUIControl::StageSelectUnlckControl() {
  StageSelectPanelLines(SelectedPanel());
  if (UiSwitch::Shown(stageSelectTitleObject)) UiSwitch::SetInt(stageSelectTitleObject, "state", 1);
}

// A glide takes half a second: the lines change when it begins (an arrow, a release), so a
// locked stage never shows its start button on the way.
void GameUIControl::StageSelectFollowPanel() {
  if (scroll == nullptr || !UiSwitch::Shown(stageSelectPannel)) {
    // No panel has the number -1, so a panel remembered from an earlier opening cannot suppress
    // the first refresh of the next one.
    followedPanel_ = -1;
    return;
  }
  const int p = SelectedPanel();
  // Refreshes once for each panel headed for, not on each frame of the glide, which would rebuild
  // the stage data and texts every time.
  if (!scroll->moving() || p == followedPanel_) return;
  followedPanel_ = p;
  StageSelectPanelLines(p);
}

void GameUIControl::StageSelectPanelLines(int p) {
  // Remembered here for both callers, so the follower does not redraw a panel whose lines were
  // just set.
  followedPanel_ = p;
  // Without a scroll list p and last are both 0: both arrows hide and the panel counts as closed.
  const int last = scroll != nullptr ? scroll->panelCount() - 1 : 0;
  // The arrows hide at both ends of the list, whatever its length.
  UiSwitch::Show(leftArrow, p > 0);
  UiSwitch::Show(rightArrow, p < last);
  // Held to the end of the method, because PanelOpens gets only a raw pointer and the texts below
  // still read the data.
  std::shared_ptr<StageData> d = StageProperties::Instance().BuildStageData(p);
  const bool open = PanelOpens(d.get(), p, last);
  UiSwitch::Show(stageDisablePannel, !open);
  UiSwitch::Show(stageSelectButton, open);
  // A locked stage states its own condition; the last panel, or one without data, gets a fixed
  // text. For an open panel the label is left as it was.
  if (!open && stageUnlockConditionLabel != nullptr) {
    stageUnlockConditionLabel->text =
        p < last && d != nullptr
            ? Localization::Instance().GetString("st-select-condi-label", d->GetStageClearCondition())
            : Localization::Instance().GetString("stl-inf-04");
  }
  if (currentStageRecordTitle != nullptr) {
    // Panel 0 reads as stage 1. On the last panel the title and record are emptied, so the
    // previous stage's record does not stay on screen.
    const std::string number[] = {std::to_string(p + 1)};
    currentStageRecordTitle->text = p < last ? Localization::Format("스테이지{0} 최고기록", number) : std::string();
  }
  if (currentStageRecordLabel != nullptr)
    currentStageRecordLabel->text = p < last ? Fixed2(GameRecordManager::Instance().GetStageDistance(p), "m") : "";
  if (stageSelectTitleObjectLabel != nullptr && d != nullptr) stageSelectTitleObjectLabel->text = d->StageTitleString();
}

void GameUIControl::OnClickNextStage() {
  if (scroll != nullptr) scroll->NextScreen();
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn1();
}

void GameUIControl::OnClickPrevStage() {
  if (scroll != nullptr) scroll->PreviousScreen();
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn1();
}

void GameUIControl::OnGameStart() {
  if (keyholeControl != nullptr && keyholeControl->running()) return;  // already on its way
  const int p = SelectedPanel();
  // The start button hides only when a glide settles: a press while the panels still move,
  // or on a panel that cannot open, must not start a locked stage.
  if (scroll != nullptr && (scroll->moving() || !PanelOpens(StageProperties::Instance().BuildStageData(p).get(), p,
                                                            scroll->panelCount() - 1)))
    return;
  // Takes the zero-based panel, and only after the checks above, so a refused press leaves the
  // chosen stage unchanged.
  if (ControlLogic* logic = ControlLogic::instance) logic->SelectStage(p);
  if (MemoryPool::instance != nullptr) MemoryPool::instance->GameOverForceInit(true);
  // The component may be added to the keyhole object later than the scene is set up, so it is
  // looked up on first need; EscapeMenu does the same.
  if (keyholeControl == nullptr && keyholeEffectObject != nullptr)
    keyholeControl = keyholeEffectObject->GetComponent<EffectKeyholeControl>();
  if (keyholeControl != nullptr) {
    keyholeControl->target = stageSelectButton;
    keyholeControl->KeyHoleEnter();  // switches to the run while the screen is dark
  } else {
    // A scene without the transition hands over at once.
    AllCloseStartMenu();
  }
  // Refused presses have returned by now, so only real starts are counted, with or without the
  // transition.
  if (GameFirebaseManager* fb = GameFirebaseManager::instance) fb->playcount += 1;
}

void GameUIControl::OnClickLeaderBooard() {
  if (GameGpgsManager* games = GameGpgsManager::instance) games->ShowStageLeaderBoard(SelectedPanel());
}

void GameUIControl::OnClickTotalLeaderBoard() {
  if (GameGpgsManager* games = GameGpgsManager::instance) games->ShowTotalLeaderBoardUI();
}

void GameUIControl::OnClickShowAchievements() {
  if (auto* sfx = Sfx()) sfx->PlaySFXBtn3();
  if (GameGpgsManager* games = GameGpgsManager::instance) games->ShowAchievementsUI();
}

// ---------------------------------------------------------------- home panels

void GameUIControl::OpenEventControl() {
  // ChangeMenu calls this each time Home is selected, so the button follows the saved mark.
  UiSwitch::Show(openeventButton, !OpeningGiftTaken());
}

void GameUIControl::OnClickOpenEventPannel() {
  UiSwitch::Show(openEvetPannel, true);
}

void GameUIControl::OnClickEventItemGet() {
  // A second press (the panel can be shown again by the scene) must not pay twice.
  if (OpeningGiftTaken()) {
    UiSwitch::Show(openEvetPannel, false);
    return;
  }
  if (eventButtonImage != nullptr) eventButtonImage->color = Color{0, 0, 0, 0.5f};
  if (eventButtonlabel != nullptr) eventButtonlabel->text = "수령완료";
  // The numbers are icons in flight, not amounts: 10 diamonds and 8 coins stand for the 200 and
  // 5000 added below.
  DiffuseCurrency(true, 10);
  DiffuseCurrency(false, 8);
  {
    SaveTransaction gift;  // the gift and its taken mark are saved together
    // Both saves have to stay inside these braces. Apart from each other, a stop between them
    // could leave the gift paid without its mark, or marked without being paid.
    Inventory& inv = Inventory::Instance();
    inv.AddDia(kEventDiamonds);
    inv.AddCoin(kEventGold);
    inv.SaveInventory();
    PlayerPrefs::SetInt(kOpenEventKey, kOpenEventTaken);
    PlayerPrefs::Save();
  }
  UiSwitch::Show(openeventButton, false);
  UiSwitch::Show(openEvetPannel, false);
  // The counters are plain texts that do not follow the inventory, so they are rewritten after the
  // grant.
  UpdateCurrency();
  if (auto* fb = GameFirebaseManager::instance)
    fb->SendEventPlayTime("MAIN_EVENT_CLICK", GameFirebaseManager::EventPlace::MAIN);
}

void GameUIControl::OnClickSettingMenuMusicButton() {
  Environment& env = Environment::Instance();
  // Read once before anything changes: the player, the setting and the switch all work from this
  // old value.
  const bool on = env.IsMusicOn();
  if (Music() != nullptr) {
    if (on)
      Music()->OptionBGM_OFF();
    else
      Music()->OptionBGM_ON();
  }
  env.IsMusicOn(!on);
  UiSwitch::SetBool(settingMusicButton, "state", !on);
}

void GameUIControl::OnClickSettingMenuSfxButton() {
  Environment& env = Environment::Instance();
  // Without an argument the call reads the setting, with one it writes it. The switch then shows
  // what Environment holds after the write.
  env.IsSoundOn(!env.IsSoundOn());
  UiSwitch::SetBool(settingSoundButton, "state", env.IsSoundOn());
}

void GameUIControl::OnClickSettingMenuGraphicButton() {
  Environment& env = Environment::Instance();
  env.IsGraphicHighSpec(!env.IsGraphicHighSpec());
  UiSwitch::SetBool(settingGraphicButton, "state", env.IsGraphicHighSpec());
}

void GameUIControl::OnClickShowQuestboard() {
  // The quest data is refreshed before the board appears, so it opens with current progress.
  if (questBoard != nullptr)
    if (auto* q = questBoard->GetComponent<QuestManager>()) q->UpdateQuestData();
  UiSwitch::Show(questBoard, true);
}

void GameUIControl::OnClickCloseQuestBoard() {
  UiSwitch::Show(questBoard, false);
}

void GameUIControl::OnClickUpgradeDonePannelClose() {
  if (Sfx() != nullptr) Sfx()->PlaySFXCancel();
  // The upgrade just announced may have changed both price and levels, so both are refreshed as
  // the panel closes.
  UpdateUpgradePrice();
  if (UpgradeMenu* up = Upgrades()) up->UpdateItemLevel();
  UiSwitch::Show(upgradeDonePannel, false);
}

void GameUIControl::OnClickFreeUpgrade() {
  UpgradeMenu* up = Upgrades();
  // Tested before the video is requested, so the player does not watch one while a roulette is
  // still turning.
  if (up == nullptr || up->isRandomized) return;
  // On the reward the advertising manager calls UpgradeMenu::UpgradeAdsRandom and starts the
  // 6-hour "OD_Up" cool-down.
  RequestRewardAd(RewardsAdsType::Free_UpGrade);
  // Sent when the video is asked for, so it counts requests, not rewards earned.
  if (auto* fb = GameFirebaseManager::instance)
    fb->SendEventPlayTime("UPG_ADS_PT", GameFirebaseManager::EventPlace::UPGRADE);
}

bool GameUIControl::FreeUpgrade() {
  UpgradeMenu* up = Upgrades();
  // False also when there is no upgrade menu, so the caller can tell that no roulette started.
  return up != nullptr && up->UpgradeAdsRandom();
}

void GameUIControl::ShowBanner() {
  if (GameAdManager::instance != nullptr) GameAdManager::instance->ShowBanner();
}
