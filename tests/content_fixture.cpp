/*
 * Looks a sheet up in the catalogue by its file and paints one frame of it into a buffer of its
 * own. An unknown file throws before any painting starts.
 */
#include "tests/content_fixture.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "tools/content/painters.h"

std::string SheetFile(std::string_view name) { return "aaabbb/" + std::string(name) + ".png"; }

const PictureSheet& CatalogueSheet(std::string_view file) {
  const auto* const found =
      std::find_if(std::begin(pictureSheets), std::end(pictureSheets),
                   [&](const PictureSheet& sheet) { return sheet.file == file; });
  if (found == std::end(pictureSheets)) throw std::invalid_argument(std::string(file));
  return *found;
}

PaintedFrame PaintFrame(std::string_view file, int frame) {
  const PictureSheet& sheet = CatalogueSheet(file);
  PaintedFrame painted{sheet.frameWidth, sheet.frameHeight, {}};
  // Starts the frame fully transparent, so pixels the painter leaves alone keep alpha 0.
  painted.pixels.assign(static_cast<size_t>(painted.width) * painted.height * 4, 0);
  const content::FrameCanvas canvas{painted.pixels.data(), painted.width, painted.height,
                                    painted.width * 4};
  // The painter's sheet name is the file's name without its folder and extension.
  const size_t slash = file.rfind('/');
  const std::string_view name = file.substr(slash + 1, file.rfind('.') - slash - 1);
  // The sheet's index is its distance from the start of pictureSheets, so sheet must stay a
  // reference into that array, not a copy.
  content::PainterFor(file)({name, static_cast<int>(&sheet - pictureSheets), frame}, canvas);
  return painted;
}
