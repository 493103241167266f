#pragma once
// How the local store stand-in behaves, chosen on the command line (--store): reachable,
// or offline (initialisation fails).
#include <string_view>

enum class StoreBehaviour { Ok, Offline };

// "offline" gives Offline; anything else Ok.
StoreBehaviour StoreBehaviourFromName(std::string_view name);
