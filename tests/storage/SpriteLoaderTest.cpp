// The shared sprites: loaded once by path, handed out by index with bounds, and a second
// loader in a later scene leaving the first one's sprites in place.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "storage/SpriteLoader.h"
#include "support/EngineFixture.h"

namespace {
// A 1 x 1 PNG header is all the headless backend reads.
void WritePng(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

class SpriteLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Tests run in parallel processes: each gets its own folder.
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("uprush_sprites_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    for (const char* p : {"UISprite/Icons/music_on", "Map/stage2/st2-map1", "Map/stage2/st2-map4", "Map/stage1/floor_"})
      WritePng(root_ / (std::string(p) + ".png"));
    Resources::SetRoot(root_.string());
    SpriteLoader::instance = nullptr;
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    Resources::SetRoot(UPRUSH_ASSET_DIR);
    EngineTest::TearDown();
    SpriteLoader::instance = nullptr;
  }
  std::filesystem::path root_;
};

TEST_F(SpriteLoaderTest, HandsOutWhatExistsAndNothingOutOfRange) {
  auto* loader = GameObject::Create("loader")->AddComponent<SpriteLoader>();
  ASSERT_EQ(SpriteLoader::instance, loader);
  ASSERT_NE(loader->GetStage2Map(0), nullptr);
  EXPECT_EQ(loader->GetStage2Map(0)->path, "Map/stage2/st2-map1");
  EXPECT_EQ(loader->GetStage2Map(3)->path, "Map/stage2/st2-map4");
  EXPECT_EQ(loader->GetStage2Map(1), nullptr);  // missing file: empty entry
  EXPECT_EQ(loader->GetStage2Map(4), nullptr);
  EXPECT_EQ(loader->GetStage2Map(-1), nullptr);
  EXPECT_EQ(loader->GetStage4Map(0), nullptr);
  EXPECT_EQ(loader->GetStage1Map(2), loader->GetStage1Map(0));  // one picture for all four
  ASSERT_NE(loader->MusicOnSpr(), nullptr);
  EXPECT_EQ(loader->MusicMuteSpr(), nullptr);
}

TEST_F(SpriteLoaderTest, ASecondLoaderRemovesItself) {
  auto* first = GameObject::Create("loader")->AddComponent<SpriteLoader>();
  const Sprite* music = first->MusicOnSpr();
  GameObject::Create("loader2")->AddComponent<SpriteLoader>();
  RunFrames(1);
  EXPECT_EQ(SpriteLoader::instance, first);
  EXPECT_EQ(first->MusicOnSpr(), music);
  EXPECT_EQ(GameObject::Find("loader2"), nullptr);
}
}  // namespace
