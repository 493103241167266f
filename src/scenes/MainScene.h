#pragma once
// The main scene (scene 1): the camera, the player and its pet, and the run's controllers
// wired to each other as the game expects them from the scene.
class Scene;

namespace MainScene {
void Build(Scene& scene);
}
