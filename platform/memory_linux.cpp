#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "platform/large_pages.h"
#include "platform/system.h"

namespace kit::os {

void* MapLargePages(size_t bytes) {
  void* mapped =
      mmap(nullptr, bytes + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  // The part of the mapping before its first large page, and as much after the part kept, go.
  const size_t head = (LARGE_PAGE - reinterpret_cast<uintptr_t>(mapped) % LARGE_PAGE) % LARGE_PAGE;
  uint8_t* start = static_cast<uint8_t*>(mapped) + head;
  if (head > 0) munmap(mapped, head);
  munmap(start + bytes, LARGE_PAGE - head);
  madvise(start, bytes, MADV_HUGEPAGE);
  return start;
}

void UnmapLargePages(void* at, size_t bytes) { munmap(at, bytes); }

// glibc would raise its mmap threshold past their size after the first one is freed and carve the
// rest from heaps it keeps; fixed, they go back to the system at once.
void ReturnLargeBuffersAtOnce(size_t bytes) { mallopt(M_MMAP_THRESHOLD, int(bytes)); }

}  // namespace kit::os
