// Shows the canvas at any size without blurring it: the picture is as if each canvas pixel were
// first copied into a square block at the next whole multiple at or above the size, and that
// picture then smoothed down to the size. Inside each block nothing changes; only the one line
// of pixels on a seam between two blocks mixes them, so a factor such as 2.25 neither blurs the
// picture nor makes every third pixel wider than its neighbours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// x8r8g8b8 pixels, rows `stride` bytes apart.
struct SourcePixels {
  const uint32_t* pixels;
  int width;
  int height;
  size_t stride;
};

struct TargetPixels {
  uint32_t* pixels;
  int width;
  int height;
  size_t stride;
};

// Which two neighbouring source pixels one target pixel is made of along one axis, and how much
// of the second: 0 (the first alone) to 255 of 256.
struct SharpTap {
  int first;
  int second;
  int weight;

  bool operator==(const SharpTap&) const = default;
};

// One tap per target pixel along an axis `sourceSize` pixels long in the source.
std::vector<SharpTap> SharpTaps(int sourceSize, int targetSize);

// Keeps its taps and two scaled rows from call to call, so that showing frame after frame at
// one size allocates nothing.
class SharpScaler {
 public:
  void Scale(const SourcePixels& source, const TargetPixels& target);

 private:
  const uint32_t* ScaledRow(const SourcePixels& source, int row);

  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  std::vector<SharpTap> columns_;
  std::vector<SharpTap> rows_;
  // Source rows scaled across, source row r in slot r % 2: a target row mixes at most two
  // neighbouring source rows, which never share a slot.
  std::array<std::vector<uint32_t>, 2> scaledRows_;
  std::array<int, 2> scaledRowIndex_ = {-1, -1};
};
