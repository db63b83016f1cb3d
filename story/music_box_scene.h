// The music box: the tracks unlocked so far, played on request.
#pragma once

#include <cstdint>

extern int32_t musicBoxFrame;
extern int32_t trackFrame;
extern int32_t playingTrack;
extern int32_t musicBoxCursor;

void UpdateMusicBoxScene();
// Opens the music box with the cursor on the first track and nothing playing.
void ResetMusicBox();
