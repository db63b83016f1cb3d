/*
 * Turns catalogue sheets into PNG bytes in memory, either as the sheet itself or as a contact
 * sheet for looking over its frames. Both start by finding the sheet's index, which throws for an
 * unknown name, and both draw through the sheet's painter. The contact sheet paints each frame
 * into a buffer of its own, converts it to a Cairo surface, and places it zoomed on a checkered
 * cell with its number below.
 */
#include "tools/content/picture_files.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "shell/asset_catalogue.h"
#include "tools/content/lettering.h"
#include "tools/content/sheet_png.h"
#include "tools/content/vector_art.h"

namespace content {

namespace {

// Contact sheets: frames this small or smaller are pixel art, shown three times their size.
constexpr int PIXEL_ART_LIMIT = 64;
constexpr double PIXEL_ART_ZOOM = 3;
constexpr double MAX_CONTACT_SIDE = 2400;
constexpr int GAP = 6;
constexpr int NUMBER_HEIGHT = 16;
constexpr int CHECKER = 8;

int SheetIndex(std::string_view file) {
  for (int index = 0; index < PICTURE_SHEET_COUNT; ++index) {
    if (file == pictureSheets[index].file) {
      return index;
    }
  }
  throw std::invalid_argument("not a catalogue sheet: " + std::string(file));
}

// Small frames get the fixed enlargement whatever the sheet's size. For others the tighter side
// decides: an unscaled width of 4800 gives 0.5 if the height asks for no less, and the 1.0 keeps
// small sheets from being enlarged.
double ContactZoom(const PictureSheet& sheet) {
  if (std::max(sheet.frameWidth, sheet.frameHeight) <= PIXEL_ART_LIMIT) {
    return PIXEL_ART_ZOOM;
  }
  const double width = sheet.columns * (sheet.frameWidth + GAP);
  const double height = sheet.rows * (sheet.frameHeight + GAP + NUMBER_HEIGHT);
  return std::min({1.0, MAX_CONTACT_SIDE / width, MAX_CONTACT_SIDE / height});
}

void DrawChecker(cairo_t* cr, double x, double y, double w, double h) {
  SetColour(cr, {236, 236, 236, 255});
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  SetColour(cr, {200, 200, 200, 255});
  for (int row = 0; row * CHECKER < h; ++row) {
    // Odd rows start one square in, which makes the pattern alternate. Squares at the right and
    // bottom edges are cut to fit: at w = 20 the third column is 4 wide.
    for (int column = row % 2; column * CHECKER < w; column += 2) {
      cairo_rectangle(cr, x + column * CHECKER, y + row * CHECKER,
                      std::min<double>(CHECKER, w - column * CHECKER),
                      std::min<double>(CHECKER, h - row * CHECKER));
    }
  }
  cairo_fill(cr);
}

// One frame, painted alone into its own straight-alpha buffer, as a Cairo surface.
cairo_surface_t* FrameSurface(const PictureSheet& sheet, int sheetIndex, int frame,
                              std::vector<uint8_t>& rgba) {
  // The buffer is reused from frame to frame, so it is zeroed here; otherwise the previous frame
  // would show through wherever the painter leaves pixels untouched.
  rgba.assign(static_cast<size_t>(sheet.frameWidth) * sheet.frameHeight * 4, 0);
  const FrameCanvas canvas{rgba.data(), sheet.frameWidth, sheet.frameHeight, sheet.frameWidth * 4};
  PainterFor(sheet.file)({SheetName(sheet.file), sheetIndex, frame}, canvas);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.frameWidth, sheet.frameHeight);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < sheet.frameHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < sheet.frameWidth; ++x) {
      const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * sheet.frameWidth + x) * 4];
      const uint32_t alpha = pixel[3];
      // Cairo's ARGB32 wants premultiplied colour. Adding 127 rounds to nearest: 200 at alpha 127
      // becomes 100, where plain division would give 99.
      auto premultiplied = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
      row[x] = alpha << 24 | premultiplied(pixel[0]) << 16 | premultiplied(pixel[1]) << 8 |
               premultiplied(pixel[2]);
    }
  }
  // Cairo has to be told that the pixels were written behind its back. The caller owns the
  // returned surface and must destroy it.
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Cairo delivers the PNG in pieces, so each call appends to the vector passed as `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<std::string_view> PictureFiles() {
  std::vector<std::string_view> files;
  for (const PictureSheet& sheet : pictureSheets) {
    files.emplace_back(sheet.file);
  }
  return files;
}

std::vector<uint8_t> GeneratePicture(std::string_view file) {
  const int index = SheetIndex(file);
  return EncodeSheetPng(pictureSheets[index], index, PainterFor(file));
}

std::vector<uint8_t> ContactSheetPng(std::string_view file) {
  const int index = SheetIndex(file);
  const PictureSheet& sheet = pictureSheets[index];
  const double zoom = ContactZoom(sheet);
  // Rounded up so that cells start on whole pixels. Four columns of 32-pixel frames at zoom 3 give
  // cells of 96 and a page 4 * (96 + 6) + 6 = 414 wide.
  const double cellWidth = std::ceil(sheet.frameWidth * zoom);
  const double cellHeight = std::ceil(sheet.frameHeight * zoom);
  const int width = static_cast<int>(sheet.columns * (cellWidth + GAP) + GAP);
  const int height = static_cast<int>(sheet.rows * (cellHeight + GAP + NUMBER_HEIGHT) + GAP);
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(page);
  SetColour(cr, {90, 90, 96, 255});
  cairo_paint(cr);
  std::vector<uint8_t> rgba;
  for (int frame = 0; frame < sheet.frames; ++frame) {
    // Frames run left to right, then down: with four columns, frame 5 lands in column 1 of row 1.
    const double x = GAP + (frame % sheet.columns) * (cellWidth + GAP);
    const double y = GAP + (frame / sheet.columns) * (cellHeight + GAP + NUMBER_HEIGHT);
    DrawChecker(cr, x, y, cellWidth, cellHeight);
    cairo_surface_t* picture = FrameSurface(sheet, index, frame, rgba);
    // The save and restore keep the zoom to the picture, so the number below is placed and sized
    // in page pixels.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface is the
    // source. Nearest keeps enlarged pixels hard-edged.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             zoom > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
    DrawText(cr, std::to_string(frame), x, y + cellHeight + 1, cellWidth,
             {.size = 11, .colour = {255, 255, 255, 255}});
  }
  cairo_destroy(cr);
  std::vector<uint8_t> png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(page, AppendBytes, &png);
  // Destroyed before the status check, so the page is released on the throwing path too.
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("contact sheet: ") + cairo_status_to_string(status));
  }
  return png;
}

}  // namespace content
