#pragma once

#include <cstddef>
#include <cstdint>

namespace escape::fuzz {

// Reads a fuzz input front to back; once it is used up every read gives 0.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Next() { return used_ < size_ ? data_[used_++] : 0; }
  // A value in [low, low + count).
  int Pick(int low, int count) { return low + Next() % count; }
  bool IsEmpty() const { return used_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace escape::fuzz
