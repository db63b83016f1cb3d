// The prologue's talk in the forest clearing, from Shiruco's first line to her last.
#pragma once

#include <span>

#include "common/line_rules.h"

// Left is Shiruco (her bubbles are the even frames), right is Erize (the odd ones).
extern const std::span<const TalkLine> prologueScript;
