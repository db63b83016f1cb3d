// Room for pictures' runs, taken from blocks of large pages and given back only all at once:
// pictures are kept until the kit forgets them all, and on fresh 4 KB pages faulting the room in
// would cost as much as encoding the runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

void* TakeRunRoom(size_t bytes);
// Gives every block back. Only when no runs are left: the kit calls it as it forgets its
// pictures, once the decoders have stopped.
void ForgetRunRoom();

template <typename T>
struct RunAllocator {
  using value_type = T;
  RunAllocator() = default;
  template <typename U>
  explicit RunAllocator(const RunAllocator<U>&) {}
  T* allocate(size_t count) { return static_cast<T*>(TakeRunRoom(count * sizeof(T))); }
  void deallocate(T*, size_t) {}
  bool operator==(const RunAllocator&) const { return true; }
};

using RunWords = std::vector<uint32_t, RunAllocator<uint32_t>>;

}  // namespace kit
