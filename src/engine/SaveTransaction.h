#pragma once
// One player action, one commit: every store saved while a SaveTransaction lives is written
// together when it ends (or at Commit), so a crash leaves the whole action or none of it.
// Transactions opened inside another join it.
class SaveTransaction {
 public:
  SaveTransaction();
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // Writes everything staged so far; false (reported to the player once) when a file could
  // not be written. Only the outermost transaction writes; an inner one answers true.
  bool Commit();

 private:
  bool open_ = true;
};
