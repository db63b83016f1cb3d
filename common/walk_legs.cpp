/*
 * Moves a walker one pixel a call along the straight leg its position lies on, so the position
 * itself is the only record of progress.
 */
#include "common/walk_legs.h"

#include "common/draw_helpers.h"
#include "platform/kit.h"

namespace {

// The end is excluded: going from 100 to 90, the last step is taken at 91 and the walker rests on
// 90.
bool OnLeg(int32_t position, int32_t from, int32_t to) {
  return from < to ? position >= from && position < to : position <= from && position > to;
}

int32_t StepPicture(const Walker& walker, LegStep step, int32_t along) {
  switch (step) {
    case STEPS_WITH_DISTANCE:
      return WalkStep(along);
    case STEPS_WITH_CLOCK:
      return WalkStep(*walker.clock);
    case GLIDES:
      break;
  }
  return 0;
}

}  // namespace

void Walk(const Walker& walker, std::span<const WalkLeg> legs) {
  for (const WalkLeg& leg : legs) {
    bool vertical = leg.fromX == leg.toX;
    int32_t& along = vertical ? *walker.y : *walker.x;
    int32_t across = vertical ? *walker.x : *walker.y;
    int32_t lane = vertical ? leg.fromX : leg.fromY;
    int32_t from = vertical ? leg.fromY : leg.fromX;
    int32_t to = vertical ? leg.toY : leg.toX;
    if (across != lane || !OnLeg(along, from, to)) continue;
    along += from < to ? 1 : -1;
    // Four pictures per facing, chosen after the step: facing 2 at position 20 by distance gives 8
    // + 2 = 10.
    int32_t picture = 4 * leg.facing + StepPicture(walker, leg.step, along);
    DrawGraph(*walker.x, *walker.y, walker.sheet[picture], TRUE);
  }
}

bool At(const Walker& walker, int32_t x, int32_t y) { return *walker.x == x && *walker.y == y; }
