// Fighting the battle: dodging Crleo's shots by trying moves ahead, firing the heroine's two moves
// as soon as their gauges are full, and lining up with Crleo while a move keeps her safe.
#pragma once

// Plays the battle until the stage frame reaches `lastFrame` or the battle hands over.
void FightBattle(int lastFrame);
