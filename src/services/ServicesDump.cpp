/*
 * Adds the analytics and advertising state to the dump by asking the live services. The caller
 * must have opened a JSON object, since both keys are written straight into it.
 */
#include "services/ServicesDump.h"

#include "engine/JsonWriter.h"
#include "platform/ads/LocalAdService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "services/GameAdManager.h"

namespace {
void WriteAds(JsonWriter& json) {
  json.BeginObject();
  json.Key("playCount");
  if (GameAdManager::instance != nullptr)
    json.Int(GameAdManager::instance->playCount);
  else
    json.Null();
  // Without a local ad service these three keys are left out, whereas playCount is written as null
  // when its manager is absent.
  if (const LocalAdService* s = LocalAdService::instance) {
    json.Key("banner").Bool(s->BannerShowing());
    json.Key("interstitialsShown").Int(s->ShownCount(AdFormat::Interstitial));
    json.Key("rewardedShown").Int(s->ShownCount(AdFormat::Rewarded));
  }
  json.EndObject();
}
}  // namespace

namespace ServicesDump {
void WriteSections(JsonWriter& json) {
  json.Key("analytics");
  LocalAnalyticsService::Instance().WriteJson(json);
  json.Key("ads");
  WriteAds(json);
}
}  // namespace ServicesDump
