#pragma once
// Plays the sound effects, one named operation per game event, as one-shots on one audio
// source so that effects overlap freely; kept across scene loads.
#include <array>
#include <span>
#include <string_view>

#include "engine/Component.h"

class AudioSource;
struct AudioClip;

class AudioSFXManager : public Component {
 public:
  // One sound effect: the field that holds it, its resource name under "AudioAssets/SFX/"
  // and the operation that plays it. Listed in loading order.
  struct Effect {
    const char* field;
    const char* name;
    const char* operation;
    const AudioClip*& (*slot)(AudioSFXManager& manager);
  };
  static std::span<const Effect> Effects();
  static constexpr const char* SFX_PATH = "AudioAssets/SFX/";

  static inline AudioSFXManager* instance = nullptr;

  // The audio source on this object (added at Start if there is none): give each manager
  // an object of its own, so that music and effects never share one source.
  AudioSource* source = nullptr;
  bool isPausedBGM = false;  // declared, not used

  // Only slot 0 is loaded ("hit_1").
  std::array<const AudioClip*, 2> hits{};

  const AudioClip* sfx_bonusTime = nullptr;
  const AudioClip* sfx_boostActive = nullptr;
  const AudioClip* sfx_item_alphabet_earn = nullptr;
  const AudioClip* sfx_item_boost_earn = nullptr;
  const AudioClip* sfx_purchase_suc = nullptr;
  const AudioClip* sfx_collect_coin = nullptr;
  const AudioClip* sfx_stage_keyhole = nullptr;
  const AudioClip* btn1 = nullptr;
  const AudioClip* btn2 = nullptr;
  const AudioClip* btn3 = nullptr;
  const AudioClip* selectBtn = nullptr;
  const AudioClip* sfx_potion = nullptr;
  const AudioClip* sfx_cancel = nullptr;
  const AudioClip* sfx_upgrade_select = nullptr;
  const AudioClip* sfx_pause_in = nullptr;
  const AudioClip* sfx_pause_out = nullptr;
  const AudioClip* sfx_bonus_shining = nullptr;
  const AudioClip* sfx_bonus_out = nullptr;
  const AudioClip* sfx_gameover_begin = nullptr;
  const AudioClip* sfx_gameover_menu_in = nullptr;
  const AudioClip* sfx_beep = nullptr;
  const AudioClip* sfx_countDown = nullptr;
  const AudioClip* sfx_slow_Item_earn = nullptr;
  const AudioClip* sfx_revive_menu_in = nullptr;
  const AudioClip* sfx_start_first_click = nullptr;
  const AudioClip* sfx_nuke = nullptr;
  const AudioClip* sfx_booster_activator = nullptr;
  const AudioClip* sfx_collect_dia = nullptr;
  const AudioClip* sfx_upgrade_done = nullptr;
  const AudioClip* sfx_combo_active = nullptr;
  const AudioClip* sfx_revive_animation = nullptr;
  const AudioClip* sfx_revive_currency = nullptr;
  const AudioClip* sfx_earn_currency = nullptr;
  const AudioClip* sfx_revive_magic_circle = nullptr;
  const AudioClip* sfx_player_hit = nullptr;
  const AudioClip* sfx_low_hp_alert = nullptr;
  const AudioClip* sfx_locker_prev = nullptr;
  const AudioClip* sfx_locker = nullptr;
  const AudioClip* sfx_stageUnlock_done = nullptr;
  const AudioClip* sfx_locker_shake = nullptr;

  ~AudioSFXManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The clip at "AudioAssets/SFX/" + name; nullptr when it is missing.
  const AudioClip* LoadSFXClip(std::string_view name);
  // Plays the clip once over whatever is playing, only while sound effects are on.
  void PlaySFX(const AudioClip* clip);

  void PlaySFXBonusTime();
  void PlaySFXBoostActive();
  void PlaySFXItemEarnAlphabet();
  void PlaySFXItemEarnBoost();
  void PlaySFXPurchaseSuc();
  void PlaySFXCollectCoin();
  void PlaySFXstageKeyHole();
  void PlaySFXRandomHit();
  void PlaySFXBtn1();
  void PlaySFXBtn2();
  void PlaySFXBtn3();
  void PlaySFXSelectBtn();
  void PlaySFXPotion();
  void PlaySFXCancel();
  void PlaySFXUpgradeSelect();
  void PlaySFXPauseIn();
  void PlaySFXPauseOut();
  void PlaySFXBonusIn();
  void PlaySFXBonusOut();
  void PlaySFXGameOverBegin();
  void PlaySFXGameoverMenuIn();
  void PlaySFXBeep();
  void PlaySFXCountDown();
  void PlaySFXSlowItmeEarn();
  void PlaySFXReviveMenuIn();
  void PlaySFXGameStartClick();
  void PlaySFXNuke();
  void PlaySFXSpeedUpActve();
  void PlaySFXCollectDia();
  void PlaySFXUpgradeDone();
  void PlaySFXComboActive();
  void PlaySFXReviveAnimation();
  void PlaySFXReviveCurrency();
  void PlaySFXEarnCurrency();
  void PlaySFXMagicCircle();
  void PlaySFXPlayerHit();
  void PlaySFXLowHPAlert();
  void PlaySFXStageUnlockMenuPresent();
  void PlaySFXLocker();
  void PlaySFXStageUnlockDone();
  void PlaySFXLockerShake();

 private:
  void LoadClips();
  bool rejected_ = false;  // a second copy that is removing itself
};
