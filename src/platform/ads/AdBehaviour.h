#pragma once
// How the local advertising stand-in behaves, chosen on the command line (--ads): loads
// that succeed quickly, succeed slowly, or fail.
#include <string_view>

enum class AdBehaviour { Ok, Slow, Fail };

// "ok", "slow" or "fail"; anything else reads as Ok.
AdBehaviour AdBehaviourFromName(std::string_view name);
