// The background music the run chooses after each frame: per menu, per stage, for bonus
// time, and nothing at all with music off; sound effects off leaves the music alone.
#include "run/RunSceneFixture.h"

namespace {
// Checks the music by the list of files the headless backend was asked to play. Each test brings
// the scene to a known point, clears that list, advances some frames and compares the tracks
// started since. Exact lists are compared where repeats matter, so a track started twice fails
// just as a missing one does.
class RunMusicTest : public RunSceneTest {
 protected:
  // The music tracks started since the last look, by resource name.
  std::vector<std::string> TracksPlayed() const {
    std::vector<std::string> out;
    const std::string folder = "/assets/AudioAssets/BGM/";
    for (const std::string& file : backend_->played()) {
      const size_t at = file.find(folder);
      if (at != std::string::npos) out.push_back(file.substr(at + folder.size(), file.size() - at - folder.size() - 4));
    }
    return out;
  }
  void TakeAllLetters() {
    for (int code = Environment::CODE_ALPHA_B; code <= Environment::CODE_ALPHA_S; ++code) logic->EarnBonusAlphabet(code);
  }
};

using Tracks = std::vector<std::string>;
using Menu = GameUIControl::OpenMenu;

TEST_F(RunMusicTest, EachMenuAndStageHasItsTrack) {
  struct Case {
    Menu menu;
    const char* stage;
    Tracks tracks;
  };
  // The stage decides the track only in the Ingame rows. The last row has a stage without a track
  // and expects silence.
  const Case cases[] = {
      {Menu::Home, "i-1", {"default"}},      {Menu::Upgrade, "i-1", {"upgrade_bg"}}, {Menu::Shop, "i-1", {"shop_bg"}},
      {Menu::Setting, "i-1", {"setting_bg"}}, {Menu::Ingame, "i-1", {"stage_1"}},   {Menu::Ingame, "i-2", {"stage_2"}},
      {Menu::Ingame, "i-3", {}},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString("StageData", c.stage);
    LoadMainScene();
    // Loading has already started a track. Stopping it leaves the choice open, so the next frame
    // must pick one for the menu set below.
    AudioMasterManager::instance->StopAudio();
    ui->currentOpenMenu = c.menu;
    backend_->ClearPlayed();
    Frames(3);
    EXPECT_EQ(TracksPlayed(), c.tracks) << static_cast<int>(c.menu) << " " << c.stage;
    Fresh();
  }
}

TEST_F(RunMusicTest, AnEndedTrackStartsAgainAfterTheFrame) {
  LoadMainScene();
  backend_->ClearPlayed();
  Seconds(2.5f);  // stand-in tracks last a second; the run waiting for its first touch plays its stage
  // The first track began during loading, before the list was cleared. It ends after about 1
  // second and its successor after about 2, which gives two restarts within 2.5 seconds.
  EXPECT_EQ(TracksPlayed(), (Tracks{"stage_1", "stage_1"}));
}

TEST_F(RunMusicTest, BonusTimeSwitchesToTheBonusTrackOnceAndBackAfterwards) {
  LoadMainScene();
  StartRun();
  AudioMasterManager::instance->StopAudio();
  // Starts the stage track afresh, so the bonus track has to replace music that is still playing.
  Frames(1);
  backend_->ClearPlayed();
  TakeAllLetters();
  Frames(2);
  EXPECT_EQ(TracksPlayed(), (Tracks{"bonus"}));
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/bonus_time"), 1);
  EXPECT_TRUE(logic->isChangeMusic);
  ASSERT_TRUE(FramesUntil([&] { return !logic->isBonusTime; }, 1200));
  Frames(1);
  EXPECT_EQ(TracksPlayed(), (Tracks{"bonus", "stage_1"})) << "the bonus track is not repeated";
  EXPECT_EQ(PlayedCount("AudioAssets/SFX/bonus_time"), 1);
  EXPECT_FALSE(logic->isChangeMusic);
}

TEST_F(RunMusicTest, MusicOffPlaysNoTrackAndSoundOffNoEffect) {
  struct Case {
    bool music, sound;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    // Set before loading, because the scene's first frames already choose music. Fresh resets both
    // switches for the next row.
    Environment::Instance().IsMusicOn(c.music);
    Environment::Instance().IsSoundOn(c.sound);
    LoadMainScene();
    StartRun();
    // Causes a second effect besides the start sound, so the sound switch is tested on two
    // different events.
    logic->CollisionObstacle(15);
    Seconds(2);
    EXPECT_EQ(TracksPlayed().empty(), !c.music) << c.music << c.sound;
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_start"), c.sound ? 1 : 0);
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_hit_player"), c.sound ? 1 : 0);
    Fresh();
  }
}
}  // namespace
