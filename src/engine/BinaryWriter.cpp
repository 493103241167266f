/*
 * Appends values to one growing buffer, lowest byte first on any host; signed and float values
 * pass their bits through WriteUInt32.
 */
#include "engine/BinaryWriter.h"

#include <bit>

void BinaryWriter::WriteUInt32(uint32_t value) {
  // 513 (0x0201) is stored as 01 02 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(value >> shift));
}

void BinaryWriter::WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }

void BinaryWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<uint32_t>(value)); }

void BinaryWriter::WriteBytes(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}
