#pragma once
// A small scene that shows the engine end to end until the game's own scenes exist:
// a sprite, a Korean label, a button that reacts to a click and a sound.
class Scene;

namespace FirstScene {
void Build(Scene& scene);
}
