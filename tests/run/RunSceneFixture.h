#pragma once
// The real main scene on the headless backend with a fresh data folder and stand-in sound
// files, touches pushed as a person makes them, and a record of every fixed step.
#include <gtest/gtest.h>

#include "support/SilentWav.h"
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/ControlLogic.h"
#include "run/ControlManager.h"
#include "run/Environment.h"
#include "run/Pet.h"
#include "scenes/GameSetup.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "world/MapPattern.h"
#include "world/PoolTemplates.h"

using GameState = ControlLogic::GameState;

// What the run looked like after one fixed step.
struct StepRecord {
  uint64_t step = 0;
  GameState state = GameState::Init;
  int hp = 0;
  float feverNumber = 0;
  bool isFeverImmune = false;
  bool isBonusTime = false;
  bool isStartBonusCountDown = false;
  float bonusTime = 0;
  bool isEarnSpeedUp = false;
  bool isSlowMode = false;
  bool isCollisionImmune = false;
  bool isReviveImmune = false;
  Vector3 player, camera, pet;
};

class RunSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = (std::filesystem::temp_directory_path() /
            ("uprush-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
               .string();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "/data");
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir_ + "/data"));
    oldRoot_ = Resources::root();
    Resources::SetRoot(dir_ + "/assets");
    for (const auto& t : AudioMasterManager::Tracks()) WriteWav(AudioMasterManager::BGM_PATH + std::string(t.name));
    for (const auto& e : AudioSFXManager::Effects()) WriteWav(AudioSFXManager::SFX_PATH + std::string(e.name));
    ForgetStores();
    Random::InitState(4);
    Log::SetQuiet(true);
    records_.clear();
    current_ = this;
  }

  void TearDown() override {
    engine_.reset();
    backend_.reset();
    current_ = nullptr;
    ForgetStores();
    Log::SetQuiet(false);
    Resources::SetRoot(oldRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static void ForgetStores() {
    PlayerPrefs::ResetForTests();
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    Environment::ResetForTests();
    MapPattern::ResetForTests();
  }

  // Throws the scene and every store away and starts again (one row of a table of cases).
  void Fresh() {
    TearDown();
    SetUp();
  }

  // Loads the main scene as the application does and lets its first frame run; `fps` is the
  // headless device's refresh rate.
  void LoadMainScene(double fps = 60.0) {
    backend_ = std::make_unique<HeadlessBackend>();
    backend_->SetFrameRate(fps);
    engine_ = std::make_unique<Engine>(*backend_);
    engine_->SetFixedStepHook(&RecordStep);
    GameSetup::RegisterScenes();
    engine_->LoadSceneNow(Environment::MAIN_SCENE_NUMBER);
    logic = ControlLogic::instance;
    ASSERT_NE(logic, nullptr);
    manager = Find("ControlManager")->GetComponent<ControlManager>();
    camera = Find("Main Camera");
    pet = Find("pet");
    ui = GameUIControl::instance;
    Frames(1);
    // The run starts where the stage select hands the screen over to it.
    ui->AllCloseStartMenu();
    Frames(1);
  }

  GameObject* Find(const char* name) const { return engine_->activeScene()->Find(name); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  // Runs whole frames until at least `n` more fixed steps have passed.
  void Steps(uint64_t n) {
    const uint64_t end = engine_->fixedStepCount() + n;
    while (engine_->fixedStepCount() < end) engine_->Frame();
  }
  void Seconds(float s) { Steps(static_cast<uint64_t>(s / Engine::kFixedDeltaTime + 0.5f)); }
  // Runs frames until the condition holds; false if it did not within `maxFrames`.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine_->Frame();
    }
    return done();
  }

  // Touches in reference pixels with the origin at the top left, as the device gives them.
  void Down(float x, float y) { backend_->Push({InputEvent::Type::Down, 0, x, y}); }
  void Move(float x, float y) { backend_->Push({InputEvent::Type::Move, 0, x, y}); }
  void Up() { backend_->Push({InputEvent::Type::Up, 0, 0, 0}); }
  // A tap low on the screen, as a person starts the run, held for a frame.
  void Tap() {
    Down(kFingerX, kFingerY);
    Frames(1);
    Up();
    Frames(1);
  }
  // The runner touches nothing the spawner lays (enemies, obstacles, items, coins), for tests
  // of one rule alone.
  void TouchNothingOnTheTrack() {
    for (int layer : {PoolTemplates::kEnemyLayer, PoolTemplates::kObstacleLayer, PoolTemplates::kItemLayer})
      Physics2D::IgnoreLayerCollision(logic->player->layer, layer);
  }
  // Starts the run with a tap; returns the number of the last fixed step before play began.
  uint64_t StartRun() {
    Down(kFingerX, kFingerY);
    Frames(1);
    const uint64_t before = engine_->fixedStepCount();
    Up();
    Frames(1);
    EXPECT_EQ(logic->gamestate, GameState::Play);
    return before;
  }
  // A finger held down and dragged sideways by `pixels` in one frame.
  void Drag(float pixels) {
    Down(kFingerX, kFingerY);
    Frames(1);
    Move(kFingerX + pixels, kFingerY);
    Frames(1);
    Up();
    Frames(1);
  }
  // Obstacle hits, each after the hit immunity of the one before has ended.
  void Hits(int n) {
    for (int i = 0; i < n; ++i) {
      logic->CollisionObstacle(15);
      Seconds(1.2f);
    }
  }

  int PlayedCount(const std::string& resource) const {
    const std::string file = dir_ + "/assets/" + resource + ".wav";
    const auto& played = backend_->played();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }

  // The first recorded step at or after `from` where the condition holds, or nullptr.
  const StepRecord* FirstStep(const std::function<bool(const StepRecord&)>& pred, uint64_t from = 0) const {
    for (const StepRecord& r : records_)
      if (r.step >= from && pred(r)) return &r;
    return nullptr;
  }

  static constexpr float kFingerX = 540.0f;
  static constexpr float kFingerY = 1500.0f;

  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
  ControlLogic* logic = nullptr;
  ControlManager* manager = nullptr;
  GameObject* camera = nullptr;
  GameObject* pet = nullptr;
  GameUIControl* ui = nullptr;
  std::vector<StepRecord> records_;

 private:
  static void RecordStep() {
    RunSceneTest* t = current_;
    if (t == nullptr || t->logic == nullptr) return;
    const ControlLogic& l = *t->logic;
    StepRecord r;
    r.step = Time::fixedStepCount();
    r.state = l.gamestate;
    r.hp = l.hp;
    r.feverNumber = l.feverNumber;
    r.isFeverImmune = l.isFeverImmune;
    r.isBonusTime = l.isBonusTime;
    r.isStartBonusCountDown = l.isStartBonusCountDown;
    r.bonusTime = l.bonusTime;
    r.isEarnSpeedUp = l.isEarnSpeedUp;
    r.isSlowMode = l.isSlowMode;
    r.isCollisionImmune = l.isCollisionImmune;
    r.isReviveImmune = l.isReviveImmune;
    r.player = l.player->transform().localPosition;
    r.camera = t->camera->transform().localPosition;
    r.pet = t->pet->transform().localPosition;
    t->records_.push_back(r);
  }

  // A PCM WAV header followed by a second of silence at 100 bytes a second.
  void WriteWav(const std::string& resource) const {
    const std::string file = dir_ + "/assets/" + resource + ".wav";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::vector<uint8_t> b = SilentWav(1.0f);
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }

  static inline RunSceneTest* current_ = nullptr;
  std::string dir_, oldRoot_;
};
