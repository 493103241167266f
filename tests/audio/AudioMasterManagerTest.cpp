// The music: one track per menu and stage, played once and never over a playing track,
// paused and resumed by the music setting, silent while it is off.
#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {
// Drives AudioMasterManager through its public calls and judges the result by the list of files
// the headless backend was asked to play. The table pairs each play method with its track, so one
// loop can go through them all. The tests then cover the rules around a request: a playing track
// blocks a new one, the music setting pauses and resumes, and a missing clip or a call before the
// first frame plays nothing. CreateManagers empties the played list, so every expected list starts
// from there.
struct TrackCase {
  const char* choice;  // the menu or stage the track belongs to
  void (AudioMasterManager::*play)();
  const char* name;  // under AudioAssets/BGM/
};

const TrackCase kTracks[] = {
    {"loading", &AudioMasterManager::PlayLoadingIntro, "intro"},
    {"Home", &AudioMasterManager::PlayDefaultMenuBGM, "default"},
    {"Upgrade", &AudioMasterManager::PlayUpgradeMenuBGM, "upgrade_bg"},
    {"Shop", &AudioMasterManager::PlayShopMenuBGM, "shop_bg"},
    {"Setting", &AudioMasterManager::PlaySettingMenuBGM, "setting_bg"},
    {"stage select", &AudioMasterManager::PlayStageSelectMenuBGM, "stage_select"},
    {"stage 1", &AudioMasterManager::PlayStage1BGM, "stage_1"},
    {"stage 2", &AudioMasterManager::PlayStage2BGM, "stage_2"},
    {"bonus time", &AudioMasterManager::PlayBonusTimeBGM, "bonus"},
};

class AudioMasterManagerTest : public AudioTest {};

TEST_F(AudioMasterManagerTest, EachMenuAndStageHasItsTrack) {
  CreateManagers();
  EXPECT_EQ(music().bgm_1, nullptr);
  for (const TrackCase& c : kTracks) {
    // Without the stop, the track from the previous round would still be playing and block this
    // request.
    music().StopAudio();
    backend_->ClearPlayed();
    (music().*c.play)();
    // Comparing the whole list also proves that the request started exactly one file.
    EXPECT_EQ(Played(), std::vector<std::string>{std::string("AudioAssets/BGM/") + c.name}) << c.choice;
    EXPECT_TRUE(music().isBGMPlayed()) << c.choice;
  }
}

TEST_F(AudioMasterManagerTest, TrackPlaysOnceAndIsNotReplacedWhilePlaying) {
  CreateManagers();
  music().PlayShopMenuBGM();
  music().PlayShopMenuBGM();     // the Shop tab again: the track is not restarted
  music().PlayUpgradeMenuBGM();  // without a stop first nothing changes either
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/BGM/shop_bg"});
  RunSeconds(kTrackSeconds + 0.1f);
  EXPECT_FALSE(music().isBGMPlayed()) << "tracks are not looped; the run core starts them again";
  music().PlayUpgradeMenuBGM();
  EXPECT_EQ(Played().back(), "AudioAssets/BGM/upgrade_bg");
}

TEST_F(AudioMasterManagerTest, MusicOffPausesAndOnResumesTheSameTrack) {
  CreateManagers();
  music().PlayStage2BGM();
  // Switching off takes two steps: this call pauses the source, and the Environment flag below
  // makes later play requests do nothing.
  music().OptionBGM_OFF();
  Environment::Instance().IsMusicOn(false);
  EXPECT_TRUE(music().IsPaused());
  EXPECT_TRUE(music().isPausedBGM);
  EXPECT_FALSE(music().isBGMPlayed());
  // Nothing starts while the setting is off, even though nothing is playing.
  for (const TrackCase& c : kTracks) (music().*c.play)();
  RunFrames(10);
  EXPECT_FALSE(music().isBGMPlayed());

  music().OptionBGM_ON();
  Environment::Instance().IsMusicOn(true);
  EXPECT_FALSE(music().IsPaused());
  EXPECT_TRUE(music().isBGMPlayed());
  // The list still has one entry, so the track was resumed in place and not started a second time.
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/BGM/stage_2"});
}

TEST_F(AudioMasterManagerTest, TabChangeWhileOffLeavesSilenceUntilTheNextRequest) {
  CreateManagers();
  music().PlayDefaultMenuBGM();
  music().OptionBGM_OFF();
  Environment::Instance().IsMusicOn(false);
  // Stopping discards the paused track, so switching music on again has nothing to resume, and the
  // Upgrade request made while off is not remembered.
  music().StopAudio();  // the Upgrade tab opens
  music().PlayUpgradeMenuBGM();
  music().OptionBGM_ON();
  Environment::Instance().IsMusicOn(true);
  EXPECT_FALSE(music().isBGMPlayed());
  music().PlayUpgradeMenuBGM();  // what the run core asks for after the frame
  EXPECT_EQ(Played(), (std::vector<std::string>{"AudioAssets/BGM/default", "AudioAssets/BGM/upgrade_bg"}));
  EXPECT_TRUE(music().isBGMPlayed());
}

TEST_F(AudioMasterManagerTest, MusicOffStoredBeforeStartIsHonoured) {
  // A stored 1 means music off here. It is written before the managers exist, so they meet the
  // setting on their first frame.
  PlayerPrefs::SetInt(Environment::musicKey, 1);
  CreateManagers();
  music().PlayDefaultMenuBGM();
  // The effect still plays, which shows that the music setting does not silence effects.
  sfx().PlaySFXBtn3();
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/SFX/btn_3"});
}

TEST_F(AudioMasterManagerTest, MissingTrackPlaysNothing) {
  // The file is removed and the log capture started before the managers are created, so a load
  // during their start is covered as well.
  RemoveAsset("AudioAssets/BGM/default");
  Log::SetQuiet(true);
  Log::StartCapture();
  CreateManagers();
  music().PlayDefaultMenuBGM();
  // The second request checks that the failed first one did not leave the manager believing
  // something plays.
  music().PlayDefaultMenuBGM();
  const std::string log = Log::StopCapture();
  Log::SetQuiet(false);
  EXPECT_EQ(music().default_menu_bgm, nullptr);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(music().isBGMPlayed());
  EXPECT_NE(log.find("missing resource: AudioAssets/BGM/default"), std::string::npos);
  music().PlayShopMenuBGM();
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/BGM/shop_bg"});
}

TEST_F(AudioMasterManagerTest, ControlsBeforeStartAreSafe) {
  // The component is added without running a frame, unlike in CreateManagers. The instance pointer
  // is already usable at this point, although the first frame's start has not happened.
  GameObject::Create("AudioMasterManager")->AddComponent<AudioMasterManager>();
  AudioMasterManager& m = *AudioMasterManager::instance;
  m.PlayDefaultMenuBGM();
  m.StopAudio();
  m.OptionBGM_OFF();
  m.OptionBGM_ON();
  EXPECT_FALSE(m.isBGMPlayed());
  EXPECT_TRUE(Played().empty());
}
}  // namespace
