/*
 * Draws one vector picture in fixed units and scales it to the size that belongs to the requested
 * file name. IconPng looks up the size and passes PaintIcon to the sheet encoder; PaintIcon takes
 * its scale from the canvas width, so one painter serves every size.
 */
#include "tools/content/icon.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "tools/content/sheet_png.h"
#include "tools/content/story_portraits.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

struct IconSize {
  int pixels;
  std::string_view file;
};

constexpr std::array<IconSize, 8> ICON_SIZES = {{
    {16, "16x16/apps/velmora.png"},
    {24, "24x24/apps/velmora.png"},
    {32, "32x32/apps/velmora.png"},
    {48, "48x48/apps/velmora.png"},
    {64, "64x64/apps/velmora.png"},
    {128, "128x128/apps/velmora.png"},
    {256, "256x256/apps/velmora.png"},
    {512, "512x512/apps/velmora.png"},
}};

// Drawn in a 256-unit square whatever the size. Small icons keep a thicker rim, since a
// one-pixel line is all that separates the tile from a dark panel.
constexpr double UNITS = 256;

void TilePath(cairo_t* cr) { RoundedRectangle(cr, 8, 8, UNITS - 16, UNITS - 16, 48); }

void DrawTile(cairo_t* cr, double rimWidth) {
  TilePath(cr);
  SetLinearGradient(cr, 0, 8, palette::PETAL_LIGHT, 0, UNITS - 8, palette::PETAL);
  // The path is kept after filling because the clip below uses it to hold the face inside the
  // rounded corners.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  story::AtPoint(cr, 128, 150, 1.2, [&] {
    story::DrawErize(cr, {.eyes = story::Eyes::Open, .mouth = story::Mouth::Grin, .blush = true});
  });
  // The clip has to end before the rim is drawn, or it would cut off the outer half of the stroke.
  // Clipping also used up the path, so it is built again.
  cairo_restore(cr);
  TilePath(cr);
  SetColour(cr, palette::PETAL_DEEP);
  cairo_set_line_width(cr, rimWidth);
  cairo_stroke(cr);
}

void PaintIcon(const FrameInfo& /*info*/, const FrameCanvas& canvas) {
  PaintVector(canvas, [&](cairo_t* cr) {
    const double scale = canvas.width / UNITS;
    cairo_scale(cr, scale, scale);
    // The rim is 6 units wide but never under 1.5 pixels. At 16 pixels the scale is 0.0625, so it
    // becomes 24 units, or 1.5 pixels; from 64 pixels up the 6 units win, giving 12 pixels at 512.
    DrawTile(cr, std::max(6.0, 1.5 / scale));
  });
}

}  // namespace

std::vector<std::string_view> IconFiles() {
  std::vector<std::string_view> files;
  files.reserve(ICON_SIZES.size());
  for (const IconSize& size : ICON_SIZES)
    files.push_back(size.file);
  return files;
}

std::vector<uint8_t> IconPng(std::string_view file) {
  const auto* size =
      std::find_if(ICON_SIZES.begin(), ICON_SIZES.end(),
                   [&](const IconSize& candidate) { return candidate.file == file; });
  if (size == ICON_SIZES.end()) {
    throw std::invalid_argument("not an icon file: " + std::string(file));
  }
  // A view need not end in a zero byte, so this copy supplies the C string and keeps it alive
  // through the encoding.
  const std::string name(file);
  const PictureSheet sheet{name.c_str(), 1, 1, 1, size->pixels, size->pixels, nullptr};
  return EncodeSheetPng(sheet, -1, PaintIcon);
}

}  // namespace content
