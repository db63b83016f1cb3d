// Pictures kept as runs, the way sprite formats made for drawing keep them: along each row,
// stretches that are fully transparent, stretches of one colour and stretches of literal pixels.
// Most of the game's pictures are largely transparent or flat, so runs take a fraction of the
// memory of plain pixels, and drawing skips what is transparent and fills what is flat.
//
// Blending is done in the same integer arithmetic as pixman's, so a picture drawn from runs is
// the same, bit for bit, as one drawn from plain pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

// Room for runs, taken from blocks of large pages and given back only all at once: pictures are
// kept until the kit forgets them all, and on fresh 4 KB pages faulting the room in would cost
// as much as encoding the runs.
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

struct PictureRuns {
  int width = 0;
  int height = 0;
  RunWords code;      // per row: run headers, each followed by its pixels
  RunWords rowStart;  // where each row's runs begin in `code`
};

// `count` pixels of 8-bit RGBA, as PNG keeps them, as premultiplied a8r8g8b8 into `out`: each
// colour channel times the pixel's alpha / 255, rounded to the nearest.
void PremultiplyRgba(const uint8_t* rgba, int count, uint32_t* out);

// Encodes `height` rows of `width` premultiplied a8r8g8b8 pixels, `stride` pixels apart. The
// code is gathered in `scratch`, which keeps its room from one picture to the next, and copied
// out once at its final size.
PictureRuns EncodeRuns(const uint32_t* pixels, int width, int height, int stride,
                       std::vector<uint32_t>& scratch);

// The plain pixels again, row by row without gaps, into `pixels`, whose room is reused.
void ExpandRuns(const PictureRuns& runs, std::vector<uint32_t>& pixels);

// Draws the runs' part from (sourceX, sourceY) onto the x8r8g8b8 `canvas` (`canvasStride`
// pixels a row) over the area [left, right) x [top, bottom): by each pixel's alpha when
// `transparent`, else replacing the canvas as if opaque; then faded in by `alpha` (0..255).
void CompositeRuns(const PictureRuns& runs, bool transparent, int alpha, uint32_t* canvas,
                   int canvasStride, int left, int top, int right, int bottom, int sourceX,
                   int sourceY);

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
