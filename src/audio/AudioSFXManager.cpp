/*
 * Plays sound effects through one shared source, with a table that drives the loading. Awake
 * settles whether this object is the kept instance; Start then finds or adds the source and stores
 * a clip in the field of every table row. Each named operation passes its field to PlaySFX, which
 * checks the sound setting and hands the clip to the source. Calls made before Start are silent,
 * because the source and the clips are still null.
 */
#include "audio/AudioSFXManager.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/KeptInstance.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "run/Environment.h"

namespace {
using S = AudioSFXManager;

// Field, resource name, operation; the slot reaches the field so one loop loads them all.
// clang-format off
#define EFFECT(field, name, operation) \
  S::Effect{#field, name, #operation, [](S& m) -> const AudioClip*& { return m.field; }}
// The slot is a function and not a member pointer because a member pointer cannot name an array
// element such as hits[0]. The lambdas capture nothing, so they convert to plain function pointers
// and the table can be constexpr. The resource name goes into the path exactly as spelled here, so
// changing a letter changes which asset is looked up. The array size must match the rows, since a
// spare one would hold a null slot that LoadClips would call.
constexpr std::array<S::Effect, 41> kEffects{{
    EFFECT(sfx_bonusTime, "bonus_time", PlaySFXBonusTime),
    EFFECT(sfx_boostActive, "boost", PlaySFXBoostActive),
    EFFECT(sfx_item_alphabet_earn, "alpabet_earn", PlaySFXItemEarnAlphabet),
    EFFECT(sfx_item_boost_earn, "boostItem_earn", PlaySFXItemEarnBoost),
    EFFECT(sfx_purchase_suc, "purchase_suc", PlaySFXPurchaseSuc),
    EFFECT(sfx_collect_coin, "collect_coin_earn", PlaySFXCollectCoin),
    EFFECT(sfx_stage_keyhole, "stageKeyhole", PlaySFXstageKeyHole),
    EFFECT(hits[0], "hit_1", PlaySFXRandomHit),
    EFFECT(btn1, "btn_1", PlaySFXBtn1),
    EFFECT(btn2, "btn_2", PlaySFXBtn2),
    EFFECT(btn3, "btn_3", PlaySFXBtn3),
    EFFECT(selectBtn, "select_btn", PlaySFXSelectBtn),
    EFFECT(sfx_potion, "sfx_hp_posion", PlaySFXPotion),
    EFFECT(sfx_cancel, "sfx_sound_cancel", PlaySFXCancel),
    EFFECT(sfx_upgrade_select, "upgrade_select", PlaySFXUpgradeSelect),
    EFFECT(sfx_pause_in, "sfx_sounds_pause2_in", PlaySFXPauseIn),
    EFFECT(sfx_pause_out, "sfx_sounds_pause2_out", PlaySFXPauseOut),
    EFFECT(sfx_bonus_shining, "bonus_in", PlaySFXBonusIn),
    EFFECT(sfx_bonus_out, "bonus_out", PlaySFXBonusOut),
    EFFECT(sfx_gameover_begin, "sfx_gameover_in", PlaySFXGameOverBegin),
    EFFECT(sfx_gameover_menu_in, "sfx_gameover_menu", PlaySFXGameoverMenuIn),
    EFFECT(sfx_beep, "sfx_beep", PlaySFXBeep),
    EFFECT(sfx_countDown, "sfx_count_down", PlaySFXCountDown),
    EFFECT(sfx_slow_Item_earn, "sfx_slow_item", PlaySFXSlowItmeEarn),
    EFFECT(sfx_revive_menu_in, "revive_menu_in", PlaySFXReviveMenuIn),
    EFFECT(sfx_start_first_click, "sfx_start", PlaySFXGameStartClick),
    EFFECT(sfx_nuke, "sfx_nuke", PlaySFXNuke),
    EFFECT(sfx_booster_activator, "speedup_Active", PlaySFXSpeedUpActve),
    EFFECT(sfx_collect_dia, "collect_dia", PlaySFXCollectDia),
    EFFECT(sfx_upgrade_done, "upgrade_done", PlaySFXUpgradeDone),
    EFFECT(sfx_combo_active, "combo1", PlaySFXComboActive),
    EFFECT(sfx_revive_animation, "sfx_revive_anima", PlaySFXReviveAnimation),
    EFFECT(sfx_revive_currency, "sfx_revive_currency", PlaySFXReviveCurrency),
    EFFECT(sfx_earn_currency, "sfx_currency_earn", PlaySFXEarnCurrency),
    EFFECT(sfx_revive_magic_circle, "revive_magic_circle", PlaySFXMagicCircle),
    EFFECT(sfx_player_hit, "sfx_hit_player", PlaySFXPlayerHit),
    EFFECT(sfx_low_hp_alert, "sfx_lowhp", PlaySFXLowHPAlert),
    EFFECT(sfx_locker_prev, "sfx_locker_prev", PlaySFXStageUnlockMenuPresent),
    EFFECT(sfx_locker, "sfx_locker", PlaySFXLocker),
    EFFECT(sfx_stageUnlock_done, "sfx_stage_unlock_done", PlaySFXStageUnlockDone),
    EFFECT(sfx_locker_shake, "sfx_locker_shake", PlaySFXLockerShake),
}};
// clang-format on
#undef EFFECT
}  // namespace

std::span<const AudioSFXManager::Effect> AudioSFXManager::Effects() {
  return kEffects;
}

// Must come before Start, which skips the source and the clips when rejected_ is set.
void AudioSFXManager::Awake() { rejected_ = !ClaimKeptInstance(instance, this); }

void AudioSFXManager::Start() {
  // A copy that removed itself has nothing to set up.
  if (rejected_) return;
  source = GetComponent<AudioSource>();
  if (source == nullptr) source = gameObject()->AddComponent<AudioSource>();
  LoadClips();
}

// Freed without OnDestroy (a test tearing the engine down): the instance must not dangle.
AudioSFXManager::~AudioSFXManager() { ReleaseKeptInstance(instance, this); }

// The destructor makes the same call, so an object that gets both releases twice.
void AudioSFXManager::OnDestroy() { ReleaseKeptInstance(instance, this); }

void AudioSFXManager::LoadClips() {
  // The slot returns a reference to the field, so the assignment stores the clip in this manager.
  // The row for "boost" fills sfx_boostActive with the clip at "AudioAssets/SFX/boost".
  for (const Effect& e : kEffects) e.slot(*this) = LoadSFXClip(e.name);
}

const AudioClip* AudioSFXManager::LoadSFXClip(std::string_view name) {
  std::string path = SFX_PATH;
  path += name;
  return Resources::LoadAudio(path);
}

// Unlike the music, this does not ask whether the source is busy, so two calls in one frame both
// start a clip. The setting is read when an effect starts; turning it off does not cut short one
// that is already sounding. A clip that failed to load is passed over without a message.
void AudioSFXManager::PlaySFX(const AudioClip* clip) {
  if (!Environment::Instance().IsSoundOn()) return;
  if (source == nullptr || clip == nullptr) return;
  source->PlayOneShot(clip);
}

// The operations from here on only choose a field. The table names them as text for the catalogue
// and does not call them, so pointing one at another field means changing its row as well, or the
// catalogue will list the wrong clip.
void AudioSFXManager::PlaySFXBonusTime() {
  PlaySFX(sfx_bonusTime);
}
void AudioSFXManager::PlaySFXBoostActive() {
  PlaySFX(sfx_boostActive);
}
void AudioSFXManager::PlaySFXItemEarnAlphabet() {
  PlaySFX(sfx_item_alphabet_earn);
}
void AudioSFXManager::PlaySFXItemEarnBoost() {
  PlaySFX(sfx_item_boost_earn);
}
void AudioSFXManager::PlaySFXPurchaseSuc() {
  PlaySFX(sfx_purchase_suc);
}
void AudioSFXManager::PlaySFXCollectCoin() {
  PlaySFX(sfx_collect_coin);
}
void AudioSFXManager::PlaySFXstageKeyHole() {
  PlaySFX(sfx_stage_keyhole);
}
// Always the first slot, "hit_1": no table row fills the second one, so choosing it would play
// nothing.
void AudioSFXManager::PlaySFXRandomHit() {
  PlaySFX(hits[0]);
}
void AudioSFXManager::PlaySFXBtn1() {
  PlaySFX(btn1);
}
void AudioSFXManager::PlaySFXBtn2() {
  PlaySFX(btn2);
}
void AudioSFXManager::PlaySFXBtn3() {
  PlaySFX(btn3);
}
void AudioSFXManager::PlaySFXSelectBtn() {
  PlaySFX(selectBtn);
}
void AudioSFXManager::PlaySFXPotion() {
  PlaySFX(sfx_potion);
}
void AudioSFXManager::PlaySFXCancel() {
  PlaySFX(sfx_cancel);
}
void AudioSFXManager::PlaySFXUpgradeSelect() {
  PlaySFX(sfx_upgrade_select);
}
void AudioSFXManager::PlaySFXPauseIn() {
  PlaySFX(sfx_pause_in);
}
void AudioSFXManager::PlaySFXPauseOut() {
  PlaySFX(sfx_pause_out);
}
// Its clip is "bonus_in", kept in a field whose name does not follow the operation's.
void AudioSFXManager::PlaySFXBonusIn() {
  PlaySFX(sfx_bonus_shining);
}
void AudioSFXManager::PlaySFXBonusOut() {
  PlaySFX(sfx_bonus_out);
}
// Plays "sfx_gameover_in"; the clip for the menu, "sfx_gameover_menu", has an operation of its own
// below.
void AudioSFXManager::PlaySFXGameOverBegin() {
  PlaySFX(sfx_gameover_begin);
}
void AudioSFXManager::PlaySFXGameoverMenuIn() {
  PlaySFX(sfx_gameover_menu_in);
}
void AudioSFXManager::PlaySFXBeep() {
  PlaySFX(sfx_beep);
}
void AudioSFXManager::PlaySFXCountDown() {
  PlaySFX(sfx_countDown);
}
void AudioSFXManager::PlaySFXSlowItmeEarn() {
  PlaySFX(sfx_slow_Item_earn);
}
void AudioSFXManager::PlaySFXReviveMenuIn() {
  PlaySFX(sfx_revive_menu_in);
}
// The field is filled from "sfx_start".
void AudioSFXManager::PlaySFXGameStartClick() {
  PlaySFX(sfx_start_first_click);
}
void AudioSFXManager::PlaySFXNuke() {
  PlaySFX(sfx_nuke);
}
// Plays "speedup_Active", a different clip from the "boost" of PlaySFXBoostActive.
void AudioSFXManager::PlaySFXSpeedUpActve() {
  PlaySFX(sfx_booster_activator);
}
void AudioSFXManager::PlaySFXCollectDia() {
  PlaySFX(sfx_collect_dia);
}
void AudioSFXManager::PlaySFXUpgradeDone() {
  PlaySFX(sfx_upgrade_done);
}
void AudioSFXManager::PlaySFXComboActive() {
  PlaySFX(sfx_combo_active);
}
void AudioSFXManager::PlaySFXReviveAnimation() {
  PlaySFX(sfx_revive_animation);
}
// Separate from PlaySFXEarnCurrency: this one plays "sfx_revive_currency", that one
// "sfx_currency_earn".
void AudioSFXManager::PlaySFXReviveCurrency() {
  PlaySFX(sfx_revive_currency);
}
void AudioSFXManager::PlaySFXEarnCurrency() {
  PlaySFX(sfx_earn_currency);
}
void AudioSFXManager::PlaySFXMagicCircle() {
  PlaySFX(sfx_revive_magic_circle);
}
void AudioSFXManager::PlaySFXPlayerHit() {
  PlaySFX(sfx_player_hit);
}
void AudioSFXManager::PlaySFXLowHPAlert() {
  PlaySFX(sfx_low_hp_alert);
}
// Plays "sfx_locker_prev". The stage unlock sounds are four separate clips, and nothing here
// chains them, so the caller decides their order and timing.
void AudioSFXManager::PlaySFXStageUnlockMenuPresent() {
  PlaySFX(sfx_locker_prev);
}
void AudioSFXManager::PlaySFXLocker() {
  PlaySFX(sfx_locker);
}
void AudioSFXManager::PlaySFXStageUnlockDone() {
  PlaySFX(sfx_stageUnlock_done);
}
void AudioSFXManager::PlaySFXLockerShake() {
  PlaySFX(sfx_locker_shake);
}
