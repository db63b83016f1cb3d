// The 640 x 480 software canvas and every draw into it.
#include <pixman.h>
#include <spng.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_size.h"
#include "platform/frame_state.h"
#include "platform/kit.h"
#include "platform/picture_store.h"
#include "platform/pictures.h"
#include "platform/sampled_draw.h"
#include "platform/trace.h"

namespace kit {
namespace {

struct Rect {
  int left, top, right, bottom;  // right and bottom exclusive
  // Also true for the inverted rectangle that Intersect returns when its inputs do not meet: 700
  // to 800 cut to the screen gives left 700, right 640.
  bool Empty() const { return left >= right || top >= bottom; }
};

constexpr Rect SCREEN{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Rows run from the top without padding, so pixel (x, y) is at y * 640 + x. Only the low 24 bits
// carry colour; the top byte depends on how the pixel was drawn, so it has to be masked off when a
// colour is read.
std::array<uint32_t, CANVAS_WIDTH * CANVAS_HEIGHT> canvasPixels;

// Alpha must be 0 to 255, or 255 - alpha wraps round. Adding 127 rounds to the nearest value: 200
// over 100 at alpha 128 is (25600 + 12700 + 127) / 255 = 150. The top byte comes out as 0.
uint32_t BlendChannelwise(uint32_t over, uint32_t under, uint32_t alpha) {
  uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t top = over >> shift & 0xff, bottom = under >> shift & 0xff;
    result |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

void FillRect(Rect rect, uint32_t color, int alpha) {
  // Clipping comes before any row pointer is formed, so callers may pass boxes partly or wholly
  // off the canvas.
  rect = Intersect(rect, SCREEN);
  if (rect.Empty() || alpha == 0) return;
  for (int y = rect.top; y < rect.bottom; ++y) {
    uint32_t* row = canvasPixels.data() + y * CANVAS_WIDTH;
    if (alpha == 255) {
      std::fill(row + rect.left, row + rect.right, color);
      continue;
    }
    for (int x = rect.left; x < rect.right; ++x)
      row[x] = BlendChannelwise(color, row[x], alpha);
  }
}

// The frame's kept pixels with their top left corner at (left, top). A draw with transparency
// blends by the picture's alpha; without, the picture's pixels replace the canvas as if opaque.
// Either way the blend parameter then fades the result in.
void DrawKeptPixels(const PictureFrame& frame, int left, int top, bool transparent, int alpha) {
  Rect placed{left, top, left + frame.keptWidth, top + frame.keptHeight};
  Rect area = Intersect(placed, SCREEN);
  if (area.Empty()) return;
  // The last two arguments are where the clipped area starts inside the kept pixels: with the
  // corner at left = -10, area.left is 0 and drawing starts at the picture's column 10.
  CompositeRuns(frame.runs, transparent, alpha, canvasPixels.data(), CANVAS_WIDTH, area.left,
                area.top, area.right, area.bottom, area.left - placed.left, area.top - placed.top);
}

void TracePicture(const char* call, int x, int y, int handle, int transparent) {
  Trace("%s %d %d %s %d", call, x, y, PictureName(handle).c_str(), transparent ? 1 : 0);
}

pixman_fixed_t Fixed(double value) { return pixman_double_to_fixed(value); }

// The whole PNG of a CANVAS_WIDTH x CANVAS_HEIGHT RGB picture; empty when encoding fails.
std::vector<uint8_t> EncodeRgbPng(const std::vector<uint8_t>& rgb) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{};
  header.width = CANVAS_WIDTH;
  header.height = CANVAS_HEIGHT;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx, &header);
  // Finalizing writes the PNG's closing chunk, without which the buffer would not be a whole file.
  int error = spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // The buffer belongs to the caller once fetched, hence the free below, which accepts the null
  // left by a failed encode.
  auto* bytes =
      static_cast<uint8_t*>(error == 0 ? spng_get_png_buffer(ctx, &size, &error) : nullptr);
  std::vector<uint8_t> png(bytes, bytes + (bytes ? size : 0));
  free(bytes);
  spng_ctx_free(ctx);
  return png;
}

}  // namespace

const uint32_t* CanvasPixels() { return canvasPixels.data(); }
int CanvasStrideBytes() { return CANVAS_WIDTH * 4; }
// x must be within 0 to 639 and y within 0 to 479; neither is checked.
uint32_t CanvasPixel(int x, int y) { return canvasPixels[y * CANVAS_WIDTH + x] & 0xffffff; }

void ClearCanvas() { canvasPixels.fill(0); }

bool SaveCanvasPng(const std::string& path) {
  std::vector<uint8_t> rgb(CANVAS_WIDTH * CANVAS_HEIGHT * 3);
  for (size_t i = 0; i < canvasPixels.size(); ++i) {
    rgb[i * 3] = canvasPixels[i] >> 16 & 0xff;
    rgb[i * 3 + 1] = canvasPixels[i] >> 8 & 0xff;
    rgb[i * 3 + 2] = canvasPixels[i] & 0xff;
  }
  std::vector<uint8_t> png = EncodeRgbPng(rgb);
  // An empty encoding stops here, so a failed one never replaces the file already at the path.
  return !png.empty() && ReplaceFileDurably(path.c_str(), png.data(), png.size()) == 0;
}

}  // namespace kit

