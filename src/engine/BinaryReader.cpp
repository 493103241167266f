/*
 * Decodes values by moving one cursor over the span; the signed and float reads reuse ReadUInt32
 * and so share its bounds check.
 */
#include "engine/BinaryReader.h"

#include <bit>
#include <cstring>

uint32_t BinaryReader::ReadUInt32() {
  if (Remaining() < 4) {
    ok_ = false;
    // Jumping to the end stops a later, smaller read from succeeding at a wrong offset.
    pos_ = bytes_.size();
    return 0;
  }
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return value;
}

int32_t BinaryReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

float BinaryReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

bool BinaryReader::ReadBytes(void* out, size_t size) {
  if (Remaining() < size) {
    ok_ = false;
    pos_ = bytes_.size();
    return false;
  }
  if (size > 0) std::memcpy(out, bytes_.data() + pos_, size);
  pos_ += size;
  return true;
}
