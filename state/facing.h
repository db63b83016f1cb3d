// The four ways the heroine and every walker face, and a step along each. The values are also
// the rows of every 4 x 4 walker sheet.
#pragma once

#include <cstdint>

constexpr int32_t FACING_DOWN = 0;
constexpr int32_t FACING_RIGHT = 1;
constexpr int32_t FACING_LEFT = 2;
constexpr int32_t FACING_UP = 3;

// One pixel or one cell along a facing: x grows to the right, y downwards. Any other value
// stands still.
struct FacingStep {
  int32_t dx, dy;
};

constexpr FacingStep StepAlong(int32_t facing) {
  switch (facing) {
    case FACING_DOWN:
      return {0, 1};
    case FACING_RIGHT:
      return {1, 0};
    case FACING_LEFT:
      return {-1, 0};
    case FACING_UP:
      return {0, -1};
    default:
      return {0, 0};
  }
}

// Moves (x, y) `distance` pixels along `facing`.
constexpr void MoveAlong(int32_t facing, int32_t distance, int32_t& x, int32_t& y) {
  FacingStep step = StepAlong(facing);
  x += step.dx * distance;
  y += step.dy * distance;
}
