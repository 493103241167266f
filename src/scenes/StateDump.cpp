/*
 * Writes the game's present state as JSON, read from the live singletons at the moment of the
 * call. WriteViews adds keys to an object the caller has already opened, while WriteRun,
 * WriteInventory and WriteRecords each write one complete value, so the caller supplies the key
 * before it. Keys appear in the order of the calls here, so moving a line changes the output.
 */
#include "scenes/StateDump.h"

#include <iterator>

#include "engine/JsonWriter.h"
#include "engine/Scene.h"
#include "engine/PlayerPrefs.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "run/ControlLogic.h"
#include "run/ControlManager.h"
#include "run/Environment.h"
#include "ui/GameUIControl.h"

namespace {
// Looks the name up by the enumerator's position, so the table must follow the enum's order. Nine
// names cover 0 to 8; a value of 9 gives "?", and so does a negative one, which turns into a huge
// size_t.
const char* StateName(ControlLogic::GameState s) {
  static constexpr const char* kNames[] = {"Init", "Ready", "Play", "Pause", "Revive", "Wait", "GameOver", "Clear", "BONUS_STAGE"};
  const auto i = static_cast<size_t>(s);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// Works as StateName does: 0 gives "Home", 4 gives "Ingame", and anything beyond gives "?".
const char* MenuName(GameUIControl::OpenMenu m) {
  static constexpr const char* kNames[] = {"Home", "Upgrade", "Shop", "Setting", "Ingame"};
  const auto i = static_cast<size_t>(m);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// Also indexed by position. The strings go into the output as they stand, so respelling one
// changes what readers of the dump see.
const char* AdsName(RewardsAdsType t) {
  static constexpr const char* kNames[] = {"Init_None", "IngameRevive", "StartMenu_Free_dia", "StartMenu_Free_gold", "Free_UpGrade"};
  const auto i = static_cast<size_t>(t);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// Searches the scene that holds the run controller and takes the first object carrying a
// ControlManager. Gives null when there is no controller, when its object is in no scene, or when
// no object has the component.
ControlManager* FindControlManager() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr || logic->gameObject()->scene() == nullptr) return nullptr;
  for (const auto& o : logic->gameObject()->scene()->objects())
    if (auto* m = o->GetComponent<ControlManager>()) return m;
  return nullptr;
}

// The keys of the run object in the documented order.
void WriteCounters(JsonWriter& json, const ControlLogic& l) {
  // Adds keys only; WriteRun opens and closes the object around them.
  json.Key("gamestate").String(StateName(l.gamestate));
  json.Key("stage").String(l.currentStageid);
  json.Key("hp").Int(l.hp);
  json.Key("maxHp").Int(l.maxHp);
  json.Key("distance").Float(l.distance);
  json.Key("killingScore").Int(l.killingScore);
  json.Key("earnCoin").Int(l.earnCoin);
  json.Key("comboNumber").Int(l.comboNumber);
  json.Key("feverNumber").Float(l.feverNumber);
  json.Key("isFeverImmune").Bool(l.isFeverImmune);
  json.Key("isBonusTime").Bool(l.isBonusTime);
  json.Key("bonusTime").Float(l.bonusTime);
  json.Key("bonusAlphabetArray").BeginArray();
  for (int f : l.bonusAlphabetArray) json.Int(f);
  json.EndArray();
  json.Key("isEarnSpeedUp").Bool(l.isEarnSpeedUp);
  json.Key("isSlowMode").Bool(l.isSlowMode);
  json.Key("isReviveImmune").Bool(l.isReviveImmune);
  json.Key("isCollisionImmune").Bool(l.isCollisionImmune);
}

// The timers and flags behind them, after the player.
void WriteTimers(JsonWriter& json, const ControlLogic& l) {
  json.Key("gt").Float(l.gt);
  json.Key("isComboTime").Bool(l.isComboTime);
  json.Key("comboTime").Float(l.comboTime);
  json.Key("isStartBonusCountDown").Bool(l.isStartBonusCountDown);
  json.Key("bonusBoostDelayCount").Float(l.bonusBoostDelayCount);
  json.Key("spT").Float(l.spT);
  json.Key("slowT").Float(l.slowT);
  json.Key("stateT").Float(l.stateT);
  json.Key("isBlockSwipe").Bool(l.isBlockSwipe);
  json.Key("AdsType").String(AdsName(l.AdsType));
  json.Key("isChangeMusic").Bool(l.isChangeMusic);
}
}  // namespace

namespace StateDump {
void WriteViews(JsonWriter& json) {
  // Every view other than Ingame is reported as "MenuUI".
  const bool inRun = Environment::Instance().currentView == Environment::GameScreen::Ingame;
  json.Key("currentView").String(inRun ? "Ingame" : "MenuUI");
  // The key is already written here, so both branches below must write exactly one value, or the
  // JSON would be malformed.
  json.Key("currentOpenMenu");
  if (GameUIControl::instance != nullptr)
    json.String(MenuName(GameUIControl::instance->currentOpenMenu));
  else
    json.Null();
}

void WriteRun(JsonWriter& json) {
  const ControlLogic* l = ControlLogic::instance;
  if (l == nullptr) {
    json.Null();
    return;
  }
  json.BeginObject();
  WriteCounters(json, *l);
  const ControlManager* m = FindControlManager();
  // Without a manager the speed is written as 0, so the key is present in every run object.
  json.Key("speed").Float(m != nullptr ? m->speed : 0.0f);
  json.Key("player");
  if (l->player != nullptr) {
    // The position is relative to the player's parent, and z is left out.
    const Vector3 p = l->player->transform().localPosition;
    json.BeginObject().Key("x").Float(p.x).Key("y").Float(p.y).EndObject();
  } else {
    json.Null();
  }
  WriteTimers(json, *l);
  json.EndObject();
}

void WriteInventory(JsonWriter& json) {
  Inventory& inv = Inventory::Instance();
  json.BeginObject();
  json.Key("gold").Int(inv.GetCoin());
  json.Key("diamonds").Int(inv.GetDiamond());
  json.Key("upgradeCount").Int(inv.GetUpgradeCount());
  // Entry i of itemLevel and of itemHave belongs to the same ItemType value.
  json.Key("itemLevel").BeginArray();
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) json.Int(inv.GetItemLevel(static_cast<ItemType>(i)));
  json.EndArray();
  json.Key("itemHave").BeginArray();
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) json.Int(inv.GetItemHave(static_cast<ItemType>(i)));
  json.EndArray();
  json.EndObject();
}

void WriteRecords(JsonWriter& json) {
  GameRecordManager& rec = GameRecordManager::Instance();
  json.BeginObject();
  json.Key("distance").Float(rec.GetRecordDistance());
  // The array has DISTANCE_SIZE entries whatever has been played, so an index keeps its meaning
  // between dumps.
  json.Key("stageDistance").BeginArray();
  for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i) json.Float(rec.GetStageDistance(i));
  json.EndArray();
  json.EndObject();
}

void WritePrefs(JsonWriter& json) { PlayerPrefs::WriteJson(json); }
}  // namespace StateDump
