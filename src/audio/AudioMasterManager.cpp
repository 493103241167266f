/*
 * Loads the music clips through one table and plays them on a single audio source. Awake settles
 * whether this object is the kept instance, and Start then finds or adds the source and fills the
 * clip fields. The named play operations all go through PlayBGM, which ignores a request while
 * something is playing, so changing tracks takes a StopAudio first. Before Start has run the
 * source is null and the operations make no sound.
 */
#include "audio/AudioMasterManager.h"

#include <array>
#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/KeptInstance.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "run/Environment.h"

namespace {
using M = AudioMasterManager;

// Each row ties a resource name to the field that receives its clip. The array size must match the
// rows: a spare one would be filled with null pointers, which LoadClips would then use.
constexpr std::array<M::Track, 9> kTracks{{
    {"loading_bgm", "intro", "PlayLoadingIntro", &M::loading_bgm},
    {"default_menu_bgm", "default", "PlayDefaultMenuBGM", &M::default_menu_bgm},
    {"upgrade_menu_bgm", "upgrade_bg", "PlayUpgradeMenuBGM", &M::upgrade_menu_bgm},
    {"shop_menu_bgm", "shop_bg", "PlayShopMenuBGM", &M::shop_menu_bgm},
    {"setting_menu_bgm", "setting_bg", "PlaySettingMenuBGM", &M::setting_menu_bgm},
    {"stage_select_menu_bgm", "stage_select", "PlayStageSelectMenuBGM", &M::stage_select_menu_bgm},
    {"stage1_bgm", "stage_1", "PlayStage1BGM", &M::stage1_bgm},
    {"stage2_bgm", "stage_2", "PlayStage2BGM", &M::stage2_bgm},
    {"bonus_time_bgm", "bonus", "PlayBonusTimeBGM", &M::bonus_time_bgm},
}};
}  // namespace

std::span<const AudioMasterManager::Track> AudioMasterManager::Tracks() {
  return kTracks;
}

// Must come before Start, which reads rejected_ to decide whether to set anything up.
void AudioMasterManager::Awake() { rejected_ = !ClaimKeptInstance(instance, this); }

void AudioMasterManager::Start() {
  // A copy that removed itself has nothing to set up.
  if (rejected_) return;
  source = GetComponent<AudioSource>();
  if (source == nullptr) source = gameObject()->AddComponent<AudioSource>();
  LoadClips();
}

// Freed without OnDestroy (a test tearing the engine down): the instance must not dangle.
AudioMasterManager::~AudioMasterManager() { ReleaseKeptInstance(instance, this); }

void AudioMasterManager::OnDestroy() { ReleaseKeptInstance(instance, this); }

void AudioMasterManager::LoadClips() {
  // Writes through the row's member pointer, so a new track needs a row here but no new loading
  // code.
  for (const Track& t : kTracks) this->*t.clip = LoadBGMClip(t.name);
}

const AudioClip* AudioMasterManager::LoadBGMClip(std::string_view name) {
  std::string path = BGM_PATH;
  path += name;
  return Resources::LoadAudio(path);
}

void AudioMasterManager::PlayBGM(const AudioClip* clip) {
  // The music setting is tested as well as the source because a paused track does not count as
  // playing; without that test, a request made while music is off would replace it.
  if (!Environment::Instance().IsMusicOn() || isBGMPlayed()) return;
  if (source == nullptr || clip == nullptr) return;
  source->clip = clip;
  source->loop = false;
  source->Play();
}

void AudioMasterManager::PlayLoadingIntro() {
  PlayBGM(loading_bgm);
}
void AudioMasterManager::PlayDefaultMenuBGM() {
  PlayBGM(default_menu_bgm);
}
void AudioMasterManager::PlayUpgradeMenuBGM() {
  PlayBGM(upgrade_menu_bgm);
}
void AudioMasterManager::PlayShopMenuBGM() {
  PlayBGM(shop_menu_bgm);
}
void AudioMasterManager::PlaySettingMenuBGM() {
  PlayBGM(setting_menu_bgm);
}
void AudioMasterManager::PlayStageSelectMenuBGM() {
  PlayBGM(stage_select_menu_bgm);
}
void AudioMasterManager::PlayStage1BGM() {
  PlayBGM(stage1_bgm);
}
void AudioMasterManager::PlayStage2BGM() {
  PlayBGM(stage2_bgm);
}
void AudioMasterManager::PlayBonusTimeBGM() {
  PlayBGM(bonus_time_bgm);
}

// Leaves isPausedBGM as it was; only PauseAudio and ResumeAudio change it.
void AudioMasterManager::StopAudio() {
  if (source != nullptr) source->Stop();
}

void AudioMasterManager::PauseAudio() {
  // The flag is set even without a source, so it records the setting and not the state of the
  // sound.
  isPausedBGM = true;
  if (source != nullptr) source->Pause();
}

void AudioMasterManager::ResumeAudio() {
  isPausedBGM = false;
  if (source != nullptr) source->UnPause();
}

void AudioMasterManager::OptionBGM_OFF() {
  PauseAudio();
}
void AudioMasterManager::OptionBGM_ON() {
  ResumeAudio();
}

bool AudioMasterManager::isBGMPlayed() const {
  return source != nullptr && source->isPlaying();
}
