// Smooth, anti-aliased pictures drawn with Cairo straight into a frame's cell.
#pragma once

#include <cairo.h>

#include <functional>

#include "tools/content/painters.h"

namespace content {

// Runs `draw` on a transparent Cairo surface the size of the cell, origin at its top left, and
// writes the result into the cell (replacing what was there). Cairo keeps premultiplied alpha;
// the cell gets straight alpha.
void PaintVector(const FrameCanvas& canvas, const std::function<void(cairo_t*)>& draw);

// The source colour, with its alpha scaled by `alpha`.
void SetColour(cairo_t* cr, Rgba colour, double alpha = 1.0);

// A linear gradient from `from` at (x0, y0) to `to` at (x1, y1), set as the source.
void SetLinearGradient(cairo_t* cr, double x0, double y0, Rgba from, double x1, double y1, Rgba to);

// A radial gradient from `inner` at the centre to `outer` at `radius`, set as the source.
void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// Fills the current path with the source and strokes it in `outline`, `width` wide.
void FillAndOutline(cairo_t* cr, Rgba outline, double width);

// Strokes the current path `width` wide in `colour` over a dark outline `outlineWidth` wider
// on each side, and clears the path: lines that read over any background.
void StrokeOutlined(cairo_t* cr, Rgba colour, double width, double outlineWidth);

// A rectangle with corners rounded by `radius`, as a new sub-path.
void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

// An ellipse centred on (cx, cy) with radii rx and ry, as a new sub-path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// A five-pointed star centred on (cx, cy), turned by `turn` radians, as a new sub-path.
void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
              double turn);

// A heart centred on (cx, cy), `size` wide, as a new sub-path.
void HeartPath(cairo_t* cr, double cx, double cy, double size);

}  // namespace content
