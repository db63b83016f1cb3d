// PNGs of the one kind the game's content tool writes, 8-bit RGBA without interlacing, inflated
// whole: libdeflate inflates several times faster than the zlib inside libspng, and the filters
// the content tool uses are undone sixteen bytes at a time. Other kinds are left to libspng.
#pragma once

#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kit {

// The signature and the header chunk: enough of the file to tell its kind and size.
constexpr size_t PLAIN_PNG_START_BYTES = 33;

// Plain PNGs up to this size inflated are decoded whole; larger ones are streamed a band of rows
// at a time, so that no decoder ever holds more.
constexpr size_t LARGEST_WHOLE_PNG_BYTES = 24 << 20;

struct PlainPngSize {
  uint32_t width;
  uint32_t height;

  size_t RowBytes() const { return size_t(width) * 4; }
  // Each row inflates to a filter byte and its pixels.
  size_t InflatedBytes() const { return size_t(height) * (1 + RowBytes()); }
};

// The size of a PNG of the plain kind, from the file's first PLAIN_PNG_START_BYTES bytes;
// nothing for any other kind, or for bytes that are no PNG.
std::optional<PlainPngSize> PlainPngSizeOf(std::span<const uint8_t> start);

// The pixels of an inflated plain PNG: `height` rows of RGBA, `stride` bytes apart.
struct PlainPngRows {
  const uint8_t* first;
  size_t stride;
};

// An inflater kept from file to file.
class Inflater {
 public:
  Inflater() = default;
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() { libdeflate_free_decompressor(decompressor_); }

  libdeflate_decompressor* Get() {
    if (!decompressor_) decompressor_ = libdeflate_alloc_decompressor();
    return decompressor_;
  }

 private:
  libdeflate_decompressor* decompressor_ = nullptr;
};

// Decodes the whole plain PNG `png`, of `size`, into `image` (size.InflatedBytes() of room).
// The image data is first gathered at the front of `png`, which is overwritten. Nothing for a
// damaged file: its data does not inflate to exactly its rows, or a row names no filter.
std::optional<PlainPngRows> InflatePlainPng(std::span<uint8_t> png, PlainPngSize size,
                                            uint8_t* image, Inflater& inflater);

}  // namespace kit
