// The small scene loader: a cross-fade load waits for the fade before it changes the scene,
// and the keyhole load opens the main scene 2.5 s later.
#include "menus/MenuSceneFixture.h"
#include "ui/SceneLoader.h"

namespace {
class SceneLoaderTest : public MenuSceneTest {};

TEST_F(SceneLoaderTest, LoadsAfterItsDelays) {
  struct Case {
    float wait;
    bool keyhole;
  };
  for (const Case c : {Case{0.5f, false}, Case{2.5f, true}}) {
    OpenMenus();
    auto* loader = GameObject::Create("sceneLoader")->AddComponent<SceneLoader>();
    Frames(1);
    if (c.keyhole)
      loader->MainSceneLoadKeyHole(nullptr);
    else
      loader->StartSceneLoad();
    const int target = c.keyhole ? Environment::MAIN_SCENE_NUMBER : Environment::START_SCENE_NUMBER;
    Seconds(c.wait - 0.1f);
    EXPECT_NE(Obj("sceneLoader"), nullptr) << "not yet";
    Seconds(0.3f);
    EXPECT_EQ(SceneManager::activeSceneIndex(), target) << c.wait;
    EXPECT_EQ(Obj("sceneLoader"), nullptr) << "a fresh scene";
    Fresh();
  }
}
}  // namespace
