// The talk after the battle: Crleo's last lines, Erize's answers, and the sparkles of his last
// spell.
#pragma once

#include <cstdint>
#include <span>

#include "common/line_rules.h"

// Left is Erize (her bubbles are the even frames), right is Crleo (the odd ones).
extern const std::span<const TalkLine> postBattleScript;

// A sparkle of the last spell falls from (x, y) by one of the three fall offsets and twinkles
// between two pictures of its pair, `pair` and `pair` + 1.
struct Sparkle {
  int32_t x;
  int32_t y;
  const int32_t* drop;
  int32_t pair;
};

extern const std::span<const Sparkle> lastSpellSparkles;
