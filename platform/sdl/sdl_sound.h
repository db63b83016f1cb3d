// The audio output behind the window build's sounds, opened and closed with the window.
#pragma once

namespace sdl_sound {

// Opens the audio output. On a machine without sound hardware it opens a silent one instead, so
// the game runs all the same.
void StartAudio();
// Stops and frees every sound and closes the output; shuts SDL down when nothing else of it runs.
void StopAudio();

}  // namespace sdl_sound
