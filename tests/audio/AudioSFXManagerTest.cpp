// Every sound-effect operation plays its own clip, overlapping what is playing, and only
// while sound effects are on; a missing clip plays nothing.
#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {
// Each row pairs an operation with the clip it must play, and one table drives both the sound-on
// and the sound-off checks. The tests start the managers, make requests through member pointers or
// clip fields, and read the fixture's ordered record of played clips. That record grows until it
// is cleared, so a whole-list comparison catches an extra clip as well as a missing one. Assets
// are removed before the managers start, because clips are looked up then.
struct EffectCase {
  const char* operation;
  void (AudioSFXManager::*play)();
  const char* name;  // under AudioAssets/SFX/
};

// Builds a row from one identifier: the preprocessor turns it into the text shown on failure and
// also into the member pointer, so the two cannot drift apart. Only the clip name is typed by
// hand.
#define EFFECT(op, name)            \
  EffectCase {                      \
#op, &AudioSFXManager::op, name \
  }
// Clip names are compared letter by letter, so a spelling changed here fails unless the clip is
// renamed too. A new operation is covered by both loops once it has a row.
const EffectCase kEffects[] = {
    EFFECT(PlaySFXBonusTime, "bonus_time"),
    EFFECT(PlaySFXBoostActive, "boost"),
    EFFECT(PlaySFXItemEarnAlphabet, "alpabet_earn"),
    EFFECT(PlaySFXItemEarnBoost, "boostItem_earn"),
    EFFECT(PlaySFXPurchaseSuc, "purchase_suc"),
    EFFECT(PlaySFXCollectCoin, "collect_coin_earn"),
    EFFECT(PlaySFXstageKeyHole, "stageKeyhole"),
    EFFECT(PlaySFXRandomHit, "hit_1"),
    EFFECT(PlaySFXBtn1, "btn_1"),
    EFFECT(PlaySFXBtn2, "btn_2"),
    EFFECT(PlaySFXBtn3, "btn_3"),
    EFFECT(PlaySFXSelectBtn, "select_btn"),
    EFFECT(PlaySFXPotion, "sfx_hp_posion"),
    EFFECT(PlaySFXCancel, "sfx_sound_cancel"),
    EFFECT(PlaySFXUpgradeSelect, "upgrade_select"),
    EFFECT(PlaySFXPauseIn, "sfx_sounds_pause2_in"),
    EFFECT(PlaySFXPauseOut, "sfx_sounds_pause2_out"),
    EFFECT(PlaySFXBonusIn, "bonus_in"),
    EFFECT(PlaySFXBonusOut, "bonus_out"),
    EFFECT(PlaySFXGameOverBegin, "sfx_gameover_in"),
    EFFECT(PlaySFXGameoverMenuIn, "sfx_gameover_menu"),
    EFFECT(PlaySFXBeep, "sfx_beep"),
    EFFECT(PlaySFXCountDown, "sfx_count_down"),
    EFFECT(PlaySFXSlowItmeEarn, "sfx_slow_item"),
    EFFECT(PlaySFXReviveMenuIn, "revive_menu_in"),
    EFFECT(PlaySFXGameStartClick, "sfx_start"),
    EFFECT(PlaySFXNuke, "sfx_nuke"),
    EFFECT(PlaySFXSpeedUpActve, "speedup_Active"),
    EFFECT(PlaySFXCollectDia, "collect_dia"),
    EFFECT(PlaySFXUpgradeDone, "upgrade_done"),
    EFFECT(PlaySFXComboActive, "combo1"),
    EFFECT(PlaySFXReviveAnimation, "sfx_revive_anima"),
    EFFECT(PlaySFXReviveCurrency, "sfx_revive_currency"),
    EFFECT(PlaySFXEarnCurrency, "sfx_currency_earn"),
    EFFECT(PlaySFXMagicCircle, "revive_magic_circle"),
    EFFECT(PlaySFXPlayerHit, "sfx_hit_player"),
    EFFECT(PlaySFXLowHPAlert, "sfx_lowhp"),
    EFFECT(PlaySFXStageUnlockMenuPresent, "sfx_locker_prev"),
    EFFECT(PlaySFXLocker, "sfx_locker"),
    EFFECT(PlaySFXStageUnlockDone, "sfx_stage_unlock_done"),
    EFFECT(PlaySFXLockerShake, "sfx_locker_shake"),
};
#undef EFFECT

class AudioSFXManagerTest : public AudioTest {};

TEST_F(AudioSFXManagerTest, EveryOperationPlaysItsOwnClip) {
  CreateManagers();
  for (const EffectCase& c : kEffects) {
    // Without this the record would still hold the clips of earlier rows, and the one-element
    // comparison below would fail from the second row on.
    backend_->ClearPlayed();
    (sfx().*c.play)();
    EXPECT_EQ(Played(), std::vector<std::string>{std::string("AudioAssets/SFX/") + c.name}) << c.operation;
  }
  // The second hit slot is never loaded.
  EXPECT_EQ(sfx().hits[1], nullptr);
}

