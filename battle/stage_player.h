// Erize in the battle's room: she walks freely pixel by pixel, and Crleo loses life here to what
// her power moves throw at him.
#pragma once

#include <cstdint>

// Where the battle starts her: bottom left facing down, alive, untouched and with a full life
// timer.
void ResetStagePlayer();
void UpdateStagePlayer();
// The battle's own life timer: like the field's, but without a sound.
void UpdateStageLifeTimer();
