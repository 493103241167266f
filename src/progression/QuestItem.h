#pragma once
// One row of the quest board: type, title, reward, progress bar and the claim button whose
// label tells the state (in progress, claimable, done).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "run/Environment.h"

class Button;
class GameObject;
class Image;
class QuestData;
class QuestManager;
class Slider;
struct Sprite;
class Text;

class QuestItem : public Component {
 public:
  enum class QuestType { Daily = 0, Week = 1, Main = 2 };

  Text* questTypeLabel = nullptr;
  Text* questTitleLabel = nullptr;
  Slider* sliderObject = nullptr;
  Text* sliderLabel = nullptr;
  Text* rewardValueLabel = nullptr;
  Image* rewardIcon = nullptr;
  GameObject* questClearPannel = nullptr;
  Button* earnBtn = nullptr;
  Image* earnBtnImage = nullptr;
  Text* earnLabel = nullptr;
  GameObject* gameDot = nullptr;
  Environment::QuestRewardType rewardType = Environment::QuestRewardType::None;
  // The reward icon's pictures by reward type; set in the scene.
  const Sprite* goldRewardSprite = nullptr;
  const Sprite* diamondRewardSprite = nullptr;

  void SetUpQuest(std::shared_ptr<QuestData> questData, int index);
  static std::string GetQuestType(const QuestData& data);
  void ActiveButton();
  void DisableButton();
  // The claim button: pays the reward once, stores the mark and refreshes the whole board
  // (a claim can finish the quest that counts claims on another row).
  void OnClickEarnReward();
  int Index() const { return index_; }

 private:
  void ShowRewardIcon();
  QuestManager* Board() const;
  std::shared_ptr<QuestData> quest_;
  int index_ = -1;
};
