#include "story/music_box_scene.h"

void UpdateMusicBoxScene() {}

void ResetMusicBox() {}
