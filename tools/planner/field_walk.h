// Walking the field: the shortest way between tiles as the map and the owned keys allow, and a
// walk along it that dodges the enemies by trying each next move ahead.
#pragma once

#include "field/field_items.h"

// The heroine's tile; meaningful when she stands on a whole tile.
Tile HeroineTile();

// The number of steps from `from` to `goal` as things stand (doors whose keys she owns open from
// their trigger tiles, the warp carries her when she wears outfit G); -1 when there is no way.
int StepsBetween(Tile from, Tile goal);

// Walks to `goal`; false when there is no way or the field ended on the way (she fell, or the
// exit handed over to the talk).
bool WalkTo(Tile goal);
