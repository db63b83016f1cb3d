/*
 * Fills clipped rectangles in a frame's pixels, and finds a sheet's painter by file name in one
 * table merged from the painter groups on first use.
 */
#include "tools/content/painters.h"

#include <algorithm>
#include <unordered_map>

#include "shell/asset_catalogue.h"

namespace content {

void FrameCanvas::FillRect(int x, int y, int w, int h, Rgba colour) const {
  // With x = -3 and w = 5 only columns 0 and 1 are written; a rectangle wholly outside the cell
  // gives an empty range and writes nothing.
  const int left = std::max(x, 0);
  const int right = std::min(x + w, width);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + h, height);
  for (int row = top; row < bottom; ++row) {
    uint8_t* pixel = pixels + row * stride + left * 4;
    for (int column = left; column < right; ++column, pixel += 4) {
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
      pixel[3] = colour.a;
    }
  }
}

Painter PainterFor(std::string_view sheetFile) {
  static const std::unordered_map<std::string_view, Painter> painters = [] {
    std::unordered_map<std::string_view, Painter> table;
    for (auto group : {CharacterPainters, CreaturePainters, ThingPainters, TilePainters,
                       TitlePainters, StoryPainters, LetteringPainters}) {
      for (const SheetPainter& entry : group()) {
        // If a file is listed twice the first entry stays, since emplace ignores repeats.
        table.emplace(entry.file, entry.painter);
      }
    }
    return table;
  }();
  const auto found = painters.find(sheetFile);
  return found == painters.end() ? nullptr : found->second;
}

}  // namespace content
