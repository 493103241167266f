#pragma once
// The upgrade tab: a roulette over the seven upgrades that raises one below its maximum (gold,
// the first free, or an advertisement every six hours), level labels, bubbles and status panel.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class UpgradeStatus;

class UpgradeMenu : public Component {
 public:
  std::vector<Image*> upgradeLists;
  std::vector<Image*> upgradeItemListIcons;
  std::vector<Text*> upgradeItemLevelLabels;
  std::vector<const Sprite*> icons;
  const Sprite* highlightImage = nullptr;
  const Sprite* disableImage = nullptr;
  Image* upgradeIcon = nullptr;
  Text* upgradeLabel = nullptr;
  Text* upgradeInfoLabel = nullptr;
  Text* upgradeItemLevel = nullptr;
  Text* upgradeDescLabel = nullptr;
  GameObject* upgradeDonePannel = nullptr;
  Button* upgradeBtn = nullptr;
  Text* upgradePriceLabel = nullptr;
  GameObject* speechObject = nullptr;
  Text* speechTitle = nullptr;
  Text* speechConetext = nullptr;
  // The bubble's tail, which points down at the item (set in the scene).
  RectTransform* speechTail = nullptr;
  GameObject* playerInfoSpeechObject = nullptr;
  Text* playerspeechTitle = nullptr;
  int speechShowIndex = -1;
  int infoSpeechShowIndex = -1;
  Button* specialButton = nullptr;
  Text* limitlabel = nullptr;
  GameObject* adsicon = nullptr;
  GameObject* btnlabel = nullptr;
  GameObject* speicalButtonObject = nullptr;
  GameObject* upgradeStateObject = nullptr;
  UpgradeStatus* upgradeStatus = nullptr;
  int selectNumber = -1;
  bool isRandomized = false;
  int myCoin = 0;

  bool IsRandomized() const { return isRandomized; }
  void Awake() override;
  void Update() override;

  bool IsItemMaxLevel(int number) const;
  bool AllMaxLevel() const;
  void UpgradeAllMaxUISetup();
  void HideUpgradeButton();
  void RevertUpgradeButton();
  void CoinLabelColorSetup();
  void OnClickUpgradeShuffleLogic();
  void UpgradeRandom();
  // Starts the free roulette; false when one is running or every item is at the maximum.
  bool UpgradeAdsRandom();
  void UISetup(int number);
  void UpdateItemLevel();
  void ShowUpgradeDonePannel();
  void InitSelector();
  void PlayerUpgradeInfoRefresh();
  void ShowSpeechBuble(int index, Vector2 itemPosition);
  void ShowPlayerInfoBubble(int index, Vector2 parentPosition);
  void HideSpeechBubble();
  void PlayerInfoSpeechHide();
  void TickControl();
  void SetSpecialButton(bool state);
  void HideUpgradeMenu();

 private:
  int ItemCount() const { return static_cast<int>(upgradeLists.size()); }
  // Steps 1-3 of a roll: false when one is already running.
  bool BeginRoll();
  Coroutine RandomUpgrade();
  // The roll's outcome, its charge and (free roll) cool-down, saved as one.
  void SaveRoll(int number);
  Coroutine RevealBubble(GameObject* bubble);
  // Puts the item's bubble at `at` (its bottom edge), kept inside its layer.
  void PlaceSpeechBubble(Vector2 at);
  std::string tickText_;
  bool freeRoll_ = false;
};
