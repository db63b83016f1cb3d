#include "title/title_scene.h"

int32_t titleMusicStarted;
int32_t titleFrame;
int32_t titleTime;
int32_t menuCursor;

void UpdateTitleScene() {}

void RestartTitle() {
  titleMusicStarted = 0;
  titleTime = 0;
  titleFrame = 0;
}
