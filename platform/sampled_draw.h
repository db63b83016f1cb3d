// Pictures drawn turned or scaled: each canvas pixel takes the picture pixel its centre falls on,
// the same, pixel for pixel, as pixman's nearest filter through the same transform.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace kit {

// Where each canvas pixel's centre falls in a picture drawn turned or scaled: the picture
// coordinates (x, y) of canvas point (u, v) are row 0 and row 1 applied to (u, v, 1), in 16.16
// fixed point.
struct FixedAffine {
  int32_t row[2][3];
};

// Where a map neither turned nor scaled puts the picture's top left corner on the canvas. Such a
// map shifts every pixel centre by the same amount, so it picks the picture's pixels moved by whole
// pixels, which CompositeRuns draws far faster than sampling them; any other map gives nothing.
std::optional<std::pair<int, int>> UnturnedCorner(const FixedAffine& map);

// Draws plain premultiplied `pixels` (`width` x `height`, row by row) onto the canvas over the
// area [left, right) x [top, bottom), each canvas pixel taking the picture pixel its centre falls
// on, by `map`; outside the picture nothing is drawn. Blends as CompositeRuns does. The same,
// pixel for pixel, as pixman's nearest filter through the same transform.
void CompositeSampled(const uint32_t* pixels, int width, int height, const FixedAffine& map,
                      bool transparent, int alpha, uint32_t* canvas, int canvasStride, int left,
                      int top, int right, int bottom);

}  // namespace kit
