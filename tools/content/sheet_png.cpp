/*
 * Paints a sheet one grid row at a time into a single reused band of RGBA pixels and streams that
 * band into libspng, which builds the PNG in memory. EncodeSheetPng sets the order: the encoder is
 * configured and started, then for each grid row the band is cleared, painted and encoded from top
 * to bottom, and last the finished bytes are copied out. Encoder errors become exceptions in
 * Check, and the context frees itself as they unwind.
 */
#include "tools/content/sheet_png.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace content {

namespace {

// Placeholder sheets are mostly long runs of one colour, so the cheapest deflate level already
// packs them well, and the "up" filter turns repeated rows into zeros for it to squeeze.
constexpr int COMPRESSION_LEVEL = 1;
constexpr int FILTER_CHOICE = SPNG_FILTER_CHOICE_UP;

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

void Check(int result, const char* step) {
  if (result != 0) {
    throw std::runtime_error(std::string("PNG encoder: ") + step + ": " + spng_strerror(result));
  }
}

Context StartEncoder(uint32_t width, uint32_t height) {
  Context context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) {
    throw std::runtime_error("PNG encoder: out of memory");
  }
  spng_ihdr header{};
  header.width = width;
  header.height = height;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  Check(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1), "buffer output");
  Check(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, COMPRESSION_LEVEL), "level");
  Check(spng_set_option(context.get(), SPNG_FILTER_CHOICE, FILTER_CHOICE), "filter");
  Check(spng_set_ihdr(context.get(), &header), "header");
  Check(spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG,
                          SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
        "start");
  return context;
}

// With 10 frames in 4 columns, grid row 2 covers frames 8 and 9, because lastFrame is min(12, 10).
// The other two cells keep the zeros of the fill, which are transparent.
void PaintGridRow(const PictureSheet& sheet, int sheetIndex, Painter painter, int gridRow,
                  std::vector<uint8_t>& band, int bandStride) {
  std::fill(band.begin(), band.end(), 0);
  const int firstFrame = gridRow * sheet.columns;
  const int lastFrame = std::min(firstFrame + sheet.columns, sheet.frames);
  for (int frame = firstFrame; frame < lastFrame; ++frame) {
    const int column = frame - firstFrame;
    // The stride is the whole band's, so a painter stepping down one row stays inside its own
    // cell.
    const FrameCanvas canvas{band.data() + column * sheet.frameWidth * 4, sheet.frameWidth,
                             sheet.frameHeight, bandStride};
    painter({SheetName(sheet.file), sheetIndex, frame}, canvas);
  }
}

void EncodeRows(spng_ctx* context, const std::vector<uint8_t>& band, int rowCount, int stride) {
  for (int row = 0; row < rowCount; ++row) {
    const int result = spng_encode_row(context, band.data() + row * stride, stride);
    // The last row of the image reports SPNG_EOI, which means the encoder is finished and is no
    // failure.
    if (result != 0 && result != SPNG_EOI) {
      Check(result, "row");
    }
  }
}

std::vector<uint8_t> TakeOutput(spng_ctx* context) {
  size_t size = 0;
  int error = 0;
  void* png = spng_get_png_buffer(context, &size, &error);
  Check(error, "output");
  const auto* bytes = static_cast<const uint8_t*>(png);
  std::vector<uint8_t> output(bytes, bytes + size);
  // libspng hands the buffer over to the caller and it comes from malloc, so free releases it
  // after the copy.
  std::free(png);
  return output;
}

}  // namespace

std::string_view SheetName(std::string_view file) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so nothing is cut.
  file.remove_prefix(file.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

std::vector<uint8_t> EncodeSheetPng(const PictureSheet& sheet, int sheetIndex, Painter painter) {
  const int stride = sheet.columns * sheet.frameWidth * 4;
  Context context = StartEncoder(sheet.columns * sheet.frameWidth, sheet.rows * sheet.frameHeight);
  std::vector<uint8_t> band(static_cast<size_t>(stride) * sheet.frameHeight);
  for (int gridRow = 0; gridRow < sheet.rows; ++gridRow) {
    PaintGridRow(sheet, sheetIndex, painter, gridRow, band, stride);
    EncodeRows(context.get(), band, sheet.frameHeight, stride);
  }
  return TakeOutput(context.get());
}

}  // namespace content
