#include "audio/AudioSFXManager.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "run/Environment.h"

namespace {
using S = AudioSFXManager;

// clang-format off
constexpr std::array<S::Effect, 41> kEffects{{
    {"sfx_bonusTime", "bonus_time", "PlaySFXBonusTime", [](S& m) -> const AudioClip*& { return m.sfx_bonusTime; }},
    {"sfx_boostActive", "boost", "PlaySFXBoostActive", [](S& m) -> const AudioClip*& { return m.sfx_boostActive; }},
    {"sfx_item_alphabet_earn", "alpabet_earn", "PlaySFXItemEarnAlphabet", [](S& m) -> const AudioClip*& { return m.sfx_item_alphabet_earn; }},
    {"sfx_item_boost_earn", "boostItem_earn", "PlaySFXItemEarnBoost", [](S& m) -> const AudioClip*& { return m.sfx_item_boost_earn; }},
    {"sfx_purchase_suc", "purchase_suc", "PlaySFXPurchaseSuc", [](S& m) -> const AudioClip*& { return m.sfx_purchase_suc; }},
    {"sfx_collect_coin", "collect_coin_earn", "PlaySFXCollectCoin", [](S& m) -> const AudioClip*& { return m.sfx_collect_coin; }},
    {"sfx_stage_keyhole", "stageKeyhole", "PlaySFXstageKeyHole", [](S& m) -> const AudioClip*& { return m.sfx_stage_keyhole; }},
    {"hits[0]", "hit_1", "PlaySFXRandomHit", [](S& m) -> const AudioClip*& { return m.hits[0]; }},
    {"btn1", "btn_1", "PlaySFXBtn1", [](S& m) -> const AudioClip*& { return m.btn1; }},
    {"btn2", "btn_2", "PlaySFXBtn2", [](S& m) -> const AudioClip*& { return m.btn2; }},
    {"btn3", "btn_3", "PlaySFXBtn3", [](S& m) -> const AudioClip*& { return m.btn3; }},
    {"selectBtn", "select_btn", "PlaySFXSelectBtn", [](S& m) -> const AudioClip*& { return m.selectBtn; }},
    {"sfx_potion", "sfx_hp_posion", "PlaySFXPotion", [](S& m) -> const AudioClip*& { return m.sfx_potion; }},
    {"sfx_cancel", "sfx_sound_cancel", "PlaySFXCancel", [](S& m) -> const AudioClip*& { return m.sfx_cancel; }},
    {"sfx_upgrade_select", "upgrade_select", "PlaySFXUpgradeSelect", [](S& m) -> const AudioClip*& { return m.sfx_upgrade_select; }},
    {"sfx_pause_in", "sfx_sounds_pause2_in", "PlaySFXPauseIn", [](S& m) -> const AudioClip*& { return m.sfx_pause_in; }},
    {"sfx_pause_out", "sfx_sounds_pause2_out", "PlaySFXPauseOut", [](S& m) -> const AudioClip*& { return m.sfx_pause_out; }},
    {"sfx_bonus_shining", "bonus_in", "PlaySFXBonusIn", [](S& m) -> const AudioClip*& { return m.sfx_bonus_shining; }},
    {"sfx_bonus_out", "bonus_out", "PlaySFXBonusOut", [](S& m) -> const AudioClip*& { return m.sfx_bonus_out; }},
    {"sfx_gameover_begin", "sfx_gameover_in", "PlaySFXGameOverBegin", [](S& m) -> const AudioClip*& { return m.sfx_gameover_begin; }},
    {"sfx_gameover_menu_in", "sfx_gameover_menu", "PlaySFXGameoverMenuIn", [](S& m) -> const AudioClip*& { return m.sfx_gameover_menu_in; }},
    {"sfx_beep", "sfx_beep", "PlaySFXBeep", [](S& m) -> const AudioClip*& { return m.sfx_beep; }},
    {"sfx_countDown", "sfx_count_down", "PlaySFXCountDown", [](S& m) -> const AudioClip*& { return m.sfx_countDown; }},
    {"sfx_slow_Item_earn", "sfx_slow_item", "PlaySFXSlowItmeEarn", [](S& m) -> const AudioClip*& { return m.sfx_slow_Item_earn; }},
    {"sfx_revive_menu_in", "revive_menu_in", "PlaySFXReviveMenuIn", [](S& m) -> const AudioClip*& { return m.sfx_revive_menu_in; }},
    {"sfx_start_first_click", "sfx_start", "PlaySFXGameStartClick", [](S& m) -> const AudioClip*& { return m.sfx_start_first_click; }},
    {"sfx_nuke", "sfx_nuke", "PlaySFXNuke", [](S& m) -> const AudioClip*& { return m.sfx_nuke; }},
    {"sfx_booster_activator", "speedup_Active", "PlaySFXSpeedUpActve", [](S& m) -> const AudioClip*& { return m.sfx_booster_activator; }},
    {"sfx_collect_dia", "collect_dia", "PlaySFXCollectDia", [](S& m) -> const AudioClip*& { return m.sfx_collect_dia; }},
    {"sfx_upgrade_done", "upgrade_done", "PlaySFXUpgradeDone", [](S& m) -> const AudioClip*& { return m.sfx_upgrade_done; }},
    {"sfx_combo_active", "combo1", "PlaySFXComboActive", [](S& m) -> const AudioClip*& { return m.sfx_combo_active; }},
    {"sfx_revive_animation", "sfx_revive_anima", "PlaySFXReviveAnimation", [](S& m) -> const AudioClip*& { return m.sfx_revive_animation; }},
    {"sfx_revive_currency", "sfx_revive_currency", "PlaySFXReviveCurrency", [](S& m) -> const AudioClip*& { return m.sfx_revive_currency; }},
    {"sfx_earn_currency", "sfx_currency_earn", "PlaySFXEarnCurrency", [](S& m) -> const AudioClip*& { return m.sfx_earn_currency; }},
    {"sfx_revive_magic_circle", "revive_magic_circle", "PlaySFXMagicCircle", [](S& m) -> const AudioClip*& { return m.sfx_revive_magic_circle; }},
    {"sfx_player_hit", "sfx_hit_player", "PlaySFXPlayerHit", [](S& m) -> const AudioClip*& { return m.sfx_player_hit; }},
    {"sfx_low_hp_alert", "sfx_lowhp", "PlaySFXLowHPAlert", [](S& m) -> const AudioClip*& { return m.sfx_low_hp_alert; }},
    {"sfx_locker_prev", "sfx_locker_prev", "PlaySFXStageUnlockMenuPresent", [](S& m) -> const AudioClip*& { return m.sfx_locker_prev; }},
    {"sfx_locker", "sfx_locker", "PlaySFXLocker", [](S& m) -> const AudioClip*& { return m.sfx_locker; }},
    {"sfx_stageUnlock_done", "sfx_stage_unlock_done", "PlaySFXStageUnlockDone", [](S& m) -> const AudioClip*& { return m.sfx_stageUnlock_done; }},
    {"sfx_locker_shake", "sfx_locker_shake", "PlaySFXLockerShake", [](S& m) -> const AudioClip*& { return m.sfx_locker_shake; }},
}};
// clang-format on
}  // namespace

