/*
 * Ties a FileSystem commit to an object's lifetime, so leaving the scope commits whatever was
 * staged.
 */
#include "engine/SaveTransaction.h"

#include "engine/FileSystem.h"
#include "engine/SaveStatus.h"

namespace {
constexpr const char* kStore = "commit";
}

SaveTransaction::SaveTransaction() { FileSystem::BeginCommit(); }

SaveTransaction::~SaveTransaction() {
  if (open_) Commit();
}

bool SaveTransaction::Commit() {
  if (!open_) return true;
  // Cleared first, so the destructor or a second Commit cannot end the same commit twice.
  open_ = false;
  const bool written = FileSystem::EndCommit();
  if (!FileSystem::IsWritable()) return false;
  if (written) {
    SaveStatus::Recovered(kStore);
    return true;
  }
  SaveStatus::Report(kStore, "progress could not be saved to " + FileSystem::PersistentDataPath());
  return false;
}
