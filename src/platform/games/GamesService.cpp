/*
 * Uses the installed service if there is one; otherwise creates the local one on first use, canvas
 * and saved profile included.
 */
#include "platform/games/GamesService.h"

#include "platform/games/LocalGamesService.h"

namespace {
GamesService* installed = nullptr;
}  // namespace

GamesService& GamesService::Installed() {
  if (installed != nullptr) return *installed;
  if (LocalGamesService::instance == nullptr) LocalGamesService::Create();
  return *LocalGamesService::instance;
}

void GamesService::Install(GamesService* service) { installed = service; }
