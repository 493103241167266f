/*
 * Maps a name to a store behaviour by exact, case-sensitive match.
 */
#include "platform/store/StoreBehaviour.h"

StoreBehaviour StoreBehaviourFromName(std::string_view name) {
  return name == "offline" ? StoreBehaviour::Offline : StoreBehaviour::Ok;
}
