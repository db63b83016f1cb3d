#include "story/music_box_scene.h"

int32_t musicBoxFrame;
int32_t trackFrame;
int32_t playingTrack;
int32_t musicBoxCursor;

void UpdateMusicBoxScene() {}

void ResetMusicBox() {
  musicBoxFrame = 0;
  trackFrame = 0;
  playingTrack = 0;
  musicBoxCursor = 0;
}
