// WebAssembly's memory is one heap that only grows: there are no pages to map or give back, so
// the large pages are plain allocations from it.
#include <cstdlib>
#include <new>

#include "platform/system.h"

namespace kit::os {

void* MapLargePages(size_t bytes) {
  void* block = std::aligned_alloc(64, bytes);
  if (!block) throw std::bad_alloc();
  return block;
}

void UnmapLargePages(void* at, size_t) { std::free(at); }

void ReturnLargeBuffersAtOnce(size_t) {}

}  // namespace kit::os
