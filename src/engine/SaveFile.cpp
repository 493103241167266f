/*
 * Adds and checks the checksum trailer of save files and picks which generation of a file to load.
 * Load tries the main file through the caller's apply function, then the backup if the main one is
 * missing or rejected. A file that exists but cannot be read is blocked from writing instead, so a
 * later save does not replace it.
 */
#include "engine/SaveFile.h"

#include <cstring>

#include "engine/BinaryReader.h"
#include "engine/Crc32.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"

namespace {
constexpr char kTrailerMagic[4] = {'U', 'P', 'C', 'K'};

// The damaged flag selects the wording and also whether finding nothing is reported: with no file
// and no backup, as on a first start, the result is Fresh without a warning.
SaveFile::Outcome TryBackup(const std::string& path, const std::string& store,
                            const std::function<bool(std::span<const uint8_t>)>& apply, bool damaged) {
  std::vector<uint8_t> bytes;
  const std::string backup = FileSystem::BackupPath(path);
  if (FileSystem::Read(backup, bytes) == FileSystem::ReadResult::Ok && apply(bytes)) {
    SaveStatus::Report(store,
                       store + (damaged ? " file was damaged" : " file was missing") + ", the previous saved state was loaded",
                       SaveStatus::Kind::Restored);
    return SaveFile::Outcome::FromBackup;
  }
  if (damaged)
    SaveStatus::Report(store, store + " file was damaged and no earlier copy could be read, starting afresh",
                       SaveStatus::Kind::Restored);
  return SaveFile::Outcome::Fresh;
}
}  // namespace

std::vector<uint8_t> SaveFile::WithTrailer(std::vector<uint8_t> body) {
  const uint32_t crc = Crc32(body.data(), body.size());
  body.insert(body.end(), kTrailerMagic, kTrailerMagic + 4);
  for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<uint8_t>(crc >> shift));
  return body;
}

// A trailer counts as present only if 8 more bytes follow the body and begin with the magic. For a
// 100-byte body, the magic is at 100 to 103 and the CRC at 104 to 107.
bool SaveFile::TrailerMatches(std::span<const uint8_t> bytes, size_t bodySize) {
  if (bytes.size() < bodySize + TRAILER_SIZE) return true;
  if (std::memcmp(bytes.data() + bodySize, kTrailerMagic, 4) != 0) return true;
  BinaryReader in(bytes.subspan(bodySize + 4, 4));
  return in.ReadUInt32() == Crc32(bytes.data(), bodySize);
}

SaveFile::Outcome SaveFile::Load(const std::string& path, const std::string& store,
                                 const std::function<bool(std::span<const uint8_t>)>& apply) {
  std::vector<uint8_t> bytes;
  switch (FileSystem::Read(path, bytes)) {
    case FileSystem::ReadResult::Ok:
      // apply can run a second time with the backup's bytes, so it must leave nothing half-applied
      // when it returns false.
      if (apply(bytes)) return Outcome::Loaded;
      FileSystem::KeepAside(path);
      return TryBackup(path, store, apply, true);
    case FileSystem::ReadResult::Missing:
      return TryBackup(path, store, apply, false);
    case FileSystem::ReadResult::Denied:
      FileSystem::BlockWrites(path);
      SaveStatus::Report(store, "cannot read " + path + " (permission denied); it is left as it is and not saved",
                         SaveStatus::Kind::CannotRead);
      return Outcome::Denied;
    case FileSystem::ReadResult::Failed:
      break;
  }
  // Not a regular file, too large or a read error: not ours to move or replace.
  FileSystem::BlockWrites(path);
  SaveStatus::Report(store, "cannot read " + path + "; it is left as it is and not saved", SaveStatus::Kind::CannotRead);
  return Outcome::Denied;
}
