// Pictures kept as runs, the way sprite formats made for drawing keep them: along each row,
// stretches that are fully transparent, stretches of one colour and stretches of literal pixels.
// Most of the game's pictures are largely transparent or flat, so runs take a fraction of the
// memory of plain pixels, and drawing skips what is transparent and fills what is flat.
//
// Blending is done in the same integer arithmetic as pixman's, so a picture drawn from runs is
// the same, bit for bit, as one drawn from plain pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/run_room.h"

namespace kit {

struct PictureRuns {
  int width = 0;
  int height = 0;
  RunWords code;      // per row: run headers, each followed by its pixels
  RunWords rowStart;  // where each row's runs begin in `code`
};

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

}  // namespace kit
