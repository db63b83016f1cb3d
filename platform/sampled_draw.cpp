#include "platform/sampled_draw.h"

#include <algorithm>

#include "platform/pixel_arithmetic.h"

namespace kit {
namespace {

// One coordinate of a canvas pixel centre mapped into the picture, rounded as pixman rounds it:
// whole and fractional parts of the point multiplied apart, the fractional sum rounded to 16.16.
int64_t MapCentre(const int32_t (&row)[3], int64_t u, int64_t v) {
  const int64_t whole = row[0] * (u >> 16) + row[1] * (v >> 16) + row[2];
  const int64_t fraction = row[0] * (u & 0xffff) + row[1] * (v & 0xffff);
  return whole + ((fraction + 0x8000) >> 16);
}

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int64_t CeilDivide(int64_t a, int64_t b) { return -FloorDivide(-a, b); }

// Narrows [first, last) to the steps i at which start + i * step lies within [0, highest].
void KeepSteps(int64_t start, int64_t step, int64_t highest, int& first, int& last) {
  int64_t low = first, high = last;
  if (step == 0) {
    if (start < 0 || start > highest) high = low;
  } else if (step > 0) {
    low = std::max(low, CeilDivide(-start, step));
    high = std::min(high, FloorDivide(highest - start, step) + 1);
  } else {
    low = std::max(low, CeilDivide(highest - start, step));
    high = std::min(high, FloorDivide(-start, step) + 1);
  }
  if (low >= high) {
    last = first;
    return;
  }
  first = int(low);
  last = int(high);
}

}  // namespace

std::optional<std::pair<int, int>> UnturnedCorner(const FixedAffine& map) {
  constexpr int32_t ONE = 1 << 16;
  if (map.row[0][0] != ONE || map.row[0][1] != 0 || map.row[1][0] != 0 || map.row[1][1] != ONE)
    return std::nullopt;
  // Canvas column u's centre lands on picture column u + shift, the edge counted as for sampling.
  const auto shift = [](int32_t offset) { return int((int64_t(offset) + 0x7fff) >> 16); };
  return std::pair{-shift(map.row[0][2]), -shift(map.row[1][2])};
}

void CompositeSampled(const uint32_t* pixels, int width, int height, const FixedAffine& map,
                      bool transparent, int alpha, uint32_t* canvas, int canvasStride, int left,
                      int top, int right, int bottom) {
  // The picked pixels are gathered a stretch of the row at a time, an opaque picture's made
  // opaque, and blended as a transparent picture's.
  const RowDraw draw{true, uint32_t(alpha)};
  const uint32_t opaque = transparent ? 0 : 0xff000000;
  constexpr int STRETCH = 1024;
  uint32_t picked[STRETCH];
  // Scaled up but not turned, neighbouring rows read the same line of the picture at the same
  // columns: what one picked, the next reuses.
  const bool sameColumnsEveryRow = map.row[0][1] == 0;
  const uint32_t* pickedLine = nullptr;
  int pickedFrom = 0;
  constexpr int64_t HALF = 0x8000;
  const int64_t stepX = map.row[0][0], stepY = map.row[1][0];
  for (int y = top; y < bottom; ++y) {
    const int64_t u = int64_t(left) << 16 | HALF, v = int64_t(y) << 16 | HALF;
    // Along the row the point moves by the first column; a point exactly on a pixel's edge
    // belongs to the pixel before it.
    const int64_t startX = MapCentre(map.row[0], u, v) - 1;
    const int64_t startY = MapCentre(map.row[1], u, v) - 1;
    // Only the stretch of the row whose points fall inside the picture is drawn.
    int first = 0, last = right - left;
    KeepSteps(startX, stepX, (int64_t(width) << 16) - 1, first, last);
    KeepSteps(startY, stepY, (int64_t(height) << 16) - 1, first, last);
    uint32_t* target = canvas + size_t(y) * canvasStride + left;
    for (int from = first; from < last; from += STRETCH) {
      const int count = std::min(STRETCH, last - from);
      int64_t pictureX = startX + from * stepX, pictureY = startY + from * stepY;
      if (stepY == 0) {
        // Not turned: the whole stretch lies on one line of the picture.
        const uint32_t* line = pixels + (pictureY >> 16) * width;
        if (!sameColumnsEveryRow || line != pickedLine || from != pickedFrom) {
          for (int i = 0; i < count; ++i, pictureX += stepX)
            picked[i] = line[pictureX >> 16] | opaque;
          pickedLine = line;
          pickedFrom = from;
        }
      } else {
        for (int i = 0; i < count; ++i, pictureX += stepX, pictureY += stepY)
          picked[i] = pixels[(pictureY >> 16) * width + (pictureX >> 16)] | opaque;
      }
      draw.PutSparse(picked, target + from, count);
    }
  }
}

}  // namespace kit
