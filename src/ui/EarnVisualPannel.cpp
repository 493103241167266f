/*
 * Fills the panel with the gold or diamond icon and the amount from Environment, then activates
 * the object; closing clears the text and deactivates it. It only announces: no currency is added
 * here, and an unset icon or label is skipped.
 */
#include "ui/EarnVisualPannel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/Environment.h"

void EarnVisualPannel::EarnPannelCoin() {
  if (itemIcon != nullptr) itemIcon->sprite = coinIcon;
  if (itemSummayLabel != nullptr) itemSummayLabel->text = std::to_string(Environment::FREE_GOLD_COUNT) + "골드 획득";
  gameObject()->SetActive(true);
}

void EarnVisualPannel::EarnPannelDia() {
  if (itemIcon != nullptr) itemIcon->sprite = diaIcon;
  if (itemSummayLabel != nullptr)
    itemSummayLabel->text = std::to_string(Environment::FREE_DIAMOND_COUNT) + "다이아 획득";
  gameObject()->SetActive(true);
}

void EarnVisualPannel::OnClickCloseEarnPannel() {
  if (itemSummayLabel != nullptr) itemSummayLabel->text.clear();
  gameObject()->SetActive(false);
}
