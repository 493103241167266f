#pragma once
// Plays the background music on one audio source and keeps it across scene loads. Tracks
// play once (not looped); the run core starts the current screen's track again when it ends.
#include <span>
#include <string_view>

#include "engine/Component.h"

class AudioSource;
struct AudioClip;

class AudioMasterManager : public Component {
 public:
  // One music track: the field that holds it, its resource name under "AudioAssets/BGM/"
  // and the operation that plays it. Listed in loading order.
  struct Track {
    const char* field;
    const char* name;
    const char* operation;
    const AudioClip* AudioMasterManager::*clip;
  };
  static std::span<const Track> Tracks();
  static constexpr const char* BGM_PATH = "AudioAssets/BGM/";

  static inline AudioMasterManager* instance = nullptr;

  // The audio source on this object (added at Start if there is none): give each manager
  // an object of its own, so that music and effects never share one source.
  AudioSource* source = nullptr;
  bool isPausedBGM = false;

  const AudioClip* loading_bgm = nullptr;
  const AudioClip* default_menu_bgm = nullptr;
  const AudioClip* upgrade_menu_bgm = nullptr;
  const AudioClip* shop_menu_bgm = nullptr;
  const AudioClip* setting_menu_bgm = nullptr;
  const AudioClip* stage_select_menu_bgm = nullptr;
  const AudioClip* stage1_bgm = nullptr;
  const AudioClip* stage2_bgm = nullptr;
  const AudioClip* bonus_time_bgm = nullptr;
  const AudioClip* bgm_1 = nullptr;  // declared, never loaded

  ~AudioMasterManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The clip at "AudioAssets/BGM/" + name; nullptr when it is missing.
  const AudioClip* LoadBGMClip(std::string_view name);
  // Plays the clip once, only while music is on and nothing is playing on the source.
  void PlayBGM(const AudioClip* clip);

  void PlayLoadingIntro();
  void PlayDefaultMenuBGM();
  void PlayUpgradeMenuBGM();
  void PlayShopMenuBGM();
  void PlaySettingMenuBGM();
  void PlayStageSelectMenuBGM();
  void PlayStage1BGM();
  void PlayStage2BGM();
  void PlayBonusTimeBGM();

  void StopAudio();
  // Pausing is the music setting's: it sets isPausedBGM; resuming clears it.
  void PauseAudio();
  void ResumeAudio();
  void OptionBGM_OFF();
  void OptionBGM_ON();
  bool isBGMPlayed() const;  // the source is playing (a paused track is not)
  bool IsPaused() const { return isPausedBGM; }

 private:
  void LoadClips();
  bool rejected_ = false;  // a second copy that is removing itself
};
