// The quest board of the menu canvas: six daily quest rows with their claim buttons.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/QuestItem.h"
#include "progression/QuestManager.h"
#include "run/Environment.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/MenuSkin.h"
#include "ui/GameUIControl.h"

namespace {
using Box = UiFactory::Box;
using S = MenuSkin;

// Rows are 200 apart but each frame is 16 shorter, which leaves the gap between them. Row i spans
// 190 + 200i to 374 + 200i below the panel's top, so row 5 ends at 1374 inside the 1480-high
// panel, while a seventh would end at 1574 and hang out of it.
constexpr float kRowHeight = 200;
constexpr float kRowsTop = 190;

GameObject* QuestRow(Transform* list, int i) {
  const float y = -kRowsTop - kRowHeight * static_cast<float>(i);
  Image* row = S::Frame(list, "dailyQuest" + std::to_string(i), Box::At({0, y}, {940, kRowHeight - 16}, {0.5f, 1}),
                        S::Panel());
  // The y above is meant as the row's top edge, so the pivot goes there. With a centred pivot, row
  // 0 would reach from 98 to 282 and cover the bottom of the header, which ends at 140.
  row->rectTransform()->pivot = {0.5f, 1};
  Transform* r = &row->transform();
  // The component is added before the children because each child is stored in one of its fields
  // as it is made, and the button's handler captures it.
  auto* item = row->gameObject()->AddComponent<QuestItem>();
  S::Frame(r, "TypeBadge", Box::At({80, -44}, {120, 56}, {0, 1}), S::Header());
  item->questTypeLabel = S::Label(r, "questTypeLabel", Box::At({80, -44}, {120, 56}, {0, 1}), "", 34, S::kWhite,
                                  TextAlign::MiddleCenter, true);
  item->questTitleLabel = S::Label(r, "questTitleLabel", Box::At({360, -44}, {420, 60}, {0, 1}), "", 38, S::kInk,
                                   TextAlign::MiddleLeft, true);
  // The bar stops short of the reward's count, which may read "x1000".
  item->sliderObject = UiFactory::Bar(r, "sliderObject", Box::At({290, 50}, {480, 40}, {0, 0}),
                                      Color::Hex(0xd9cfe6), Color::Hex(0x8bd450));
  item->sliderLabel = S::Label(r, "sliderLabel", Box::At({290, 50}, {480, 40}, {0, 0}), "", 30, S::kInk);
  item->rewardIcon = UiFactory::Picture(r, "rewardIcon", Box::At({-300, 20}, {70, 70}, {1, 0.5f}),
                                        S::Icon("UISprite/Icons/gold"));
  item->goldRewardSprite = S::Icon("UISprite/Icons/gold");
  item->diamondRewardSprite = S::Icon("UISprite/Icons/crystal");
  item->rewardValueLabel = S::Label(r, "rewardValueLabel", Box::At({-300, -40}, {160, 50}, {1, 0.5f}), "", 34,
                                    S::kInk, TextAlign::MiddleCenter, true);
  item->earnBtn = S::Btn(r, "earnBtn" + std::to_string(i), Box::At({-120, 0}, {200, 120}, {1, 0.5f}), "진행중", 40,
                         [item] { item->OnClickEarnReward(); }, "button_green");
  // The button's own image and caption are kept on the item, so both can be changed without
  // searching the row again.
  item->earnBtnImage = item->earnBtn->gameObject()->GetComponent<Image>();
  item->earnLabel = item->earnBtn->gameObject()->GetComponentInChildren<Text>(true);
  // Created last so that it draws over the whole row as a dark tint. It takes no raycasts, so
  // while shown it doesn't swallow presses meant for the row, and it starts hidden.
  Image* clear = S::Frame(r, "questClearPannel", Box::Stretch(), S::Panel(), Color{0.3f, 0.3f, 0.3f, 0.55f});
  clear->raycastTarget = false;
  item->questClearPannel = clear->gameObject();
  clear->gameObject()->SetActive(false);
  return row->gameObject();
}
}  // namespace

namespace MainSceneMenus {
void BuildQuestBoard(GameUIControl& ui, Transform* root) {
  ui.questBoard = S::Dialog(root, "questBoard");
  auto* board = ui.questBoard->AddComponent<QuestManager>();
  Image* panel = S::Frame(&ui.questBoard->transform(), "QuestPanel", Box::At({0, -20}, {1000, 1480}), S::Panel());
  Transform* p = &panel->transform();
  S::Frame(p, "Header", Box::At({0, -80}, {700, 120}, {0.5f, 1}), S::Header());
  S::Label(p, "Title", Box::At({0, -80}, {700, 110}, {0.5f, 1}), "일일 퀘스트", 58, S::kWhite,
           TextAlign::MiddleCenter, true);
  // The header and title are children of this panel too, so a child's index is not its quest's
  // index. Use dailyQuests for that, which is filled in row order.
  board->dailyQuestParent = panel->gameObject();
  for (int i = 0; i < Environment::DailyQuestCount; ++i) board->dailyQuests.push_back(QuestRow(p, i));
  // The handler holds ui by reference, so ui must live as long as this button.
  S::IconBtn(p, "OnClickCloseQuestBoard", Box::At({-20, -20}, {110, 110}, {1, 1}), "UISprite/Icons/close",
             [&ui] { ui.OnClickCloseQuestBoard(); });
}
}  // namespace MainSceneMenus
