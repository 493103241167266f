#pragma once
// Builds the run's canvas: the HUD, the revive offer, the results, the pause panel and the
// keyhole transition object, and hands them to the UI controller.
class GameUIControl;

namespace MainSceneHud {
void Build(GameUIControl& ui);
}
