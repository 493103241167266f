#pragma once
// The intro scene (scene 0): the title screen with its start button and loading bar, and the
// managers that live on into the main scene (audio, advertising, analytics, sprite loader).
class Scene;

namespace IntroScene {
void Build(Scene& scene);
// Creates each persistent manager that does not exist yet and keeps it across scene loads.
void BuildPersistentManagers();
// Starts decoding the pictures the main scene asks for when it is built (the home screen's
// art first), so that this happens while the loading bar fills rather than in the frame the
// home screen opens.
void PreloadHome();
}  // namespace IntroScene
