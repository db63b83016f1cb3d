#include "story/ending_scene.h"

int32_t endingFrame;
int32_t endingCut;
int32_t cut5Frame;
int32_t cut10Frame;
int32_t cut15Frame;
int32_t cut20Frame;
int32_t cut25Frame;

void UpdateEndingScene() {}

void StartEnding() {
  endingFrame = 0;
  cut5Frame = 0;
  cut10Frame = 0;
  cut15Frame = 0;
  cut20Frame = 0;
  cut25Frame = 0;
  endingCut = 1;
}
