/*
 * Shows one quest in the widgets of a row and handles the press on its claim button. SetUpQuest
 * copies the quest's state into the widgets and runs again after a claim, either through the
 * QuestManager above the row or directly when there is none. OnClickEarnReward marks the quest,
 * pays the Inventory and stores the mark before it refreshes the display. Widget pointers are
 * optional and are tested before use.
 */
#include "progression/QuestItem.h"
#include "engine/SaveTransaction.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/QuestData.h"
#include "progression/QuestManager.h"
#include "progression/QuestProgress.h"
#include "storage/Inventory.h"
#include "storage/Localization.h"
#include "ui/GameUIControl.h"

namespace {
const Color kFull{1, 1, 1, 1};
const Color kDimmed{0.8f, 0.8f, 0.8f, 0.8f};

void Tint(Button* b, Image* extra, Color c) {
  if (b != nullptr)
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->color = c;
  if (extra != nullptr) extra->color = c;
}
}  // namespace

// Daily is tested first, so a quest with both flags reads as daily, and one with neither counts as
// a main quest.
std::string QuestItem::GetQuestType(const QuestData& data) {
  Localization& loc = Localization::Instance();
  if (data.IsDailyQuest()) return loc.GetString("quest-type-daily");
  if (data.IsWeekQuest()) return loc.GetString("quest-type-week");
  return loc.GetString("quest-type-main");
}

void QuestItem::SetUpQuest(std::shared_ptr<QuestData> questData, int index) {
  quest_ = std::move(questData);
  index_ = index;
  // A null quest leaves the widgets as they were, and the claim button then does nothing because
  // quest_ is null.
  if (quest_ == nullptr) return;
  const QuestData& q = *quest_;
  if (questTitleLabel != nullptr) questTitleLabel->text = q.QuestTitle();
  if (questTypeLabel != nullptr) questTypeLabel->text = GetQuestType(q);
  if (rewardValueLabel != nullptr) rewardValueLabel->text = "x" + std::to_string(q.FirstClearReward());
  // Set before ShowRewardIcon, which reads it; OnClickEarnReward later pays by it too.
  rewardType = q.QuestRewardType();
  ShowRewardIcon();
  if (sliderObject != nullptr) {
    sliderObject->maxValue = q.GetClearCondition();
    sliderObject->SetValueWithoutNotify(q.GetCurrentQuestState());
  }
  if (sliderLabel != nullptr)
    sliderLabel->text = Localization::Format(
        "{0}/{1}", std::array<std::string, 2>{Localization::ArgumentText(q.GetCurrentQuestState()),
                                              Localization::ArgumentText(q.GetClearCondition())});
  // A quest at 300/300 that is not yet taken gets the active button and the dot. Once taken, it
  // gets the clear panel and a disabled button instead.
  const bool cleared = q.IsQuestCleared();
  const bool taken = q.IsEarnQuestReward();
  if (questClearPannel != nullptr) questClearPannel->SetActive(cleared && taken);
  if (cleared && !taken) {
    ActiveButton();
    if (earnLabel != nullptr) earnLabel->text = "받기";
  } else {
    DisableButton();
    if (earnLabel != nullptr) earnLabel->text = cleared ? "완료" : "진행중";
  }
  if (gameDot != nullptr) gameDot->SetActive(cleared && !taken);
}

// The nearest board above the row wins; null means that the row has to refresh itself.
QuestManager* QuestItem::Board() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (auto* board = t->gameObject()->GetComponent<QuestManager>()) return board;
  return nullptr;
}

void QuestItem::ShowRewardIcon() {
  if (rewardIcon == nullptr) return;
  // Types other than Diamond, None included, use the gold picture, and a missing picture leaves
  // the icon unchanged.
  const Sprite* pic = rewardType == Environment::QuestRewardType::Diamond ? diamondRewardSprite : goldRewardSprite;
  if (pic != nullptr) rewardIcon->sprite = pic;
}

void QuestItem::ActiveButton() {
  if (earnBtn != nullptr) earnBtn->interactable = true;
  Tint(earnBtn, earnBtnImage, kFull);
}

void QuestItem::DisableButton() {
  if (earnBtn != nullptr) earnBtn->interactable = false;
  Tint(earnBtn, earnBtnImage, kDimmed);
}

void QuestItem::OnClickEarnReward() {
  if (quest_ == nullptr || !quest_->IsQuestCleared() || quest_->IsEarnQuestReward()) return;
  {
    SaveTransaction claim;  // the reward and the taken mark are saved together
    // The mark has to be set before the Report call below, because QuestProgress::Save writes
    // TAKEN_STATE just for quests that already say their reward was earned.
    quest_->EarnQuestReward();
    Inventory& inv = Inventory::Instance();
    if (rewardType == Environment::QuestRewardType::Gold) inv.AddCoin(quest_->FirstClearReward());
    if (rewardType == Environment::QuestRewardType::Diamond) inv.AddDia(quest_->FirstClearReward());
    inv.SaveInventory();
    // A claim counts for the quest that asks for claims; the taken mark is stored with it.
    if (QuestProgress::instance != nullptr)
      QuestProgress::Report(QuestClearCondition::QUEST_CLEAR_COUNT, 1);
    else
      QuestManager::StoreTaken(index_);
  }
  if (GameUIControl::instance != nullptr) GameUIControl::instance->UpdateCurrency();
  QuestManager* board = Board();
  if (board != nullptr)
    board->UpdateQuestData();
  else
    SetUpQuest(quest_, index_);
}
