/*
 * Runs a drawing callback on a temporary Cairo image, then copies its pixels into a frame's cell
 * as straight-alpha R, G, B, A bytes. The other functions work on the context a callback is given:
 * some set the source, some add a sub-path, and some paint the current path and use it up. The
 * source and the path stay in the context between calls, so both must be set before a fill.
 */
#include "tools/content/vector_art.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "tools/content/palette.h"

namespace content {

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

double Channel(uint8_t value) { return value / 255.0; }

void AddStop(cairo_pattern_t* pattern, double offset, Rgba colour) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, Channel(colour.r), Channel(colour.g),
                                    Channel(colour.b), Channel(colour.a));
}

// The context takes its own reference to the pattern, so the caller's is dropped here and the
// caller must not use the pattern again.
void UseAsSource(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
// Alpha must not be 0, and a channel above alpha would overflow the byte.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

// Cairo's ARGB32 is one native-endian word per pixel, premultiplied.
void CopyIntoCell(cairo_surface_t* surface, const FrameCanvas& canvas) {
  // Finishes any pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int sourceStride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < canvas.height; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(data + y * sourceStride);
    uint8_t* target = canvas.pixels + y * canvas.stride;
    for (int x = 0; x < canvas.width; ++x, target += 4) {
      const uint32_t pixel = source[x];
      const uint32_t alpha = pixel >> 24;
      // A fully clear pixel has no colour to recover, and dividing by its alpha would fail.
      if (alpha == 0) {
        target[0] = target[1] = target[2] = target[3] = 0;
        continue;
      }
      target[0] = Unpremultiply((pixel >> 16) & 0xff, alpha);
      target[1] = Unpremultiply((pixel >> 8) & 0xff, alpha);
      target[2] = Unpremultiply(pixel & 0xff, alpha);
      target[3] = static_cast<uint8_t>(alpha);
    }
  }
}

}  // namespace

void PaintVector(const FrameCanvas& canvas, const std::function<void(cairo_t*)>& draw) {
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Cairo: cannot make a surface");
  }
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    draw(cr.get());
    // A Cairo error sticks to the context, so one check covers the whole callback. Throwing here
    // leaves the cell as it was.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error(std::string("Cairo: ") +
                               cairo_status_to_string(cairo_status(cr.get())));
    }
  }
  CopyIntoCell(surface.get(), canvas);
}

void SetColour(cairo_t* cr, Rgba colour, double alpha) {
  cairo_set_source_rgba(cr, Channel(colour.r), Channel(colour.g), Channel(colour.b),
                        Channel(colour.a) * alpha);
}

void SetLinearGradient(cairo_t* cr, double x0, double y0, Rgba from, double x1, double y1,
                       Rgba to) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(pattern, 0, from);
  AddStop(pattern, 1, to);
  UseAsSource(cr, pattern);
}

void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
  // Both circles share the centre and the first has radius 0; past `radius` the outer colour
  // carries on.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(pattern, 0, inner);
  AddStop(pattern, 1, outer);
  UseAsSource(cr, pattern);
}

void FillAndOutline(cairo_t* cr, Rgba outline, double width) {
  // The path is kept for the stroke, which is centred on the edge, so half of `width` falls
  // outside the shape.
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void StrokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth) {
  SetColour(cr, palette::OUTLINE);
  // The wider stroke goes down first: width 4 with outlineWidth 1 gives 6, leaving 1 showing on
  // each side.
  cairo_set_line_width(cr, width + 2 * outlineWidth);
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
  constexpr double quarter = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  // Each arc is joined to the last by a straight line, which draws the sides. The radius should be
  // at most half the shorter side, or the corners overlap.
  cairo_arc(cr, x + w - radius, y + radius, radius, -quarter, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, quarter);
  cairo_arc(cr, x + radius, y + h - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

// Draws a unit circle under a scaled transform, restored before any stroke so that the line width
// is not stretched. A zero radius puts the context into an error state.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
              double turn) {
  cairo_new_sub_path(cr);
  for (int point = 0; point < 10; ++point) {
    const double radius = point % 2 == 0 ? outerRadius : innerRadius;
    // Points lie 36 degrees apart, alternating outer and inner; the quarter turn back puts the
    // first at the top, as y grows downwards.
    const double angle = turn - std::numbers::pi / 2 + point * std::numbers::pi / 5;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.9 * s);
  // The left half climbs from the bottom tip to the notch and the next curve mirrors it back down.
  // At size 20 the tip is 9 below cy and the notch 4.5 above.
  cairo_curve_to(cr, cx - 1.1 * s, cy + 0.1 * s, cx - 1.0 * s, cy - 0.9 * s, cx, cy - 0.45 * s);
  cairo_curve_to(cr, cx + 1.0 * s, cy - 0.9 * s, cx + 1.1 * s, cy + 0.1 * s, cx, cy + 0.9 * s);
  cairo_close_path(cr);
}

}  // namespace content