std::span<const AudioSFXManager::Effect> AudioSFXManager::Effects() { return kEffects; }

void AudioSFXManager::Awake() {
  if (instance != nullptr && instance != this) {
    rejected_ = true;
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  SceneManager::DontDestroyOnLoad(gameObject());
}

void AudioSFXManager::Start() {
  // A copy that removed itself still reaches Start before it is gone: it must not take
  // the place of the manager in use.
  if (rejected_) return;
  source = GetComponent<AudioSource>();
  if (source == nullptr) source = gameObject()->AddComponent<AudioSource>();
  instance = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  LoadClips();
}

// The engine ending frees objects without OnDestroy; the instance must not outlive them.
AudioSFXManager::~AudioSFXManager() {
  if (instance == this) instance = nullptr;
}

void AudioSFXManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AudioSFXManager::LoadClips() {
  for (const Effect& e : kEffects) e.slot(*this) = LoadSFXClip(e.name);
}

const AudioClip* AudioSFXManager::LoadSFXClip(std::string_view name) {
  std::string path = SFX_PATH;
  path += name;
  return Resources::LoadAudio(path);
}

void AudioSFXManager::PlaySFX(const AudioClip* clip) {
  if (!Environment::Instance().IsSoundOn()) return;
  if (source == nullptr || clip == nullptr) return;
  source->PlayOneShot(clip);
}

void AudioSFXManager::PlaySFXBonusTime() { PlaySFX(sfx_bonusTime); }
void AudioSFXManager::PlaySFXBoostActive() { PlaySFX(sfx_boostActive); }
void AudioSFXManager::PlaySFXItemEarnAlphabet() { PlaySFX(sfx_item_alphabet_earn); }
void AudioSFXManager::PlaySFXItemEarnBoost() { PlaySFX(sfx_item_boost_earn); }
void AudioSFXManager::PlaySFXPurchaseSuc() { PlaySFX(sfx_purchase_suc); }
void AudioSFXManager::PlaySFXCollectCoin() { PlaySFX(sfx_collect_coin); }
void AudioSFXManager::PlaySFXstageKeyHole() { PlaySFX(sfx_stage_keyhole); }
void AudioSFXManager::PlaySFXRandomHit() { PlaySFX(hits[0]); }
void AudioSFXManager::PlaySFXBtn1() { PlaySFX(btn1); }
void AudioSFXManager::PlaySFXBtn2() { PlaySFX(btn2); }
void AudioSFXManager::PlaySFXBtn3() { PlaySFX(btn3); }
void AudioSFXManager::PlaySFXSelectBtn() { PlaySFX(selectBtn); }
void AudioSFXManager::PlaySFXPotion() { PlaySFX(sfx_potion); }
void AudioSFXManager::PlaySFXCancel() { PlaySFX(sfx_cancel); }
void AudioSFXManager::PlaySFXUpgradeSelect() { PlaySFX(sfx_upgrade_select); }
void AudioSFXManager::PlaySFXPauseIn() { PlaySFX(sfx_pause_in); }
void AudioSFXManager::PlaySFXPauseOut() { PlaySFX(sfx_pause_out); }
void AudioSFXManager::PlaySFXBonusIn() { PlaySFX(sfx_bonus_shining); }
void AudioSFXManager::PlaySFXBonusOut() { PlaySFX(sfx_bonus_out); }
void AudioSFXManager::PlaySFXGameOverBegin() { PlaySFX(sfx_gameover_begin); }
void AudioSFXManager::PlaySFXGameoverMenuIn() { PlaySFX(sfx_gameover_menu_in); }
void AudioSFXManager::PlaySFXBeep() { PlaySFX(sfx_beep); }
void AudioSFXManager::PlaySFXCountDown() { PlaySFX(sfx_countDown); }
void AudioSFXManager::PlaySFXSlowItmeEarn() { PlaySFX(sfx_slow_Item_earn); }
void AudioSFXManager::PlaySFXReviveMenuIn() { PlaySFX(sfx_revive_menu_in); }
void AudioSFXManager::PlaySFXGameStartClick() { PlaySFX(sfx_start_first_click); }
void AudioSFXManager::PlaySFXNuke() { PlaySFX(sfx_nuke); }
void AudioSFXManager::PlaySFXSpeedUpActve() { PlaySFX(sfx_booster_activator); }
void AudioSFXManager::PlaySFXCollectDia() { PlaySFX(sfx_collect_dia); }
void AudioSFXManager::PlaySFXUpgradeDone() { PlaySFX(sfx_upgrade_done); }
void AudioSFXManager::PlaySFXComboActive() { PlaySFX(sfx_combo_active); }
void AudioSFXManager::PlaySFXReviveAnimation() { PlaySFX(sfx_revive_animation); }
void AudioSFXManager::PlaySFXReviveCurrency() { PlaySFX(sfx_revive_currency); }
void AudioSFXManager::PlaySFXEarnCurrency() { PlaySFX(sfx_earn_currency); }
void AudioSFXManager::PlaySFXMagicCircle() { PlaySFX(sfx_revive_magic_circle); }
void AudioSFXManager::PlaySFXPlayerHit() { PlaySFX(sfx_player_hit); }
void AudioSFXManager::PlaySFXLowHPAlert() { PlaySFX(sfx_low_hp_alert); }
void AudioSFXManager::PlaySFXStageUnlockMenuPresent() { PlaySFX(sfx_locker_prev); }
void AudioSFXManager::PlaySFXLocker() { PlaySFX(sfx_locker); }
void AudioSFXManager::PlaySFXStageUnlockDone() { PlaySFX(sfx_stageUnlock_done); }
void AudioSFXManager::PlaySFXLockerShake() { PlaySFX(sfx_locker_shake); }
