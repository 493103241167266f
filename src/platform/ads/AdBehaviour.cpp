/*
 * Matches the name exactly and by case, so "Slow" gives Ok.
 */
#include "platform/ads/AdBehaviour.h"

AdBehaviour AdBehaviourFromName(std::string_view name) {
  if (name == "slow") return AdBehaviour::Slow;
  if (name == "fail") return AdBehaviour::Fail;
  return AdBehaviour::Ok;
}
