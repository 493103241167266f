// Scene loading by index, in the background with activation held, and objects kept
// across loads (a second copy of a kept singleton removes itself).
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {
// Scene names in the order their builders ran. It is shared by the whole file, so SetUp clears it
// before each test.
std::vector<std::string> built;

// A manager that survives scene loads; a copy met later removes itself.
class KeptManager : public Component {
 public:
  static inline KeptManager* instance = nullptr;
  void Awake() override {
    // The check comes before the claim below: a later copy must leave without replacing the kept
    // instance or being kept itself.
    if (instance != nullptr && instance != this) {
      GameObject::Destroy(gameObject());
      return;
    }
    instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // A copy's OnDestroy runs too, while instance points to the first manager, so only the owner
    // may clear it.
    if (instance == this) instance = nullptr;
  }
};

void BuildIntro(Scene&) {
  built.push_back("intro");
  // Each build of the intro makes a new manager, which is how a second copy comes about.
  GameObject::Create("manager")->AddComponent<KeptManager>();
  GameObject::Create("introOnly");
}

void BuildMain(Scene&) {
  built.push_back("main");
  GameObject::Create("mainOnly");
}

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    built.clear();
    KeptManager::instance = nullptr;
    SceneManager::Register(0, "Intro", &BuildIntro);
    SceneManager::Register(1, "Main", &BuildMain);
  }
};

TEST_F(SceneTest, LoadSceneSwapsAtTheEndOfTheFrame) {
  engine_->LoadSceneNow(1);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  // Unlike LoadSceneNow, this only asks for the change: the index stays 1 until a frame has run.
  SceneManager::LoadScene(0);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  RunFrames(1);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  EXPECT_NE(GameObject::Find("introOnly"), nullptr);
  EXPECT_EQ(GameObject::Find("mainOnly"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
  engine_->LoadSceneNow(0);
  AsyncOperation* op = SceneManager::LoadSceneAsync(1);
  // Must be set before any frame runs, or the load could go on to activate the scene.
  op->allowSceneActivation = false;
  RunFrames(120);
  // While activation is held, progress stops at 0.9 however many frames pass.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  op->allowSceneActivation = true;
  RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  // The exact list also shows that neither scene was built twice.
  EXPECT_EQ(built, (std::vector<std::string>{"intro", "main"}));
}

TEST_F(SceneTest, KeptObjectsSurviveAndASecondCopyRemovesItself) {
  engine_->LoadSceneNow(0);
  KeptManager* first = KeptManager::instance;
  ASSERT_NE(first, nullptr);
  SceneManager::LoadScene(1);
  RunFrames(1);
  EXPECT_EQ(KeptManager::instance, first);
  EXPECT_NE(GameObject::Find("manager"), nullptr);
  // Coming back to the intro builds another manager, which must go away.
  SceneManager::LoadScene(0);
  // The swap comes at the end of the first frame; the second gives the copy's own Destroy a frame
  // end at which to take effect.
  RunFrames(2);
  EXPECT_EQ(KeptManager::instance, first);
  int managers = 0;
  // Counts by name in both scenes, since a kept manager and a leftover copy could be in different
  // ones, and Find would not tell how many there are.
  for (const Scene* s : {engine_->activeScene(), engine_->persistentScene()})
    for (const auto& o : s->objects()) managers += o->name == "manager" ? 1 : 0;
  EXPECT_EQ(managers, 1);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndNothingChanges) {
  engine_->LoadSceneNow(0);
  Log::StartCapture();
  // Quiet is on just around the failing load, and the capture still receives the message.
  Log::SetQuiet(true);
  engine_->LoadSceneNow(7);
  Log::SetQuiet(false);
  EXPECT_NE(Log::StopCapture().find("scene 7 is not registered"), std::string::npos);
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
}
}  // namespace
