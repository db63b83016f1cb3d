/*
 * Lists the counters of the title and the game-over screen by name, each entry pointing at the
 * live variable with a count of one, and offers them as one table.
 */
#include "shell/state_values.h"
#include "title/game_over_scene.h"
#include "title/title_scene.h"

namespace {

const StateValue titleValues[] = {
    {"titleMusicStarted", &titleMusicStarted, 1},
    {"titleFrame", &titleFrame, 1},
    {"titleTime", &titleTime, 1},
    {"menuCursor", &menuCursor, 1},
    {"titlePortraitFrame", &titlePortraitFrame, 1},
    {"titleLogoFrame", &titleLogoFrame, 1},
    {"titleHanabiraFrame", &titleHanabiraFrame, 1},
    {"gameOverFrame", &gameOverFrame, 1},
    {"gameOverTime", &gameOverTime, 1},
};

}  // namespace

const StateTable titleStateValues = titleValues;