int DrawGraph(int x, int y, int handle, int transparent) {
  using namespace kit;
  if (Tracing()) TracePicture("DrawGraph", x, y, handle, transparent);
  // Handle 0 counts as a successful draw of nothing; any other handle without a picture is an
  // error.
  if (!FindPicture(handle)) return handle == 0 ? 0 : -1;
  int alpha = DrawAlpha();
  if (!Compositing() || alpha == 0) return 0;
  // Fetched only after the early returns, so a draw that shows nothing does not ask for the
  // decoded picture.
  const PictureFrame* frame = DecodedPicture(handle);
  if (frame->Visible())
    DrawKeptPixels(*frame, x + frame->trimX, y + frame->trimY, transparent, alpha);
  return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transparent) {
  using namespace kit;
  if (Tracing()) {
    Trace("DrawRotaGraph %d %d %.4f %.4f %s %d", x, y, scale, angle, PictureName(handle).c_str(),
          transparent ? 1 : 0);
  }
  if (!FindPicture(handle)) return handle == 0 ? 0 : -1;
  int alpha = DrawAlpha();
  // Keeps 1 / scale below finite. Written as a negated comparison so that a NaN scale is turned
  // away too; a negative scale passes.
  if (!Compositing() || alpha == 0 || !(std::fabs(scale) > 1e-9)) return 0;
  const PictureFrame* frame = DecodedPicture(handle);
  if (!frame->Visible()) return 0;

  // The kept pixels' corners relative to the frame's centre, turned and scaled onto the screen,
  // bound the area to composite.
  double cosine = std::cos(angle), sine = std::sin(angle);
  // For a 100 x 80 frame trimmed by (10, 20), left is -40 and top is -20.
  double left = frame->trimX - frame->width / 2.0, top = frame->trimY - frame->height / 2.0;
  double right = left + frame->keptWidth, bottom = top + frame->keptHeight;
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (double cornerX : {left, right}) {
    for (double cornerY : {top, bottom}) {
      // Screen y grows downwards, so a positive angle turns the picture clockwise at a positive
      // scale.
      double screenX = x + scale * (cosine * cornerX - sine * cornerY);
      double screenY = y + scale * (sine * cornerX + cosine * cornerY);
      minX = std::min(minX, screenX);
      maxX = std::max(maxX, screenX);
      minY = std::min(minY, screenY);
      maxY = std::max(maxY, screenY);
    }
  }
  if (maxX < 0 || maxY < 0 || minX > CANVAS_WIDTH || minY > CANVAS_HEIGHT) return 0;
  // Rounded outwards, so that pixels the picture covers only in part stay inside the area.
  Rect area = Intersect(
      {int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))},
      SCREEN);
  if (area.Empty()) return 0;

  // Each screen point is mapped back into the kept pixels: turned back, unscaled, shifted.
  double inverse = 1.0 / scale;
  double a = cosine * inverse, b = sine * inverse;
  // The inverse of the corner formula above. The screen point (x, y) maps to (-left, -top), the
  // frame's centre counted from the kept corner: (40, 20) in the example above.
  const FixedAffine toSource = {{
      {Fixed(a), Fixed(b), Fixed(-(a * x + b * y) - left)},
      {Fixed(-b), Fixed(a), Fixed(b * x - a * y - top)},
  }};
  // When the mapping amounts to a plain placement, the draw takes the same path as DrawGraph and
  // needs no plain copy of the picture.
  if (const auto corner = UnturnedCorner(toSource)) {
    DrawKeptPixels(*frame, corner->first, corner->second, transparent, alpha);
    return 0;
  }
  CompositeSampled(PlainPicture(*frame).data(), frame->keptWidth, frame->keptHeight, toSource,
                   transparent, alpha, canvasPixels.data(), CANVAS_WIDTH, area.left, area.top,
                   area.right, area.bottom);
  return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned int color, int fill) {
  using namespace kit;
  if (Tracing()) {
    Trace("DrawBox %d %d %d %d %u %u %u %d", x1, y1, x2, y2, color >> 16 & 0xff, color >> 8 & 0xff,
          color & 0xff, fill ? 1 : 0);
  }
  int alpha = DrawAlpha();
  if (!Compositing()) return 0;
  // x2 and y2 are exclusive, and corners given in reverse order draw nothing, filled or not.
  if (fill) {
    FillRect({x1, y1, x2, y2}, color, alpha);
  } else if (x1 < x2 && y1 < y2) {
    FillRect({x1, y1, x2, y1 + 1}, color, alpha);
    FillRect({x1, y2 - 1, x2, y2}, color, alpha);
    // The sides leave out the rows of the top and bottom edges, so that a partial alpha does not
    // blend the corners twice: a box from (10, 10) to (14, 13) has sides in row 11 only.
    FillRect({x1, y1 + 1, x1 + 1, y2 - 1}, color, alpha);
    FillRect({x2 - 1, y1 + 1, x2, y2 - 1}, color, alpha);
  }
  return 0;
}
