/*
 * Writes the item catalogue and the live save objects through JsonWriter and compares the text
 * with what readers of the dump expect. The catalogue test samples entries, counts keys and checks
 * both ends of the price and text lists. The state test sets values through the Inventory and
 * GameRecordManager singletons and compares the whole string, so a change in key order or array
 * length fails it.
 */
#include "storage/CatalogueJson.h"

#include <gtest/gtest.h>

#include "../engine/DataDirFixture.h"
#include "engine/JsonWriter.h"
#include "support/TextCount.h"

using CatalogueJsonTest = DataDirTest;

TEST_F(CatalogueJsonTest, WritesItemsPricesAndTexts) {
  JsonWriter json;
  json.BeginObject();
  WriteStorageCatalogue(json);
  json.EndObject();
  const std::string& out = json.str();

  EXPECT_EQ(CountOf(out, "\"useType\":"), 31u);
  // Seven entries, the upgrade types 0 to 6, carry level texts; the other 24 have none.
  EXPECT_EQ(CountOf(out, "\"levelDescriptions\":"), 7u);
  EXPECT_NE(out.find(R"({"type":"UPGRADE_HP","useType":"NonConsume","purchaseType":"Coin","name":"HP증가",)"),
            std::string::npos);
  EXPECT_NE(out.find(R"({"type":"IAP_DIA_100","useType":"Consume","purchaseType":"IAP","name":"",)"),
            std::string::npos);
  EXPECT_NE(out.find(R"("levelDescriptions":["추가 점수 +0%","추가 점수 +0.1%",)"), std::string::npos);
  EXPECT_NE(out.find(R"("추가 점수 +2.9%","추가 점수 +3%"])"), std::string::npos);
  EXPECT_NE(out.find(R"("upgradePrices":[0,50,100,)"), std::string::npos);
  EXPECT_NE(out.find(R"(500,1100,)"), std::string::npos);
  // The list ends at upgrade count 210, where 210 x 500 = 105000. In this raw literal \n is a
  // backslash and an n, the JSON escape and not a line break.
  EXPECT_NE(out.find(R"(,104500,105000],"texts":[{"key":"st-select-condi-label","text":"누적 이동 거리\n{0}m 이상 돌파"})"),
            std::string::npos);
  EXPECT_EQ(CountOf(out, "{\"key\":"), 58u);
  EXPECT_EQ(out.substr(out.size() - 3), "}]}");
}

TEST_F(CatalogueJsonTest, StateDumpObjects) {
  Inventory& inv = Inventory::Instance();
  inv.SetCoin(120);
  inv.SetUpgradeCount(1);
  // PET_ELF is the last of the 31 types, so its 2 closes the itemLevel array.
  inv.SetItemLevel(ItemType::PET_ELF, 2);
  // The float must print as 812.4, not with the extra digits it gains when widened to double.
  GameRecordManager::Instance().AddRecordDistance(812.4f);
  JsonWriter json;
  json.BeginObject();
  json.Key("inventory");
  inv.WriteJson(json);
  json.Key("records");
  GameRecordManager::Instance().WriteJson(json);
  json.EndObject();
  EXPECT_EQ(json.str(),
            R"({"inventory":{"gold":120,"diamonds":0,"upgradeCount":1,"itemLevel":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
            R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2],"itemHave":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
            R"(0,0,0,0,0]},"records":{"distance":812.4,"stageDistance":[0,0,0,0,0]}})");
}
