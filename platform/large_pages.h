// Fresh memory in 2 MB pages, for the pictures' decoding buffers and their runs. The first touch
// of a 4 KB page costs a fault, which on a virtual machine is dearer than writing the page; a
// picture of megabytes touches hundreds of them, and a large page takes one fault for 512.
#pragma once

#include <cstddef>

#include "platform/system.h"

namespace kit {

constexpr size_t LARGE_PAGE = 2 << 20;

inline size_t RoundUpToLargePages(size_t bytes) {
  return (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
}

// A buffer reused from one job to the next, grown in large pages and never cleared: each use
// writes it before reading it.
template <typename T>
class LargePageBuffer {
 public:
  LargePageBuffer() = default;
  LargePageBuffer(const LargePageBuffer&) = delete;
  LargePageBuffer& operator=(const LargePageBuffer&) = delete;
  ~LargePageBuffer() { Release(); }

  T* Reserve(size_t count) {
    if (count > capacity_) {
      Release();
      bytes_ = RoundUpToLargePages(count * sizeof(T));
      data_ = static_cast<T*>(os::MapLargePages(bytes_));
      capacity_ = bytes_ / sizeof(T);
    }
    return data_;
  }

  void Release() {
    if (data_) os::UnmapLargePages(data_, bytes_);
    data_ = nullptr;
    capacity_ = bytes_ = 0;
  }

 private:
  T* data_ = nullptr;
  size_t capacity_ = 0;
  size_t bytes_ = 0;
};

}  // namespace kit
