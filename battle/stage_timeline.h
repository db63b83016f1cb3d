// The battle's timeline: each frame it moves the stage's clock on, switches to the phase that
// begins on that frame and runs it, from the opening through Crleo's eight attacks to the finale,
// under the top bar and the progress gauge.
#pragma once

#include <cstdint>

extern int32_t progressGaugeImage;
extern int32_t progressLabelImage;

void UpdateStageTimeline();
void UpdateStageFinale();
