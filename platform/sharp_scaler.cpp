#include "platform/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int WEIGHT_ONE = 256;

// Mixes two x8r8g8b8 pixels, red with blue and green alone, so no channel spills into another.
uint32_t Mix(uint32_t first, uint32_t second, uint32_t weight) {
  const uint32_t keep = WEIGHT_ONE - weight;
  const uint32_t redBlue = ((first & 0xff00ff) * keep + (second & 0xff00ff) * weight) >> 8;
  const uint32_t green = ((first & 0x00ff00) * keep + (second & 0x00ff00) * weight) >> 8;
  return (redBlue & 0xff00ff) | (green & 0x00ff00);
}

// Byte by byte, so the compiler mixes a whole row many bytes at a time.
void MixRows(const uint32_t* first, const uint32_t* second, int weight, uint32_t* out, int width) {
  const auto* a = reinterpret_cast<const uint8_t*>(first);
  const auto* b = reinterpret_cast<const uint8_t*>(second);
  auto* mixed = reinterpret_cast<uint8_t*>(out);
  const unsigned keep = WEIGHT_ONE - weight;
  for (size_t i = 0; i < size_t(width) * 4; ++i)
    mixed[i] = uint8_t((a[i] * keep + b[i] * unsigned(weight)) >> 8);
}

const uint32_t* RowOf(const SourcePixels& image, int row) {
  return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(image.pixels) +
                                           image.stride * row);
}

uint32_t* RowOf(const TargetPixels& image, int row) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(image.pixels) + image.stride * row);
}

}  // namespace

std::vector<SharpTap> SharpTaps(int sourceSize, int targetSize) {
  if (sourceSize <= 0 || targetSize <= 0) return {};
  const int64_t multiple = std::max(1, (targetSize + sourceSize - 1) / sourceSize);
  const int64_t enlarged = multiple * sourceSize;
  // Positions in the enlarged picture in units of 1 / (2 * targetSize) of its pixels, so that
  // every step is whole: target pixel i's centre, less the half pixel that puts pixel centres on
  // whole positions, is where the smoothing takes its two pixels from.
  const int64_t unit = 2 * int64_t(targetSize);
  std::vector<SharpTap> taps(targetSize);
  for (int i = 0; i < targetSize; ++i) {
    const int64_t position = std::max<int64_t>(0, (2 * i + 1) * enlarged - targetSize);
    int64_t left = position / unit;
    int64_t weight = (position % unit * WEIGHT_ONE + targetSize) / unit;
    if (weight == WEIGHT_ONE) {
      ++left;
      weight = 0;
    }
    const int first = int(left / multiple);
    const int second = int(std::min(left + 1, enlarged - 1) / multiple);
    taps[i] = first == second || weight == 0 ? SharpTap{first, first, 0}
                                             : SharpTap{first, second, int(weight)};
  }
  return taps;
}

void SharpScaler::Scale(const SourcePixels& source, const TargetPixels& target) {
  if (source.width != sourceWidth_ || source.height != sourceHeight_ ||
      target.width != targetWidth_ || target.height != targetHeight_) {
    sourceWidth_ = source.width;
    sourceHeight_ = source.height;
    targetWidth_ = target.width;
    targetHeight_ = target.height;
    columns_ = SharpTaps(source.width, target.width);
    rows_ = SharpTaps(source.height, target.height);
    for (std::vector<uint32_t>& row : scaledRows_)
      row.resize(target.width);
  }
  // The source changes from call to call; rows scaled from the last one are stale.
  scaledRowIndex_[0] = scaledRowIndex_[1] = -1;
  for (int y = 0; y < target.height; ++y) {
    const SharpTap& tap = rows_[y];
    const uint32_t* first = ScaledRow(source, tap.first);
    if (tap.weight == 0) {
      std::memcpy(RowOf(target, y), first, size_t(target.width) * sizeof(uint32_t));
    } else {
      MixRows(first, ScaledRow(source, tap.second), tap.weight, RowOf(target, y), target.width);
    }
  }
}

const uint32_t* SharpScaler::ScaledRow(const SourcePixels& source, int row) {
  if (source.width == targetWidth_) return RowOf(source, row);
  const int slot = row % 2;
  std::vector<uint32_t>& scaled = scaledRows_[slot];
  if (scaledRowIndex_[slot] != row) {
    const uint32_t* pixels = RowOf(source, row);
    for (size_t x = 0; x < scaled.size(); ++x) {
      const SharpTap& tap = columns_[x];
      scaled[x] = tap.weight == 0 ? pixels[tap.first]
                                  : Mix(pixels[tap.first], pixels[tap.second], tap.weight);
    }
    scaledRowIndex_[slot] = row;
  }
  return scaled.data();
}
