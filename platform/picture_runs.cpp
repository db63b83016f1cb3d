#include "platform/picture_runs.h"

#include <algorithm>
#include <vector>

#include "platform/pixel_arithmetic.h"

namespace kit {
namespace {

// A run header: its kind in the top two bits, its length in pixels below.
enum RunKind : uint32_t {
  CLEAR = 0,         // fully transparent; no pixels follow
  FILL = 1,          // one colour; that one pixel follows
  SOLID_PIXELS = 2,  // literal pixels, every one opaque
  PIXELS = 3,        // literal pixels, some not opaque
};
constexpr int KIND_SHIFT = 30;
constexpr uint32_t LENGTH_MASK = (1u << KIND_SHIFT) - 1;
// Shorter stretches of one colour are cheaper kept among the literal pixels around them: every
// run costs a branch the processor cannot foresee, and on a painted portrait, whose flat patches
// are a few pixels wide, runs of four pixels or more made it draw three times slower.
constexpr int SHORTEST_FILL = 16;

bool SameRun(const uint32_t* row, int at, int length) {
  return std::all_of(row + at + 1, row + at + length,
                     [&](uint32_t pixel) { return pixel == row[at]; });
}

int ClearLength(const uint32_t* row, int at, int width) {
  int end = at;
  while (end < width && Alpha(row[end]) == 0)
    ++end;
  return end - at;
}

int FillLength(const uint32_t* row, int at, int width) {
  int end = at + 1;
  while (end < width && row[end] == row[at])
    ++end;
  return end - at;
}

// Literal pixels run on until a transparent pixel or a stretch worth filling begins. The stretch
// of one colour the scan is in is followed as it goes, so each pixel is looked at once.
int LiteralLength(const uint32_t* row, int at, int width) {
  int sameFrom = at;
  for (int end = at; end < width; ++end) {
    if (Alpha(row[end]) == 0) return std::max(end - at, 1);
    if (row[end] != row[sameFrom]) {
      sameFrom = end;
    } else if (end - sameFrom + 1 == SHORTEST_FILL) {
      return std::max(sameFrom - at, 1);
    }
  }
  return width - at;
}

void EncodeRow(const uint32_t* row, int width, std::vector<uint32_t>& code) {
  for (int at = 0; at < width;) {
    if (Alpha(row[at]) == 0) {
      const int length = ClearLength(row, at, width);
      code.push_back(CLEAR << KIND_SHIFT | uint32_t(length));
      at += length;
    } else if (at + SHORTEST_FILL <= width && SameRun(row, at, SHORTEST_FILL)) {
      const int length = FillLength(row, at, width);
      code.push_back(FILL << KIND_SHIFT | uint32_t(length));
      code.push_back(row[at]);
      at += length;
    } else {
      const int length = LiteralLength(row, at, width);
      const bool solid = std::all_of(row + at, row + at + length,
                                     [](uint32_t pixel) { return Alpha(pixel) == 255; });
      code.push_back((solid ? SOLID_PIXELS : PIXELS) << KIND_SHIFT | uint32_t(length));
      code.insert(code.end(), row + at, row + at + length);
      at += length;
    }
  }
}

}  // namespace

// Whole rows are drawn here, beside the coding of the runs they read.
void RowDraw::WholeRow(const uint32_t* code, uint32_t* target, int width) const {
  for (int x = 0; x < width;) {
    const uint32_t header = *code++;
    const int length = int(header & LENGTH_MASK);
    switch (header >> KIND_SHIFT) {
      case CLEAR:
        Clear(target + x, length);
        break;
      case FILL:
        Fill(*code++, target + x, length);
        break;
      default:
        Copy(code, header >> KIND_SHIFT == SOLID_PIXELS, target + x, length);
        code += length;
    }
    x += length;
  }
}

PictureRuns EncodeRuns(const uint32_t* pixels, int width, int height, int stride,
                       std::vector<uint32_t>& scratch) {
  PictureRuns runs;
  runs.width = width;
  runs.height = height;
  runs.rowStart.reserve(height);
  scratch.clear();
  for (int y = 0; y < height; ++y) {
    runs.rowStart.push_back(uint32_t(scratch.size()));
    EncodeRow(pixels + size_t(y) * stride, width, scratch);
  }
  runs.code.assign(scratch.begin(), scratch.end());
  return runs;
}

void ExpandRuns(const PictureRuns& runs, std::vector<uint32_t>& pixels) {
  pixels.resize(size_t(runs.width) * runs.height);
  for (int y = 0; y < runs.height; ++y) {
    const uint32_t* code = runs.code.data() + runs.rowStart[y];
    uint32_t* row = pixels.data() + size_t(y) * runs.width;
    for (int x = 0; x < runs.width;) {
      const uint32_t kind = *code >> KIND_SHIFT;
      const int length = int(*code++ & LENGTH_MASK);
      if (kind == CLEAR) {
        std::fill(row + x, row + x + length, 0);
      } else if (kind == FILL) {
        std::fill(row + x, row + x + length, *code++);
      } else {
        std::copy(code, code + length, row + x);
        code += length;
      }
      x += length;
    }
  }
}

void CompositeRuns(const PictureRuns& runs, bool transparent, int alpha, uint32_t* canvas,
                   int canvasStride, int left, int top, int right, int bottom, int sourceX,
                   int sourceY) {
  const RowDraw draw{transparent, uint32_t(alpha)};
  const int from = sourceX, to = sourceX + (right - left);
  for (int y = top; y < bottom; ++y) {
    const uint32_t* code = runs.code.data() + runs.rowStart[sourceY + y - top];
    uint32_t* target = canvas + size_t(y) * canvasStride + left - sourceX;
    if (from == 0 && to == runs.width) {
      draw.WholeRow(code, target, runs.width);
      continue;
    }
    for (int x = 0; x < to;) {
      const uint32_t kind = *code >> KIND_SHIFT;
      const int length = int(*code++ & LENGTH_MASK);
      const int start = std::max(x, from), end = std::min(x + length, to);
      if (start < end) {
        if (kind == CLEAR) {
          draw.Clear(target + start, end - start);
        } else if (kind == FILL) {
          draw.Fill(*code, target + start, end - start);
        } else {
          draw.Copy(code + (start - x), kind == SOLID_PIXELS, target + start, end - start);
        }
      }
      code += kind == CLEAR ? 0 : kind == FILL ? 1 : length;
      x += length;
    }
  }
}

}  // namespace kit
