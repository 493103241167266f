#include "scenes/StateDump.h"

#include "engine/JsonWriter.h"
#include "engine/PlayerPrefs.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"

namespace StateDump {
void WriteInventory(JsonWriter& json) {
  Inventory& inv = Inventory::Instance();
  json.BeginObject();
  json.Key("gold").Int(inv.GetCoin());
  json.Key("diamonds").Int(inv.GetDiamond());
  json.Key("upgradeCount").Int(inv.GetUpgradeCount());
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
  json.Key("stageDistance").BeginArray();
  for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i) json.Float(rec.GetStageDistance(i));
  json.EndArray();
  json.EndObject();
}

void WritePrefs(JsonWriter& json) { PlayerPrefs::WriteJson(json); }
}  // namespace StateDump
