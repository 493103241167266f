#pragma once
// The particle effects the runner carries: fever flames and smoke, and the speed-up
// streaks. Each is a hidden child of the runner that the run shows and hides.
class GameObject;

namespace PlayerEffects {
GameObject* BuildFire(GameObject* player);
GameObject* BuildSmoke(GameObject* player);
GameObject* BuildSpeedStreaks(GameObject* player);
}  // namespace PlayerEffects
