/*
 * Checks the JSON dump of the stage and daily quest catalogue by searching its text for counts and
 * exact fragments, and by comparing two dumps. The fixture resets the stores for each test, so no
 * earlier distance reaches the first dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonWriter.h"
#include "progression/ProgressionCatalogueJson.h"
#include "support/TextCount.h"
#include "ProgressionTestFixture.h"

namespace {
std::string Dump() {
  JsonWriter json;
  // The catalogue writes members only, so the object around them is opened and closed here.
  json.BeginObject();
  WriteProgressionCatalogue(json);
  json.EndObject();
  return json.Take();
}

TEST_F(ProgressionTest, CatalogueDumpHoldsEveryStageAndDailyQuest) {
  const std::string dump = Dump();
  // Cut at the daily quest key so that a fragment is looked for in its own half; without that key
  // the second half is empty and its count fails.
  const std::string stages = dump.substr(0, dump.find("\"dailyQuests\""));
  const std::string quests = dump.substr(stages.size());
  EXPECT_EQ(dump.rfind("{\"stages\":[", 0), 0u) << dump;
  EXPECT_EQ(CountOf(stages, "\"index\":"), 5u);
  EXPECT_EQ(CountOf(quests, "\"number\":"), 6u);
  // Fragments span neighbouring members, so the order of members matters too.
  for (const char* part :
       {"\"id\":\"i-2\",\"condition\":\"INFINITE\",\"threshold\":3855,\"title\":\"2.대학로\"",
        "\"id\":\"i-5\",\"condition\":\"CHALLENGE\",\"threshold\":1,",
        "\"nextId\":\"i-6\",\"progressStrings\":[null,null,null,\"0/1\",null,null,null]",
        "\"mission\":\"mis-tuto-01\",\"comment\":\"cmt-tuto-01\"",
        "\"progressStrings\":[null,null,null,null,null,null,null],\"progressString\":null"})
    EXPECT_NE(stages.find(part), std::string::npos) << part << "\n" << stages;
  for (const char* part :
       {"\"id\":\"quest-d1\",\"title\":\"인싸 300명 처치\",\"condition\":\"KILL_VAZIR\","
        "\"target\":300,\"rewardType\":\"Gold\",\"reward\":1000,\"isDailyQuest\":true,"
        "\"isWeekQuest\":false,\"nextId\":\"null\",\"totalCondition\":300,\"totalProgress\":0,"
        "\"progressString\":\"0/300\"",
        "\"id\":\"quest-d0\",\"title\":\"일일퀘스트4회 클리어\",\"condition\":\"QUEST_CLEAR_COUNT\","
        "\"target\":4,\"rewardType\":\"Diamond\",\"reward\":200"})
    EXPECT_NE(quests.find(part), std::string::npos) << part << "\n" << quests;
}

TEST_F(ProgressionTest, CatalogueDumpDoesNotDependOnThePlayersDistance) {
  const std::string fresh = Dump();
  SetTotalDistance(500000.0f);
  EXPECT_EQ(Dump(), fresh);
}
}  // namespace
