// Pixel art drawn from shapes in code, for creatures too large or too changeable for a text map:
// a mask of the shape, filled with a colour ramp lit from the top left and outlined on its border,
// like the sprites drawn by hand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/content/painters.h"

namespace content {

class PixelMask {
 public:
  PixelMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool At(int x, int y) const;
  void Set(int x, int y);
  void AddEllipse(double cx, double cy, double rx, double ry);
  // A heart as wide as `size`, its lobes' tops `size` * 0.45 above (cx, cy), its point below.
  void AddHeart(double cx, double cy, double size);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> on_;
};

// Fills `mask` with `ramp` (light to deep), lit from the top left across the mask's own box, and
// draws its border pixels in the outline colour.
void PaintShaded(const FrameCanvas& canvas, const PixelMask& mask, std::span<const Rgba> ramp);

}  // namespace content
