// The catalogue dump's "patterns" section: every set in catalogue order, rows row1 ... row9.
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonWriter.h"
#include "support/TextCount.h"
#include "world/PatternCatalogueJson.h"

TEST(PatternCatalogueJson, WritesEverySetRowByRow) {
  JsonWriter json;
  json.BeginObject();
  WritePatternCatalogue(json);
  json.EndObject();
  const std::string& out = json.str();

  // The first stage 1 opening: row1 is the speed-up row, row9 the couple at the top.
  EXPECT_EQ(out.find(R"({"patterns":{"stage1Default":[[[0,200,200,200,200,200,200,200,0],[0,0,0,0,1,0,0,0,0],)"), 0u);
  EXPECT_NE(out.find(R"([0,0,0,0,1,0,0,0,0],[0,0,0,0,3,0,0,0,0]],)"), std::string::npos);
  const char* order[] = {"\"stage1Default\":", "\"stage2Default\":", "\"stage3Default\":", "\"stage1\":",
                         "\"stage2\":",        "\"stage3\":",        "\"fever\":",         "\"bonus\":"};
  size_t last = 0;
  for (const char* key : order) {
    const size_t at = out.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GE(at, last) << key;
    last = at;
  }
  // 4 + 3 + 4 + 34 + 34 + 30 + 10 + 10 patterns of nine rows.
  const size_t patterns = 4 + 3 + 4 + 34 + 34 + 30 + 10 + 10;
  EXPECT_EQ(CountOf(out, "[["), patterns + 8);  // each set opens "[[[": two "[[" for its first pattern
  EXPECT_EQ(CountOf(out, "],["), patterns * 8 + (patterns - 8));
  // The last bonus pattern ends the section.
  EXPECT_EQ(out.substr(out.size() - 5), "]]]}}");
}
