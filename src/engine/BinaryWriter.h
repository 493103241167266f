#pragma once
// Builds a byte buffer of little-endian 32-bit integers and floats (the save-file layout).
#include <cstddef>
#include <cstdint>
#include <vector>

class BinaryWriter {
 public:
  void WriteInt32(int32_t value);
  void WriteUInt32(uint32_t value);
  void WriteFloat(float value);
  void WriteBytes(const void* data, size_t size);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};
