// The managers are made in the intro scene and live on through scene loads; a copy met
// in a later scene removes itself and leaves the first one playing.
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {
// Registered as the builder of both test scenes, so each load creates a fresh pair of managers
// that meets the surviving pair. The tests load a scene, run frames so that the copies can remove
// themselves, then compare instance pointers, count live objects and read the played clips.
void BuildWithManagers(Scene&) {
  GameObject::Create("AudioMasterManager")->AddComponent<AudioMasterManager>();
  GameObject::Create("AudioSFXManager")->AddComponent<AudioSFXManager>();
}

class AudioSceneTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    SceneManager::Register(0, "Intro", &BuildWithManagers);
    SceneManager::Register(1, "Main", &BuildWithManagers);
  }

  // Looks in the active and the persistent scene, since a survivor and a new copy can sit in
  // different ones. Objects already marked destroyed are skipped even if they are still listed.
  int Count(const char* name) const {
    int n = 0;
    for (const Scene* s : {engine_->activeScene(), engine_->persistentScene()})
      for (const auto& o : s->objects()) n += o->name == name && !o->destroyed() ? 1 : 0;
    return n;
  }
};

TEST_F(AudioSceneTest, SecondCopiesRemoveThemselvesAndTheMusicPlaysOn) {
  engine_->LoadSceneNow(0);
  RunFrames(1);
  // Kept for comparison by identity: a replaced manager would fail below even though the count
  // stayed at one.
  AudioMasterManager* master = AudioMasterManager::instance;
  AudioSFXManager* effects = AudioSFXManager::instance;
  ASSERT_NE(master, nullptr);
  ASSERT_NE(effects, nullptr);
  master->PlayDefaultMenuBGM();
  ASSERT_TRUE(master->isBGMPlayed());

  // The middle step returns to scene 0, so the scene that made the survivors also builds a second
  // pair.
  for (int scene : {1, 0, 1}) {
    SceneManager::LoadScene(scene);
    RunFrames(3);  // the copies reach Start before they are gone
    EXPECT_EQ(AudioMasterManager::instance, master) << "scene " << scene;
    EXPECT_EQ(AudioSFXManager::instance, effects) << "scene " << scene;
    EXPECT_EQ(Count("AudioMasterManager"), 1);
    EXPECT_EQ(Count("AudioSFXManager"), 1);
    EXPECT_TRUE(master->isBGMPlayed());
  }
  // One entry after three loads shows that the music was never started again, which isBGMPlayed
  // alone could not tell.
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/BGM/default"});
  effects->PlaySFXBtn3();
  EXPECT_EQ(Played().back(), "AudioAssets/SFX/btn_3");
}

TEST_F(AudioSceneTest, EachManagerHasItsOwnSourceAndTheInstanceGoesWithIt) {
  engine_->LoadSceneNow(0);
  RunFrames(1);
  AudioMasterManager* master = AudioMasterManager::instance;
  AudioSFXManager* effects = AudioSFXManager::instance;
  ASSERT_NE(master->source, nullptr);
  ASSERT_NE(effects->source, nullptr);
  // The cast to void pointers compares plain addresses, whatever types the two fields have.
  EXPECT_NE(static_cast<void*>(master->source), static_cast<void*>(effects->source));
  EXPECT_EQ(master->GetComponent<AudioSource>(), master->source);

  GameObject::Destroy(effects->gameObject());
  // The instance is checked after a frame, which gives the destruction time to be carried out.
  RunFrames(1);
  EXPECT_EQ(AudioSFXManager::instance, nullptr);
  EXPECT_EQ(AudioMasterManager::instance, master);
  // Dropping the engine takes the remaining manager with it. The static instance must be cleared
  // then, or it would dangle into the next test.
  engine_.reset();
  EXPECT_EQ(AudioMasterManager::instance, nullptr);
}
}  // namespace