// Callers may hand over a clip field directly, and the result must match the named operation:
// bonus_time and then hit_1, in request order.
TEST_F(AudioSFXManagerTest, PassingAClipFieldIsTheSameAsTheOperation) {
  CreateManagers();
  sfx().PlaySFX(sfx().sfx_bonusTime);
  sfx().PlaySFX(sfx().hits[0]);
  EXPECT_EQ(Played(), (std::vector<std::string>{"AudioAssets/SFX/bonus_time", "AudioAssets/SFX/hit_1"}));
}

TEST_F(AudioSFXManagerTest, EffectsOverlapEachOtherAndTheMusic) {
  CreateManagers();
  music().PlayDefaultMenuBGM();
  sfx().PlaySFXCollectCoin();
  // The same clip is asked for twice with no frame between. Two entries must appear, so a repeat
  // is neither dropped nor merged with the first.
  sfx().PlaySFXCollectCoin();
  sfx().PlaySFXPlayerHit();
  EXPECT_EQ(Played(),
            (std::vector<std::string>{"AudioAssets/BGM/default", "AudioAssets/SFX/collect_coin_earn",
                                      "AudioAssets/SFX/collect_coin_earn", "AudioAssets/SFX/sfx_hit_player"}));
  // The music is checked after a frame has passed, so an effect that stopped it during the update
  // would show as well.
  RunFrames(1);
  EXPECT_TRUE(music().isBGMPlayed());
}

TEST_F(AudioSFXManagerTest, SoundOffSilencesEffectsButNotMusic) {
  CreateManagers();
  // The setting changes after the managers have loaded their clips, so the silence comes from the
  // setting and not from absent clips.
  Environment::Instance().IsSoundOn(false);
  for (const EffectCase& c : kEffects) (sfx().*c.play)();
  sfx().PlaySFX(sfx().btn3);
  music().PlayStage1BGM();
  // Nothing was cleared since the start, so this single entry proves that neither the whole table
  // nor the direct PlaySFX call added a clip.
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/BGM/stage_1"});

  // The setting is read at each request, also when another build stored it.
  PlayerPrefs::SetInt(Environment::soundKey, 0);
  // The stored value is inverted against the setter's argument: a stored 0 lets effects play. The
  // value is written straight to the preferences, so a copy cached by the manager would keep this
  // request silent.
  sfx().PlaySFXBtn3();
  EXPECT_EQ(Played().back(), "AudioAssets/SFX/btn_3");
}

TEST_F(AudioSFXManagerTest, MissingClipPlaysNothingAndIsReportedOnce) {
  RemoveAsset("AudioAssets/SFX/hit_1");
  RemoveAsset("AudioAssets/SFX/btn_3");
  Log::SetQuiet(true);
  // Capture begins before the managers are made, so reports written while they load are included.
  Log::StartCapture();
  CreateManagers();
  EXPECT_EQ(sfx().hits[0], nullptr);
  // A second lookup of the same absent clip returns null again and must not add another report.
  // The two hit requests below put the same demand on playing.
  EXPECT_EQ(sfx().LoadSFXClip("hit_1"), nullptr);
  sfx().PlaySFXRandomHit();
  sfx().PlaySFXRandomHit();
  sfx().PlaySFXBtn3();
  sfx().PlaySFX(nullptr);
  const std::string log = Log::StopCapture();
  Log::SetQuiet(false);
  EXPECT_TRUE(Played().empty());
  const std::string line = "missing resource: AudioAssets/SFX/hit_1";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  // The search resumes one character after the first match, so any later copy of the line is
  // found.
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "reported more than once:\n" << log;
  EXPECT_NE(log.find("missing resource: AudioAssets/SFX/btn_3"), std::string::npos);
  // Everything else still plays.
  sfx().PlaySFXBtn1();
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/SFX/btn_1"});
}

TEST_F(AudioSFXManagerTest, FileOfAnotherKindIsNoClip) {
  // With the audio file gone, the picture written below is the only file left under the name
  // btn_1. A lookup that ignored the file type would accept it.
  RemoveAsset("AudioAssets/SFX/btn_1");
  const std::string png = dir_ + "/assets/AudioAssets/SFX/btn_1.png";
  FILE* f = std::fopen(png.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // These four bytes are how a PNG signature begins. The hex escape ends at P, which is not a hex
  // digit.
  std::fputs("\x89PNG", f);
  std::fclose(f);
  Log::SetQuiet(true);
  CreateManagers();
  Log::SetQuiet(false);
  EXPECT_EQ(sfx().btn1, nullptr);
  sfx().PlaySFXBtn1();
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioSFXManagerTest, RequestsBeforeStartAreSilentNotACrash) {
  // No frame runs after this, so the component has set its instance but has not reached Start.
  // Both ways of asking for a clip must cope with that state.
  GameObject::Create("AudioSFXManager")->AddComponent<AudioSFXManager>();
  ASSERT_NE(AudioSFXManager::instance, nullptr);
  AudioSFXManager::instance->PlaySFXBtn3();
  AudioSFXManager::instance->PlaySFX(AudioSFXManager::instance->btn3);
  EXPECT_TRUE(Played().empty());
  // One frame is enough to bring the manager through Start, after which the same request is heard.
  RunFrames(1);
  AudioSFXManager::instance->PlaySFXBtn3();
  EXPECT_EQ(Played(), std::vector<std::string>{"AudioAssets/SFX/btn_3"});
}
}  // namespace
