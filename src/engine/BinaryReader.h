#pragma once
// Reads little-endian 32-bit integers and floats from a byte buffer. A read past the end
// gives 0 and clears ok(), so a caller checks once after reading a whole record.
#include <cstddef>
#include <cstdint>
#include <span>

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  int32_t ReadInt32();
  uint32_t ReadUInt32();
  float ReadFloat();
  // Copies `size` bytes into `out`; on a short read copies nothing.
  bool ReadBytes(void* out, size_t size);

  bool ok() const { return ok_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};
