// The talk before the battle, from Erize's first line to the last one before the fight.
#pragma once

#include <span>

#include "common/line_rules.h"

// Left is Erize (her bubbles are the even frames), right is Crleo (the odd ones).
extern const std::span<const TalkLine> preBattleScript;
