#pragma once
// Where the stores report that something went wrong with their files: one warning per store
// until it works again (a full disk must not flood the log), with the text made safe to
// print, and a notice for the player through whatever the game registered.
#include <string>
#include <string_view>

class SaveStatus {
 public:
  // What the player is told.
  enum class Kind { SaveFailed, InUse, CannotRead, Restored };
  // The player-facing notice (set by the game's screens; none in bare tests).
  using Notifier = void (*)(Kind kind);
  static void SetNotifier(Notifier notifier);

  // Logs `message` (escaped, long names cut) and tells the player, unless `store` already
  // reported since it last worked. Returns whether it was reported now.
  static bool Report(std::string_view store, std::string_view message, Kind kind = Kind::SaveFailed);
  // The store works again: its next problem is reported again.
  static void Recovered(std::string_view store);
  // Whether `store` has an unrecovered problem.
  static bool HasProblem(std::string_view store);

  // Control characters as \xNN, and anything past `limit` bytes cut with "...".
  static std::string Printable(std::string_view text, size_t limit = 200);
  static void ResetForTests();
};
