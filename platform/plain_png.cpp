#include "platform/plain_png.h"

#include <emmintrin.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace kit {
namespace {

constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t CHUNK_FRAMING = 12;  // length and type before the data, checksum after
constexpr uint32_t LONGEST_CHUNK = 0x7fffffff;
constexpr size_t PIXEL_BYTES = 4;

uint32_t BigEndian(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

bool IsType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// A decoder must refuse a chunk it does not know unless the chunk's name marks it ancillary.
bool IsCritical(const uint8_t* type) { return (type[0] & 0x20) == 0; }

uint8_t Paeth(int left, int up, int upLeft) {
  const int towardsLeft = std::abs(up - upLeft);
  const int towardsUp = std::abs(left - upLeft);
  const int towardsUpLeft = std::abs(left + up - 2 * upLeft);
  if (towardsLeft <= towardsUp && towardsLeft <= towardsUpLeft) return uint8_t(left);
  return uint8_t(towardsUp <= towardsUpLeft ? up : upLeft);
}

void AddRowAbove(uint8_t* row, const uint8_t* above, size_t bytes) {
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
  }
  for (; i < bytes; ++i)
    row[i] = uint8_t(row[i] + above[i]);
}

// Undoes a row's filter, given the row above it already undone (all zeros above the first row).
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
  const auto left = [row](size_t i) { return i >= PIXEL_BYTES ? row[i - PIXEL_BYTES] : 0; };
  const auto upLeft = [above](size_t i) { return i >= PIXEL_BYTES ? above[i - PIXEL_BYTES] : 0; };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = PIXEL_BYTES; i < bytes; ++i)
        row[i] = uint8_t(row[i] + row[i - PIXEL_BYTES]);
      return true;
    case 2:
      AddRowAbove(row, above, bytes);
      return true;
    case 3:
      for (size_t i = 0; i < bytes; ++i)
        row[i] = uint8_t(row[i] + ((left(i) + above[i]) >> 1));
      return true;
    case 4:
      for (size_t i = 0; i < bytes; ++i)
        row[i] = uint8_t(row[i] + Paeth(left(i), above[i], upLeft(i)));
      return true;
    default:
      return false;
  }
}

// Moves the data of every image data chunk to the front of `png`, one after the other as the
// inflater needs them; how many bytes they make, or nothing for a damaged chunk list.
std::optional<size_t> GatherImageData(std::span<uint8_t> png) {
  size_t gathered = 0;
  for (size_t at = PLAIN_PNG_START_BYTES; at < png.size();) {
    if (png.size() - at < CHUNK_FRAMING) return std::nullopt;
    const uint32_t length = BigEndian(&png[at]);
    const uint8_t* type = &png[at + 4];
    if (length > LONGEST_CHUNK || png.size() - at - CHUNK_FRAMING < length) return std::nullopt;
    if (IsType(type, "IEND")) break;
    if (IsType(type, "IDAT")) {
      std::memmove(png.data() + gathered, &png[at + 8], length);
      gathered += length;
    } else if (IsCritical(type) && !IsType(type, "PLTE")) {
      return std::nullopt;
    }
    at += CHUNK_FRAMING + length;
  }
  return gathered;
}

}  // namespace

std::optional<PlainPngSize> PlainPngSizeOf(std::span<const uint8_t> start) {
  if (start.size() < PLAIN_PNG_START_BYTES ||
      std::memcmp(start.data(), SIGNATURE, sizeof SIGNATURE) != 0 || BigEndian(&start[8]) != 13 ||
      !IsType(&start[12], "IHDR")) {
    return std::nullopt;
  }
  const uint8_t* header = &start[16];
  const PlainPngSize size{BigEndian(header), BigEndian(header + 4)};
  const uint8_t depth = header[8], colour = header[9], compression = header[10],
                filter = header[11], interlace = header[12];
  constexpr uint8_t RGBA = 6;
  if (size.width == 0 || size.height == 0 || size.width > LONGEST_CHUNK ||
      size.height > LONGEST_CHUNK || depth != 8 || colour != RGBA || compression != 0 ||
      filter != 0 || interlace != 0) {
    return std::nullopt;
  }
  return size;
}

std::optional<PlainPngRows> InflatePlainPng(std::span<uint8_t> png, PlainPngSize size,
                                            uint8_t* image, Inflater& inflater) {
  const std::optional<size_t> compressed = GatherImageData(png);
  libdeflate_decompressor* decompressor = inflater.Get();
  // Without an actual size to report, the inflater succeeds only on exactly the rows' bytes.
  if (!compressed || !decompressor ||
      libdeflate_zlib_decompress(decompressor, png.data(), *compressed, image, size.InflatedBytes(),
                                 nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }
  const size_t stride = 1 + size.RowBytes();
  const std::vector<uint8_t> zeros(size.RowBytes());
  const uint8_t* above = zeros.data();
  for (uint32_t y = 0; y < size.height; ++y) {
    uint8_t* row = image + y * stride;
    if (!Unfilter(row[0], row + 1, above, size.RowBytes())) return std::nullopt;
    above = row + 1;
  }
  return PlainPngRows{image + 1, stride};
}

}  // namespace kit
