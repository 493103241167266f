// The stage-unlock card's lock: it lies over the stage's map on the card the results screen
// builds, and the card's animation events move it with their sounds.
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/MenuSkin.h"
#include "ui/GameUIControl.h"
#include "ui/ResultPanel.h"
#include "ui/StageUnlockPannelEvent.h"

namespace {
using Box = UiFactory::Box;
constexpr Vector2 kLockSize{220, 220};
}  // namespace

namespace MainSceneMenus {
void BuildStageUnlockCard(GameUIControl& ui) {
  ResultPanel* results = ui.resultPanel;
  if (results == nullptr || results->stageUnlockPannel == nullptr || results->unlockMapIamge == nullptr) return;
  StageUnlockPannelEvent* events = StageUnlockPannelEvent::Attach(results->stageUnlockPannel);
  Image* map = results->unlockMapIamge;
  Transform* card = map->transform().parent();
  events->card = card != nullptr ? card->gameObject() : nullptr;
  events->mapImage = map;
  events->lockedSprite = MenuSkin::Icon("UISprite/Icons/lock");
  events->openSprite = MenuSkin::Icon("UISprite/Icons/unlock");
  // Drawn after the map, on its centre.
  Image* lock = UiFactory::Picture(card, "stageUnlockLocker", Box::At(map->rectTransform()->anchoredPosition, kLockSize),
                                   events->lockedSprite);
  lock->raycastTarget = false;
  lock->preserveAspect = true;
  lock->gameObject()->SetActive(false);
  events->locker = lock;
}
}  // namespace MainSceneMenus
