// Erize in the battle's room: she walks freely pixel by pixel, and Crleo loses life here to what
// her power moves throw at him.
#pragma once

void UpdateStagePlayer();
// The battle's own life timer: like the field's, but without a sound.
void UpdateStageLifeTimer();
