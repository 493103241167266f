#pragma once
// What the save files share: a check trailer after the fields their format defines (files
// without one, written before it existed, still load), and loading that never takes damage
// silently: a damaged or lost file falls back to the previous generation (NAME.bak), and a
// file the game may not read is left alone and not saved over this session.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class SaveFile {
 public:
  static constexpr size_t TRAILER_SIZE = 8;  // "UPCK" and a CRC-32 of the defined bytes

  // `body` followed by its trailer.
  static std::vector<uint8_t> WithTrailer(std::vector<uint8_t> body);
  // False only when a trailer follows the first `bodySize` bytes and does not match them.
  static bool TrailerMatches(std::span<const uint8_t> bytes, size_t bodySize);

  enum class Outcome { Fresh, Loaded, FromBackup, Denied };
  // Reads `path` with `apply` (true when the bytes were usable and taken). A damaged file is
  // kept aside; then, as for a lost file, the backup is tried. `store` names the store in
  // the warnings. Fresh means nothing usable was found (the caller starts anew).
  static Outcome Load(const std::string& path, const std::string& store,
                      const std::function<bool(std::span<const uint8_t>)>& apply);
};
