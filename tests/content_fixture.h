// Single frames of the catalogue's picture sheets, painted as the content tool paints them, for
// the content tests to look at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/asset_catalogue.h"

// One frame painted alone into a cell of its own: RGBA8 straight alpha, row after row.
struct PaintedFrame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  uint8_t Alpha(int x, int y) const { return pixels[(y * width + x) * 4 + 3]; }
  bool operator==(const PaintedFrame&) const = default;
};

// The catalogue file of the picture sheet called `name`: "aaabbb/NAME.png".
std::string SheetFile(std::string_view name);

// The catalogue's sheet in `file`. Throws std::invalid_argument when there is none.
const PictureSheet& CatalogueSheet(std::string_view file);

// Frame `frame` of catalogue sheet `file` ("aaabbb/erize1.png"), the size of the sheet's frames.
// Throws std::invalid_argument for any other name.
PaintedFrame PaintFrame(std::string_view file, int frame);
