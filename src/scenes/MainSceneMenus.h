#pragma once
// Builds the main scene's menu canvas (start menu with its four tabs, stage select, upgrade
// menu, shop, settings, quest board and dialogs) and wires it to the UI controller.
class GameUIControl;
class Transform;
class UserActionDotControl;

namespace MainSceneMenus {
void Build(GameUIControl& ui);

// The parts, each in its own file.
void BuildUpgradeMenu(GameUIControl& ui, Transform* content, UserActionDotControl& dots);
void BuildUpgradeDialogs(GameUIControl& ui, Transform* root);
void BuildShopMenu(GameUIControl& ui, Transform* content, UserActionDotControl& dots);
void BuildShopDialogs(GameUIControl& ui, Transform* root);
void BuildQuestBoard(GameUIControl& ui, Transform* root);
// The lock of the stage-unlock card, once the results screen has built the card.
void BuildStageUnlockCard(GameUIControl& ui);
}  // namespace MainSceneMenus
