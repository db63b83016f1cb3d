#include "platform/run_room.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/large_pages.h"

namespace kit {
namespace {

// The runs of a thread's pictures go into its own block until it is full; what is left of a
// block is never touched, so it takes no memory. A generation count tells a thread that its
// block was given back.
constexpr size_t RUN_BLOCK_BYTES = 32 << 20;

struct RunBlocks {
  std::mutex lock;
  std::vector<std::pair<void*, size_t>> mapped;
  std::atomic<uint64_t> generation{0};
};
RunBlocks runBlocks;

struct RunCursor {
  uint64_t generation = 0;
  uint8_t* at = nullptr;
  size_t left = 0;
};
thread_local RunCursor runCursor;

uint8_t* MapRunBlock(size_t bytes) {
  void* block = os::MapLargePages(bytes);
  const std::lock_guard hold(runBlocks.lock);
  runBlocks.mapped.emplace_back(block, bytes);
  return static_cast<uint8_t*>(block);
}

}  // namespace

void* TakeRunRoom(size_t bytes) {
  constexpr size_t ALIGNMENT = 16;
  bytes = (bytes + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
  // More than a quarter of a block, more than any picture's runs take, gets a block of its own.
  if (bytes > RUN_BLOCK_BYTES / 4) return MapRunBlock(RoundUpToLargePages(bytes));
  RunCursor& cursor = runCursor;
  const uint64_t generation = runBlocks.generation.load(std::memory_order_acquire);
  if (cursor.generation != generation || cursor.left < bytes) {
    cursor = {generation, MapRunBlock(RUN_BLOCK_BYTES), RUN_BLOCK_BYTES};
  }
  void* taken = cursor.at;
  cursor.at += bytes;
  cursor.left -= bytes;
  return taken;
}

void ForgetRunRoom() {
  const std::lock_guard hold(runBlocks.lock);
  runBlocks.generation.fetch_add(1, std::memory_order_acq_rel);
  for (const auto& [block, bytes] : runBlocks.mapped)
    os::UnmapLargePages(block, bytes);
  runBlocks.mapped.clear();
}
}  // namespace kit
