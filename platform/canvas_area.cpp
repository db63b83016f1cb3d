/*
 * Chooses a size for the canvas by the show mode, then centres it. Empty outputs are answered
 * first, so the size functions see only positive dimensions.
 */
#include "platform/canvas_area.h"

#include <algorithm>

#include "platform/canvas_size.h"

namespace {

// value * numerator / denominator, rounded to the nearest whole number.
int Scaled(int value, int numerator, int denominator) {
  // Doubling both sides adds the rounding half in whole numbers: 1001 * 640 / 480 gives 1281760 /
  // 960 = 1335.
  return (2 * value * numerator + denominator) / (2 * denominator);
}

// The largest size of the canvas's shape that fits, to the nearest pixel.
CanvasArea FittedSize(int outputWidth, int outputHeight) {
  // Compares shapes without dividing. At 1920 x 1080 the height is the limit, giving 1440 x 1080.
  if (outputWidth * kit::CANVAS_HEIGHT >= outputHeight * kit::CANVAS_WIDTH) {
    return {.width = Scaled(outputHeight, kit::CANVAS_WIDTH, kit::CANVAS_HEIGHT),
            .height = outputHeight};
  }
  return {.width = outputWidth,
          .height = Scaled(outputWidth, kit::CANVAS_HEIGHT, kit::CANVAS_WIDTH)};
}

CanvasArea WholeMultipleSize(int outputWidth, int outputHeight) {
  const int multiple = std::min(outputWidth / kit::CANVAS_WIDTH, outputHeight / kit::CANVAS_HEIGHT);
  // Below 640 x 480 no whole multiple fits.
  if (multiple < 1) return FittedSize(outputWidth, outputHeight);
  return {.width = multiple * kit::CANVAS_WIDTH, .height = multiple * kit::CANVAS_HEIGHT};
}

}  // namespace

CanvasArea CanvasAreaIn(int outputWidth, int outputHeight, ShowMode mode) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  CanvasArea area = mode == ShowMode::FullScreen ? FittedSize(outputWidth, outputHeight)
                                                 : WholeMultipleSize(outputWidth, outputHeight);
  // An odd spare pixel falls on the right or bottom.
  area.x = (outputWidth - area.width) / 2;
  area.y = (outputHeight - area.height) / 2;
  return area;
}
