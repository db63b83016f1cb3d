// What the kit asks of the system's memory, one file per system: memory_linux.cpp, and
// web/memory_web.cpp for WebAssembly.
#pragma once

#include <cstddef>

namespace kit {

// `bytes` (a multiple of LARGE_PAGE) on a large page where the system has them, so that every page
// of it can be large. Throws std::bad_alloc when the system has no room.
void* MapLargePages(size_t bytes);
void UnmapLargePages(void* at, size_t bytes);

// Once at start: the buffers decoding passes through, of `bytes` and more, go back to the system
// as soon as they are freed.
void ReturnLargeBuffersAtOnce(size_t bytes);

}  // namespace kit
