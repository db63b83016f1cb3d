/*
 * Builds a silhouette in a grid of on/off pixels, then colours it in one pass. Shapes added to a
 * mask merge, since nothing turns a pixel off again. PaintShaded works from the finished mask
 * alone: it measures the box around the set pixels, then picks the outline or a ramp shade for
 * each, so all shapes must be added before it is called.
 */
#include "tools/content/creatures_pixels.h"

#include <algorithm>
#include <cmath>

#include "tools/content/palette.h"

namespace content {

PixelMask::PixelMask(int width, int height)
    : width_(width), height_(height), on_(static_cast<size_t>(width * height), 0) {}

// Positions outside the grid read as off. OnBorder relies on this when it looks past the edge, so
// a shape that touches the edge is outlined there too.
bool PixelMask::At(int x, int y) const {
  return x >= 0 && y >= 0 && x < width_ && y < height_ && on_[y * width_ + x] != 0;
}

void PixelMask::Set(int x, int y) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) on_[y * width_ + x] = 1;
}

void PixelMask::AddEllipse(double cx, double cy, double rx, double ry) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The half tests each pixel's centre, which keeps shapes symmetric: with cx 2 and rx 2,
      // columns 0 and 3 give u = -0.75 and 0.75.
      const double u = (x + 0.5 - cx) / rx;
      const double v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Set(x, y);
    }
  }
}

void PixelMask::AddHeart(double cx, double cy, double size) {
  // Two round lobes and the triangle that joins them down to the point.
  const double lobe = size * 0.27;
  AddEllipse(cx - lobe * 0.92, cy - size * 0.45 + lobe, lobe, lobe);
  AddEllipse(cx + lobe * 0.92, cy - size * 0.45 + lobe, lobe, lobe);
  // The triangle starts just below the lobes' centres. For size 100 it runs from 12.6 above cy to
  // 50 below, narrowing from 49 either side of cx to nothing.
  const double top = cy - size * 0.45 + lobe * 1.2;
  const double bottom = cy + size * 0.5;
  for (int y = 0; y < height_; ++y) {
    const double along = (y + 0.5 - top) / (bottom - top);
    if (along < 0.0 || along > 1.0) continue;
    const double halfWidth = size * 0.49 * (1.0 - along);
    for (int x = 0; x < width_; ++x) {
      if (std::abs(x + 0.5 - cx) <= halfWidth) Set(x, y);
    }
  }
}

namespace {

bool OnBorder(const PixelMask& mask, int x, int y) {
  return !mask.At(x - 1, y) || !mask.At(x + 1, y) || !mask.At(x, y - 1) || !mask.At(x, y + 1);
}

// The ramp's shade for a pixel at (u, v) across the shape's box, each -1..1: light up and left,
// deep down and right, with the middle shade the widest so forms read as round.
Rgba Shade(std::span<const Rgba> ramp, double u, double v) {
  // With four shades, the middle of the box gives 0 and takes the second; (-0.5, -0.5) gives -0.6
  // and takes the first; (0.6, 0.6) gives 0.72 and takes the last.
  const double lit = 0.5 * u + 0.7 * v;
  constexpr double FOUR_STEPS[] = {-0.5, 0.2, 0.65};
  constexpr double THREE_STEPS[] = {-0.45, 0.4};
  const std::span<const double> steps =
      ramp.size() >= 4 ? std::span<const double>(FOUR_STEPS) : std::span<const double>(THREE_STEPS);
  size_t index = 0;
  while (index < steps.size() && lit >= steps[index])
    ++index;
  // The clamp lets a ramp of one or two colours repeat its last; an empty ramp has no valid index.
  return ramp[std::min(index, ramp.size() - 1)];
}

}  // namespace

void PaintShaded(const FrameCanvas& canvas, const PixelMask& mask, std::span<const Rgba> ramp) {
  // These starting values are inside out, so an empty mask leaves top below bottom and nothing is
  // painted.
  int left = mask.width(), right = -1, top = mask.height(), bottom = -1;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (!mask.At(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  const double cx = (left + right + 1) / 2.0;
  const double cy = (top + bottom + 1) / 2.0;
  // At least 1, so a shape one pixel wide or tall does not divide by zero.
  const double rx = std::max((right - left) / 2.0, 1.0);
  const double ry = std::max((bottom - top) / 2.0, 1.0);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!mask.At(x, y)) continue;
      const Rgba colour = OnBorder(mask, x, y)
                              ? palette::OUTLINE
                              : Shade(ramp, (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
      canvas.FillRect(x, y, 1, 1, colour);
    }
  }
}

}  // namespace content
