#pragma once
// An engine on the headless backend with a folder of stand-in sound files for every
// track and effect, fresh settings, and helpers to see which files were played.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "support/SilentWav.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "run/Environment.h"
#include "support/EngineFixture.h"

class AudioTest : public EngineTest {
 protected:
  static constexpr float kTrackSeconds = 2.0f;
  static constexpr float kEffectSeconds = 0.5f;

  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = (std::filesystem::temp_directory_path() /
            ("uprush-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
               .string();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "/data");
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir_ + "/data"));
    oldRoot_ = Resources::root();
    Resources::SetRoot(dir_ + "/assets");
    for (const auto& t : AudioMasterManager::Tracks())
      WriteWav(AudioMasterManager::BGM_PATH + std::string(t.name), kTrackSeconds);
    for (const auto& e : AudioSFXManager::Effects())
      WriteWav(AudioSFXManager::SFX_PATH + std::string(e.name), kEffectSeconds);
    ForgetSettings();
    AudioMasterManager::instance = nullptr;
    AudioSFXManager::instance = nullptr;
    EngineTest::SetUp();
  }

  void TearDown() override {
    EngineTest::TearDown();
    ForgetSettings();
    Resources::SetRoot(oldRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static void ForgetSettings() {
    PlayerPrefs::ResetForTests();
    Environment::ResetForTests();
  }

  // A PCM WAV header followed by silence, long enough for `seconds` at 100 bytes a second.
  void WriteWav(const std::string& resource, float seconds) const {
    const std::string file = dir_ + "/assets/" + resource + ".wav";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::vector<uint8_t> b = SilentWav(seconds);
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr) << file;
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }

  void RemoveAsset(const std::string& resource) const {
    std::filesystem::remove(dir_ + "/assets/" + resource + ".wav");
  }

  // The two managers on their own objects, started as a scene's first frame starts them.
  void CreateManagers() {
    GameObject::Create("AudioMasterManager")->AddComponent<AudioMasterManager>();
    GameObject::Create("AudioSFXManager")->AddComponent<AudioSFXManager>();
    RunFrames(1);
    ASSERT_NE(AudioMasterManager::instance, nullptr);
    ASSERT_NE(AudioSFXManager::instance, nullptr);
    backend_->ClearPlayed();
  }

  // Played files as resource paths ("AudioAssets/SFX/hit_1").
  std::vector<std::string> Played() const {
    const std::string prefix = dir_ + "/assets/";
    std::vector<std::string> out;
    for (std::string f : backend_->played()) {
      if (f.rfind(prefix, 0) == 0) f.erase(0, prefix.size());
      if (f.size() > 4) f.erase(f.size() - 4);
      out.push_back(f);
    }
    return out;
  }

  AudioMasterManager& music() { return *AudioMasterManager::instance; }
  AudioSFXManager& sfx() { return *AudioSFXManager::instance; }

  std::string dir_;
  std::string oldRoot_;
};
