#pragma once
// A keyed checksum over a store's encoded fields. The stores recompute it after each of
// their own changes; a value changed any other way (a memory editor) no longer matches.
#include <bit>
#include <cstdint>

class TamperSeal {
 public:
  TamperSeal() : hash_(0x811C9DC5u ^ Key()) {}

  void Add(uint32_t word) {
    hash_ ^= word;
    hash_ *= 0x01000193u;
    hash_ ^= hash_ >> 15;
  }
  void Add(int32_t word) { Add(static_cast<uint32_t>(word)); }
  void Add(float word) { Add(std::bit_cast<uint32_t>(word)); }

  uint32_t Value() const {
    TamperSeal last = *this;
    last.Add(Key());
    return last.hash_;
  }

 private:
  // Drawn once per process, so the seal cannot be recomputed from the fields alone.
  static uint32_t Key();
  uint32_t hash_;
};
