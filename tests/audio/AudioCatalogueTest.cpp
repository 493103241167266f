// The catalogue dump lists each music and effect operation with the clip path it plays.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioCatalogueJson.h"
#include "engine/JsonWriter.h"

namespace {
TEST(AudioCatalogueTest, OperationsMapToTheirClipPaths) {
  JsonWriter json;
  json.BeginObject();
  WriteAudioCatalogue(json);
  json.EndObject();
  const std::string& s = json.str();
  for (const char* entry : {R"("audio":{"music":{"PlayLoadingIntro":"AudioAssets/BGM/intro",)",
                            R"("PlayBonusTimeBGM":"AudioAssets/BGM/bonus"},"effects":{"PlaySFXBonusTime")",
                            R"("PlaySFXRandomHit":"AudioAssets/SFX/hit_1")",
                            R"("PlaySFXLockerShake":"AudioAssets/SFX/sfx_locker_shake"}}})"})
    EXPECT_NE(s.find(entry), std::string::npos) << entry << "\n" << s;
}
}  // namespace
