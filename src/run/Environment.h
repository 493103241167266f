#pragma once
// The game's fixed numbers, resource paths and preference keys, the three user settings
// (kept in the preference store), the screen being shown, and run values from upgrades.
#include <string>

class Environment {
 public:
  enum class GameScreen { MenuUI = 0, Ingame = 1 };
  enum class QuestRewardType { None = 0, Gold = 1, Diamond = 2 };

  // Run tuning.
  static constexpr int DEFAULT_PLAYER_HP = 50;
  static constexpr float playerDefaultSpeed = 3.5f;
  static constexpr float playerSlowSpeed = 1.5f;
  static constexpr float playerBoostSpeed = 7.0f;
  static constexpr float BonusSpeed = 9.0f;
  static constexpr float DefaultBoostTime = 3.0f;
  static constexpr float DefaultFeverTime = 5.0f;
  static constexpr int SMALL_POSTION_RES = 5;
  static constexpr int MEDIUM_POSTION_RES = 10;
  static constexpr int FULL_POSTION_RES = 35;
  static constexpr float TIME_TICK = 0.1f;
  static constexpr float DEBUFF_TICK = 0.1f;
  static constexpr int MAX_UPGRADE_LEVEL = 30;
  static constexpr int FREE_GOLD_COUNT = 1000;
  static constexpr int FREE_DIAMOND_COUNT = 10;
  static constexpr int DailyQuestCount = 6;
  static constexpr int WeekQuestCount = 8;
  static constexpr int MainQuesCount = 10;
  static constexpr int START_SCENE_NUMBER = 0;
  static constexpr int MAIN_SCENE_NUMBER = 1;
  static constexpr int EnemyIdleAnimationNumber = 0;
  static constexpr int EnemyWalkAnimationNumber = 1;
  static constexpr int EnemyHitAnimationNumber = 2;

  // Spawn cell codes.
  static constexpr int CODE_ENEMY_SKIN_1_NOMAL = 1;
  static constexpr int CODE_ENEMY_SKIN_1_TANK = 2;
  static constexpr int CODE_ENEMY_SKIN_1_COUPLE = 3;
  static constexpr int CODE_ENEMY_SKIN_1_GIRL = 4;
  static constexpr int CODE_OBS_CHAIR = 100;
  static constexpr int CODE_ITEM_BOOST_ITEM = 200;
  static constexpr int CODE_ITEM_SLOW_ITEM = 201;
  static constexpr int CODE_ITEM_POSION_5 = 210;
  static constexpr int CODE_ITEM_POSION_10 = 211;
  static constexpr int CODE_ITEM_POSION_50 = 212;
  static constexpr int CODE_COIN = 500;
  static constexpr int CODE_ALPHA_B = 701;
  static constexpr int CODE_ALPHA_O = 702;
  static constexpr int CODE_ALPHA_N = 703;
  static constexpr int CODE_ALPHA_U = 704;
  static constexpr int CODE_ALPHA_S = 705;

  // Template resource paths.
  static constexpr const char* enemyNomalPrefabPath = "Prefabs/Enemy/Nomal";
  static constexpr const char* obstaclePrefabPath = "Prefabs/Enemy/Obstacle";
  static constexpr const char* coinPrefabsPath = "Prefabs/Item/Coin";
  static constexpr const char* healPosionPrefabPath = "Prefabs/Item/PosionItem";
  static constexpr const char* boostPrefabsPath = "Prefabs/Item/BoostItem";
  static constexpr const char* slowPrefabsPath = "Prefabs/Item/SlowItem";
  static constexpr const char* bonusAlphabetPath = "Prefabs/Item/Alphabet";
  static constexpr const char* earnCoinPrefabs = "Prefabs/Effect";

  // Speech-bubble state keys.
  static constexpr const char* FEVER_STATE = "FEVER_STATE";
  static constexpr const char* DEAD_STATE = "DEAD_STATE";
  static constexpr const char* SLOW_STATE = "SLOW_STATE";
  static constexpr const char* SPEED_UP = "SPEED_STATE";
  static constexpr const char* REVIVE_STATE = "REVIVE_STATE";

  // Keys and identifiers.
  static constexpr const char* Stage = "StageData";
  static constexpr const char* One_Day_Upgrade = "OD_Up";
  static constexpr const char* FREE_GOLD = "FR_GOLD";
  static constexpr const char* FREE_DIA = "FR_DIA";
  static constexpr const char* STAGE_CLASS_LEADER_BOARD_ID = "stage1";
  static constexpr const char* STAGE_STREET_LEADER_BOARD_ID = "stage2";
  static constexpr const char* STAGE_ALL_LEADER_BOARD_ID = "allStage";
  static constexpr const char* musicKey = "MUSIC_KEY";
  static constexpr const char* soundKey = "SOUND_KEY";
  static constexpr const char* graphicKey = "GRAPHIC_KEY";
  static constexpr const char* clickLeadButtonKey = "CLICK_LEAD_BTN";

  // Advertising unit identifiers (Android; the iOS ones are empty).
  static constexpr const char* ANDROID_REWARD_AD_ID = "uprush-android-rewarded";
  static constexpr const char* ANDROID_INTERSTITIAL_AD_ID = "uprush-android-interstitial";
  static constexpr const char* ANDROID_BANNER_AD_ID = "uprush-android-banner";
  static constexpr const char* IOS_REWARD_AD_ID = "";
  static constexpr const char* IOS_INTERSTITIAL_AD_ID = "";
  static constexpr const char* IOS_BANNER_AD_ID = "";

  static Environment& Instance();
  // Forgets the singleton (tests): the next Instance() starts with the defaults.
  static void ResetForTests();

  GameScreen currentView = GameScreen::MenuUI;

  bool IsForceInit() const { return isForceInit; }
  void IsForceInit(bool value) { isForceInit = value; }

  // Settings: on unless the preference int under their key is 1. Setting one stores 0 (on)
  // or 1 (off) and saves the preference store at once.
  bool IsGraphicHighSpec();
  void IsGraphicHighSpec(bool on);
  bool IsSoundOn();
  void IsSoundOn(bool on);
  bool IsMusicOn();
  void IsMusicOn(bool on);

  // The shop's ad-removal lead button: shown until pressed once.
  bool IsClickedLeadButton() const;
  void ClickedLeadButton();

  // Run values from the current upgrade levels, read from the inventory at each call.
  float GetUpgradeSpeed() const;
  float GetUpgradeBoostTime() const;
  float GetUpgadeDebufftime() const;
  float GetUpgradeFevertime() const;
  float GetUpgradeBonusScore() const;
  int GetUpgadePotion() const;

 private:
  static bool ReadSetting(const char* key, bool& cache);
  static void WriteSetting(const char* key, bool on, bool& cache);

  bool isForceInit = false;
  bool isGraphicHighSpec = true;
  bool isSoundOn = true;
  bool isMusicOn = true;
};
