// The opening each of Crleo's attacks begins with: his portrait comes and goes, and the attack's
// name plate settles in the top right corner.
#pragma once

// Attack `attack` (1..8): its portrait and its name plate by the attack's own frame counter.
void DrawAttackOpening(int attack);
