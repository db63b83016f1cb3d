// Scripted walks at one pixel a frame along straight legs: the prologue's two walkers and Crleo
// leaving the office.
#pragma once

#include <cstdint>
#include <span>

// Which step picture a walker shows on a leg.
enum LegStep : int32_t {
  STEPS_WITH_DISTANCE,  // the step follows the coordinate it walks along
  STEPS_WITH_CLOCK,     // the step follows the scene's frame counter
  GLIDES,               // no step: the facing's first picture
};

// A walker anywhere on it but at its end takes a step towards the end and is drawn facing its way.
struct WalkLeg {
  int32_t fromX, fromY, toX, toY;
  int32_t facing;
  LegStep step;
};

struct Walker {
  int32_t* x;
  int32_t* y;
  const int* sheet;
  const int32_t* clock;  // the scene's frame counter
};

// Each leg is tried with the position the legs before it left, so that a walker finishing one
// leg takes the first step of the next in the same frame, and is drawn for both.
void Walk(const Walker& walker, std::span<const WalkLeg> legs);
bool At(const Walker& walker, int32_t x, int32_t y);
