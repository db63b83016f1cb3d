#include "platform/canvas_area.h"

#include <algorithm>

#include "platform/kit_internal.h"

namespace {

// value * numerator / denominator, rounded to the nearest whole number.
int Scaled(int value, int numerator, int denominator) {
  return (2 * value * numerator + denominator) / (2 * denominator);
}

// The largest size of the canvas's shape that fits, to the nearest pixel.
CanvasArea FittedSize(int outputWidth, int outputHeight) {
  if (outputWidth * kit::SCREEN_HEIGHT >= outputHeight * kit::SCREEN_WIDTH) {
    return {.width = Scaled(outputHeight, kit::SCREEN_WIDTH, kit::SCREEN_HEIGHT),
            .height = outputHeight};
  }
  return {.width = outputWidth,
          .height = Scaled(outputWidth, kit::SCREEN_HEIGHT, kit::SCREEN_WIDTH)};
}

CanvasArea WholeMultipleSize(int outputWidth, int outputHeight) {
  const int multiple = std::min(outputWidth / kit::SCREEN_WIDTH, outputHeight / kit::SCREEN_HEIGHT);
  if (multiple < 1) return FittedSize(outputWidth, outputHeight);
  return {.width = multiple * kit::SCREEN_WIDTH, .height = multiple * kit::SCREEN_HEIGHT};
}

}  // namespace

CanvasArea CanvasAreaIn(int outputWidth, int outputHeight, ShowMode mode) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  CanvasArea area = mode == ShowMode::FullScreen ? FittedSize(outputWidth, outputHeight)
                                                 : WholeMultipleSize(outputWidth, outputHeight);
  area.x = (outputWidth - area.width) / 2;
  area.y = (outputHeight - area.height) / 2;
  return area;
}
