// The talk after the battle: Crleo's last lines, Erize's answers, and the sparkles of his last
// spell.
#pragma once

#include <cstdint>
#include <span>

#include "common/line_rules.h"

// Left is Erize (her bubbles are the even frames), right is Crleo (the odd ones).
extern const std::span<const TalkLine> postBattleScript;

// How far each of the three columns of Crleo's last spell has fallen, in pixels: the scene moves
// them, the sparkles below point at them.
extern int32_t sparkleDrop1;
extern int32_t sparkleDrop2;
extern int32_t sparkleDrop3;

// A sparkle of the last spell falls from (x, y) by one of the three fall offsets and twinkles
// between two pictures of its pair, `pair` and `pair` + 1.
struct Sparkle {
  int32_t x;
  int32_t y;
  const int32_t* drop;
  int32_t pair;
};

extern const std::span<const Sparkle> lastSpellSparkles;
